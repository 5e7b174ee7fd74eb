// Dialog data exchange: DoDataExchange lists DDX_ calls that move each member to its control
// (UpdateData(FALSE)) or read it back (UpdateData(TRUE)). A value that cannot be read is shown
// to the user, the control gets the focus and UpdateData answers FALSE.
#pragma once

#include "afx/cstring.h"
#include "afx/ctime.h"
#include "afx/ole_datetime.h"
#include "afx/wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate;  // TRUE: controls to members
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;

    // The dialog's control with the id; null (and a debug note) when the dialog has none, in
    // which case the exchange of that value is skipped.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Ends the exchange as failed, with the focus on the last control.
    [[noreturn]] void Fail();
};

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
// DWORD is UINT in this model, so its exchange is UINT's.
void DDX_Text(CDataExchange* pDX, int nIDC, short& value);
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
// Check box state: BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// nIDC is the first radio button of a group (WS_GROUP); value is the index of the checked one
// among the group's radio buttons, -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// Reading: the edit text, or the selected item's text of a drop-down list. Writing: selects the
// first item that begins with the value, else puts the value in the edit field.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// Attaches the control object to the dialog's control the first time.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// A date-time picker's value; a picker without a date (DTS_SHOWNONE) reads as a null value
// and leaves a CTime as it was.
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, COleDateTime& value);
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, CTime& value);

// After the exchange of a text: reading, a longer text fails with the framework's prompt;
// writing, the edit is limited to that many characters.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
