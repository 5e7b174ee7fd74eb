/*
 * Moves values between a window's controls and program variables, in the direction given by
 * m_bSaveAndValidate. UpdateData builds the exchange object and calls DoDataExchange, whose
 * overrides call the DDX and DDV functions one control at a time. Each DDX function first prepares
 * its control, which records it as the last one, and a DDV call relies on that record, so it
 * belongs directly after the DDX call for the same control. A value that fails shows a prompt and
 * throws through Fail; UpdateData turns that into FALSE. Values stored before the failure keep
 * their new contents.
 */
#include "afx/ddx.h"

#include "date_picker_values.h"
#include "thread_state.h"

#include <cerrno>
#include <cfloat>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

namespace {

// Thrown by CDataExchange::Fail and caught by UpdateData; never leaves the framework.
struct DataExchangeFailed {};

// The framework's own prompts for a value that does not read.
const char kParseInteger[] = "Please enter an integer.";
const char kParseNumber[] = "Please enter a number.";
const char kParseByte[] = "Please enter an integer between 0 and 255.";
const char kTextTooLong[] = "Enter no more than %d characters.";

CString textOf(HWND hWnd) {
    CString text;
    CWnd::FromHandle(hWnd)->GetWindowText(text);
    return text;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The whole text (blanks around it aside) as a number within [min, max].
bool readInteger(const CString& text, long long min, long long max, long long& out) {
    const char* p = text;
    while (isBlank(*p)) ++p;
    // Empty or blank text is a failure, not zero.
    if (!*p) return false;
    char* end = nullptr;
    // The conversion functions set errno on failure but do not clear it on success, so an old
    // error would otherwise reject a good number.
    errno = 0;
    const bool negative = *p == '-';
    // strtoull accepts a minus sign and wraps the result, so a negative number for an unsigned
    // target is refused here. Even "-0" fails for such a target.
    if (negative && min >= 0) return false;
    long long value;
    if (negative) {
        value = std::strtoll(p, &end, 10);
    } else {
        const unsigned long long u = std::strtoull(p, &end, 10);
        // Tested before the cast, which would otherwise make 9223372036854775808 negative and
        // confuse the range test.
        if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            return false;
        value = static_cast<long long>(u);
    }
    // end equals p when no digits were read, as with "abc".
    if (errno || end == p) return false;
    while (isBlank(*end)) ++end;
    // Text left after the number fails too: "12x" stops at the x. The caller's variable is written
    // only once every test has passed.
    if (*end || value < min || value > max) return false;
    out = value;
    return true;
}

bool readReal(const CString& text, double& out) {
    const char* p = text;
    while (isBlank(*p)) ++p;
    if (!*p) return false;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(p, &end);
    // ERANGE covers a magnitude that does not fit, such as 1e999.
    if (errno == ERANGE || end == p) return false;
    while (isBlank(*end)) ++end;
    if (*end) return false;
    out = value;
    return true;
}

// The prompt is shown before Fail moves the focus, so the focus goes to the control after the box
// has closed. Fail throws, hence this does not return.
[[noreturn]] void failWith(CDataExchange* pDX, const char* prompt) {
    ::MessageBoxA(AfxHandleOf(pDX->m_pDlgWnd), prompt, nullptr, MB_ICONEXCLAMATION);
    pDX->Fail();
}

// Exchanges an edit control's text with an integer, taking the accepted range from the variable's
// own type: a BYTE takes 0 to 255, so "256" brings up the prompt. failWith throws, so a rejected
// text leaves the variable unchanged.
template <class Integer>
void exchangeInteger(CDataExchange* pDX, int nIDC, Integer& value, const char* format,
                     const char* prompt) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!control) return;
    if (pDX->m_bSaveAndValidate) {
        long long read = 0;
        if (!readInteger(textOf(control), std::numeric_limits<Integer>::min(),
                         std::numeric_limits<Integer>::max(), read))
            failWith(pDX, prompt);
        value = static_cast<Integer>(read);
    } else {
        CString text;
        // BYTE and short are promoted to int in the variable argument list, which is why %u and %d
        // serve for them.
        text.Format(format, value);
        AfxSetWindowText(control, text);
    }
}

template <class Real>
void exchangeReal(CDataExchange* pDX, int nIDC, Real& value, int digits) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!control) return;
    if (pDX->m_bSaveAndValidate) {
        double read = 0;
        if (!readReal(textOf(control), read)) failWith(pDX, kParseNumber);
        value = static_cast<Real>(read);
    } else {
        CString text;
        // Limiting the digits to what the type can hold hides binary noise: a float 0.1 shows as
        // 0.1 with 6 digits, where 15 digits would show 0.100000001490116.
        text.Format("%.*g", digits, static_cast<double>(value));
        AfxSetWindowText(control, text);
    }
}

// The class is checked as well as the style, because the low style bits mean something else in
// other window classes. A name too long for the buffer is cut short and cannot equal "Button".
bool isRadioButton(HWND hWnd) {
    char className[16] = {};
    ::GetClassNameA(hWnd, className, sizeof className);
    const UINT kind = static_cast<UINT>(::GetWindowLongA(hWnd, GWL_STYLE)) & BS_TYPEMASK;
    return CString(className).CompareNoCase("Button") == 0 &&
           (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON);
}

}  // namespace

// --- The exchange ---------------------------------------------------------------------------

HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND control = ::GetDlgItem(AfxHandleOf(m_pDlgWnd), nIDC);
    // A missing control is only traced. The caller skips its value and the exchange goes on with
    // the next one.
    if (!control) {
        CString note;
        note.Format("Data exchange: the dialog has no control %d; its value is not moved.\n", nIDC);
        ::OutputDebugStringA(note);
        return nullptr;
    }
    m_hWndLastControl = control;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND control = PrepareCtrl(nIDC);
    // Also clears the flag when the control is missing, so that a following DDV_MaxChars does not
    // put its limit on the control before it.
    m_bEditLastControl = control != nullptr;
    return control;
}

// Ends the exchange by throwing, after giving the focus to the last prepared control. An edit
// control also gets its whole text selected, so that typing replaces it.
void CDataExchange::Fail() {
    if (m_hWndLastControl) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl) ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    throw DataExchangeFailed{};
}

namespace {

// Holds the window's control notifications off for one exchange and gives the lockout back to
// the exchange it interrupted (another window's) on every way out.
class NotificationLockout {
public:
    // Stores the new window and remembers the old one in a single step; exchanges nest, and each
    // restores what it found.
    explicit NotificationLockout(HWND hWnd)
        : m_hWndOuter(std::exchange(mfc::CurrentThreadState().lockoutNotifyWindow, hWnd)) {}
    ~NotificationLockout() { mfc::CurrentThreadState().lockoutNotifyWindow = m_hWndOuter; }
    NotificationLockout(const NotificationLockout&) = delete;
    NotificationLockout& operator=(const NotificationLockout&) = delete;

private:
    HWND m_hWndOuter;
};

}  // namespace

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    // Declared outside the try block, so the lockout lasts until the function returns. Its
    // destructor also runs if some other exception passes through.
    NotificationLockout lockout(m_hWnd);
    try {
        DoDataExchange(&dx);
    } catch (const DataExchangeFailed&) {
        return FALSE;
    }
    return TRUE;
}

// With no override nothing is exchanged and UpdateData returns TRUE.
void CWnd::DoDataExchange(CDataExchange*) {}

// --- Values ---------------------------------------------------------------------------------

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!control) return;
    if (pDX->m_bSaveAndValidate)
        value = textOf(control);
    else
        AfxSetWindowText(control, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    exchangeInteger(pDX, nIDC, value, "%d", kParseInteger);
}
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    exchangeInteger(pDX, nIDC, value, "%u", kParseInteger);
}
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
    exchangeInteger(pDX, nIDC, value, "%I64d", kParseInteger);  // long is 64 bits here
}
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) {
    exchangeInteger(pDX, nIDC, value, "%d", kParseInteger);
}
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) {
    exchangeInteger(pDX, nIDC, value, "%u", kParseByte);
}
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
    exchangeReal(pDX, nIDC, value, DBL_DIG);
}
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) {
    exchangeReal(pDX, nIDC, value, FLT_DIG);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (!control) return;
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessageA(control, BM_GETCHECK, 0, 0));
    } else {
        // A value outside 0 to 2 is shown as unchecked; 5, for example, becomes 0.
        const int state = (value >= BST_UNCHECKED && value <= BST_INDETERMINATE) ? value : 0;
        ::SendMessageA(control, BM_SETCHECK, static_cast<WPARAM>(state), 0);
    }
}

// Exchanges the zero-based index of the checked button in a group. nIDC must name the group's
// first button, since the walk only goes forward. With the second of three buttons checked, saving
// yields 1.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND first = pDX->PrepareCtrl(nIDC);
    if (!first) return;
    // Stays -1 when no button is checked. In the other direction, -1 matches no index and so
    // unchecks them all.
    if (pDX->m_bSaveAndValidate) value = -1;
    int index = 0;
    for (HWND button = first; button;) {
        // Other controls between the buttons are passed over without using up an index.
        if (isRadioButton(button)) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
            } else {
                ::SendMessageA(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED,
                               0);
            }
            ++index;
        }
        button = ::GetWindow(button, GW_HWNDNEXT);
        // WS_GROUP marks the start of the next group. It is tested only on the following window,
        // because the first button normally carries the style itself.
        if (button && (::GetWindowLongA(button, GWL_STYLE) & WS_GROUP)) break;
    }
}

// No selection is -1 both ways: CB_GETCURSEL returns CB_ERR for it, and CB_SETCURSEL clears the
// selection when given -1.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (!control) return;
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(control, CB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!control) return;
    // The low two bits hold the combo box kind as a number, not as separate flags, so they are
    // compared as a whole. A drop-down list has no edit field, and its text is handled through its
    // items.
    const bool dropDownList =
        (static_cast<DWORD>(::GetWindowLongA(control, GWL_STYLE)) & 0x3) == CBS_DROPDOWNLIST;
    if (pDX->m_bSaveAndValidate) {
        if (!dropDownList) {
            value = textOf(control);
            return;
        }
        const int selected = static_cast<int>(::SendMessageA(control, CB_GETCURSEL, 0, 0));
        // Emptied first, so a list without a selection gives an empty string.
        value.Empty();
        if (selected != CB_ERR) {
            const int length =
                static_cast<int>(::SendMessageA(control, CB_GETLBTEXTLEN, selected, 0));
            ::SendMessageA(control, CB_GETLBTEXT, selected,
                           reinterpret_cast<LPARAM>(value.GetBuffer(length)));
            // The message wrote straight into the buffer, so the string must find its length
            // again.
            value.ReleaseBuffer();
        }
    } else if (::SendMessageA(control, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value))) == CB_ERR &&
               !dropDownList) {
        // Reached when no item matches. Only a combo box with an edit field can show such text; a
        // drop-down list keeps its present selection.
        AfxSetWindowText(control, value);
    }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    // The control is subclassed once, by the first exchange in either direction. Later ones find
    // the handle set and do nothing.
    if (rControl.m_hWnd) return;
    if (HWND control = pDX->PrepareCtrl(nIDC)) rControl.SubclassWindow(control);
}

// A picker with no date sets the value's status to null, and a value without a valid status clears
// the picker.
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, COleDateTime& value) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (!control) return;
    if (pDX->m_bSaveAndValidate)
        mfc::GetPickerTime(control, value);
    else
        mfc::SetPickerTime(control, value);
}

// A picker with no date leaves the variable unchanged, since CTime cannot express that.
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, CTime& value) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (!control) return;
    if (pDX->m_bSaveAndValidate)
        mfc::GetPickerTime(control, value);
    else
        mfc::SetPickerTime(control, &value);
}

// --- Validation -----------------------------------------------------------------------------

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    // When saving, this checks the value the preceding DDX call has just read. When loading, it
    // sets the edit control's typing limit instead.
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() <= nChars) return;
        CString prompt;
        prompt.Format(kTextTooLong, nChars);
        failWith(pDX, prompt);
    }
    if (pDX->m_hWndLastControl && pDX->m_bEditLastControl)
        ::SendMessageA(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
}
