// The module as any host loads it: a plain dlopen and the interface tables.
#include <dlfcn.h>

#include <cstdio>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "hostsim/lib/host.h"
#include "win32sim/win32sim.h"

namespace {

// Returns what the command writes to standard output. The exit status is dropped and a pipe that
// can't be opened gives an empty string, so a caller notices a failure by the text it misses.
std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// In C++20 a u8 literal is made of char8_t, which std::string doesn't take. The cast keeps the
// UTF-8 bytes as they are and reads up to the first zero byte.
std::string Utf8(const char8_t* text) {
    return std::string(reinterpret_cast<const char*>(text));
}

// The lines stand in the trace in this order.
template <size_t N>
void ExpectInOrder(const std::string& out, const std::string (&expected)[N]) {
    // The search position moves forward only, which is what enforces the order; text between two
    // expected pieces is ignored. An expected piece may therefore be just the start of a line.
    size_t at = 0;
    for (const std::string& line : expected) {
        // The position stays at the start of the match, so the next piece may lie further along
        // the same line. The entrusted purchase scenario uses this for job #6, whose fields are
        // checked in two pieces.
        at = out.find(line, at);
        // ASSERT_NE returns from this helper and not from the test, so the checks a test makes
        // after the call still run.
        ASSERT_NE(at, std::string::npos) << "missing, in order: " << line << "\n" << out;
    }
}

// Loads the module without initialising it, so a test that needs a bound host calls initialize
// itself. If the load fails, the last trace line tells why and the test body is skipped.
class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        ASSERT_TRUE(host.load()) << host.trace.lines().back();
    }

    hostsim::Host host;
};

TEST_F(ModuleTest, TheOnlyExportIsAddinGetObject) {
    // nm -D reads the dynamic symbol table and --defined-only leaves out the symbols the module
    // imports. The path is a string literal joined on at compile time.
    const std::string symbols = run("nm -D --defined-only " QV_MODULE_PATH);
    std::set<std::string> names;
    // Address, a one-letter type and the name, parted by spaces: "0000000000001a30 T
    // Addin_GetObject" yields Addin_GetObject. A line of another shape is passed over.
    std::regex line(R"(^\S+ +\S +(\S+)$)");
    std::smatch m;
    size_t start = 0;
    while (start < symbols.size()) {
        size_t end = symbols.find('\n', start);
        // The last line may come without a line break; taking the end of the text instead ends the
        // loop on the next round.
        if (end == std::string::npos) end = symbols.size();
        const std::string one = symbols.substr(start, end - start);
        if (std::regex_match(one, m, line)) names.insert(m[1]);
        start = end + 1;
    }
    // Comparing the whole set catches an extra export as well as a missing one. Empty output from
    // nm fails too, since the set is then empty.
    EXPECT_EQ(names, std::set<std::string>{"Addin_GetObject"}) << symbols;
}

TEST_F(ModuleTest, AddinGetObjectAlwaysGivesTheSameObject) {
    // RTLD_NOLOAD gives a handle only to a module that is already loaded, so the function found
    // here belongs to the very copy the host uses.
    void* handle = dlopen(QV_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    auto get = reinterpret_cast<AddinGetObjectProc>(dlsym(handle, "Addin_GetObject"));
    EXPECT_EQ(get(), host.addin());
    EXPECT_EQ(get(), get());
    // A successful dlopen with RTLD_NOLOAD still adds a reference. Without this call the module
    // would stay loaded after the host lets go of it, and the check in UnloadingRemovesTheModule
    // would see it.
    dlclose(handle);
}

TEST_F(ModuleTest, IdentityNamesTheModuleAndItsBuild) {
    IAddin* addin = host.addin();
    EXPECT_STREQ(addin->GetName(), "AddinQVRZKL");
    EXPECT_STREQ(addin->GetDisplayName(), "认证口令管理");
    // The shape is that of the standard __DATE__ macro, where a day below ten has a space in place
    // of its first digit. The class [ 123] allows for that, as in "Jan  5 2030".
    EXPECT_TRUE(std::regex_match(addin->GetBuildDate(),
                                 std::regex(R"([A-Z][a-z]{2} [ 123][0-9] [0-9]{4})")))
        << addin->GetBuildDate();
    EXPECT_TRUE(std::regex_match(addin->GetBuildTime(), std::regex(R"(\d\d:\d\d:\d\d)")))
        << addin->GetBuildTime();
}

// Position counts here as well as content: a caller with a short buffer gets the first records, so
// moving an interface changes what it receives.
TEST_F(ModuleTest, InterfacesAreListedInOrderWithTheirVersions) {
    const std::pair<const char*, const char*> expected[] = {
        {"IAddinPort", "6.12"},
        {"IXMLProfile", "6.01"},
        {"IGallery", "6.02"},
        {"IAddin", "6.03"},
        {"IFeatureEntry", "6.05"},
        {"IFeature", "6.03"},
        {"IHelper", "6.06"},
        {"IKxSkinUtility", "6.03"},
        {"IKxGUIUtility", "6.07"},
        {"IKxComm", "6.03"},
        {"IKxClient", "6.11"},
        {"IKxUser", "6.05"},
        {"IKxJob", "6.08"},
        {"IControl", "6.01"},
        {"IFeatureForMainView", "6.03"},
        {"IFeatureForPopView", "6.03"},
        {"IFeatureForOption", "6.02"},
    };
    IAddin* addin = host.addin();
    // A null buffer with length 0 asks for the number of records. Both calls are asserted, because
    // the loop below reads 17 records on the strength of them.
    ASSERT_EQ(addin->GetInterfaces(nullptr, 0), 17);
    AddinRegistration all[20] = {};
    ASSERT_EQ(addin->GetInterfaces(all, 20), 17);
    for (int i = 0; i < 17; ++i) {
        EXPECT_STREQ(all[i].name, expected[i].first) << i;
        EXPECT_STREQ(all[i].version, expected[i].second) << i;
        EXPECT_EQ(all[i].kind, 4) << i;
    }
}

// Covers the sizes around the normal case: 5 fills five records and returns 5, 1 returns 1, 0
// returns the full count of 17, and -1 returns -1.
TEST_F(ModuleTest, ShortBuffersGetTheFirstRecords) {
    struct Case {
        int max;
        int expected;
    };
    for (const Case& c : {Case{5, 5}, Case{0, 17}, Case{1, 1}, Case{-1, -1}}) {
        AddinRegistration five[5] = {};
        EXPECT_EQ(host.addin()->GetInterfaces(five, c.max), c.expected) << c.max;
        if (c.max == 5) {
            EXPECT_STREQ(five[4].name, "IFeatureEntry");
        }
        // The array starts zeroed, so a null name shows that sizes 0 and -1 wrote nothing into it,
        // even though a valid buffer was passed.
        if (c.max < 1) {
            EXPECT_EQ(five[0].name, nullptr);
        }
    }
}

// Loading alone leaves the module without a host; GetHost returns one only after Initialize. The
// test ends the binding itself with Uninitialize.
TEST_F(ModuleTest, InitializeBindsTheHost) {
    EXPECT_EQ(host.addin()->GetHost(), nullptr);
    EXPECT_TRUE(host.initialize());
    EXPECT_EQ(host.addin()->GetHost(), &host);
    host.addin()->Uninitialize();
}

TEST_F(ModuleTest, UnloadingRemovesTheModule) {
    host.unload();
    EXPECT_EQ(host.addin(), nullptr);
    // Null from RTLD_NOLOAD means that the module is no longer in the process, which takes more
    // than the host forgetting its pointer: every reference to the library must be gone.
    EXPECT_EQ(dlopen(QV_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr);
    ASSERT_TRUE(host.load());  // and it loads again with its texts in place
    EXPECT_STREQ(host.addin()->GetDisplayName(), "认证口令管理");
}

// Unlike the scenario tests below, this one checks presence and not order, so "open HD: 0" and
// "open HD: 1" say that both outcomes occur but not which came first. EXPECT_NE lets the loop go
// on, so one run reports every missing piece.
TEST(HostsimProgramTest, TheDefaultScenarioWalksTheMainRoad) {
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/default.json");
    // The trace is UTF-8, whatever this file's literals are.
    const std::string displayName = reinterpret_cast<const char*>(u8"\"认证口令管理\"");
    for (const std::string& expected :
         {std::string("loaded AddinQVRZKL.so"),
          "identity: name AddinQVRZKL, display name " + displayName, std::string("interfaces: 17"),
          std::string("  IFeatureForOption 6.02"), std::string("Initialize: 1"),
          std::string("feature entries: 176"), std::string("open group.LC: 1"),
          std::string("OpenUrl"), std::string("open HD: 0"),
          std::string("send job #1: function 304, fields 234=\"3\""),
          std::string("messaging client login: account \"A1\", login text ****, mode 8"),
          std::string("open HD: 1"), std::string("unloaded")})
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
    EXPECT_EQ(out.find("LM-7F3A21"), std::string::npos) << "the login text is never printed";
}

// The profile values must be in the trace before the first window group opens. The line for
// WTGN_04 stops after "Val=", so it asks for the entry and leaves its value open.
TEST(HostsimProgramTest, TheDefaultScenarioLoadsABrokersConfiguration) {
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/default.json");
    const std::string expected[] = {
        "load configuration",
        "  login LoginInfo: QSID=\"27\"",
        Utf8(u8"  login Gddms/Values/Value[3]: F123=\"E300009999\" F124=\"李华\" F125=\"1\""),
        Utf8(u8"  login Configs/WTCONTROL/JJGM_TSXX: Val=\"购买前请阅读产品说明书@投资有风险\""),
        "  login Configs/TOTAL/WTGN_04: Val=",
        "  login Configs/QSOEM/NewPwdMinLength: Val=\"6\"",
        "  system SysSet/other: NFontSizeSet=\"1\"",
        "open group.LC: 1",
    };
    ExpectInOrder(out, expected);
}

// Follows the window through a change of mode. At first it shows the simple mode, hides item 3000
// and labels item 3004 for applying; after the successful answer to job #2 it shows the passphrase
// mode, the label for the old passphrase and the text for changing. In between, a passphrase that
// is too short or too simple is refused with a message box.
TEST(HostsimProgramTest, TheDefaultScenarioAppliesForAPassphrase) {
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/default.json");
    const std::string expected[] = {
        "open RZKLGL: 1",
        Utf8(u8"  item 3005: \"您当前的安全模式是:简单方式\""),
        "  item 3000: hidden",
        Utf8(u8"  item 3004: \"申  请\""),
        "type 3003 ****",
        Utf8(
            u8"message box \"提示\" \"新密码长度过短或者过于简单或太有规律,请重新输入.\r\n\" -> 1"),
        "send job #2: function 150, fields 1227=\"\" 1211=**** 1208=**** 113=\"2\" 1210=\"2\"",
        Utf8(u8"message box \"信息提示\" \"申请成功\" -> 1"),
        "FeatureFinished \"RZKLGL\" 0",
        Utf8(u8"  item 3005: \"您当前的安全模式是:认证口令\""),
        Utf8(u8"  item 3000: \"旧认证口令:\""),
        Utf8(u8"  item 3004: \"修  改\""),
    };
    ExpectInOrder(out, expected);
    // The masked fields above show that the trace prints **** in certain places; this search
    // covers the whole output, so neither text may slip out anywhere else.
    for (const char* secret : {"abc123", "k7m2p9"})
        EXPECT_EQ(out.find(secret), std::string::npos) << secret << " printed";
}

// The upload's result has to come before the download's, and the file is checked after both. It
// holds three codes, each ended by a carriage return and a line feed. The second upload uses a
// comm connection, whose login is masked, and sends function 4302 as job #6.
TEST(HostsimProgramTest, ThePersonalDataScenarioUploadsAndDownloadsTheWatchList) {
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/personal_data.json");
    const std::string expected[] = {
        "open SorelGN.FN260: 1",
        "send job #1: function 350, fields 1228=\"ZXG\" 1217=\"PC\"",
        Utf8(u8"send job #2: function 346, fields 1228=\"ZXG\" 1227=<20 bytes> 132=\"16\""),
        Utf8(u8"result 1 \"上传个性化数据成功 \""),
        Utf8(u8"result 1 \"下载个性化数据成功\""),
        "file \"C:\\qv\\T0002\\zxg.blk\": \"600000\r\n600036\r\n601398\r\n\"",
        "comm connection #1: SetLogin \"0\", ****, \"\", \"\"",
        "send job #6: function 4302, reset 1, 2,",
        Utf8(u8"result 1 \"上传成功\""),
        "unloaded",
    };
    ExpectInOrder(out, expected);
    EXPECT_EQ(out.find("LOGIN-7F3A21"), std::string::npos) << "the login text is never printed";
}

}  // namespace

namespace {

// Two windows in turn. The first goes from Shanghai to Shenzhen in item 3036 before job #9 is
// sent. In the second, the ticked rows 0 and 1 get one question for both and then a request each,
// for P1 and P2. After the list function 2028 runs again as job #18, a question naming P3 ends
// with the message that the operation was cancelled.
TEST(HostsimProgramTest, TheServicesScenarioTerminatesAContractAndStopsRenewalsOfTickedRows) {
    const std::string out =
        run(QV_HOSTSIM_PATH " hostsim/scenarios/quoted_repo_services_lists.json");
    // The trace prints a field as often as it was added and in that order, so 115 stands twice in
    // the requests for P1 and P2, first with 1 and then with 4. Setting it once would fail here.
    const std::string expected[] = {
        "open LC_HGTQZZ: 1",
        "send job #2: function 2012",
        Utf8(u8"  item 3036: \"上海\""),
        Utf8(u8"  item 3036: \"深圳\""),
        "send job #9: function 2002, fields 115=\"1\" 125=\"0\" 155=\"T001\" 391=\"P2\" 150=\"X2\" "
        "144=\"1000\"",
        Utf8(u8"message box \"提示\" \"您的请求已提交成功\""),
        "open LC_ZDXZ: 1",
        "tick rows 0,1, of list 100",
        Utf8(u8"message box \"提示\" \"共有2笔委托需要停止续作,请确认\" -> 1"),
        "115=\"1\" 115=\"4\" 391=\"P1\"",
        "115=\"1\" 115=\"4\" 391=\"P2\"",
        Utf8(u8"message box \"提示\" \"您的申请已提交\""),
        "send job #18: function 2028",
        Utf8(u8"产品代码:P3"),
        Utf8(u8"message box \"提示\" \"自动续作操作已取消\""),
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace

namespace {

// The product code runs through the whole purchase: row 0 of the list leads to the detail request
// for 204091 in job #5, whose answer fills the form, and the order in job #6 carries the same code
// with quantity 2000. The second window, LC_BUY_SZ, starts from function 2076 instead of 2008.
TEST(HostsimProgramTest, TheBuyScenarioFillsTheFormFromTheChosenProductsDetailAndOrders) {
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/quoted_repo_buy.json");
    const std::string expected[] = {
        "open LC_BUY: 1",
        "send job #2: function 2008, fields 362=\"PC.LC_BUY\"",
        "choose rows \"0,\" of list 100",
        "send job #5: function 2010, fields 391=\"204091\" 123=\"A300001234\" 1227=\"A91\" "
        "125=\"1\" 362=\"PC.LC_BUY\"",
        Utf8(u8"  item 12028: \"季季安91天\""),
        "  item 12007: \"1000\"",
        "send job #6: function 2002, fields 125=\"1\" 123=\"A300001234\" 115=\"0\" "
        "391=\"204091\" 144=\"2000\" 1195=\"91\" 362=\"PC.LC_BUY\"",
        Utf8(u8"message box \"提示\" \"买入成功,合同号为:H20240315001\""),
        "open LC_BUY_SZ: 1",
        "function 2076, fields 362=\"PC.LC_BUY_SZ\"",
        "  item 12042: \"12\"",
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace

namespace {

// Both ticked orders are covered by one question and one closing message. Jobs #4 and #6 are the
// two requests; the message comes after the answer to #6, and the list is then asked for again
// with the function that filled it, 2012.
TEST(HostsimProgramTest, TheCancelScenarioSumsUpTwoRequestsOnceAndDeclinesACancel) {
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/quoted_repo_cancel.json");
    // The number after an arrow is the button that answered the box, in the Win32 numbering: 1 is
    // IDOK, 2 is IDCANCEL and 6 is IDYES.
    const std::string expected[] = {
        "open LC_CD: 1",
        "send job #2: function 2012, fields 362=\"PC.LC_CD\"",
        Utf8(u8"  item 3008: \"共3条\""),
        "control AddinNList 100: 0x2354 0, 0",
        Utf8(u8"message box \"提示\" \"共有2笔委托需要提前购回,请确认\" -> 1"),
        "send job #4: function 2002, fields 362=\"PC.LC_CD\" 125=\"1\"",
        "send job #6: function 2002",
        "answer job #6",
        Utf8(u8"message box \"提示\" \"您的提前购回申请已提交\" -> 1"),
        "send job #7: function 2012",
        "open LC_WTCD: 1",
        Utf8(u8"message box \"提示\" \"撤单操作已取消\" -> 1"),
        "unloaded",
    };
    ExpectInOrder(out, expected);
    // Function 2002 carried the two requests above, so the search starts where the second window
    // opens. Finding none from there on shows that declining left the order untouched.
    EXPECT_EQ(out.find("function 2002", out.find("open LC_WTCD")), std::string::npos) << out;
}

TEST(HostsimProgramTest,
     TheQueryScenarioListsHistoryOrdersForChosenDatesShowsAContractAndFiltersByCode) {
    // One run covers two windows, LC_LSWTCX with its dates and LC_LSWTCX_SZ with its filter, so
    // the job numbers go on counting across both.
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/quoted_repo_query.json");
    const std::string expected[] = {
        "open LC_LSWTCX: 1",
        "send job #2: function 2018, fields 126=\"20251229\" 127=\"20260105\" 113=\"1\" "
        "362=\"PC.LC_LSWTCX\"",
        Utf8(u8"  item 3008: \"共2条\""),
        "choose date 2025-12-20 in 1132",
        "click 3009",
        "send job #3: function 2018, fields 126=\"20251220\" 127=\"20260105\"",
        "choose date 2025-12-19 in 1131",
        "click 3009",
        Utf8(u8"message box \"信息提示\" \"日期输入不合法\" -> 1"),
        "open LC_LSWTCX_SZ: 1",
        Utf8(u8"  item 3028: \"全部\""),
        Utf8(u8"  item 3008: \"共3条\""),
        "click row 1 of list 100",
        "click the contract of row 1 of list 100",
        "function 322, fields 1227=\"K2\" 1262=\"C2\" 362=\"PC.LC_LSWTCX_SZ\"",
        "  dialog: click 1184",
        "choose line 1 of 3028",
        "control AddinNList 100: 0x2342 118, \"131810\"",
        Utf8(u8"  item 3008: \"共2条\""),
        "    row 2: 118=\"131810\"",
        "choose line 0 of 3028",
        Utf8(u8"  item 3008: \"共3条\""),
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace

namespace {

// Row 1 of the list supplies 131982, which is then used in the detail request, job #5, and in the
// order, job #6. After the contract number is shown, the list is fetched again with function 2050,
// as at the start.
TEST(HostsimProgramTest, TheEntrustedPurchaseScenarioOrdersTheProductOfAListRow) {
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/quoted_repo_wtbuy.json");
    // The comparison is literal, quotes included: 125=0 and 125="0" are different expectations,
    // and the trace has both forms.
    const std::string expected[] = {
        "open LC_WTBUY_SZ: 1",
        "send job #2: function 2050, fields 113=\"2\" 362=\"PC.LC_WTBUY_SZ\"",
        "choose rows \"1,\" of list 100",
        "send job #5: function 2010, fields 391=\"131982\"",
        Utf8(u8"  item 3034: \"十四天期\""),
        Utf8(u8"message box \"委托确认\""),
        "send job #6: function 2002, fields 125=0",
        "391=\"131982\" 144=\"100\" 1227=\"K131982\" 113=\"1\"",
        Utf8(u8"message box \"提示\" \"买入成功,合同号为:H0001\""),
        "send job #7: function 2050",
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace

namespace {

// Two brokers with different rules. For 40, LC_BUY is refused and the user is sent to CYBCP, while
// RZKLGL still opens. For 47, RZKLGL opens at 11:35 and is refused one minute later, which pins
// the end of the free period between the two times.
TEST(HostsimProgramTest, TheGateScenarioSendsTheUnassessedToTheAssessmentOutsideTheirPeriods) {
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/gate.json");
    const std::string expected[] = {
        "login LoginInfo: QSID=\"40\"",
        Utf8(u8"message box \"提示\" \"您还未完成适当性测评，请先进行测评！\" -> 1"),
        "OpenFeature \"CYBCP\" 1",
        "open LC_BUY: 0",
        "open RZKLGL: 1",
        "login LoginInfo: QSID=\"47\"",
        "now 2026-12-28 11:35",
        "open RZKLGL: 1",
        "now 2026-12-28 11:36",
        Utf8(
            u8"message box \"提示\" \"您未完成风险等级测评，请完成测评后才能操作其他功能。\" -> 1"),
        "OpenFeature \"fund.JJCP\" 1",
        "open RZKLGL: 0",
        "unloaded",
    };
    ExpectInOrder(out, expected);
    // Starts at the refusal for broker 40 and asks for the next OpenFeature. It must be the one
    // for fund.JJCP, so neither the opening of RZKLGL for broker 40 nor the one at 11:35 sent the
    // user anywhere.
    EXPECT_EQ(out.find("OpenFeature", out.find("open LC_BUY: 0")),
              out.find("OpenFeature \"fund.JJCP\""))
        << out;
}

}  // namespace

namespace {

// Choosing row 1 fills the account, the agreement number, the amount and the end date from that
// row. The window shows the date as 2099-12-31 and job #6 sends it as 20991231. Job #7 repeats the
// list function 3308, so the new agreement can appear.
TEST(HostsimProgramTest, TheAgreementsScenarioSignsASweepAgreementFromItsRow) {
    const std::string out =
        run(QV_HOSTSIM_PATH " hostsim/scenarios/quoted_repo_services_agreements.json");
    // Job #6 is checked in two pieces, up to field 148 and again from field 127, which leaves room
    // for whatever is sent between them.
    const std::string expected[] = {
        "control AddinNList 100: 0x2341 18, 1",
        "open BjhgXyzq: 1",
        "send job #2: function 3308",
        "choose rows \"1,\" of list 100",
        Utf8(u8"  item 3017: \"深A 0100005678\""),
        Utf8(u8"  item 3208: \"R-001\""),
        Utf8(u8"  item 12007: \"500\""),
        "  item 3214: \"2099-12-31\"",
        Utf8(u8"confirm box \"自动抓取协议确认\""),
        "send job #6: function 3306, fields 125=0 123=\"0100005678\" 140=\"131810\" "
        "148=\"2000\"",
        "127=\"20991231\" 113=\"0\"",
        Utf8(u8"message box \"提示\" \"您的请求已提交成功，委托编号:XY0001\""),
        "send job #7: function 3308",
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace

namespace {

// Opens four windows in one run. In the first, function 2000 is sent with 114 as 5, then 1, 0 and
// 5 again, with the amount of 1000 typed in a dialog in between. The later windows must each send
// their own functions: 1836 for one, 908 and then 1840 for the last.
TEST(HostsimProgramTest, TheProxyScenarioOpensTheFourModesAndCancelsTwoTickedOrders) {
    const std::string out =
        run(QV_HOSTSIM_PATH " hostsim/scenarios/quoted_repo_services_proxy.json");
    // The two ticked orders, HT001 and HT002, get one question but a request each. The closing
    // message stands after both requests, and function 2004 runs once more behind it.
    const std::string expected[] = {
        "open LC_KTXY: 1",
        "send job #3: function 2000, fields 114=\"5\"",
        Utf8(u8"  item 3039: \"5000.00\""),
        "    row 1: 142=\"20240304\" 146=\"WT002\" 1227=\"HT002\"",
        Utf8(u8"message box \"信息提示\" \"您是否确认开通代理委托?\" -> 1"),
        "  dialog: type 3042 \"1000\"",
        "function 2000, fields 114=\"1\"",
        "function 2000, fields 114=\"0\" 1227=\"1000\"",
        "function 2000, fields 114=\"5\"",
        Utf8(u8"message box \"提示\" \"共有2笔委托需要提交，请确认？\" -> 1"),
        "function 2002, fields 115=\"2\" 146=\"HT001\" 142=\"20240304\"",
        "function 2002, fields 115=\"2\" 146=\"HT002\" 142=\"20240304\"",
        Utf8(u8"message box \"提示\" \"您的申请已提交\" -> 1"),
        "function 2004",
        "open LC_DLWTSZ: 1",
        "fields 125=\"1\" 123=\"\" 114=\"3\"",
        "fields 114=\"1\"",
        "  item 3214: \"300\"",
        "open LC_TSHGZZJH: 1",
        "function 1836",
        "  item 3029: \"204001\"",
        "open LC_TSHGYZT: 1",
        "function 908",
        "function 1840",
        "  item 1162: \"880012345\"",
        "  item 1165: \"6222-0001\"",
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace

namespace {

// The right is opened only at the end of a fixed road: consent, job #2, three documents in dialog
// 3013, then job #3. Item 3250 turns from not signed to opened after the success message.
TEST(HostsimProgramTest, TheRightsScenarioOpensTheRightAfterItsPagesAndSetsTheReservedAmount) {
    const std::string out =
        run(QV_HOSTSIM_PATH " hostsim/scenarios/quoted_repo_services_rights.json");
    // In the second window the amount of 5000 and the date 20260130 are shown in the confirm box
    // and travel in a single field, as "5000,20260130,". The comma after the last part belongs to
    // the format.
    const std::string expected[] = {
        "open LC_QXKT_SZ: 1",
        "send job #1: function 170, fields 113=\"5\" 1284=\"f\"",
        Utf8(u8"  item 3250: \"未签约\""),
        Utf8(
            u8"message box \"提示\" \"开通报价回购权限前,请阅读产品资料概述、风险揭示书和客户协议。"
            u8"\r\n确定现在开通吗?\" -> 1"),
        "send job #2: function 170, fields 113=\"5\" 1284=\"k\"",
        Utf8(u8"dialog 3013 \"产品资料概述\""),
        Utf8(u8"dialog 3013 \"风险揭示书\""),
        Utf8(u8"dialog 3013 \"客户协议\""),
        "send job #3: function 170, fields 123=\"0100005678\" 125=\"0\" 113=\"7\" 736=\"k\"",
        Utf8(u8"message box \"提示\" \"您已经成功开通权限\" -> 1"),
        Utf8(u8"  item 3250: \"已开通\""),
        "open YLJESZ: 1",
        "send job #5: function 140, fields 113=\"54\" 362=\"PC.YLJESZ\"",
        Utf8(u8"    row 0: \"F880012345\" \"1\" \"C880012345\" \"A300001234\" \"2000\" "
             u8"\"20251201\" \"20251231\" \"N01\" \"0101\""),
        Utf8(u8"confirm box \"提示\" \"操作类别: 报价回购预留金额设置\r\n预留额度: 5000 元\r\n"
             u8"预留期限: 20260130\" -> 1"),
        "function 170, fields 114=\"1\" 125=1 123=\"A300001234\" 113=\"54\" "
        "1227=\"5000,20260130,\"",
        Utf8(u8"message box \"提示\" \"您的预留设置修改成功。交易日15:00前设置，当日生效。\""),
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace

namespace {

// The order is the point: the signature goes out as job #2 and its success is reported before
// YDGH_CD is reported open. The gate asks with function 2098 first, and the agreement dialog 3005
// follows that request.
TEST(HostsimProgramTest, TheAgreementScenarioRecordsTheSignatureBeforeTheWindowOpens) {
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/gate_agreement.json");
    const std::string expected[] = {
        "login LoginInfo: QSID=\"12\"",
        "send job #1: function 2098, fields 113=\"0\"",
        Utf8(u8"dialog 3005 \"初始交易协议书\""),
        "  dialog: click 6185",
        "send job #2: function 170, fields 113=\"5\" 1284=\"l\"",
        Utf8(u8"message box \"提示\" \"签署协议成功\" -> 1"),
        "open YDGH_CD: 1",
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace

namespace {

// The state and the amount from job #3 are shown in items 3103 and 3104 and turn up again in the
// confirm box, so the user agrees to the same values. After job #6 is accepted, function 2054 runs
// a second time as job #7 to bring the state up to date.
TEST(HostsimProgramTest, TheBalanceScenarioShowsTheStateAndTheNoticeAndOpensTheService) {
    const std::string out =
        run(QV_HOSTSIM_PATH " hostsim/scenarios/quoted_repo_services_balance.json");
    const std::string expected[] = {
        "open LC_YEWT_SZ: 1",
        "send job #2: function 2010, fields 113=\"98\" 1217=\"First\" 362=\"PC.LC_YEWT_SZ\"",
        "send job #3: function 2054, fields 113=\"1\" 123=\"0100005678\" 362=\"PC.LC_YEWT_SZ\"",
        Utf8(u8"  item 3103: \"未开通\""),
        Utf8(u8"  item 3104: \"1000.00\""),
        Utf8(u8"  item 6181: \"开通前请阅读业务协议(https://broker.example/yewt)\""),
        "shell \"open\" \"iexplore\"",
        Utf8(u8"confirm box \"信息提示\" \"股东代码: 0100005678\r\n余额委托: 未开通\r\n"
             u8"原保底金额: 1000.00\r\n\r\n您确认要提交该开通功能请求吗？\" -> 1"),
        "send job #6: function 2002, fields 1227=\"1\" 113=\"1\" 115=\"12\" 123=\"0100005678\" "
        "125=0 1217=\"SDX.ORDER,\" 1284=\"\" 362=\"PC.LC_YEWT_SZ\" 333=\"\"",
        Utf8(u8"message box \"提示\" \"请求已提交\" -> 1"),
        "send job #7: function 2054",
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace

namespace {

// Walks the tabs first, then a trade from a row. Job #6 fails, and the list is then expected with
// the columns of function 1818 and no row count. Typing "60003a" leaves "60003", so the letter is
// refused while the digits stay.
TEST(HostsimProgramTest,
     TheInitialTradeScenarioListsEachTabTradesFromARowAndKeepsTermTypesOffThePositions) {
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/pledge_initial_trade.json");
    // The three requests of function 1826 grow with the form: #10 has just the security, #13 adds
    // quantity 10000 and the dates, #14 is sent with the amount 80000, below the 90000.00 shown in
    // item 3058. The order in job #15 repeats quantity and amount, and its date 20261229 is the
    // one the confirmation spells out. Without a purpose the order stops at a message box.
    const std::string expected[] = {
        "control AddinNList 100: 0x2341 18, 1",
        "send job #1: function 1114",
        "open GPZYHG_CSSQ: 1",
        "send job #2: function 1114",
        "send job #3: function 1812",
        Utf8(u8"  item 3017: \"深A 0160001234\""),
        Utf8(u8"  item 3018: \"东方融资一号\""),
        "  list 100: 2 rows of function 1114",
        "choose line 1 of 3018",
        Utf8(u8"  item 3018: \"东方融资二号\""),
        "send job #4: function 1818",
        "  list 100: 1 rows of function 1818",
        "send job #5: function 1808",
        "  list 100: 2 rows of function 1808",
        "send job #6: function 1818",
        Utf8(u8"message box \"提示\" \"标的证券查询失败：系统繁忙\" -> 1"),
        "  list 100: columns of function 1818",
        "choose rows \"0,\" of list 100",
        "send job #10: function 1826, fields 121=\"C1\" 242=\"R002\" 140=\"600036\" "
        "123=\"A660005678\" 125=1 234=\"1\"",
        Utf8(u8"  item 3090: \"招商银行\""),
        "type 3054 \"60003a\"",
        "  item 3054: \"60003\"",
        "send job #13: function 1826, fields 121=\"C1\" 242=\"R002\" 140=\"600036\" "
        "144=\"10000\" 610=\"20261228\" 127=\"20261229\" 125=1 123=\"A660005678\" 234=\"1\"",
        "  item 3058: \"90000.00\"",
        "send job #14: function 1826, fields 121=\"C1\" 242=\"R002\" 140=\"600036\" "
        "144=\"10000\" 148=\"80000\"",
        Utf8(u8"message box \"提示\" \"请输入资金用途\" -> 1"),
        Utf8(u8"message box \"初始交易申请确认\" \"股东代码:沪A A660005678"),
        Utf8(u8"购回交易日:2026年12月29日"),
        "send job #15: function 1800, fields 121=\"C1\" 125=1 123=\"A660005678\" "
        "391=\"600036\" 144=\"10000\" 148=\"80000\" 142=\"20261229\"",
        Utf8(u8"message box \"提示\" \"初始交易申请成功\" -> 1"),
        "send job #16: function 1876",
        "open HMT_CSSQ: 1",
        Utf8(u8"  item 3129: \"半年期\""),
        "  item 3065: \"5.80\"",
        "  list 100: 1 rows of function 1890",
        "  item 3065: \"6.20\"",
        "  list 100: 2 rows of function 1876",
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace

namespace {

// Row 0 fills the form with contract R1, which comes back as field 241 of the declaration, job #5.
// A quantity that isn't a multiple of 10 is refused first. Once the declaration is accepted, item
// 3326 is empty again, so the next one starts without the old contract.
TEST(HostsimProgramTest, TheShanghaiDeclarationScenarioRenewsAChosenContractOfBroker81) {
    const std::string out =
        run(QV_HOSTSIM_PATH " hostsim/scenarios/bond_pledged_repo_shanghai.json");
    // The date is shown as 2027-01-15 and sent as 20270115. Fields 234 and 1228 each matter by
    // position as well as value, since 1228 is sent twice, first as 1 and then as 0.
    const std::string expected[] = {
        Utf8(u8"control Label 3005: SetText \"初始交易的原成交编号填写0\""),
        "control AddinNList 100: 0x2341 18, 1",
        "open SHZY_BJSB: 1",
        "send job #2: function 1892, fields 234=1 362=\"PC.SHZY_BJSB\" 1228=\"\"",
        Utf8(u8"  item 3325: \"协议回购成交申报\""),
        Utf8(u8"  item 3335: \"原成交编号:\""),
        Utf8(u8"  item 3337: \"对方交易员代码:\""),
        "send job #3: function 1892, fields 234=2",
        "choose rows \"0,\" of list 100",
        Utf8(u8"  item 3134: \"21国债01\""),
        "  item 3326: \"R1\"",
        "  item 3114: \"2027-01-15\"",
        Utf8(u8"message box \"信息提示\" \"委托数量必须是10的整数倍。\""),
        Utf8(u8"message box \"委托确认\" \"证券代码: 010001 21国债01"),
        Utf8(u8"原成交编号: R1"),
        "send job #5: function 1862, fields 125=1 123=\"A300001234\" 113=\"0\" 140=\"010001\" "
        "241=\"R1\" 142=\"20270115\" 1217=\"0.03500\" 234=-1 1228=1 1228=0 234=2",
        Utf8(u8"message box \"信息提示\" \"委托成功,委托编号为:A0001\""),
        "  item 3326: \"\"",
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

// The chosen contract runs from 2024-01-31 to 2024-03-31, which is 29 days to the end of the leap
// February and 31 more, 60 in all. Applying with the agreed date itself is refused. One day
// earlier, 2024-03-30, gives 59 days, a new detail request and then the application.
TEST(HostsimProgramTest, TheAgreedEarlyRepurchaseScenarioRefusesTheAgreedDateThenApplies) {
    const std::string out =
        run(QV_HOSTSIM_PATH " hostsim/scenarios/pledge_agreed_early_repurchase.json");
    // Field 1227 joins its parts with the byte 01. The literals are cut after \x01 wherever a
    // digit follows, because a hex escape takes in every hex digit behind it: "\x015000" would be
    // read as one character and not as 01 and "5000".
    const std::string expected[] = {
        "open YDGH_TQGH: 1",
        "send job #2: function 2074",
        "send job #5: function 2098, fields 113=\"4\" 125=\"1\" 142=\"20240301\" "
        "146=\"YD001\"",
        "choose rows \"1\" of list 100",
        "send job #8: function 2098, fields 113=\"4\" 125=\"0\" 142=\"20240301\" "
        "146=\"YD002\"",
        "  item 1132: \"2024-01-31\"",
        "  item 1131: \"2024-03-31\"",
        "  item 12030: \"60\"",
        "click 2010",
        Utf8(u8"message box \"信息提示\" \"请输入正确的申请购回交易日。\" -> 1"),
        "choose date 2024-03-30 in 3030",
        "send job #10: function 2098, fields 113=\"4\" 125=\"0\" 142=\"20240330\"",
        "  item 12030: \"59\"",
        "  item 12034: \"4.20\"",
        "send job #12: function 2098, fields 121=\"C1\" 113=\"5\" 140=\"\" 144=\"\" 148=\"\" "
        "146=\"\" 125=0 123=\"\" 1217=\"\" 142=\"20240330\" 1199=\"\" "
        "1227=\"C2\x01"
        "000001\x01"
        "5000\x01YD002\x01x\x01"
        "60\" 114=\"\"",
        Utf8(u8"message box \"提示信息\" \"提前购回申请已提交\" -> 1"),
        "send job #13: function 2074",
        "unloaded",
    };
    ExpectInOrder(out, expected);
    // The refused order sent nothing between the two details.
    const size_t refused = out.find(Utf8(u8"请输入正确的申请购回交易日"));
    EXPECT_EQ(out.find("send job", refused), out.find("send job #10"));
}

// The notice appears at the day's first opening, and an empty file named after window, client and
// date is written to remember it. The code 600000 needs a market, so a dialog asks for one; the
// row with 000001 sets the account without such a question. From 2024-03-01 to 2024-03-05 item
// 12030 shows 4 days.
TEST(HostsimProgramTest, TheAgreedRepoScenarioShowsItsNoticeOnceAsksTheMarketAndResendsOnConsent) {
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/agreed_repo_trade.json");
    // The order is held back until the consent box is ticked. Job #9 then goes out with 114 as 1
    // and is met by a question about the security being pledged already; the answer 6, IDYES,
    // sends the same fields again as job #10 with 114 as 0. A resend that changed anything else
    // would fail the comparison.
    const std::string expected[] = {
        "control AddinNList 100: 0x2341 16, 1",
        "open YDGH_CSJY: 1",
        Utf8(u8"message box \"信息提示\" \"根据《约定购回式证券交易客户协议》约定"),
        Utf8(u8"南屏证券向上海及深圳证券交易所申请对标的证券进行违约处置"),
        "send job #3: function 2070",
        "control AddinNList 100: 0x2342 10001, 255",
        "file \"C:\\qv\\doc\\YDGH_CSJY@C1@20240301.txt\": \"\"",
        Utf8(u8"  item 3017: \"深A 0100005678\""),
        "  item 1131: \"2024-03-05\"",
        "send job #4: function 178, fields 140=\"600000\" 1217=\"\" 361=\"1\" "
        "362=\"PC.YDGH_CSJY\" 130=-1",
        Utf8(u8"dialog 3074 \"请选择\""),
        "  dialog: click 3356",
        Utf8(u8"  item 3017: \"沪A A300001234\""),
        Utf8(u8"  item 12028: \"浦发银行\""),
        "choose rows \"1,\" of list 100",
        "send job #6: function 178, fields 140=\"000001\"",
        Utf8(u8"  item 3017: \"深A 0100005678\""),
        "  item 3020: \"000001\"",
        Utf8(u8"  item 12028: \"平安银行\""),
        "type 3020 \"00000a\"",
        "  item 3020: \"00000\"",
        "type 3021 \"10000\"",
        "send job #8: function 2098, fields 113=\"0\" 140=\"000001\" 123=\"0100005678\" 125=0 "
        "142=\"20240301\" 1199=\"20240305\" 144=\"10000\" 148=\"\" 1227=\"\" 121=\"C1\"",
        "  item 3022: \"50000.00\"",
        "  item 12036: \"50000.00\"",
        "  item 12030: \"4\"",
        Utf8(u8"message box \"提示信息\" \"请勾选“同意申报购回交易委托”后再委托\" -> 1"),
        Utf8(u8"send job #9: function 2098, fields 121=\"C1\" 113=\"1\" 140=\"000001\" "
             u8"144=\"10000\" 148=\"50000.00\" 146=\"\" 125=0 123=\"0100005678\" "
             u8"1217=\"1.补充流动资金\" 142=\"20240301\" 1199=\"20240305\" 1227=\"\" 114=\"1\""),
        Utf8(u8"message box \"提示\" \"该笔交易的标的证券已被质押，是否继续委托？\" -> 6"),
        Utf8(u8"send job #10: function 2098, fields 121=\"C1\" 113=\"1\" 140=\"000001\" "
             u8"144=\"10000\" 148=\"50000.00\" 146=\"\" 125=0 123=\"0100005678\" "
             u8"1217=\"1.补充流动资金\" 142=\"20240301\" 1199=\"20240305\" 1227=\"\" 114=\"0\""),
        Utf8(u8"message box \"提示信息\" \"初始交易申请申请已提交，合约号为YD20240301001\" -> 1"),
        "  item 3020: \"\"",
        "open YDGH_CSJY: 1",
        "send job #13: function 2070",
        "unloaded",
    };
    ExpectInOrder(out, expected);
    // The day's second opening shows no notice.
    EXPECT_EQ(out.find(Utf8(u8"违约处置"), out.find("send job #11")), std::string::npos);
}

}  // namespace

namespace {

// The form starts on contract HT001 and moves to HT002 when row 1 is chosen, which sends function
// 1826 again for the new contract. Leaving the quantity empty gives a message. With 2000 entered,
// the trial returns 175.00, and the confirmation repeats that figure before the order goes out as
// job #11.
TEST(HostsimProgramTest, TheSupplementaryPledgeScenarioTriesAndOrdersOnTheChosenContract) {
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/pledge_supplementary.json");
    // Trial and order both name the contract, in different fields: HT002 is 759 in job #10 and 146
    // in job #11. After the success another trial request runs and item 3057 is empty.
    const std::string expected[] = {
        "send job #1: function 1804",
        "open GPZYHG_ZYBC: 1",
        "send job #4: function 1826, fields 121=\"C1\" 242=\"2001\" 759=\"HT001\" 125=\"1\" "
        "140=\"600036\" 234=\"2\"",
        "  item 3072: \"HT001\"",
        "choose rows \"1,\" of list 100",
        "send job #9: function 1826, fields 121=\"C1\" 242=\"2002\" 759=\"HT002\" 125=\"0\" "
        "140=\"000001\" 234=\"2\"",
        Utf8(u8"  item 3090: \"平安银行\""),
        Utf8(u8"message box \"提示\" \"请输入质押数量\" -> 1"),
        "send job #10: function 1826, fields 121=\"C1\" 759=\"HT002\" 125=\"0\" 140=\"000001\" "
        "144=\"2000\" 242=\"2002\"",
        "  item 3058: \"8.00\"",
        "  item 3068: \"175.00\"",
        Utf8(u8"message box \"补充质押申请确认\" \"关联合同号:HT002"),
        Utf8(u8"新履约保障比例:175.00"),
        "send job #11: function 1800, fields 121=\"C1\" 123=\"0160001234\" 391=\"000001\" "
        "127=\"20270910\" 144=\"2000\" 146=\"HT002\" 242=\"2002\" 125=0 234=\"2\" 115=\"2\"",
        Utf8(u8"message box \"提示\" \"质押补充申请成功\" -> 1"),
        "send job #13: function 1826",
        "  item 3057: \"\"",
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace

namespace {

// Three windows: a plain list, one with filters and one for cancelling. The filters narrow the
// list from 3 rows to 2 and then to 1 through calls to the list control, and "60003x" leaves
// "60003" in the code field. The click on 3101 is answered by the control call 0x2344.
TEST(HostsimProgramTest, ThePledgeQueryScenarioListsFiltersExportsAndCancelsABatch) {
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/pledge_query.json");
    // The batch goes on after a failure: job #13 is answered with an error, and job #16 is still
    // sent. The summary then counts 3 requests, 2 successes and 1 failure. Cancelling with no row
    // ticked gives a message instead, and after the batch the list is fetched again as job #17.
    const std::string expected[] = {
        "open GPZYHG_HTCX: 1",
        "send job #1: function 1804, fields 362=\"PC.GPZYHG_HTCX\"",
        Utf8(u8"  item 3008: \"共2条\""),
        "  item 3127: hidden",
        "  item 3029: hidden",
        "  list 100: 2 rows of function 1804",
        "open HMT_BDZQCX: 1",
        "send job #2: function 1870, fields 362=\"PC.HMT_BDZQCX\"",
        "size 900 x 480",
        Utf8(u8"  item 3008: \"共3条\""),
        Utf8(u8"  item 3009: \"查询\""),
        Utf8(u8"  item 3127: \"全部\""),
        "  item 3029: \"\"",
        "choose line 1 of 3127",
        "control AddinNList 100: 0x2342 125, \"1\"",
        "control AddinNList 100: 0x2342 100, \"1\"",
        "  list 100: 2 rows of function 1870",
        "type 3029 \"600036\"",
        "control AddinNList 100: 0x2342 140, \"600036\"",
        "  list 100: 1 rows of function 1870",
        Utf8(u8"    row 1: 100=\"1\" 125=\"1\" 140=\"600036\" 141=\"招商银行\""),
        "type 3029 \"60003x\"",
        "  item 3029: \"60003\"",
        "click 3101",
        "control AddinNList 100: 0x2344 0, 0",
        "open HMT_CD: 1",
        "control AddinNList 100: 0x2340 job #7, 1",
        "  list 100: 3 rows of function 1878",
        "click 3110",
        Utf8(u8"message box \"提示\" \"请选择您要撤销的交易单！\" -> 1"),
        "tick rows 0,1,2, of list 100",
        Utf8(u8"message box \"提示\" \"共有3笔委托需要撤单,请确认\" -> 1"),
        "send job #9: function 1886, fields 121=\"C1\" 140=\"600000\" 123=\"A300001234\" 125=1 "
        "1195=\"\" 144=\"1000\" 115=\"4\"",
        "send job #10: function 1884, fields 121=\"C1\" 125=\"1\" 123=\"A300001234\" "
        "759=\"S01\" 146=\"W01\" 127=\"20240308\" 115=\"4\"",
        "send job #13: function 1884",
        Utf8(u8"answer job #13: error -1 \"委托已成交，不能撤单\""),
        "send job #16: function 1884",
        Utf8(u8"message box \"提示\" \"撤单请求发送完成，总撤单次数3,成功次数2,失败次数1\" -> 1"),
        "send job #17: function 1878, fields 234=\"1\" 362=\"PC.HMT_CD\"",
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace

namespace {

// In the first window jobs #1 and #3 are the same query around the request in job #2, and the
// state in item 3209 goes from not opened to opened. The display thus follows a fresh answer from
// the server.
TEST(HostsimProgramTest, ThePermissionAndCreditLineScenarioOpensTheRightAndAppliesForALine) {
    const std::string out =
        run(QV_HOSTSIM_PATH " hostsim/scenarios/pledge_permissions_credit_line.json");
    // In the second window an empty amount is refused, and 500000.50 is then sent as entered,
    // below the 800000.00 shown in item 12011. After the application both opening queries run
    // again, as jobs #8 and #9, and item 12009 is cleared.
    const std::string expected[] = {
        "open GPZYHG_QXKT: 1",
        "send job #1: function 140, fields 113=15 736=\"f\" 123=\"0160001234\" 125=0",
        Utf8(u8"  item 3018: \"瑞泽汇\""),
        Utf8(u8"  item 3209: \"未开通\""),
        "send job #2: function 170, fields 113=15 736=\"f\" 123=\"0160001234\" 125=0 "
        "1217=\"SDX.ORDER,\" 1284=\"\"",
        Utf8(u8"message box \"提示\" \"开通权限请求已成功！\" -> 1"),
        "send job #3: function 140, fields 113=15 736=\"f\" 123=\"0160001234\" 125=0",
        Utf8(u8"  item 3209: \"已开通\""),
        "open AxdSxed: 1",
        "send job #5: function 3304, fields 126=\"20261228\" 127=\"20261228\"",
        "send job #6: function 3292, fields 113=\"0\" 234=\"1\"",
        "  item 12011: \"800000.00\"",
        "  list 100: 1 rows of function 3304",
        Utf8(u8"message box \"提示\" \"请输入“拟申请额度”\" -> 1"),
        Utf8(u8"confirm box \"授信额度调整\" \"操作类别: 授信额度调整"),
        Utf8(u8"额度变更原因: 其它原因 扩大经营"),
        "send job #7: function 3292, fields 113=\"1\" 234=\"1\" 1154=\"500000.50\" 1217=\"1\"",
        Utf8(u8"message box \"提示\" \"您的请求已提交成功，委托编号:W0001\" -> 1"),
        "send job #8: function 3304, fields 126=\"20261228\" 127=\"20261228\"",
        "send job #9: function 3292, fields 113=\"0\" 234=\"1\"",
        "  item 12009: \"\"",
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

TEST(HostsimProgramTest, TheRepurchaseScenarioPricesALaterDateAndAppliesAfterTheConfirmation) {
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/pledge_repurchase.json");
    // The window shows the contract as HT002 while the requests name it 9002; the two must not be
    // swapped. After the order the form is emptied, yet item 3072 still holds HT002.
    const std::string expected[] = {
        "control AddinNList 100: 0x2341 18, 1",
        "send job #1: function 1804",
        "open GPZYHG_GHSQ: 1",
        "send job #6: function 1826, fields 121=\"C1\" 125=\"1\" 759=\"9001\" 242=\"2001\" "
        "140=\"600036\" 1227=\"9001,2001,\" 234=\"3\"",
        "  item 3072: \"HT001\"",
        "  item 3059: \"20270626\"",
        "  item 3073: \"\"",
        "choose line 1 of 3072",
        "send job #8: function 1826, fields 121=\"C1\" 125=\"0\" 759=\"9002\" 242=\"2002\" "
        "140=\"000001\" 1227=\"9002,2002,\" 234=\"3\"",
        Utf8(u8"  item 3090: \"平安银行\""),
        "  item 3059: \"20270715\"",
        "choose date 2027-08-16 in 3097",
        "send job #9: function 1826, fields 121=\"C1\" 125=\"0\" 759=\"9002\" 242=\"2002\" "
        "140=\"000001\" 126=\"20270816\" 125=\"0\" 1227=\"9002,2002,\" 234=\"3\"",
        Utf8(u8"  item 3073: \"延期申请\""),
        "  item 3067: \"1062500.00\"",
        Utf8(u8"message box \"购回申请确认\" \"关联合同号:HT002"),
        Utf8(u8"申请类别:延期申请"),
        Utf8(u8"您确定吗?\" -> 2"),
        Utf8(u8"您确定吗?\" -> 1"),
        "send job #10: function 1800, fields 121=\"C1\" 391=\"000001\" 146=\"9002\" "
        "140=\"000001\" 242=\"2002\" 125=0 234=\"3\" 115=\"4\"",
        Utf8(u8"message box \"提示\" \"提前或延期购回申请成功\" -> 1"),
        "  item 3054: \"\"",
        "  item 3072: \"HT002\"",
        "unloaded",
    };
    ExpectInOrder(out, expected);
    // The declined confirmation sent nothing: the one order is job #10.
    EXPECT_EQ(out.find("function 1800"), out.rfind("function 1800"));
}

// With the dividends unticked and no quantity there is nothing to release, and the window says so
// instead of sending a request. Then 50000 is typed, which equals the releasable quantity in item
// 3088, and the trial and the order both carry it.
TEST(HostsimProgramTest, ThePartialReleaseScenarioWarnsOfNothingToReleaseAndReleasesTheWhole) {
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/pledge_partial_release.json");
    // The trial is job #7, directly after job #6, so the warning in between used no job number.
    // The order, job #8, differs from the trial in its function, 1800, and adds 115 with the value
    // 3.
    const std::string expected[] = {
        "control CheckButtonEX 3096 created",
        "send job #1: function 1804",
        "open GPZYHG_BFJCZYSQ: 1",
        "send job #6: function 1826, fields 121=\"C1\" 125=\"0\" 759=\"9002\" 242=\"2002\" "
        "140=\"000001\" 113=\"1\" 1227=\"9002,2002,\" 234=\"4\"",
        "  item 3087: \"HT002\"",
        "  item 3088: \"50000\"",
        "  item 3080: \"2500.00\"",
        Utf8(u8"  item 3096: \"解押红利\""),
        "click 3096",
        "click 3070",
        Utf8(u8"message box \"提示\" \"请输入解压数量或选择解押红利\" -> 2"),
        "type 3077 \"50000\"",
        // The whole releasable quantity ticks the dividends again before the trial.
        "send job #7: function 1826, fields 121=\"C1\" 125=\"0\" 759=\"9002\" 144=\"50000\" "
        "242=\"2002\" 140=\"000001\" 113=\"1\" 1227=\"9002,2002,\" 234=\"4\"",
        "  item 3068: \"999.99\"",
        Utf8(u8"message box \"部分解除质押申请确认\" \"合同号:HT002"),
        Utf8(u8"解押数量:50000"),
        Utf8(u8"您确定吗?\" -> 1"),
        "send job #8: function 1800, fields 121=\"C1\" 140=\"000001\" 391=\"000001\" "
        "146=\"9002\" 144=\"50000\" 242=\"2002\" 125=0 234=\"4\" 115=\"3\"",
        Utf8(u8"message box \"提示\" \"部分解除质押申请成功\" -> 1"),
        "  item 3077: \"\"",
        "  item 3087: \"HT002\"",
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace

namespace {

// The first window puts its list's jobs to the control with 0x236d and 0x236e. In the second,
// choosing row 0 fills the contract's terms, a missing grace period is refused, and the
// declaration goes out as job #9. Job #10 repeats the list function 1866, and the code in item
// 3029 is cleared.
TEST(HostsimProgramTest, TheShenzhenDeclarationScenarioConfirmsThenRenewsAContract) {
    const std::string out =
        run(QV_HOSTSIM_PATH " hostsim/scenarios/bond_pledged_repo_shenzhen.json");
    // The parts are joined with @, and an empty part keeps its place, so dropping one would shift
    // everything behind it. The rate of 3.50 percent in item 3391 stands here as 0.035, while
    // field 1217 of the same job has it as 0.0350. The date 2027-01-15 is written 20270115 in
    // both.
    const std::string record =
        Utf8(u8"T001@D001@S001@@0.035@20270115@@T900@D900@S900@0305@@@@@@@@备注");
    const std::string expected[] = {
        "control AddinNList 100 created",
        "send job #1: function 180, fields 4188=13010 362=\"PC.SZZY_WTQR\"",
        "control AddinNList 100: 0x236d job #1, 0",
        "send job #2: function 182, fields 121=\"C1\" 105=\"\" 166=\"BPN\" 114=\"0\" "
        "362=\"PC.SZZY_WTQR\" 4188=13010 1227=\"\" 1217=\"@\"",
        "open SZZY_WTQR: 1",
        "control AddinNList 100: 0x236e job #2, 0",
        Utf8(u8"  item 3303: \"深A 0100005678\""),
        Utf8(u8"  item 3387: \"初始交易\""),
        Utf8(u8"  item 3392: \"年利率:\""),
        Utf8(u8"  item 3386: \"接受\""),
        Utf8(u8"  item 3394: \"拒绝\""),
        "open SZZY_DQXZ: 1",
        "send job #6: function 1866, fields 362=\"PC.SZZY_DQXZ\"",
        "control AddinNList 100: 0x2340 job #6, 0",
        "choose rows \"0,\" of list 100",
        "  item 3029: \"131990\"",
        "  item 3391: \"3.50\"",
        "  item 3114: \"2027-01-15\"",
        "  item 3373: \"T900\"",
        Utf8(u8"message box \"信息提示\" \"请输入违约宽限期\" -> 1"),
        Utf8(u8"message box \"委托确认\" \"确认委托吗?\" -> 1"),
        "send job #9: function 1862, fields 125=0 123=\"0100005678\" 140=\"131990\" 105=\"T001\" "
        "244=\"T900\" 242=\"D900\" 393=\"S900\" 148=\"950000\" 1228=10 1217=\"0.0350\" 1227=\"" +
            record + "\" 142=\"20270115\" " + Utf8(u8"250=\"备注\"") +
            " 252=1 253=\"5\" 241=\"\" 362=\"PC.SZZY_DQXZ\"",
        Utf8(u8"message box \"信息提示\" \"委托成功,委托编号为:W20270115001\" -> 1"),
        "send job #10: function 1866, fields 362=\"PC.SZZY_DQXZ\"",
        "  item 3029: \"\"",
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace

namespace {

// An amount of 9999 goes through its trial as job #8 and is then refused, one below the minimum of
// 10000. With 20000 the trial is repeated and the application follows. Its repurchase amount,
// 20410.96, is shown in the confirmation and sent along in field 250.
TEST(HostsimProgramTest, TheFinancingLoanScenarioRefusesTheMinimumThenApplies) {
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/pledge_financing_loan.json");
    // Choosing row 0 also changes the account: jobs up to #5 belong to the opening state, job #3
    // still with 0160001234 and market 0, while job #7 has A660005678 and market 1. After the
    // application the form's query and the list's are sent again as #11 and #12, and the code and
    // amount fields are empty.
    const std::string expected[] = {
        "open KFY_CSSQ: 1",
        "send job #1: function 1890, fields 1228=0",
        "send job #2: function 1876, fields 234=0",
        "send job #3: function 1886, fields 115=\"1\" 234=0 1195=\"\" 140=\"\" 148=\"\" 144=\"\" "
        "123=\"0160001234\" 125=0",
        "send job #5: function 1886, fields 115=\"1\" 234=0 1195=\"90\" 140=\"\"",
        Utf8(u8"  item 3018: \"稳健一号\""),
        "  item 3224: \"500000\"",
        "  list 100: 2 rows of function 1890",
        "choose rows \"0,\" of list 100",
        "send job #7: function 1886, fields 115=\"1\" 234=0 1195=\"90\" 140=\"600036\" 148=\"\" "
        "144=\"\" 123=\"A660005678\" 125=1",
        Utf8(u8"  item 3017: \"沪A A660005678\""),
        "send job #8: function 1886, fields 115=\"1\" 234=0 1195=\"90\" 140=\"600036\" "
        "148=\"9999\" 144=\"1000\"",
        Utf8(u8"message box \"提示\" \"最小融资金额为10000，请重新输入\" -> 1"),
        "send job #9: function 1886, fields 115=\"1\" 234=0 1195=\"90\" 140=\"600036\" "
        "148=\"20000\" 144=\"1000\"",
        Utf8(u8"message box \"初始交易申请确认\" \"客户姓名:王芳"),
        Utf8(u8"预计购回金额:20410.96"),
        "send job #10: function 1884, fields 140=\"600036\" 123=\"A660005678\" 125=1 144=\"1000\" "
        "148=\"20000\" 1195=\"90\" " +
            Utf8(u8"1227=\"投资或交易,6.5\"") + " 250=\"20270328,20410.96\" 234=0 115=\"1\"",
        Utf8(u8"message box \"提示\" \"初始交易申请已提交，委托编号:K0001\" -> 1"),
        "send job #11: function 1886, fields 115=\"1\" 234=0 1195=\"90\" 140=\"\"",
        "send job #12: function 1890, fields 1228=0",
        "  item 3029: \"\"",
        "  item 3063: \"\"",
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace

namespace {

// Works on two lists: a row of list 100 picks the contract, and a row of list 101 picks the
// security to give back, 112233. An empty quantity for it is refused before the confirmation
// appears.
TEST(HostsimProgramTest, TheCollateralChangeScenarioSwapsAChosenContractsCollateral) {
    const std::string out =
        run(QV_HOSTSIM_PATH " hostsim/scenarios/bond_pledged_repo_collateral_change.json");
    // Job #9 packs the swap as pairs joined with @, the same place in each field belonging to the
    // same security: 112233 has quantity 1000 and 01 in field 1217, 101234 has 1000 and 00. Field
    // 1227 must be the same text that job #5 sent to fetch the collateral.
    const std::string expected[] = {
        "control AddinNList 100: 0x2341 18, 1",
        "open SZZY_ZYBG: 1",
        "send job #2: function 180, fields 4188=13008 362=\"PC.SZZY_ZYBG\"",
        "control AddinNList 101: 0x236d job #2, 0",
        "send job #3: function 1866, fields 362=\"PC.SZZY_ZYBG\"",
        Utf8(u8"  item 3303: \"深A 0100005678\""),
        Utf8(u8"  item 3304: \"以券换券\""),
        "choose rows \"0,\" of list 100",
        Utf8(u8"send job #5: function 182, fields 121=\"C1\" "
             u8"1227=\"T001@@@@@@@D002@@@0301@@@@甲交易员@乙交易员\" 362=\"PC.SZZY_ZYBG\" "
             u8"4188=13008"),
        "control AddinNList 101: 0x236e job #5, 0",
        "  item 3401: \"T001\"",
        Utf8(u8"  item 3404: \"乙交易员\""),
        "choose rows \"1,\" of list 101",
        "send job #7: function 1124, fields 125=0 123=\"0100005678\" 362=\"PC.SZZY_ZYBG\" "
        "140=\"112233\"",
        "  item 3407: \"112233\"",
        Utf8(u8"  item 3424: \"首发后限售股\""),
        Utf8(u8"  item 3342: \"份\""),
        Utf8(u8"message box \"信息提示\" \"请输入换出数量\" -> 1"),
        Utf8(u8"message box \"委托确认\" \"确认委托吗?\" -> 1"),
        Utf8(u8"send job #9: function 1862, fields 125=0 123=\"0100005678\" 105=\"T001\" "
             u8"244=\"D002\" 148=\"\" 140=\"112233@101234\" 144=\"1000@1000\" 1217=\"01@00\" "
             u8"1227=\"T001@@@@@@@D002@@@0301@@@@甲交易员@乙交易员\" 1228=0 241=\"\" "
             u8"362=\"PC.SZZY_ZYBG\""),
        Utf8(u8"message box \"信息提示\" \"委托成功,委托编号为:W20261228001\" -> 1"),
        "  item 3407: \"\"",
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace

namespace {

// Subscribes to 730001 in two windows that reach it differently: in the first the code is entered,
// in the second a row of list 100 supplies it. Both orders use function 1884 with 115 as 5, but
// their other fields are not the same.
TEST(HostsimProgramTest, TheNewSharesScenarioSubscribesInBothWindows) {
    const std::string out = run(QV_HOSTSIM_PATH " hostsim/scenarios/pledge_new_shares.json");
    // Before there is a code, job #1 asks with account 0160001234 and market 0. Once 730001 is
    // known, job #2 uses A660005678 and market 1, so the account follows the security. Each window
    // clears a field after its order, which leaves it ready for another.
    const std::string expected[] = {
        "control Label 3144: SetTextColor 255",
        "open HMT_XGSG: 1",
        "send job #1: function 1886, fields 121=\"C1\" 140=\"\" 115=\"5\" 125=0 "
        "123=\"0160001234\"",
        "  item 3140: \"20000\"",
        "  item 3143: \"230000.00\"",
        Utf8(u8"message box \"提示\" \"请输入证券代码\" -> 1"),
        "send job #2: function 1886, fields 121=\"C1\" 140=\"730001\" 115=\"5\" 125=1 "
        "123=\"A660005678\"",
        "  item 3135: \"10.50\"",
        Utf8(u8"message box \"新股申购确认\" \"证券代码:730001"),
        "send job #3: function 1884, fields 121=\"C1\" 140=\"730001\" 144=\"1000\" 145=\"10.50\" "
        "125=\"1\" 123=\"A660005678\" 115=\"5\"",
        Utf8(u8"message box \"提示\" \"新股申购申请成功\" -> 1"),
        "  item 3029: \"\"",
        "open KFY_XGSG: 1",
        "send job #4: function 1340",
        "  list 100: 2 rows of function 1340",
        "choose rows \"0,\" of list 100",
        "send job #7: function 1886, fields 115=\"5\" 140=\"730001\" 123=\"A660005678\" 125=1",
        Utf8(u8"  item 3017: \"沪A A660005678\""),
        "  item 3244: \"10.50\"",
        "  item 3237: \"50000.00\"",
        Utf8(u8"message box \"初始交易申请确认\" \"交易类型:新股申购"),
        "send job #8: function 1884, fields 140=\"730001\" 123=\"A660005678\" 125=1 144=\"1000\" "
        "115=\"5\" 250=\"R20261228-0001,730001,1000\"",
        Utf8(u8"message box \"提示\" \"新股申购申请成功\" -> 1"),
        "  item 3244: \"\"",
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace

namespace {

// A repurchase date equal to today is refused, since it has to be later than the current date.
// With a later one the declaration is confirmed and sent, and the code that row 0 had put into
// item 3029 is removed after the success message.
TEST(HostsimProgramTest, TheShenzhenInitialTradeScenarioRefusesTodayThenDeclares) {
    const std::string out =
        run(QV_HOSTSIM_PATH " hostsim/scenarios/bond_pledged_repo_initial_trade.json");
    // The declaration is expected as plain "function 1862" without its job number or fields, so
    // this test fixes that it is sent after the confirmation but not what it contains.
    const std::string expected[] = {
        "open ZYXYHG_SQ: 1",
        "control AddinNList 100: 0x2341 18, 1",
        "send job #1: function 1114, fields 362=\"PC.ZYXYHG_SQ\"",
        "choose rows \"0\" of list 100",
        "  item 3029: \"131990\"",
        Utf8(u8"message box \"信息提示\" \"购回日期必须晚于当前日期\" -> 1"),
        Utf8(u8"message box \"委托确认\""),
        "function 1862",
        Utf8(u8"message box \"信息提示\" \"委托成功,委托编号为:W20270114001\" -> 1"),
        "  item 3029: \"\"",
        "unloaded",
    };
    ExpectInOrder(out, expected);
}

}  // namespace
