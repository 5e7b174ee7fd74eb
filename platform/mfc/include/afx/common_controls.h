// Wrappers of the common controls: date-time picker, tab control, up-down and tooltip. Each is
// a CWnd whose operations send the control's own messages.
#pragma once

#include "afx/ctime.h"
#include "afx/ole_datetime.h"
#include "afx/wnd.h"
#include "win32/commctrl.h"

class CDateTimeCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // GDT_VALID with the value, GDT_NONE (the value untouched) or GDT_ERROR.
    DWORD GetTime(LPSYSTEMTIME pTimeDest) const;
    DWORD GetTime(CTime& timeDest) const;
    // FALSE on error; with no date the value's status becomes null.
    BOOL GetTime(COleDateTime& timeDest) const;
    // A null time clears a picker with DTS_SHOWNONE.
    BOOL SetTime(LPSYSTEMTIME pTimeNew = nullptr);
    BOOL SetTime(const CTime* pTimeNew);
    BOOL SetTime(const COleDateTime& timeNew);
    // A null limit, or an invalid date, leaves that side open.
    BOOL SetRange(const COleDateTime* pMinRange, const COleDateTime* pMaxRange);
    BOOL SetRange(const CTime* pMinRange, const CTime* pMaxRange);
    // GDTR_MIN and GDTR_MAX for the limits set; the others are left alone.
    DWORD GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const;
    DWORD GetRange(CTime* pMinRange, CTime* pMaxRange) const;
    // A picture such as "yyyy-MM-dd"; null restores the style's own format.
    BOOL SetFormat(LPCTSTR pstrFormat);
    // The drop-down calendar while it is open, else null.
    CWnd* GetMonthCalCtrl() const;
};

class CTabCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetItemCount() const;
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
    LONG InsertItem(int nItem, TCITEM* pTabCtrlItem);
    LONG InsertItem(int nItem, LPCTSTR lpszItem);
    LONG InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;
    int GetCurSel() const;
    // The previous selection; raises no notification.
    int SetCurSel(int nItem);
    int GetRowCount() const;
};

class CSpinButtonCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    // The upper limit in the low word, the lower in the high word.
    DWORD GetRange() const;
    void GetRange(int& lower, int& upper) const;
    void GetRange32(int& lower, int& upper) const;
    // The previous position.
    int SetPos(int nPos);
    int SetPos32(int nPos);
    // The position in the low word (an error flag in the high word), as the message gives it.
    int GetPos() const;
    int GetPos32(LPBOOL lpbError = nullptr) const;
};

class CToolTipCtrl : public CWnd {
public:
    // A pop-up owned by the parent.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    void Activate(BOOL bActivate);
    // Without a tool id the tool is the window itself (TTF_IDISHWND), else an area of it.
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText = LPSTR_TEXTCALLBACK, LPCRECT lpRectTool = nullptr,
                 UINT_PTR nIDTool = 0);
    BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    int GetToolCount() const;
    void RelayEvent(LPMSG lpMsg);
    // The initial delay, with the others derived from it.
    void SetDelayTime(UINT nDelay);
    // One delay (TTDT_INITIAL, TTDT_AUTOPOP, TTDT_RESHOW) in ms.
    void SetDelayTime(DWORD dwDuration, int iTime);
    int GetDelayTime(DWORD dwDuration) const;
    void SetTipBkColor(COLORREF clr);
    void SetTipTextColor(COLORREF clr);
    COLORREF GetTipBkColor() const;
    COLORREF GetTipTextColor() const;
    // The previous maximum width; -1 for none.
    int SetMaxTipWidth(int iWidth);
    int GetMaxTipWidth() const;
};
