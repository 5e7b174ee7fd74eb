// qvhost [MODULE.dll] [--hold MS]: the trading client's part on Windows, for tests. Loads the
// module, reads its identity and interfaces, initialises it, loads broker 27's configuration,
// opens the two group entries, opens the passphrase window as a child of its frame (entries and
// window reached through their tables, as the client's compiler calls them), types a too simple
// passphrase and then a good one, applies, answers request 150 and the boxes, closes the window and
// unloads the module. Prints the trace of the default scenario; exits with 1 at the first
// difference from what that scenario shows. With --hold the window stays that long before it is
// closed (for a picture of it).
#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/addin.h"
#include "hostsim/windows/client_slots.h"
#include "hostsim/windows/faults.h"
#include "hostsim/windows/host.h"
#include "hostsim/windows/text.h"

namespace {

using winhost::Utf8;

int g_failures = 0;

void Expect(bool holds, const std::string& what) {
    if (holds) return;
    std::printf("DIFFERENCE: %s\n", what.c_str());
    ++g_failures;
}

void ExpectText(const std::string& actual, const std::string& expected, const std::string& what) {
    Expect(actual == expected, what + ": \"" + actual + "\", not \"" + expected + "\"");
}

// Delivers what is posted until the queue is empty.
void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

HWND CreateFrame() {
    WNDCLASSA frameClass = {};
    frameClass.lpfnWndProc = DefWindowProcA;
    frameClass.hInstance = GetModuleHandleA(nullptr);
    frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    frameClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    frameClass.lpszClassName = "QvHostFrame";
    RegisterClassA(&frameClass);
    // The frame stands away from the screen's origin, so that a missing ScreenToClient shows.
    return CreateWindowExA(0, "QvHostFrame", "qvhost",
                           WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 40, 30, 640, 420,
                           nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

std::string ItemText(HWND window, int id) {
    HWND item = GetDlgItem(window, id);
    if (!item) return "missing";
    if (!(GetWindowLongA(item, GWL_STYLE) & WS_VISIBLE)) return "hidden";
    char text[512] = {};
    GetWindowTextA(item, text, sizeof text);
    return "\"" + Utf8(text) + "\"";
}

void ShowItems(winhost::Host& host, HWND window, const std::vector<std::string>& expected) {
    const int ids[] = {3005, 3006, 3000, 3002, 3004};
    for (size_t i = 0; i < 5; ++i) {
        const std::string text = ItemText(window, ids[i]);
        host.Trace("  item " + std::to_string(ids[i]) + ": " + text);
        ExpectText(text, expected[i], "item " + std::to_string(ids[i]));
    }
}

void Type(winhost::Host& host, HWND window, int id, const char* text) {
    host.Trace("type " + std::to_string(id) + " ****");
    SetWindowTextA(GetDlgItem(window, id), text);
    Pump();
}

void Click(winhost::Host& host, HWND window, int id) {
    host.Trace("click " + std::to_string(id));
    SendMessageA(GetDlgItem(window, id), BM_CLICK, 0, 0);
    Pump();
}

std::string LastBox(const winhost::Host& host) {
    return host.boxes.empty()
               ? ""
               : Utf8(host.boxes.back().caption) + " " + Utf8(host.boxes.back().text);
}

IFeatureEntry* EntryOf(const std::vector<IFeatureEntry*>& entries, const char* code) {
    for (IFeatureEntry* entry : entries)
        if (std::strcmp(entry->GetCode(), code) == 0) return entry;
    return nullptr;
}

// The two group nodes of the feature tree: "group.LC" opens nothing; "HD" starts the messaging
// client through COM, which is not installed here, so the user is told and sent to its page.
void OpenGroupEntries(winhost::Host& host, const std::vector<IFeatureEntry*>& entries) {
    IFeatureEntry* group = EntryOf(entries, "group.LC");
    IFeatureEntry* messaging = EntryOf(entries, "HD");
    Expect(group && messaging, "the group entries group.LC and HD");
    if (!group || !messaging) return;
    const winhost::Created none = winhost::CreateThroughSlots(group, host.frame());
    host.Trace("open group.LC: " + std::to_string(none.answer));
    Expect(none.answer == 1 && !none.feature, "group.LC answers 1 and opens nothing");
    const size_t boxes = host.boxes.size();
    const winhost::Created client = winhost::CreateThroughSlots(messaging, host.frame());
    host.Trace("open HD: " + std::to_string(client.answer));
    Expect(client.answer == 0 && !client.feature, "HD without the messaging client answers 0");
    Expect(host.boxes.size() == boxes + 1, "one box for the missing messaging client");
    ExpectText(LastBox(host), "提示 Lumora尚未安装或者版本过低,请重新下载最新版本!",
               "the box of the missing messaging client");
}

}  // namespace

int main(int argc, char** argv) {
    // COM for the module's objects, as the client's start prepares it.
    CoInitialize(nullptr);
    const char* path = "AddinQVRZKL.dll";
    DWORD holdMs = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--hold") == 0 && i + 1 < argc)
            holdMs = static_cast<DWORD>(std::atoi(argv[++i]));
        else
            path = argv[i];
    }
    std::printf("scenario: main road (Windows)\n");
    HMODULE module = LoadLibraryA(path);
    if (!module) {
        std::printf("DIFFERENCE: %s cannot be loaded (error %lu)\n", path, GetLastError());
        return 1;
    }
    std::printf("loaded AddinQVRZKL.dll\n");
    const auto getObject = reinterpret_cast<AddinGetObjectProc>(
        reinterpret_cast<void*>(GetProcAddress(module, "Addin_GetObject")));
    Expect(getObject != nullptr, "Addin_GetObject is exported");
    if (!getObject) return 1;
    IAddin* addin = getObject();

    HWND frame = CreateFrame();
    winhost::Host host(frame);
    host.Trace("identity: name " + std::string(addin->GetName()) + ", display name \"" +
               Utf8(addin->GetDisplayName()) + "\", built " + addin->GetBuildDate() + " " +
               addin->GetBuildTime());
    ExpectText(addin->GetName(), "AddinQVRZKL", "name");
    ExpectText(Utf8(addin->GetDisplayName()), "认证口令管理", "display name");

    std::vector<AddinRegistration> interfaces(addin->GetInterfaces(nullptr, 0));
    interfaces.resize(addin->GetInterfaces(interfaces.data(), static_cast<int>(interfaces.size())));
    host.Trace("interfaces: " + std::to_string(interfaces.size()));
    for (const AddinRegistration& r : interfaces)
        host.Trace("  " + std::string(r.name) + " " + r.version);
    Expect(interfaces.size() == 17, "17 interfaces");

    const BOOL initialized = addin->Initialize(&host, 0, 0);
    host.Trace("Initialize: " + std::to_string(initialized));
    Expect(initialized == 1, "Initialize answers 1");

    std::vector<IFeatureEntry*> entries(addin->GetFeatureEntries(nullptr, 0));
    entries.resize(addin->GetFeatureEntries(entries.data(), static_cast<int>(entries.size())));
    host.Trace("feature entries: " + std::to_string(entries.size()));
    Expect(entries.size() == 176, "176 feature entries");
    IFeatureEntry* passphrase = EntryOf(entries, "RZKLGL");
    Expect(passphrase != nullptr, "an entry RZKLGL");
    if (!passphrase) return 1;

    const char* login = "tests/fixtures/profiles/login_broker27.xml";
    const char* system = "tests/fixtures/profiles/system.xml";
    Expect(host.session.loginProfile.Load(login), std::string("the fixture ") + login);
    Expect(host.systemProfile.Load(system), std::string("the fixture ") + system);
    host.Trace(std::string("login profile from ") + login);
    host.Trace(std::string("system profile from ") + system);
    host.Trace("load configuration");
    addin->LoadConfig(0);

    OpenGroupEntries(host, entries);

    host.session.AnswerFunction(150, {{{149, winhost::Gbk("申请成功")}}});
    std::string sent;  // the last request: its function and fields, secrets masked
    host.session.onSend = [&host, &sent](const winhost::Job& job) {
        sent = std::to_string(job.function()) + "";
        std::string fields;
        for (const winhost::Field& f : job.fields())
            fields += " " + std::to_string(f.id) + "=" +
                      (f.secret ? std::string("****") : "\"" + Utf8(f.value) + "\"");
        sent += fields;
        host.Trace("send job #" + std::to_string(job.id()) + ": function " +
                   std::to_string(job.function()) + ", fields" + fields);
    };
    // The client opens the window, and later closes it, through its interfaces' tables.
    IFeature* feature = winhost::CreateThroughSlots(passphrase, frame).feature;
    host.Trace("open RZKLGL: " + std::to_string(feature != nullptr));
    Expect(feature && feature->GetHwnd(), "the passphrase window opens");
    if (!feature || !feature->GetHwnd()) return 1;
    HWND window = feature->GetHwnd();
    Expect(GetParent(window) == frame, "the window is a child of the host's frame");
    ShowWindow(window, SW_SHOW);
    Pump();
    ShowItems(host, window,
              {"\"您当前的安全模式是:简单方式\"", "\"为了资金安全,强烈建议申请认证口令!\"",
               "hidden", "\"请输入认证口令:\"", "\"申  请\""});

    Type(host, window, 3003, "abc123");
    Type(host, window, 3008, "abc123");
    Click(host, window, 3004);
    ExpectText(LastBox(host), "提示 新密码长度过短或者过于简单或太有规律,请重新输入.\r\n",
               "the box of a too simple passphrase");
    Expect(host.session.jobs().empty(), "no request for a too simple passphrase");

    Type(host, window, 3003, "k7m2p9");
    Type(host, window, 3008, "k7m2p9");
    Click(host, window, 3004);
    Expect(host.session.jobs().size() == 1, "one request");
    ExpectText(sent, "150 1227=\"\" 1211=**** 1208=**** 113=\"2\" 1210=\"2\"", "request 150");
    ExpectText(LastBox(host), "信息提示 申请成功", "the box of the answer");
    ShowItems(host, window,
              {"\"您当前的安全模式是:认证口令\"", "\"为了您的账户安全，请定期修改认证口令密码!\"",
               "\"旧认证口令:\"", "\"新认证口令:\"", "\"修  改\""});

    if (holdMs) {
        RECT at;
        GetWindowRect(frame, &at);
        host.Trace("holding the window " + std::to_string(holdMs) + " ms, the frame at " +
                   std::to_string(at.left) + " " + std::to_string(at.top) + " " +
                   std::to_string(at.right - at.left) + " " + std::to_string(at.bottom - at.top));
        const DWORD end = GetTickCount() + holdMs;
        while (IsWindow(frame) && static_cast<int>(end - GetTickCount()) > 0) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            Pump();
        }
    }
    for (const std::string& difference : winhost::CheckFeatureSlots(feature, passphrase, host))
        Expect(false, "the window's interface: " + difference);
    // The client closes the features still open, as their own close path would.
    if (IsWindow(window)) winhost::DestroyThroughSlots(feature);
    if (IsWindow(frame)) DestroyWindow(frame);
    Pump();
    addin->Uninitialize();
    const BOOL freed = FreeLibrary(module);
    host.Trace("unloaded");
    Expect(freed, "FreeLibrary succeeds");
    Expect(GetModuleHandleA("AddinQVRZKL.dll") == nullptr, "the module is gone");
    if (g_failures) std::printf("%d differences from the default scenario\n", g_failures);
    const int faults = winhost::CheckFaults(path);
    CoUninitialize();
    if (faults) std::printf("%d fault checks failed\n", faults);
    return g_failures || faults ? 1 : 0;
}
