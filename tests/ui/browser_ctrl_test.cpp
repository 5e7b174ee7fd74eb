/*
 * Drives CBrowserCtrl against the simulated windows, OLE and web browser of win32sim and checks
 * what each side hears from the other. Most tests use a fixture that makes a form with a
 * placeholder window, lets the control take the placeholder's place, and keeps a pointer to the
 * simulated browser behind it. A test then either calls the control and reads what the browser
 * recorded, or fires an event at the browser and reads what RecordingBrowser's overrides received.
 * Pages are registered by address before they are navigated to, and the completion event is fired
 * by hand. Tests without the fixture cover script parsing, the shared reference count and the COM
 * parts, which need no window.
 */
#include "ui/browser_ctrl.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "win32sim/menus.h"
#include "win32sim/ole.h"
#include "win32sim/web_browser.h"
#include "win32sim/win32sim.h"

namespace {

using win32sim::WebField;

// The placeholder and the control that replaces it share this id, so a lookup by id on the form
// finds whichever of them is there.
constexpr UINT kPlaceholder = 1182;

// A selectedIndex of -1 is HTML's value for no selection, so elements other than a SELECT can
// leave it at the default. The checked flag matters to checkboxes and radio buttons.
WebField Field(const char* name, const char* tag, const char* type, const char* value,
               bool checked = false, LONG selectedIndex = -1) {
    WebField field;
    field.name = name;
    field.tag = tag;
    field.type = type;
    field.value = value;
    field.checked = checked;
    field.selectedIndex = selectedIndex;
    return field;
}
constexpr char kPage[] = "https://broker.example/contract";

// Records what the overridable operations receive, and its own deletion.
class RecordingBrowser : public CBrowserCtrl {
public:
    // The base gets 1, which makes the control put its own client site into the browser. The test
    // that passes 0 finds a different site there.
    explicit RecordingBrowser(int* deletions = nullptr) : CBrowserCtrl(1), m_deletions(deletions) {}
    // The counter lives outside the object, so a test can still read it after the deletion it
    // counts.
    ~RecordingBrowser() override {
        if (m_deletions) ++*m_deletions;
    }

    void OnDocumentComplete(LPCTSTR url) override { completed.push_back(url); }
    void OnNavigateComplete2(LPCTSTR url) override { navigated.push_back(url); }
    void OnBeforeNavigate2(LPCTSTR url, DWORD flags, LPCTSTR frame, const CByteArray& post,
                           LPCTSTR headers, BOOL* cancel) override {
        // The posted bytes are copied by pointer and length, so a zero byte in the middle does not
        // cut them short. The whole record is overwritten by each event, which lets a test tell an
        // empty body from one left over from the event before.
        before = {url, flags, frame, std::string(post.GetData(), post.GetData() + post.GetSize()),
                  headers};
        *cancel = cancelNavigation;
    }
    // With offerMenu off the null return stands for a window that has no menu to give. Otherwise
    // the item sits in a popup inside an outer menu, and the mode 4 test expects the popup's item
    // 501 to be what is shown, not the outer "page" entry.
    HMENU GetContextMenu() override {
        if (!offerMenu) return nullptr;
        HMENU menu = CreateMenu();
        HMENU popup = CreatePopupMenu();
        AppendMenuA(popup, MF_STRING, 501, "复制");
        AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "page");
        return menu;
    }

    struct Before {
        std::string url;
        DWORD flags = 0;
        std::string frame;
        std::string post;
        std::string headers;
    } before;
    // These two grow with each event, unlike before, so tests compare the full history and its
    // order.
    std::vector<std::string> completed, navigated;
    BOOL cancelNavigation = FALSE;
    bool offerMenu = false;

private:
    int* m_deletions;
};

// Owns the form and the control. The simulated browser belongs to the control and is just looked
// at from here.
class BrowserCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before any window is made, so that the boxes, popups and browsers a test
        // counts are its own.
        win32sim::Reset();
        // A failed ASSERT in SetUp keeps the test body from running. The form has to be visible
        // because IsWindowVisible on the browser window also asks about its ancestors.
        ASSERT_TRUE(form.CreateEx(0, nullptr, "form", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300,
                                  nullptr, nullptr));
        // Position 10, 20 and size 300 by 200 are what the creation test derives its expected
        // rectangle from. The placeholder itself lacks WS_VISIBLE, while the control replacing it
        // is expected to have it.
        placeholder = CreateWindowExA(0, "STATIC", "", WS_CHILD, 10, 20, 300, 200, form.m_hWnd,
                                      reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kPlaceholder)),
                                      nullptr, nullptr);
    }
    void TearDown() override {
        // The control goes before its parent window. A test that made no control leaves null here,
        // which delete accepts.
        delete ctrl;
        form.DestroyWindow();
        EXPECT_TRUE(win32sim::WebBrowsers().empty()) << "the browser object outlived its control";
    }

    // Uses EXPECT instead of ASSERT because a fatal gtest assertion can stand only in a function
    // that returns void.
    RecordingBrowser& create() {
        ctrl = new RecordingBrowser;
        EXPECT_TRUE(ctrl->Create(&form, kPlaceholder));
        // Read straight after Create, while the newest simulated browser is still the one this
        // control made.
        browser = win32sim::LastWebBrowser();
        EXPECT_NE(browser, nullptr);
        return *ctrl;
    }

    // Shows the page as the browser would: navigated, then its document completed.
    void show(const std::string& address, std::vector<WebField> fields) {
        // The page is registered under its address first, so the navigation that follows has
        // something to find. The braces give its fields, scripting switched on and no script
        // functions.
        win32sim::SetWebPage(address, {std::move(fields), true, {}});
        ctrl->Navigate2(address.c_str(), 0);
        // Navigation alone raises no completion: the event test shows two pages and expects
        // exactly two entries in completed.
        win32sim::FireDocumentComplete(*browser, address);
    }

    CWnd form;
    HWND placeholder = nullptr;
    // Deleted by TearDown, so a test that deletes it itself must set it back to null.
    RecordingBrowser* ctrl = nullptr;
    // Not owned. It is gone once the control is, and TearDown expects no simulated browser to be
    // left.
    win32sim::WebBrowserControl* browser = nullptr;
};

RECT RectInParent(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    // A RECT is laid out as two POINTs, top left then bottom right, so a count of 2 converts both
    // corners. The null source window means screen coordinates.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// --- Creation and the window ----------------------------------------------------------------

TEST_F(BrowserCtrlTest, TakesThePlaceholdersPlaceAndIdAndTheBrowserFillsIt) {
    create();
    // The placeholder has to be destroyed, not just hidden, or two children of the form would
    // carry the same id and the lookup below could find the wrong one.
    EXPECT_FALSE(IsWindow(placeholder));
    EXPECT_EQ(GetDlgItem(form.m_hWnd, kPlaceholder), ctrl->m_hWnd);
    const RECT r = RectInParent(ctrl->m_hWnd);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    // The placeholder's origin plus its size: 10 + 300 = 310, and for the bottom 20 + 200 = 220.
    EXPECT_EQ(r.right, 310);
    EXPECT_EQ(r.bottom, 220);
    char text[32];
    GetWindowTextA(ctrl->m_hWnd, text, sizeof text);
    EXPECT_STREQ(text, "BrowserCtrl");
    const DWORD style = ctrl->GetStyle();
    // WS_CLIPCHILDREN keeps the control from painting over the browser window that fills it.
    EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN),
              static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN));

    // The windows nest three deep: form, control, browser. The browser's id is therefore looked up
    // among the control's children and cannot clash with ids on the form.
    EXPECT_EQ(GetParent(browser->window()), ctrl->m_hWnd);
    EXPECT_EQ(GetDlgCtrlID(browser->window()), static_cast<int>(CBrowserCtrl::kBrowserId));
    EXPECT_EQ(browser->clientSite(), ctrl->GetClientSitePart());
    // Showing and hiding the placeholder's id shows and hides the page.
    ShowWindow(GetDlgItem(form.m_hWnd, kPlaceholder), SW_HIDE);
    // The browser window is not hidden itself. IsWindowVisible turns false because its parent, the
    // control, is hidden.
    EXPECT_FALSE(IsWindowVisible(browser->window()));

    EXPECT_TRUE(ctrl->Create(&form, kPlaceholder));  // already made: nothing new
    EXPECT_EQ(win32sim::WebBrowsers().size(), 1u);
}

TEST_F(BrowserCtrlTest, AGivenRectangleWinsOverThePlaceholdersAndTheBrowserTracksTheSize) {
    ctrl = new RecordingBrowser;
    // These are left, top, right and bottom in the form's coordinates, not a position and a size,
    // so the bottom is expected to come back as 56.
    const RECT given = {5, 6, 105, 56};
    ASSERT_TRUE(ctrl->Create(&form, kPlaceholder, &given));
    EXPECT_FALSE(IsWindow(placeholder));
    const RECT r = RectInParent(ctrl->m_hWnd);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.bottom, 56);

    // The browser window has to follow the control's resize without a further call from the test.
    ctrl->MoveWindow(0, 0, 200, 100);
    // The browser's own client edge lies outside the wrapper's client area.
    const RECT inner = RectInParent(win32sim::LastWebBrowser()->window());
    // The control's client area is 200 by 100 and the browser reaches 2 pixels past it on each
    // side: 0 - 2 = -2, 200 + 2 = 202 and 100 + 2 = 102.
    EXPECT_EQ(inner.left, -2);
    EXPECT_EQ(inner.top, -2);
    EXPECT_EQ(inner.right, 202);
    EXPECT_EQ(inner.bottom, 102);
}

TEST_F(BrowserCtrlTest, WithoutAParentNothingIsCreated) {
    ctrl = new RecordingBrowser;
    EXPECT_FALSE(ctrl->Create(nullptr, kPlaceholder));
    // A refused Create must leave the placeholder standing, so the dialog is unchanged.
    EXPECT_TRUE(IsWindow(placeholder));
}

TEST_F(BrowserCtrlTest, WithoutTheHostSiteSwitchTheContainersSiteStays) {
    CBrowserCtrl plain(0);
    ASSERT_TRUE(plain.Create(&form, kPlaceholder));
    browser = win32sim::LastWebBrowser();
    // Two checks are needed: some site has to be set, so the browser is still hosted, and it must
    // not be the control's own part.
    EXPECT_NE(browser->clientSite(), nullptr);
    EXPECT_NE(browser->clientSite(), plain.GetClientSitePart());
    // The control is a local here, so the fixture does not delete it. Its window is taken down
    // while the form still exists.
    plain.DestroyWindow();
}

// --- Navigation -------------------------------------------------------------------------------

TEST_F(BrowserCtrlTest, NavigationPassesFlagsFrameHeadersAndPostData) {
    create();
    // A post length of 0 with text given means the text up to its terminator, so all seven bytes
    // of "a=1&b=2" are sent. The next call gives length 3 and sends just "abc" of "abcdef".
    ctrl->Navigate2(kPage, 4, nullptr, nullptr, "a=1&b=2", 0);
    ctrl->Navigate2(kPage, 0, "_self", "Content-Type: text/plain\r\n", "abcdef", 3);
    ctrl->Navigate2(kPage, 0);

    const auto& n = browser->navigations();
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[0].url, kPage);
    EXPECT_TRUE(n[0].hasFlags);
    EXPECT_EQ(n[0].flags, 4);
    // The null frame name reaches the browser as an empty name.
    EXPECT_EQ(n[0].targetFrame, "");
    EXPECT_EQ(std::string(n[0].postData.begin(), n[0].postData.end()), "a=1&b=2");
    EXPECT_EQ(n[1].flags, 0);
    EXPECT_EQ(n[1].targetFrame, "_self");
    EXPECT_EQ(n[1].headers, "Content-Type: text/plain\r\n");
    EXPECT_EQ(std::string(n[1].postData.begin(), n[1].postData.end()), "abc");
    // Leaving the post data out has to arrive as no data at all, which differs from data of length
    // zero.
    EXPECT_FALSE(n[2].hasPostData);
}

TEST_F(BrowserCtrlTest, TheOtherNavigationFormsReachTheBrowser) {
    create();
    VARIANT address;
    VariantInit(&address);
    address.vt = VT_BSTR;
    // The string is allocated here and belongs to the variant. Two navigations use it before
    // VariantClear frees it once.
    address.bstrVal = CString("https://broker.example/v").AllocSysString();
    ctrl->Navigate2(&address, 4, nullptr, nullptr, "xy", 0);
    CByteArray bytes;
    // A leading zero byte would end the data at once if it were handled as text. Both bytes must
    // arrive, so the array's own size has to decide the length.
    bytes.Add(0);
    bytes.Add(0xFF);
    ctrl->Navigate2("https://broker.example/b", 0, bytes, "top");
    // Null flags are passed on as missing, not as the number 0, which is what hasFlags tells apart
    // below.
    ctrl->Navigate2(&address, nullptr, nullptr, nullptr, nullptr);
    VariantClear(&address);

    const auto& n = browser->navigations();
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[0].url, "https://broker.example/v");
    EXPECT_EQ(n[0].flags, 4);
    EXPECT_EQ(n[0].postData, (std::vector<unsigned char>{'x', 'y'}));
    EXPECT_EQ(n[1].postData, (std::vector<unsigned char>{0, 0xFF}));
    EXPECT_EQ(n[1].targetFrame, "top");
    EXPECT_FALSE(n[2].hasFlags);
}

TEST_F(BrowserCtrlTest, LoadHtmlShowsTheTextOnABlankPage) {
    create();
    // No page has been shown yet, so the control has to bring up about:blank before there is a
    // document to write into. One navigation is expected for that.
    ASSERT_TRUE(ctrl->LoadHTML(""));
    ASSERT_EQ(browser->navigations().size(), 1u);
    EXPECT_EQ(browser->navigations()[0].url, "about:blank");
    EXPECT_EQ(browser->navigations()[0].flags, 0);
    // With empty text, loadedHtml would look the same if nothing had been loaded, so loaded is
    // what proves that the load took place.
    EXPECT_TRUE(browser->loaded());
    EXPECT_EQ(browser->loadedHtml(), "");

    const std::string html = "<html><body>风险揭示书</body></html>";
    ASSERT_TRUE(ctrl->LoadHTML(html.c_str()));
    EXPECT_EQ(browser->loadedHtml(), html);  // the GBK bytes as given
}

TEST_F(BrowserCtrlTest, LoadFromResourceNamesTheResourceModule) {
    create();
    ctrl->LoadFromResource("page.htm");
    // A numeric resource id is written as decimal text at the end of the address, giving "/130".
    ctrl->LoadFromResource(130);
    char module[MAX_PATH];
    // The module is the one MFC loads resources from. With a separate resource DLL that is not the
    // executable, so the expected address is built from the same handle.
    GetModuleFileNameA(AfxGetResourceHandle(), module, sizeof module);
    ASSERT_EQ(browser->navigations().size(), 2u);
    EXPECT_EQ(browser->navigations()[0].url, std::string("res://") + module + "/page.htm");
    EXPECT_EQ(browser->navigations()[1].url, std::string("res://") + module + "/130");
}

TEST_F(BrowserCtrlTest, CommandsAndPropertiesAreForwardedToTheBrowser) {
    create();
    ctrl->Refresh();
    ctrl->Refresh2(3);
    ctrl->Stop();
    ctrl->GoBack();
    ctrl->GoForward();
    ctrl->GoHome();
    ctrl->GoSearch();
    ctrl->PutSilent(TRUE);
    ctrl->PutLeft(12);
    ctrl->PutToolBar(2);
    // The braces fix the argument types so that the DWORD and short forms of PutProperty are
    // picked. The -3 shows that the sign survives the trip.
    EXPECT_TRUE(ctrl->PutProperty("limit", DWORD{7}));
    EXPECT_TRUE(ctrl->PutProperty("small", short{-3}));
    EXPECT_TRUE(ctrl->PutProperty("name", "值"));
    // This goes to the browser's list of commands, not to the list of calls and property puts
    // compared next.
    ctrl->ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_DONTPROMPTUSER, nullptr, nullptr);

    // Method calls and property puts share one log, so this checks their order as well as their
    // values.
    EXPECT_EQ(browser->propertyPuts(),
              (std::vector<std::string>{"Refresh", "Refresh2=3", "Stop", "GoBack", "GoForward",
                                        "GoHome", "GoSearch", "Silent=1", "Left=12", "ToolBar=2",
                                        "limit=7", "small=-3", "name=值"}));
    EXPECT_TRUE(ctrl->GetSilent());
    EXPECT_FALSE(ctrl->GetOffline());
    EXPECT_EQ(ctrl->GetLeft(), 12);
    EXPECT_EQ(ctrl->GetToolBar(), 2);
    EXPECT_EQ(ctrl->GetProperty("name"), "值");
    // An unknown property reads as empty text, so a caller cannot tell it from a property that is
    // empty.
    EXPECT_EQ(ctrl->GetProperty("missing"), "");
    ASSERT_EQ(browser->commands().size(), 1u);
    EXPECT_EQ(browser->commands()[0].command, static_cast<DWORD>(OLECMDID_PRINT));
    EXPECT_EQ(browser->commands()[0].option, static_cast<DWORD>(OLECMDEXECOPT_DONTPROMPTUSER));

    // No completion event follows. The address and the document are expected to be available from
    // the browser without one.
    ctrl->Navigate2(kPage, 0);
    EXPECT_EQ(ctrl->GetLocationURL(), kPage);
    LPDISPATCH document = ctrl->GetHtmlDocument();
    ASSERT_NE(document, nullptr);
    // GetHtmlDocument hands over a reference that the caller must release.
    document->Release();
}

// --- Events -----------------------------------------------------------------------------------

TEST_F(BrowserCtrlTest, EachCompletedDocumentReplacesTheHeldOne) {
    create();
    EXPECT_FALSE(ctrl->HasDocument());
    // Both pages use the same field name, so reading "second" further down proves that the held
    // document was exchanged, not merely kept.
    show("https://broker.example/a", {Field("kind", "INPUT", "text", "first")});
    EXPECT_TRUE(ctrl->HasDocument());
    CString value;
    ASSERT_TRUE(ctrl->GetFieldValue("kind", value));
    EXPECT_EQ(value, "first");

    show("https://broker.example/b", {Field("kind", "INPUT", "text", "second")});
    ASSERT_TRUE(ctrl->GetFieldValue("kind", value));
    EXPECT_EQ(value, "second");
    EXPECT_EQ(ctrl->completed,
              (std::vector<std::string>{"https://broker.example/a", "https://broker.example/b"}));

    win32sim::FireNavigateComplete2(*browser, "https://broker.example/c");
    // The two navigations made by show left no entry here, so what is recorded comes from the
    // event just fired.
    EXPECT_EQ(ctrl->navigated, (std::vector<std::string>{"https://broker.example/c"}));
}

TEST_F(BrowserCtrlTest, BeforeNavigateHandsOverTheAddressAndTheBytesPosted) {
    create();
    // The zero in the middle and the bytes above 0x7F must all come through. If the body were
    // treated as a C string it would stop after "k=".
    const std::vector<unsigned char> post = {'k', '=', 0, 0xB2, 0xE2};
    ctrl->cancelNavigation = TRUE;
    // The simulated event returns the cancel flag as the handler left it, so true means the
    // override's choice reached the browser.
    EXPECT_TRUE(win32sim::FireBeforeNavigate2(*browser, "https://broker.example/p", 4, "main",
                                              &post, "X-Token: 1"));
    EXPECT_EQ(ctrl->before.url, "https://broker.example/p");
    EXPECT_EQ(ctrl->before.flags, 4u);
    EXPECT_EQ(ctrl->before.frame, "main");
    EXPECT_EQ(ctrl->before.post, std::string(post.begin(), post.end()));
    EXPECT_EQ(ctrl->before.headers, "X-Token: 1");

    ctrl->cancelNavigation = FALSE;
    EXPECT_FALSE(
        win32sim::FireBeforeNavigate2(*browser, "https://broker.example/q", 0, "", nullptr, ""));
    // An event without post data gives the handler an empty array, and the five bytes of the first
    // event are gone.
    EXPECT_EQ(ctrl->before.post, "");
}

TEST_F(BrowserCtrlTest, APageCannotCloseTheWindow) {
    create();
    // The answer has to be the same for both values of the event's flag, and the control's window
    // must still exist afterwards.
    EXPECT_TRUE(win32sim::FireWindowClosing(*browser, false));
    EXPECT_TRUE(win32sim::FireWindowClosing(*browser, true));
    EXPECT_TRUE(IsWindow(ctrl->m_hWnd));
}

TEST_F(BrowserCtrlTest, ThePrintCommandPrintsTheDocument) {
    create();
    show(kPage, {});
    // The zero lParam marks the command as coming from a menu or an accelerator, not from a child
    // control.
    ctrl->SendMessage(WM_COMMAND, 57607, 0);
    ASSERT_EQ(browser->commands().size(), 1u);
    // Without a group the number is read from the standard OLE command set, which is where
    // OLECMDID_PRINT belongs.
    EXPECT_FALSE(browser->commands()[0].hasGroup);
    EXPECT_EQ(browser->commands()[0].command, static_cast<DWORD>(OLECMDID_PRINT));
    EXPECT_EQ(browser->commands()[0].option, static_cast<DWORD>(OLECMDEXECOPT_DODEFAULT));
}

// --- Page access ------------------------------------------------------------------------------

std::vector<WebField> Form() {
    // The order matters because tests address the fields by position: 0 is account, 2 to 5 are
    // agree, later, kind and term, 8 is title, and 9 and 10 are the two named dup. Adding an entry
    // anywhere but at the end shifts those indexes.
    return {
        Field("account", "INPUT", "text", "A001"),
        Field("token", "INPUT", "hidden", "t-9"),
        Field("agree", "INPUT", "checkbox", "", true),
        Field("later", "INPUT", "checkbox", "", false),
        Field("kind", "INPUT", "radio", "", true),
        Field("term", "SELECT", "", "", false, 2),
        Field("note", "TEXTAREA", "", "说明"),
        Field("secret", "INPUT", "password", "pw"),
        Field("title", "DIV", "", "x"),
        Field("dup", "INPUT", "text", "one"),
        Field("dup", "INPUT", "text", "two"),
    };
}

TEST_F(BrowserCtrlTest, FieldsReadByTheirTag) {
    create();
    show(kPage, Form());
    struct Case {
        const char* name;
        BOOL found;
        const char* value;
    };
    // What a read gives depends on the element. Text, hidden and textarea fields give their value,
    // checkboxes and radio buttons give "1" or "0", and a list gives its selected index, so term
    // with index 2 reads "2". The password field and the DIV count as not found, and of two
    // elements with the same name the first one answers.
    const Case cases[] = {
        {"account", TRUE, "A001"}, {"token", TRUE, "t-9"}, {"agree", TRUE, "1"},
        {"later", TRUE, "0"},      {"kind", TRUE, "1"},    {"term", TRUE, "2"},
        {"note", TRUE, "说明"},    {"secret", FALSE, ""},  {"title", FALSE, ""},
        {"dup", TRUE, "one"},      {"missing", FALSE, ""},
    };
    for (const Case& c : cases) {
        // Starting from a leftover value shows that a failed read empties the output instead of
        // leaving the old text in it.
        CString value = "stale";
        EXPECT_EQ(ctrl->GetFieldValue(c.name, value), c.found) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
}

TEST_F(BrowserCtrlTest, FieldsWrittenByTheirTag) {
    create();
    show(kPage, Form());
    struct Case {
        const char* name;
        const char* text;
        BOOL set;
    };
    // The result says whether the element could be written, not whether the text made sense for
    // it. Writing "yes" to agree succeeds, yet the box ends up unticked.
    const Case cases[] = {
        {"account", "B002", TRUE}, {"agree", "yes", TRUE}, {"later", "1", TRUE},
        {"kind", "0", TRUE},       {"term", "3", TRUE},    {"note", "备注", TRUE},
        {"dup", "first", TRUE},    {"title", "y", FALSE},  {"missing", "z", FALSE},
    };
    for (const Case& c : cases) EXPECT_EQ(ctrl->SetFieldValue(c.name, c.text), c.set) << c.name;

    const std::vector<WebField>& f = browser->fields();
    EXPECT_EQ(f[0].value, "B002");
    EXPECT_FALSE(f[2].checked);  // any text but "1" unticks
    EXPECT_TRUE(f[3].checked);
    EXPECT_FALSE(f[4].checked);
    // The text "3" is taken as a number and becomes the selected index.
    EXPECT_EQ(f[5].selectedIndex, 3);
    EXPECT_EQ(f[6].value, "备注");
    EXPECT_EQ(f[8].value, "x");
    EXPECT_EQ(f[9].value, "first");
    // A write to a shared name reaches the first element and leaves the second as it was.
    EXPECT_EQ(f[10].value, "two");
}

TEST_F(BrowserCtrlTest, ANameSharedBySeveralElementsIsReportedAsACollection) {
    create();
    show(kPage, Form());
    BOOL collection = FALSE;
    // The result is a reference to the collection when several elements share the name, so the
    // flag has to be checked before treating it as one element. Either way the caller releases it.
    LPDISPATCH found = ctrl->GetElementByName("dup", &collection);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(collection);
    found->Release();
    found = ctrl->GetElementByName("account", &collection);
    ASSERT_NE(found, nullptr);
    EXPECT_FALSE(collection);
    found->Release();
    EXPECT_EQ(ctrl->GetElementByName("missing", &collection), nullptr);

    IHTMLSelectElement* list = nullptr;
    // This form asks the found element for a given interface. It succeeds for term, which is a
    // SELECT, and fails below for account, which is an INPUT.
    ASSERT_TRUE(
        ctrl->GetElementByName("term", IID_IHTMLSelectElement, reinterpret_cast<void**>(&list)));
    list->Release();
    EXPECT_FALSE(
        ctrl->GetElementByName("account", IID_IHTMLSelectElement, reinterpret_cast<void**>(&list)));
    // The variable still held the list released above, so a failed lookup has to clear it or the
    // caller would be left with a dangling pointer.
    EXPECT_EQ(list, nullptr);
}

TEST_F(BrowserCtrlTest, ElementsTakeHtmlFocusAndGiveTheirStyle) {
    create();
    show(kPage, Form());
    EXPECT_TRUE(ctrl->SetElementHtml("title", "<b>新</b>"));
    EXPECT_TRUE(ctrl->FocusElement("account"));
    IHTMLStyle* style = ctrl->GetElementStyle("title");
    ASSERT_NE(style, nullptr);
    BSTR none = CString("none").AllocSysString();
    style->put_display(none);
    // A BSTR passed in stays the caller's under COM's rules, so it is freed here after the call.
    SysFreeString(none);
    style->Release();
    EXPECT_FALSE(ctrl->FocusElement("missing"));

    EXPECT_EQ(browser->fields()[8].innerHtml, "<b>新</b>");
    EXPECT_EQ(browser->fields()[0].focusCalls, 1);
    EXPECT_EQ(browser->fields()[8].display, "none");
}

TEST_F(BrowserCtrlTest, WithoutADocumentNoFieldIsFound) {
    create();
    CString value;
    // No page has been shown, so the control holds no document. Each call must report failure
    // instead of using a null one.
    EXPECT_FALSE(ctrl->GetFieldValue("account", value));
    EXPECT_FALSE(ctrl->SetFieldValue("account", "x"));
    EXPECT_EQ(ctrl->GetElementStyle("account"), nullptr);
}

// --- Script -----------------------------------------------------------------------------------

TEST_F(BrowserCtrlTest, AScriptFunctionGetsItsArgumentsInOrderAndItsResultComesBack) {
    create();
    win32sim::WebPage page;
    // Joining the first and last arguments makes a reversed order visible. IDispatch::Invoke takes
    // its arguments last first, so the control has to turn them round for the script to see 甲, 乙,
    // 丙 and answer "甲|丙".
    page.functions["sign"] = [](const std::vector<std::string>& args) {
        return win32sim::ScriptAnswer{S_OK, args.empty() ? "none" : args[0] + "|" + args.back()};
    };
    win32sim::SetWebPage(kPage, page);
    ctrl->Navigate2(kPage, 0);
    win32sim::FireDocumentComplete(*browser, kPage);

    VARIANT result;
    // The variant must be initialised before the call, because writing a result may first clear
    // what it holds.
    VariantInit(&result);
    EXPECT_TRUE(ctrl->CallJScript("sign", "甲", "乙", "丙", &result));
    ASSERT_EQ(result.vt, VT_BSTR);
    EXPECT_EQ(CString(result.bstrVal), "甲|丙");
    VariantClear(&result);
    // The result pointer can be left out, and the forms with none, one and two arguments must work
    // alike.
    EXPECT_TRUE(ctrl->CallJScript("sign"));
    EXPECT_TRUE(ctrl->CallJScript("sign", "a"));
    EXPECT_TRUE(ctrl->CallJScript("sign", "a", "b"));

    const auto& calls = browser->scriptCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"甲", "乙", "丙"}));
    EXPECT_TRUE(calls[1].arguments.empty());
    EXPECT_EQ(calls[3].arguments, (std::vector<std::string>{"a", "b"}));
    // A successful call shows no message box. The next test covers the boxes that failures bring
    // up.
    EXPECT_TRUE(win32sim::Boxes().empty());
}

TEST_F(BrowserCtrlTest, AFailedScriptCallShowsWhyAndGivesZero) {
    create();
    win32sim::WebPage page;
    page.functions["fails"] = [](const std::vector<std::string>&) {
        return win32sim::ScriptAnswer{E_FAIL, ""};
    };
    page.functions["odd"] = [](const std::vector<std::string>&) {
        // The cast is needed because the value does not fit a signed HRESULT without one. The
        // system has no text for this code, so the control's fallback message is expected.
        return win32sim::ScriptAnswer{static_cast<HRESULT>(0x80041234), ""};
    };
    win32sim::SetWebPage(kPage, page);
    win32sim::WebPage noScript;
    // A page without scripting fails before a function name can be looked up, which is a different
    // path from a page that lacks the function.
    noScript.hasScript = false;
    win32sim::SetWebPage("https://broker.example/plain", noScript);

    ctrl->Navigate2(kPage, 0);
    win32sim::FireDocumentComplete(*browser, kPage);
    EXPECT_FALSE(ctrl->CallJScript("absent", "x"));
    EXPECT_FALSE(ctrl->CallJScript("fails"));
    EXPECT_FALSE(ctrl->CallJScript("odd"));
    ctrl->Navigate2("https://broker.example/plain", 0);
    win32sim::FireDocumentComplete(*browser, "https://broker.example/plain");
    EXPECT_FALSE(ctrl->CallJScript("any"));

    const auto& boxes = win32sim::Boxes();
    // One box per failure, in the order of the calls: the name is not found, the function fails
    // with a known code, it fails with a code that has no text, and the page has no script at all.
    // The line break at the end of the first two belongs to the system's message text.
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].text, "Unknown name.\r\n");
    EXPECT_EQ(boxes[1].text, "Unspecified error\r\n");
    EXPECT_EQ(boxes[2].text, "FormatMessage Netive Error");
    EXPECT_EQ(boxes[3].text, "函数GetJScrip调用失败！");
    for (const auto& box : boxes) EXPECT_EQ(box.owner, ctrl->m_hWnd);
}

// The parser is static, so no control or window is made. Each call removes the script up to and
// including the closing bracket of the first declaration, which lets a caller walk through a
// script by calling until it returns FALSE.
TEST(BrowserScriptText, FunctionDeclarationsAreTakenOffTheFrontOneByOne) {
    // The declaration inside the comment must be passed over. The extra spaces, tabs and line
    // breaks check that names come out trimmed.
    CString script =
        "/* function hidden(x) */\r\n\tvar a = 1;\n"
        "function  submit ( account ,\tamount , note )\n{ return 1; }\r\n"
        "function reset(){}";
    CString name;
    CStringArray args;
    ASSERT_TRUE(CBrowserCtrl::ParseScriptFunction(script, name, args));
    EXPECT_EQ(name, "submit");
    ASSERT_EQ(args.GetSize(), 3);
    EXPECT_EQ(args[0], "account");
    EXPECT_EQ(args[1], "amount");
    EXPECT_EQ(args[2], "note");
    // The function's body stays in the script, because the cut falls right after the closing
    // bracket.
    EXPECT_EQ(script, "\n{ return 1; }\r\nfunction reset(){}");

    ASSERT_TRUE(CBrowserCtrl::ParseScriptFunction(script, name, args));
    EXPECT_EQ(name, "reset");
    // The three arguments of submit must not linger when reset, which has none, is parsed into the
    // same array.
    EXPECT_EQ(args.GetSize(), 0);
    EXPECT_EQ(script, "{}");
    EXPECT_FALSE(CBrowserCtrl::ParseScriptFunction(script, name, args));
}

// --- The client site and UI handler -----------------------------------------------------------

TEST_F(BrowserCtrlTest, TheInterfacePartsAnswerForEachOther) {
    create();
    struct Case {
        const char* what;
        IID iid;
        void* expected;
    };
    // Both parts must give the same pointer for IUnknown, since COM uses it to decide whether two
    // interfaces belong to one object. Here that pointer is the client site part.
    const Case cases[] = {
        {"IUnknown", IID_IUnknown, ctrl->GetClientSitePart()},
        {"IOleClientSite", IID_IOleClientSite, ctrl->GetClientSitePart()},
        {"IDocHostUIHandler", IID_IDocHostUIHandler, ctrl->GetUIHandlerPart()},
        {"IOleObject", IID_IOleObject, nullptr},
    };
    for (IUnknown* part : {static_cast<IUnknown*>(ctrl->GetClientSitePart()),
                           static_cast<IUnknown*>(ctrl->GetUIHandlerPart())}) {
        for (const Case& c : cases) {
            // A non-null start value shows that a refused query writes null into the output.
            void* out = reinterpret_cast<void*>(1);
            const HRESULT hr = part->QueryInterface(c.iid, &out);
            EXPECT_EQ(hr, c.expected ? S_OK : E_NOINTERFACE) << c.what;
            EXPECT_EQ(out, c.expected) << c.what;
            // A successful query adds a reference, and it has to be given back so that the
            // control's count stays balanced.
            if (out) static_cast<IUnknown*>(out)->Release();
        }
        EXPECT_EQ(part->QueryInterface(IID_IUnknown, nullptr), E_INVALIDARG);
    }
}

// The two parts share the control's one reference count, which starts at 1 for the owner. The
// query makes it 2 and AddRef 3, then the releases take it through 2 and 1 to 0, and the last one
// deletes the control. The calls go through different parts on purpose.
TEST(BrowserSiteCount, TheLastReleaseDeletesTheControlOnce) {
    int deletions = 0;
    // Made with new and not deleted by the test, since the final Release does that.
    auto* ctrl = new RecordingBrowser(&deletions);
    void* site = nullptr;
    ASSERT_EQ(ctrl->GetUIHandlerPart()->QueryInterface(IID_IOleClientSite, &site), S_OK);
    EXPECT_EQ(ctrl->GetClientSitePart()->AddRef(), 3u);
    EXPECT_EQ(ctrl->GetUIHandlerPart()->Release(), 2u);
    EXPECT_EQ(static_cast<IUnknown*>(site)->Release(), 1u);
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(ctrl->GetClientSitePart()->Release(), 0u);  // the owner's reference
    EXPECT_EQ(deletions, 1);
}

// A container site with a UI handler whose answers show that they were asked.
class ContainerSite final : public IOleClientSite, public IDocHostUIHandler {
public:
    // Both bases derive from IUnknown, so the casts are needed to pick the right one, and IUnknown
    // is answered through IOleClientSite.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IOleClientSite)
            *out = static_cast<IOleClientSite*>(this);
        else if (iid == IID_IDocHostUIHandler)
            *out = static_cast<IDocHostUIHandler*>(this);
        else
            return *out = nullptr, E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    // The count starts at 0 and reaching 0 again deletes nothing, because the object lives on the
    // test's stack. It therefore equals the number of references others hold.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --refs; }
    HRESULT STDMETHODCALLTYPE SaveObject() override { return asked("SaveObject"); }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override {
        return asked("GetMoniker");
    }
    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer**) override {
        return asked("GetContainer");
    }
    HRESULT STDMETHODCALLTYPE ShowObject() override { return asked("ShowObject"); }
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return asked("OnShowWindow"); }
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return asked("Layout"); }
    HRESULT STDMETHODCALLTYPE ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) override {
        return asked("ShowContextMenu");
    }
    HRESULT STDMETHODCALLTYPE GetHostInfo(DOCHOSTUIINFO*) override { return asked("GetHostInfo"); }
    HRESULT STDMETHODCALLTYPE ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*,
                                     IOleInPlaceFrame*, IOleInPlaceUIWindow*) override {
        return asked("ShowUI");
    }
    HRESULT STDMETHODCALLTYPE HideUI() override { return asked("HideUI"); }
    HRESULT STDMETHODCALLTYPE UpdateUI() override { return asked("UpdateUI"); }
    HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return asked("EnableModeless"); }
    HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL) override { return asked("DocActivate"); }
    HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL) override {
        return asked("FrameActivate");
    }
    HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override {
        return asked("ResizeBorder");
    }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, const GUID*, DWORD) override {
        return asked("TranslateAccelerator");
    }
    HRESULT STDMETHODCALLTYPE GetOptionKeyPath(LPOLESTR*, DWORD) override {
        return asked("GetOptionKeyPath");
    }
    HRESULT STDMETHODCALLTYPE GetDropTarget(IDropTarget*, IDropTarget**) override {
        // Answers S_FALSE instead of the common value, so that the test can see how the control
        // translates that answer.
        calls.push_back("GetDropTarget");
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE GetExternal(IDispatch**) override { return asked("GetExternal"); }
    HRESULT STDMETHODCALLTYPE TranslateUrl(DWORD, LPWSTR, LPWSTR*) override {
        return asked("TranslateUrl");
    }
    HRESULT STDMETHODCALLTYPE FilterDataObject(IDataObject*, IDataObject**) override {
        return asked("FilterDataObject");
    }

    // A success code that is neither S_OK nor S_FALSE, so a caller that receives it must have got
    // it from this container.
    static constexpr HRESULT kAnswer = 0x00000042;
    int refs = 0;
    std::vector<std::string> calls;

private:
    // The labels logged here have to match the names in kPartCalls, since one test compares the
    // two lists. RequestNewObjectLayout, for instance, goes by "Layout".
    HRESULT asked(const char* what) {
        calls.push_back(what);
        return kAnswer;
    }
};

// Every operation of both parts, called with harmless arguments.
struct PartCall {
    // Serves as the key into the table of expected answers and as the label expected in the
    // container's log.
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. The single out slot
    // is cast to whatever pointer type an operation returns through, and operations without one
    // ignore it.
    HRESULT (*call)(IOleClientSite* site, IDocHostUIHandler* ui, void** out);
};

// The order counts, because the container's log is compared with this table entry by entry.
// ShowContextMenu is left out and tested separately, since its answer depends on the context menu
// mode.
const PartCall kPartCalls[] = {
    {"SaveObject", [](IOleClientSite* s, IDocHostUIHandler*, void**) { return s->SaveObject(); }},
    {"GetMoniker", [](IOleClientSite* s, IDocHostUIHandler*,
                      void** o) { return s->GetMoniker(0, 0, reinterpret_cast<IMoniker**>(o)); }},
    {"GetContainer",
     [](IOleClientSite* s, IDocHostUIHandler*, void** o) {
         return s->GetContainer(reinterpret_cast<IOleContainer**>(o));
     }},
    {"ShowObject", [](IOleClientSite* s, IDocHostUIHandler*, void**) { return s->ShowObject(); }},
    {"OnShowWindow",
     [](IOleClientSite* s, IDocHostUIHandler*, void**) { return s->OnShowWindow(TRUE); }},
    {"Layout",
     [](IOleClientSite* s, IDocHostUIHandler*, void**) { return s->RequestNewObjectLayout(); }},
    {"GetHostInfo",
     [](IOleClientSite*, IDocHostUIHandler* u, void**) {
         // The structure is local and thrown away: these tests look at the result code, not at
         // what is filled in.
         DOCHOSTUIINFO info{};
         return u->GetHostInfo(&info);
     }},
    {"ShowUI", [](IOleClientSite*, IDocHostUIHandler* u,
                  void**) { return u->ShowUI(0, nullptr, nullptr, nullptr, nullptr); }},
    {"HideUI", [](IOleClientSite*, IDocHostUIHandler* u, void**) { return u->HideUI(); }},
    {"UpdateUI", [](IOleClientSite*, IDocHostUIHandler* u, void**) { return u->UpdateUI(); }},
    {"EnableModeless",
     [](IOleClientSite*, IDocHostUIHandler* u, void**) { return u->EnableModeless(TRUE); }},
    {"DocActivate",
     [](IOleClientSite*, IDocHostUIHandler* u, void**) { return u->OnDocWindowActivate(TRUE); }},
    {"FrameActivate",
     [](IOleClientSite*, IDocHostUIHandler* u, void**) { return u->OnFrameWindowActivate(TRUE); }},
    {"ResizeBorder", [](IOleClientSite*, IDocHostUIHandler* u,
                        void**) { return u->ResizeBorder(nullptr, nullptr, TRUE); }},
    {"TranslateAccelerator", [](IOleClientSite*, IDocHostUIHandler* u,
                                void**) { return u->TranslateAccelerator(nullptr, nullptr, 0); }},
    {"GetOptionKeyPath",
     [](IOleClientSite*, IDocHostUIHandler* u, void** o) {
         return u->GetOptionKeyPath(reinterpret_cast<LPOLESTR*>(o), 0);
     }},
    {"GetDropTarget",
     [](IOleClientSite*, IDocHostUIHandler* u, void** o) {
         return u->GetDropTarget(nullptr, reinterpret_cast<IDropTarget**>(o));
     }},
    {"GetExternal", [](IOleClientSite*, IDocHostUIHandler* u,
                       void** o) { return u->GetExternal(reinterpret_cast<IDispatch**>(o)); }},
    {"TranslateUrl",
     [](IOleClientSite*, IDocHostUIHandler* u, void** o) {
         return u->TranslateUrl(0, nullptr, reinterpret_cast<LPWSTR*>(o));
     }},
    {"FilterDataObject",
     [](IOleClientSite*, IDocHostUIHandler* u, void** o) {
         return u->FilterDataObject(nullptr, reinterpret_cast<IDataObject**>(o));
     }},
};

TEST(BrowserSiteParts, WithoutAContainerTheyGiveTheirOwnAnswers) {
    struct Expected {
        HRESULT result;
        // True where the operation must set its out pointer to null even though it gives nothing,
        // so that a caller does not go on to use an unset value.
        bool clearsOut;
    };
    const std::map<std::string, Expected> expected = {
        {"SaveObject", {E_FAIL, false}},
        {"GetMoniker", {E_NOTIMPL, true}},
        {"GetContainer", {E_NOINTERFACE, true}},
        {"ShowObject", {S_OK, false}},
        {"OnShowWindow", {S_OK, false}},
        {"Layout", {E_NOTIMPL, false}},
        {"GetHostInfo", {E_NOTIMPL, false}},
        {"ShowUI", {S_FALSE, false}},
        {"HideUI", {E_NOTIMPL, false}},
        {"UpdateUI", {E_NOTIMPL, false}},
        {"EnableModeless", {E_NOTIMPL, false}},
        {"DocActivate", {E_NOTIMPL, false}},
        {"FrameActivate", {E_NOTIMPL, false}},
        {"ResizeBorder", {E_NOTIMPL, false}},
        {"TranslateAccelerator", {E_NOTIMPL, false}},
        {"GetOptionKeyPath", {E_NOTIMPL, true}},
        {"GetDropTarget", {E_NOTIMPL, true}},
        {"GetExternal", {E_NOTIMPL, true}},
        {"TranslateUrl", {S_FALSE, true}},
        {"FilterDataObject", {S_FALSE, true}},
    };
    // No window is created, so the parts must be able to answer before the control has one.
    CBrowserCtrl ctrl(1);
    for (const PartCall& c : kPartCalls) {
        // A non-null start value, so that the null found below must have been written by the call.
        void* out = reinterpret_cast<void*>(1);
        const HRESULT hr = c.call(ctrl.GetClientSitePart(), ctrl.GetUIHandlerPart(), &out);
        // Looking up with at throws for an unknown name, so an entry added to kPartCalls needs an
        // expected answer here too.
        const Expected& e = expected.at(c.name);
        EXPECT_EQ(hr, e.result) << c.name;
        if (e.clearsOut) {
            EXPECT_EQ(out, nullptr) << c.name;
        }
    }
    // An out pointer that cannot be written is left alone.
    EXPECT_EQ(ctrl.GetUIHandlerPart()->GetExternal(nullptr), E_NOTIMPL);
}

TEST(BrowserSiteParts, AHeldContainerAnswersEveryCall) {
    ContainerSite container;
    {
        // Declared in an inner block, after the container, so that its destructor runs while the
        // container is still alive and its count can be read.
        CBrowserCtrl ctrl(1);
        // In mode 0 the control does not decide on menus itself, so the question about the context
        // menu is passed to the container. In mode 1 it would answer S_OK on its own.
        ctrl.SetContextMenuMode(0);
        ctrl.SetSiteHandler(&container);
        EXPECT_EQ(container.refs, 2);  // the site and its UI handler
        for (const PartCall& c : kPartCalls) {
            void* out = nullptr;
            const HRESULT hr = c.call(ctrl.GetClientSitePart(), ctrl.GetUIHandlerPart(), &out);
            // The container's "nothing given" for a drop target means failure here.
            EXPECT_EQ(hr, std::string(c.name) == "GetDropTarget" ? E_FAIL : ContainerSite::kAnswer)
                << c.name;
        }
        POINT at{1, 2};
        EXPECT_EQ(
            ctrl.GetUIHandlerPart()->ShowContextMenu(CONTEXT_MENU_DEFAULT, &at, nullptr, nullptr),
            ContainerSite::kAnswer);
        std::vector<std::string> names;
        for (const PartCall& c : kPartCalls) names.push_back(c.name);
        names.push_back("ShowContextMenu");
        EXPECT_EQ(container.calls, names);
        ctrl.SetSiteHandler(nullptr);
        // Setting null gives back both references at once.
        EXPECT_EQ(container.refs, 0);
        // Set again so that the destructor has something to release.
        ctrl.SetSiteHandler(&container);
    }
    EXPECT_EQ(container.refs, 0);  // released with the control
}

// --- Context menus ----------------------------------------------------------------------------

TEST_F(BrowserCtrlTest, TheContextMenuModeDecidesWhichMenusTheBrowserShows) {
    create();
    show(kPage, {});
    struct Case {
        int mode;
        DWORD kind;
        HRESULT result;  // S_FALSE: the browser shows its own menu
    };
    // Mode 1 suppresses each menu tried here. Mode 2 lets the browser show its menu for selected
    // text and suppresses the others, and mode 0 leaves all to the browser. Mode 7 is not a known
    // mode and behaves like 0. Modes 3 and 4 leave to the browser the kinds tried here; the later
    // tests show what they do with the default kind.
    const Case cases[] = {
        {1, CONTEXT_MENU_DEFAULT, S_OK},    {1, CONTEXT_MENU_TEXTSELECT, S_OK},
        {1, CONTEXT_MENU_ANCHOR, S_OK},     {2, CONTEXT_MENU_TEXTSELECT, S_FALSE},
        {2, CONTEXT_MENU_DEFAULT, S_OK},    {2, CONTEXT_MENU_IMAGE, S_OK},
        {0, CONTEXT_MENU_DEFAULT, S_FALSE}, {0, CONTEXT_MENU_TEXTSELECT, S_FALSE},
        {7, CONTEXT_MENU_DEFAULT, S_FALSE}, {3, CONTEXT_MENU_TEXTSELECT, S_FALSE},
        {4, CONTEXT_MENU_CONTROL, S_FALSE},
    };
    // The mode in force before a test sets another.
    EXPECT_EQ(ctrl->GetContextMenuMode(), 1);
    for (const Case& c : cases) {
        ctrl->SetContextMenuMode(c.mode);
        EXPECT_EQ(browser->showContextMenu(c.kind, {40, 50}), c.result)
            << "mode " << c.mode << " kind " << c.kind;
    }
    // S_OK in this table means that no menu appears at all, so no popup may have been recorded.
    EXPECT_TRUE(win32sim::PopupMenus().empty());
}

// Lists one level. The items of a submenu need a call of their own.
std::vector<UINT> IdsOf(const std::vector<win32sim::MenuItemRecord>& items) {
    std::vector<UINT> ids;
    for (const auto& item : items) ids.push_back(item.id);
    return ids;
}

// The page window hears the command chosen from its menu.
std::vector<WPARAM> g_pageCommands;
// A window procedure has no access to the test object, so the chosen commands go into a global
// list. Each message is still passed on to the default handling.
LRESULT CALLBACK PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) g_pageCommands.push_back(wParam);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST_F(BrowserCtrlTest, ModeThreeBuildsTheBrowsersPageMenuWithoutSourceAndExtraItems) {
    create();
    show(kPage, {});
    // The global list is not part of the simulation's state, so what another test left must be
    // cleared here.
    g_pageCommands.clear();
    SetWindowLongPtrA(browser->pageWindow(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PageProc));
    ctrl->SetContextMenuMode(3);
    // The choice is queued first because the menu is shown and answered within the showContextMenu
    // call.
    win32sim::QueueMenuChoice(31);
    EXPECT_EQ(browser->showContextMenu(CONTEXT_MENU_DEFAULT, {40, 50}), S_OK);

    ASSERT_EQ(win32sim::PopupMenus().size(), 1u);
    const win32sim::PopupRecord& popup = win32sim::PopupMenus()[0];
    EXPECT_EQ(popup.owner, browser->pageWindow());
    EXPECT_EQ(popup.position.x, 40);
    EXPECT_EQ(popup.position.y, 50);
    EXPECT_EQ(popup.flags & (TPM_RIGHTBUTTON | TPM_RETURNCMD),
              static_cast<UINT>(TPM_RIGHTBUTTON | TPM_RETURNCMD));
    const std::vector<UINT> ids = IdsOf(popup.items);
    // An id of 0 stands for an entry without a command of its own. The one at position 5 is the
    // encoding submenu, whose items are checked separately below.
    EXPECT_EQ(ids, (std::vector<UINT>{2282, 2283, 0, 31, 0, 0, 0, 27, 6042, 28, 0x3A50}));
    const win32sim::MenuItemRecord& encoding = popup.items[5];
    EXPECT_EQ(encoding.flags & MF_POPUP, static_cast<UINT>(MF_POPUP));
    EXPECT_EQ(IdsOf(encoding.items), (std::vector<UINT>{0x3A00, 0x3A01}));
    // TPM_RETURNCMD makes the menu return the choice instead of sending it, so the control has to
    // pass the command to the page window itself. It must arrive exactly once.
    EXPECT_EQ(g_pageCommands, (std::vector<WPARAM>{31}));

    // Building one menu takes two commands to the browser, 27 and then 53. The first is checked to
    // be in the shell document view's own group, where the number has a different meaning from the
    // standard set.
    ASSERT_EQ(browser->commands().size(), 2u);
    EXPECT_TRUE(browser->commands()[0].group == CGID_ShellDocView);
    EXPECT_EQ(browser->commands()[0].command, 27u);
    EXPECT_EQ(browser->commands()[1].command, 53u);
}

TEST_F(BrowserCtrlTest, ModeFourShowsTheMenuTheWindowGives) {
    create();
    show(kPage, {});
    ctrl->SetContextMenuMode(4);
    // S_OK without a menu from the window means that nothing is shown: the browser's own menu does
    // not step in.
    EXPECT_EQ(browser->showContextMenu(CONTEXT_MENU_DEFAULT, {1, 1}), S_OK);
    EXPECT_TRUE(win32sim::PopupMenus().empty());  // the window gave none

    ctrl->offerMenu = true;
    EXPECT_EQ(browser->showContextMenu(CONTEXT_MENU_DEFAULT, {1, 1}), S_OK);
    ASSERT_EQ(win32sim::PopupMenus().size(), 1u);
    // The ids are those inside the popup, so it is the inner menu that is tracked, not the outer
    // one holding it.
    EXPECT_EQ(IdsOf(win32sim::PopupMenus()[0].items), (std::vector<UINT>{501}));
}

// --- The operations a derived window may change -----------------------------------------------

TEST_F(BrowserCtrlTest, HostInformationAndTheExternalObject) {
    create();
    DOCHOSTUIINFO info{};
    // A leftover value shows that the control fills the whole structure and does not rely on the
    // caller having cleared it.
    info.dwDoubleClick = 9;
    EXPECT_EQ(ctrl->OnGetHostInfo(&info), S_OK);
    // Five members of 4 bytes each, with 32-bit pointers: 5 * 4 = 20.
    EXPECT_EQ(info.cbSize, 20u);
    EXPECT_EQ(info.dwFlags, 0x40004u);
    EXPECT_EQ(info.dwDoubleClick, 0u);
    // The browser asking through the UI part hears that the host has nothing to say.
    EXPECT_EQ(browser->hostInfo(&info), E_NOTIMPL);

    LPDISPATCH external = nullptr;
    EXPECT_EQ(ctrl->OnGetExternal(&external), S_OK);
    // GetIDispatch(FALSE) returns the pointer without adding a reference, so the one released
    // below is the one OnGetExternal gave.
    EXPECT_EQ(external, ctrl->GetIDispatch(FALSE));
    ASSERT_NE(external, nullptr);
    external->Release();
}

TEST_F(BrowserCtrlTest, ThePagesMessageBoxTakesTheControlsCaptionInPlaceOfTheBrowsers) {
    create();
    ctrl->SetMessageCaption("信息提示");
    BSTR text = CString("确认签署?").AllocSysString();
    BSTR browserTitle = CString("来自网页的消息").AllocSysString();
    BSTR own = CString("页面").AllocSysString();
    // Queued before the call, because the box is answered while OnShowMessage runs.
    win32sim::QueueBoxAnswer(IDCANCEL);
    LRESULT result = 0;
    // The null window argument does not decide the owner. The box is expected to belong to the
    // control.
    EXPECT_EQ(ctrl->OnShowMessage(nullptr, text, browserTitle, MB_OKCANCEL, nullptr, 0, &result),
              S_OK);
    // The user's button comes back through the result pointer, while the returned S_OK tells the
    // browser not to show a box of its own.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(ctrl->OnShowMessage(nullptr, text, own, MB_OK, nullptr, 0, &result), S_OK);
    SysFreeString(text);
    SysFreeString(browserTitle);
    SysFreeString(own);

    const auto& boxes = win32sim::Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "确认签署?");
    EXPECT_EQ(boxes[0].caption, "信息提示");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OKCANCEL));
    EXPECT_EQ(boxes[0].owner, ctrl->m_hWnd);
    // A caption that is not the browser's standard title is kept, so a page that names its own box
    // is left alone.
    EXPECT_EQ(boxes[1].caption, "页面");
}

// A page's own drop target, recording what reaches it.
class PageDropTarget final : public IDropTarget {
public:
    // Each query is refused, so the control has to work with the IDropTarget pointer it was given.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // Counts the references held by others. The object is a local of the test and does not delete
    // itself.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --refs; }
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL point, DWORD* effect) override {
        // The x coordinate goes into the log to show that the point arrives unchanged.
        calls.push_back("enter " + std::to_string(point.x));
        *effect = DROPEFFECT_COPY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
        calls.push_back("over");
        *effect = DROPEFFECT_LINK;  // not offered by the source: dropped
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override {
        calls.push_back("leave");
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject*, DWORD, POINTL, DWORD* effect) override {
        calls.push_back("drop");
        *effect = DROPEFFECT_COPY;
        return S_OK;
    }
    int refs = 0;
    std::vector<std::string> calls;
};

TEST_F(BrowserCtrlTest, ADropTargetObjectPassesThePagesDragsOn) {
    LPDROPTARGET given = nullptr;
    {
        CBrowserCtrl plain(1);
        EXPECT_EQ(plain.OnGetDropTarget(nullptr, &given), S_FALSE);  // no object: not handled
    }
    PageDropTarget page;
    ctrl = new RecordingBrowser;
    // Set before Create, because the registration is looked up as soon as the window exists.
    ctrl->SetDropTarget(new CBrowserDropTarget);
    ASSERT_TRUE(ctrl->Create(&form, kPlaceholder));
    IDropTarget* registered = win32sim::DropTargetOf(ctrl->m_hWnd);
    ASSERT_NE(registered, nullptr);

    ASSERT_EQ(ctrl->OnGetDropTarget(&page, &given), S_OK);
    // The browser gets the same object that is registered for the control's window, with a
    // reference the test releases after the last drag call. The page's own target is held behind
    // it, which is why its count rises to 1.
    EXPECT_EQ(given, registered);
    EXPECT_EQ(page.refs, 1);
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    given->DragEnter(nullptr, 0, POINTL{7, 8}, &effect);
    // The source offers copy and move and the page picks copy, which is among them, so it stands.
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
    effect = DROPEFFECT_COPY;
    given->DragOver(0, POINTL{7, 9}, &effect);
    // The source offers copy and the page answers link. The two have no bit in common, 1 & 4 = 0,
    // so the effect becomes none.
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
    given->DragLeave();
    effect = DROPEFFECT_COPY;
    given->Drop(nullptr, 0, POINTL{7, 9}, &effect);
    given->Release();
    // The drop after the leave still reaches the page, so leaving must not let go of the page's
    // target.
    EXPECT_EQ(page.calls, (std::vector<std::string>{"enter 7", "over", "leave", "drop"}));

    // Kept in a local because MFC clears m_hWnd when the window is destroyed.
    const HWND window = ctrl->m_hWnd;
    ctrl->DestroyWindow();
    EXPECT_EQ(win32sim::DropTargetOf(window), nullptr);
    delete ctrl;
    // Without this TearDown would delete the control a second time.
    ctrl = nullptr;
    EXPECT_EQ(page.refs, 0);
}

TEST_F(BrowserCtrlTest, TheDefaultsOfTheUnusedOperationsDoNothing) {
    create();
    EXPECT_EQ(ctrl->GetContextMenu(), nullptr);
    // These are called directly and answer S_OK. The UI handler part without a container gives
    // other answers to the same questions, such as S_FALSE for ShowUI, so the two sets of defaults
    // must not be confused.
    EXPECT_EQ(ctrl->OnShowUI(0, nullptr, nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(ctrl->OnHideUI(), S_OK);
    EXPECT_EQ(ctrl->OnUpdateUI(), S_OK);
    EXPECT_EQ(ctrl->OnEnableModeless(TRUE), S_OK);
    EXPECT_EQ(ctrl->OnResizeBorder(nullptr, nullptr, TRUE), S_OK);
    EXPECT_EQ(ctrl->OnTranslateAccelerator(nullptr, nullptr, 0), S_OK);
    EXPECT_EQ(ctrl->OnGetOptionKeyPath(nullptr, 0), S_OK);
    EXPECT_EQ(ctrl->OnGetOverrideKeyPath(nullptr, 0), S_OK);
    EXPECT_EQ(ctrl->OnTranslateUrl(0, nullptr, nullptr), S_OK);
    EXPECT_EQ(ctrl->OnFilterDataObject(nullptr, nullptr), S_OK);
    // Events without a handler of their own reach their defaults harmlessly.
    for (DISPID event : {DISPID_STATUSTEXTCHANGE, DISPID_PROGRESSCHANGE, DISPID_DOWNLOADBEGIN,
                         DISPID_TITLECHANGE, DISPID_ONQUIT, DISPID_ONVISIBLE})
        EXPECT_EQ(browser->fire(event, {}), S_OK);
}

}  // namespace
