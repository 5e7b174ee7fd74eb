// The class registry: the system classes (standard controls and the dialog class) and those
// the module and the host register.
#include "../ansi_text.h"
#include "win32/commctrl.h"
#include "win32/richedit.h"
#include "controls.h"
#include "window_store.h"

namespace win32impl {
namespace {

// The number in the name "#32770" is this same value, 0x8002, so asking for atom 32770 and asking
// for the string find one class.
constexpr ATOM kDialogAtom = 0x8002;
// A dialog's last slot starts at DWLP_USER and is one pointer wide, so this is the smallest size
// that holds it.
constexpr int kDialogExtraBytes = DWLP_USER + sizeof(LONG_PTR);

// Classes are held through pointers, so a WindowClass keeps its address when the vectors grow or
// an entry moves from one to the other.
struct ClassRegistry {
    std::vector<std::unique_ptr<WindowClass>> live;
    // Unregistered classes stay allocated: windows made from them still point at them.
    std::vector<std::unique_ptr<WindowClass>> retired;
    // Numbering starts above kDialogAtom, in the range Win32 uses for string atoms.
    ATOM nextAtom = 0xC000;
};

// An atom of 0 draws the next number from the registry; a fixed atom uses none up. The system mark
// is what makes UnregisterClassA refuse the class later.
void addSystemClass(ClassRegistry& r, const char* name, WNDPROC proc, LPCSTR cursor, ATOM atom = 0,
                    int windowExtra = 0) {
    auto c = std::make_unique<WindowClass>();
    c->name = name;
    c->atom = atom ? atom : r.nextAtom++;
    c->style = CS_DBLCLKS | CS_PARENTDC;
    c->proc = proc;
    c->windowExtra = windowExtra;
    c->cursor = LoadCursorA(nullptr, cursor);
    c->system = true;
    r.live.push_back(std::move(c));
}

// Built on first use and never freed, so class pointers stay good until the process ends. The
// lambda fills the new object directly, because calling registry() or findLive() from inside it
// would re-enter the unfinished initialization.
ClassRegistry& registry() {
    static ClassRegistry* r = [] {
        auto* reg = new ClassRegistry;
        addSystemClass(*reg, "Button", ButtonProc, IDC_ARROW);
        addSystemClass(*reg, "Edit", EditProc, IDC_IBEAM);
        addSystemClass(*reg, "Static", StaticProc, IDC_ARROW);
        addSystemClass(*reg, "ComboBox", ComboBoxProc, IDC_ARROW);
        addSystemClass(*reg, DATETIMEPICK_CLASSA, DatePickerProc, IDC_ARROW);
        addSystemClass(*reg, MONTHCAL_CLASSA, DefWindowProcA, IDC_ARROW);
        addSystemClass(*reg, WC_TABCONTROLA, TabControlProc, IDC_ARROW);
        addSystemClass(*reg, UPDOWN_CLASSA, UpDownProc, IDC_ARROW);
        addSystemClass(*reg, TOOLTIPS_CLASSA, ToolTipProc, IDC_ARROW);
        addSystemClass(*reg, RICHEDIT_CLASSA, RichEditProc, IDC_IBEAM);
        addSystemClass(*reg, WC_HEADERA, HeaderProc, IDC_ARROW);
        addSystemClass(*reg, WC_LISTVIEWA, ListViewProc, IDC_ARROW);
        addSystemClass(*reg, "#32770", DefDlgProcA, IDC_ARROW, kDialogAtom, kDialogExtraBytes);
        return reg;
    }();
    return *r;
}

// Retired classes are not searched, so an unregistered name can be registered again.
WindowClass* findLive(LPCSTR nameOrAtom) {
    if (!nameOrAtom) return nullptr;
    for (auto& c : registry().live) {
        // A value that fits in 16 bits is an atom and not a readable address, so this test must
        // come before the text comparison.
        if (IS_INTRESOURCE(nameOrAtom) ? c->atom == LOWORD(reinterpret_cast<UINT_PTR>(nameOrAtom))
                                       : SameClassName(c->name, nameOrAtom))
            return c.get();
    }
    return nullptr;
}

}  // namespace

bool SameClassName(const std::string& a, const char* b) {
    return b && win32internal::EqualsIgnoreAsciiCase(a, b);
}

const WindowClass* FindClass(LPCSTR nameOrAtom) {
    return findLive(nameOrAtom);
}

// The class decides, not the current procedure, so a subclassed control still matches, as does a
// window whose class has since been unregistered.
bool IsClass(HWND hwnd, const char* className) {
    Window* w = LookupWindow(hwnd);
    return w && SameClassName(w->windowClass->name, className);
}

}  // namespace win32impl

using namespace win32impl;

extern "C" {

// Returns 0 for an incomplete description or a name already live. The name alone is the key: the
// instance does not separate two classes, and "BUTTON" clashes with the system's "Button".
ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc || IS_INTRESOURCE(wc->lpszClassName) ||
        findLive(wc->lpszClassName))
        return 0;
    ClassRegistry& r = registry();
    auto c = std::make_unique<WindowClass>();
    c->name = wc->lpszClassName;
    c->atom = r.nextAtom++;
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    c->classExtra = wc->cbClsExtra;
    c->windowExtra = wc->cbWndExtra;
    c->instance = wc->hInstance;
    c->icon = wc->hIcon;
    c->cursor = wc->hCursor;
    c->background = wc->hbrBackground;
    // Read before the move below, which leaves c empty.
    const ATOM atom = c->atom;
    r.live.push_back(std::move(c));
    return atom;
}

ATOM RegisterClassA(const WNDCLASSA* wc) {
    if (!wc) return 0;
    WNDCLASSEXA ex{sizeof(WNDCLASSEXA), wc->style,        wc->lpfnWndProc,   wc->cbClsExtra,
                   wc->cbWndExtra,      wc->hInstance,    wc->hIcon,         wc->hCursor,
                   wc->hbrBackground,   wc->lpszMenuName, wc->lpszClassName, nullptr};
    return RegisterClassExA(&ex);
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    ClassRegistry& r = registry();
    WindowClass* c = findLive(className);
    // An atom works here as well as a name, since findLive takes both.
    if (!c || c->system) return FALSE;
    for (auto it = r.live.begin(); it != r.live.end(); ++it) {
        if (it->get() == c) {
            // Ownership moves to the retired list first; erasing the entry while it still owned
            // the class would free it under its windows. The loop must then stop, as the erase
            // invalidates the iterator.
            r.retired.push_back(std::move(*it));
            r.live.erase(it);
            break;
        }
    }
    return TRUE;
}

// The name handed back points into the registry's own string, so the caller must not free it. The
// menu name is not stored and comes back null.
BOOL GetClassInfoA(HINSTANCE, LPCSTR className, LPWNDCLASSA wc) {
    const WindowClass* c = findLive(className);
    if (!c || !wc) return FALSE;
    *wc = WNDCLASSA{c->style, c->proc,   c->classExtra, c->windowExtra, c->instance,
                    c->icon,  c->cursor, c->background, nullptr,        c->name.c_str()};
    return TRUE;
}

// The common controls are registered with the system's own classes.
void InitCommonControls(void) {}

// Only the size is checked; the requested set of classes makes no difference, as registry() adds
// them all at once.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
    return init && init->dwSize == sizeof(INITCOMMONCONTROLSEX);
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int bufferSize) {
    Window* w = LookupWindow(hwnd);
    // The size is tested while still signed; a negative one would turn into a huge WPARAM below.
    if (!w || bufferSize <= 0) return 0;
    return static_cast<int>(CopyTextOut(w->windowClass->name, static_cast<WPARAM>(bufferSize),
                                        reinterpret_cast<LPARAM>(buffer)));
}
}
