/*
 * Drives the module through four awkward situations and counts the checks that fail. Each scenario
 * builds its own Loaded, which loads the library, gives it a quiet host over a hidden frame and
 * looks up the entry; Open then asks that entry for a window, and the destructor takes frame and
 * library down again. The frame's window class must already be registered in this process, and
 * everything runs on one thread, since Pump delivers only that thread's messages.
 */
#include "hostsim/windows/faults.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/addin.h"
#include "hostsim/windows/host.h"

namespace winhost {
namespace {

int g_failed = 0;

void Check(bool holds, const char* what) {
    std::printf("fault check: %s: %s\n", what, holds ? "yes" : "NO");
    if (!holds) ++g_failed;
}

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// The module loaded, initialised with a host over a frame of its own and configured for
// broker 27, its passphrase entry at hand.
struct Loaded {
    HMODULE module = nullptr;
    IAddin* addin = nullptr;
    IFeatureEntry* passphrase = nullptr;
    HWND frame = nullptr;
    std::unique_ptr<Host> host;

    // A failure leaves the later members null instead of throwing: without the library there is
    // neither frame nor host, and without the add-in there is a host but no entry, so Open returns
    // null.
    Loaded(const char* path, bool offersServices) {
        module = LoadLibraryA(path);
        if (!module) return;
        const auto getObject = reinterpret_cast<AddinGetObjectProc>(
            reinterpret_cast<void*>(GetProcAddress(module, "Addin_GetObject")));
        addin = getObject ? getObject() : nullptr;
        frame = CreateWindowExA(0, "QvHostFrame", "qvhost", WS_OVERLAPPEDWINDOW, 40, 30, 640, 420,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        host = std::make_unique<Host>(frame);
        host->quiet = true;
        host->offersServices = offersServices;
        host->session.loginProfile.Load("tests/fixtures/profiles/login_broker27.xml");
        host->systemProfile.Load("tests/fixtures/profiles/system.xml");
        if (!addin) return;
        addin->Initialize(host.get(), 0, 0);
        addin->LoadConfig(0);
        std::vector<IFeatureEntry*> entries(addin->GetFeatureEntries(nullptr, 0));
        addin->GetFeatureEntries(entries.data(), static_cast<int>(entries.size()));
        for (IFeatureEntry* entry : entries)
            if (std::strcmp(entry->GetCode(), "RZKLGL") == 0) passphrase = entry;
    }
    ~Loaded() {
        // The frame goes first and takes the module's child windows with it while the module's
        // code and the host can still handle the messages. FreeLibrary follows, and the host,
        // being a member, is destroyed last.
        if (IsWindow(frame)) DestroyWindow(frame);
        Pump();
        if (module) FreeLibrary(module);
    }
    // The window of the passphrase feature opened in the frame (or in parent), or null.
    HWND Open(HWND parent = nullptr) {
        IFeature* feature = nullptr;
        if (!passphrase || !passphrase->CreateFeature(parent ? parent : frame, nullptr, &feature) ||
            !feature)
            return nullptr;
        return feature->GetHwnd();
    }
};

void UnloadingWithTheWindowOpen(const char* path) {
    Loaded loaded(path, true);
    HWND window = loaded.Open();
    Check(window != nullptr, "a second load in the process opens the passphrase window");
    // Taking the handle out of loaded keeps its destructor from freeing the library a second time;
    // the value still serves below as the key of the class lookup.
    const HMODULE module = std::exchange(loaded.module, nullptr);
    FreeLibrary(module);
    Check(!IsWindow(window), "FreeLibrary closes the window the module left open");
    // The host still lists the control unless the module handed it back through DestroyControl, in
    // which case the null pointer fails the check too.
    Control* button = loaded.host->FindControl(3004);
    Check(button && !IsWindow(button->GetHwnd()), "the host's controls in it went with it");
    WNDCLASSA registered;
    Check(!GetClassInfoA(module, "AfxWnd", &registered), "the framework's class is unregistered");
    // A hook or timer left behind would call into the unloaded code here.
    PostMessageA(loaded.frame, WM_NULL, 0, 0);
    SetTimer(loaded.frame, 1, 10, nullptr);
    // The wait outlasts the 10 ms timer, so Pump finds a WM_TIMER as well as the posted WM_NULL,
    // and a hook on this thread would see both.
    Sleep(30);
    Pump();
    KillTimer(loaded.frame, 1);
    Check(GetModuleHandleA("AddinQVRZKL.dll") == nullptr, "the module is gone");
}

void AHostWithoutServices(const char* path) {
    Loaded loaded(path, false);
    HWND window = loaded.Open();
    Check(window != nullptr, "without the host's services the window opens");
    if (!window) return;
    // Both entries get the same too simple text, a refusal that ends in a message box when the
    // host offers its GUI utility.
    SetWindowTextA(GetDlgItem(window, 3003), "abc123");
    SetWindowTextA(GetDlgItem(window, 3008), "abc123");
    SendMessageA(GetDlgItem(window, 3004), BM_CLICK, 0, 0);
    Pump();
    Check(loaded.host->boxes.empty() && IsWindow(window),
          "a refused passphrase with no GUI utility shows nothing and keeps the window");
}

void ResourcesSwitchedToAModuleWithoutThem(const char* path) {
    Loaded loaded(path, true);
    if (!loaded.addin) return Check(false, "the module loads");
    // As an unsigned number the constant is above INT_MAX; the cast turns it into the int -65530.
    constexpr int kSwitchResources = static_cast<int>(0xFFFF0006);
    loaded.addin->OnHostCommand(kSwitchResources, GetModuleHandleA(nullptr), 0, 0, 0);
    Check(loaded.Open() == nullptr, "with no dialog template to be found no window opens");
    loaded.addin->OnHostCommand(kSwitchResources, nullptr, 0, 0, 0);
    Check(loaded.Open() != nullptr, "with the module's own resources back the window opens");
}

void ADialogTheSystemCannotCreate(const char* path) {
    Loaded loaded(path, true);
    // No window has this handle: the system refuses the dialog.
    Check(loaded.Open(reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x7ffe))) == nullptr,
          "a parent that is no window gives no window");
}

}  // namespace

int CheckFaults(const char* modulePath) {
    // Starting from zero keeps a second call from adding to the count of the first.
    g_failed = 0;
    UnloadingWithTheWindowOpen(modulePath);
    AHostWithoutServices(modulePath);
    ResourcesSwitchedToAModuleWithoutThem(modulePath);
    ADialogTheSystemCannotCreate(modulePath);
    return g_failed;
}

}  // namespace winhost
