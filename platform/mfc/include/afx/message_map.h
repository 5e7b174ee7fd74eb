// Message maps: a class's table of the messages, commands and notifications it handles, chained
// to its base class's table. Each entry carries a thunk that unpacks the message parameters into
// the handler's typed arguments, so a handler of the wrong signature does not compile.
//
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//       ON_BN_CLICKED(1001, &CMyDlg::OnOrder)
//       ON_WM_SIZE()
//       ON_MESSAGE(0x1788, &CMyDlg::OnJobAnswer)
//   END_MESSAGE_MAP()
#pragma once

#include "windows.h"

// Turns a list of macros into a static table per class. DECLARE_MESSAGE_MAP declares two
// accessors, BEGIN_MESSAGE_MAP opens the table inside one of them, each ON_ macro adds a row, and
// END_MESSAGE_MAP closes it and links it to the base class. A lookup can start at the virtual
// GetMessageMap, read rows up to the null thunk, then go on through pfnGetBaseMap. Rows name
// templates in afx::msg, so a source file that uses them also needs afx/message_thunks.h.
class CCmdTarget;

// A handler thunk: calls the handler on target with the unpacked parameters and stores the
// handler's result.
typedef void (*AFX_PMSG_THUNK)(CCmdTarget* target, WPARAM wParam, LPARAM lParam, LRESULT* result);

// ON_EN_CHANGE(1001, f) fills a row with WM_COMMAND, EN_CHANGE, 1001, 1001 and a thunk; a plain
// window message has zeros in the three middle fields.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;       // window message; WM_COMMAND and WM_NOTIFY for commands and notifications
    UINT nCode;          // control notification code, or 0
    UINT nID;            // control id (first of a range), or 0
    UINT nLastID;        // last control id of a range
    // The class and handler are template arguments of the thunk, so handlers of different
    // signatures all fit this one pointer type.
    AFX_PMSG_THUNK pfn;  // null ends the table
};

struct AFX_MSGMAP {
    // A function rather than a pointer to the map, because the base's map is a local static that
    // may sit in another source file; its address is fetched when needed, whatever the
    // initialisation order.
    const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Reflected messages: a control's notification offered to the control itself first.
#define WM_REFLECT_BASE 0xBC00
// The framework's control-colour request, lParam an AFX_CTLCOLOR*.
#define WM_CTLCOLOR 0x0019

// Bundles three values that would not fit in the two message parameters. The thunks read it
// through lParam, so it must stay alive until the send returns.
struct AFX_CTLCOLOR {
    HWND hWnd;  // the control
    HDC hDC;
    UINT nCtlType;  // CTLCOLOR_MSGBOX ... CTLCOLOR_STATIC
};

// These values follow the order of the WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC messages, so a
// subtraction gives the type: 0x0138 - 0x0132 = 6 for a static control.
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6

#define afx_msg

// The static accessor names this class's own map, which a derived map links to; the virtual one
// finds the map of the object's real class. Access stays protected after the macro, so state it
// again for members that follow.
#define DECLARE_MESSAGE_MAP()                     \
protected:                                        \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    virtual const AFX_MSGMAP* GetMessageMap() const;

// The array is left open, so only rows may stand before END_MESSAGE_MAP. The typedefs let rows and
// the closing macro name the classes without repeating them; ThisClass is marked maybe_unused
// because an empty map never mentions it.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { \
        return GetThisMessageMap();                     \
    }                                                   \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {   \
        typedef theClass ThisClass [[maybe_unused]];    \
        typedef baseClass TheBaseClass;                 \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {
// The table carries no count, so the row with a null thunk is what stops a scan. Both statics live
// as long as the program, which keeps the returned pointer valid.
#define END_MESSAGE_MAP()                                                                         \
    { 0, 0, 0, 0, nullptr }                                                                       \
    }                                                                                             \
    ;                                                                                             \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                           \
    }

// The expansion ends in a comma, so rows need no separator. The casts permit negative codes inside
// braces, where narrowing is an error: -2 is stored as 0xFFFFFFFE.
#define AFX_ENTRY(message, code, first, last, thunk)                                \
    {static_cast<UINT>(message), static_cast<UINT>(code), static_cast<UINT>(first), \
     static_cast<UINT>(last), thunk},

// --- Commands and control notifications ----------------------------------------------------
// A command is WM_COMMAND with code 0, the same as a button click.
#define ON_COMMAND(id, memberFxn) ON_CONTROL(0, id, memberFxn)
// The parentheses round the thunk keep the comma between its template arguments from splitting the
// macro's arguments.
#define ON_CONTROL(code, id, memberFxn) \
    AFX_ENTRY(WM_COMMAND, code, id, id, (&afx::msg::Command<ThisClass, memberFxn>))
#define ON_COMMAND_RANGE(first, last, memberFxn) ON_CONTROL_RANGE(0, first, last, memberFxn)
// The handler also gets the id from the low word of wParam: with a range of 100 to 109, control
// 105 calls it with 105.
#define ON_CONTROL_RANGE(code, first, last, memberFxn) \
    AFX_ENTRY(WM_COMMAND, code, first, last, (&afx::msg::CommandRange<ThisClass, memberFxn>))
// The handler takes the NMHDR pointer and a result pointer. A void handler answers through that
// pointer; a returned value is stored over whatever was written there.
#define ON_NOTIFY(code, id, memberFxn) \
    AFX_ENTRY(WM_NOTIFY, code, id, id, (&afx::msg::Notify<ThisClass, memberFxn>))
#define ON_NOTIFY_RANGE(code, first, last, memberFxn) \
    AFX_ENTRY(WM_NOTIFY, code, first, last, (&afx::msg::NotifyRange<ThisClass, memberFxn>))

// Codes are unique only within one kind of control: 5 is BN_DOUBLECLICKED from a button but
// CBN_EDITCHANGE from a combo box, so the id must belong to the matching kind.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// --- Reflected to the control that sent them -----------------------------------------------
#define ON_CONTROL_REFLECT(code, memberFxn) \
    AFX_ENTRY(WM_COMMAND + WM_REFLECT_BASE, code, 0, 0, (&afx::msg::Command<ThisClass, memberFxn>))
// The offset keeps a control's own notification, 0x004E + 0xBC00 = 0xBC4E, apart from those its
// children send it. The ids are 0 because the receiver is the sender.
#define ON_NOTIFY_REFLECT(code, memberFxn) \
    AFX_ENTRY(WM_NOTIFY + WM_REFLECT_BASE, code, 0, 0, (&afx::msg::Notify<ThisClass, memberFxn>))
// The handler must be called CtlColor and takes the device context and type, with no window
// argument since it is the control itself.
#define ON_WM_CTLCOLOR_REFLECT()                      \
    AFX_ENTRY(WM_CTLCOLOR + WM_REFLECT_BASE, 0, 0, 0, \
              (&afx::msg::CtlColorReflect<ThisClass, &ThisClass::CtlColor>))

// --- Window messages -----------------------------------------------------------------------
#define ON_MESSAGE(message, memberFxn) \
    AFX_ENTRY(message, 0, 0, 0, (&afx::msg::Message<ThisClass, memberFxn>))

// The handler's name is fixed by the macro, so the class needs a member of exactly that name, and
// an overloaded one cannot be deduced as the template argument.
#define AFX_ON_WM(message, cracker, handler) \
    AFX_ENTRY(message, 0, 0, 0, (&afx::msg::cracker<ThisClass, &ThisClass::handler>))
#define ON_WM_CREATE() AFX_ON_WM(WM_CREATE, Create, OnCreate)
#define ON_WM_DESTROY() AFX_ON_WM(WM_DESTROY, Plain, OnDestroy)
#define ON_WM_NCDESTROY() AFX_ON_WM(WM_NCDESTROY, Plain, OnNcDestroy)
#define ON_WM_CLOSE() AFX_ON_WM(WM_CLOSE, Plain, OnClose)
#define ON_WM_PAINT() AFX_ON_WM(WM_PAINT, Plain, OnPaint)
#define ON_WM_NCPAINT() AFX_ON_WM(WM_NCPAINT, Plain, OnNcPaint)
#define ON_WM_SYSCOLORCHANGE() AFX_ON_WM(WM_SYSCOLORCHANGE, Plain, OnSysColorChange)
#define ON_WM_ERASEBKGND() AFX_ON_WM(WM_ERASEBKGND, EraseBkgnd, OnEraseBkgnd)
#define ON_WM_CTLCOLOR() AFX_ON_WM(WM_CTLCOLOR, CtlColor, OnCtlColor)
#define ON_WM_SIZE() AFX_ON_WM(WM_SIZE, Size, OnSize)
#define ON_WM_MOVE() AFX_ON_WM(WM_MOVE, Move, OnMove)
#define ON_WM_SIZING() AFX_ON_WM(WM_SIZING, Sizing, OnSizing)
// The handler gets the sender's own WINDOWPOS, so changes it makes while the move is pending reach
// the sender.
#define ON_WM_WINDOWPOSCHANGING() AFX_ON_WM(WM_WINDOWPOSCHANGING, WindowPos, OnWindowPosChanging)
#define ON_WM_WINDOWPOSCHANGED() AFX_ON_WM(WM_WINDOWPOSCHANGED, WindowPos, OnWindowPosChanged)
#define ON_WM_GETMINMAXINFO() AFX_ON_WM(WM_GETMINMAXINFO, MinMaxInfo, OnGetMinMaxInfo)
#define ON_WM_TIMER() AFX_ON_WM(WM_TIMER, Timer, OnTimer)
#define ON_WM_SHOWWINDOW() AFX_ON_WM(WM_SHOWWINDOW, ShowWindow, OnShowWindow)
#define ON_WM_ENABLE() AFX_ON_WM(WM_ENABLE, Enable, OnEnable)
#define ON_WM_ACTIVATE() AFX_ON_WM(WM_ACTIVATE, Activate, OnActivate)
#define ON_WM_SETFOCUS() AFX_ON_WM(WM_SETFOCUS, Focus, OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_ON_WM(WM_KILLFOCUS, Focus, OnKillFocus)
// The window comes in lParam here, but in wParam for the focus messages, hence a separate thunk.
#define ON_WM_CAPTURECHANGED() AFX_ON_WM(WM_CAPTURECHANGED, WindowArg, OnCaptureChanged)
// Coordinates are signed words: lParam 0x0005FFFF gives the point (-1, 5), as happens when a
// captured mouse leaves the window.
#define ON_WM_MOUSEMOVE() AFX_ON_WM(WM_MOUSEMOVE, Mouse, OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_ON_WM(WM_LBUTTONDOWN, Mouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ON_WM(WM_LBUTTONUP, Mouse, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_ON_WM(WM_LBUTTONDBLCLK, Mouse, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_ON_WM(WM_RBUTTONDOWN, Mouse, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_ON_WM(WM_RBUTTONUP, Mouse, OnRButtonUp)
#define ON_WM_MOUSEACTIVATE() AFX_ON_WM(WM_MOUSEACTIVATE, MouseActivate, OnMouseActivate)
#define ON_WM_SETCURSOR() AFX_ON_WM(WM_SETCURSOR, SetCursor, OnSetCursor)
#define ON_WM_NCHITTEST() AFX_ON_WM(WM_NCHITTEST, HitTest, OnNcHitTest)
// The point is in screen coordinates, and (-1, -1) when the menu was asked for from the keyboard.
#define ON_WM_CONTEXTMENU() AFX_ON_WM(WM_CONTEXTMENU, ContextMenu, OnContextMenu)
// lParam is split into repeat count and flags: 0x001E0001 gives 1 and 0x001E.
#define ON_WM_KEYDOWN() AFX_ON_WM(WM_KEYDOWN, Key, OnKeyDown)
#define ON_WM_KEYUP() AFX_ON_WM(WM_KEYUP, Key, OnKeyUp)
#define ON_WM_CHAR() AFX_ON_WM(WM_CHAR, Key, OnChar)
#define ON_WM_SYSKEYDOWN() AFX_ON_WM(WM_SYSKEYDOWN, Key, OnSysKeyDown)
// The thunk passes wParam whole; Windows uses its low four bits, so handlers compare the id after
// masking with 0xFFF0.
#define ON_WM_SYSCOMMAND() AFX_ON_WM(WM_SYSCOMMAND, SysCommand, OnSysCommand)
#define ON_WM_GETDLGCODE() AFX_ON_WM(WM_GETDLGCODE, GetDlgCode, OnGetDlgCode)
