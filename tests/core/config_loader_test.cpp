/*
 * Loads host profiles given as fixture files or built XML and checks what ends up in the
 * process-wide settings. In the load tests the login profile supplies the broker number, accounts
 * and configuration, and the system profile supplies the font size. A test sets the client and the
 * profiles first, then calls the load, then compares the globals; those that expect a value to
 * survive plant a marker beforehand. The second fixture skips the full load and calls the single
 * readers that fill the inputs of the visibility rules. Since the globals are shared, loops over
 * cases rely on each load overwriting what the previous one stored.
 */
#include "core/config_loader.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/opened_profile.h"
#include "core/settings.h"
#include "profile_test_fixture.h"

namespace qvtest {
namespace {

class ConfigLoaderTest : public ProfileTest {
protected:
    // Makes the host's current client the one with this id (the fund account it logged in with).
    hostsim::SimClient& useClient(const std::string& id) {
        // The id is also handed over as the last argument, so an account whose field 121 holds the
        // same text belongs to this client.
        hostsim::SimClient& client = host.addClient(id, "U-" + id, id);
        host.setCurrentClient(&client);
        return client;
    }
    void loadConfig() { addin.LoadConfig(0); }
    // The "Val" items of a "WTCONTROL" section.
    static std::string Control(std::initializer_list<std::pair<const char*, std::string>> keys) {
        // An empty key list still yields the section itself, which is not the same input as
        // leaving the section out.
        std::string xml = "<WTCONTROL>";
        for (const auto& [key, value] : keys)
            xml += "<" + std::string(key) + " Val=\"" + value + "\"/>";
        return xml + "</WTCONTROL>";
    }
    // Counts over the host's whole log, which keeps growing during a test. A test that loads more
    // than once has to subtract the count taken before.
    int showCalls() const {
        int n = 0;
        for (const hostsim::FeatureCall& call : host.featureCalls())
            if (call.operation == "ShowFeature") ++n;
        return n;
    }
};

std::string Repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// Smallest account list that lets a load run to its end: without a list the settings block is not
// read at all. The one account has market "1" in field 125.
const std::string kOneAccount = AccountsXml(AccountXml({{123, "A1"}, {125, "1"}}));

TEST_F(ConfigLoaderTest, ABroker32LoginFillsTheSettings) {
    hostsim::SimClient& client = useClient("31000123");
    // Has to be set before the load, which copies the number into g_nLoginValue1243 for this
    // broker.
    client.SetLoginInt(1243, 5);
    loadLogin("login_broker32.xml");
    ASSERT_TRUE(host.systemProfile.LoadFile("tests/fixtures/profiles/system.xml"));
    loadConfig();

    EXPECT_EQ(g_nQSID, 32);
    EXPECT_EQ(g_pSettings->m_nQSID, 32);
    EXPECT_EQ(g_nFontSize, 1);
    EXPECT_EQ(g_nLoginValue1243, 5);
    // The credit account is left out, yet names the 沪A default holder as the first 沪A.
    EXPECT_EQ(g_pSettings->m_nHolderCount, 7);
    EXPECT_STREQ(g_pSettings->m_Holders[0].szCode, "A100000001");
    EXPECT_STREQ(g_pSettings->m_szDefaultHolder[2], "E400000001");
    EXPECT_STREQ(g_pSettings->m_szDefaultHolder[4], "0300000001");
    // Broker 32's main holders are those of the client's own fund account.
    EXPECT_STREQ(g_szMainHolderSH, "A100000002");
    EXPECT_STREQ(g_szMainHolderSZ, "0120000001");

    EXPECT_EQ(g_nErrorGo, 1);
    EXPECT_EQ(g_Settings.bHaveGDDM, 1);
    EXPECT_EQ(g_Settings.LC_LSDayMax, 30);
    EXPECT_STREQ(g_Settings.DefShowFeature, "LC_BUY,LC_CD,LC_WTCX,RZKLGL");
    EXPECT_STREQ(g_Settings.TIMEPERIOD, "9,30,11,30,13,0,15,0,");
    EXPECT_STREQ(g_Settings.GPCPTipInfo, "您尚未进行风险测评,请先完成测评。");
    EXPECT_STREQ(g_Settings.GPCPTipInfoExpired, g_Settings.GPCPTipInfo);
    EXPECT_EQ(g_Settings.SHZQZYHG, 1);
    EXPECT_EQ(g_Settings.NewGspt, 1);
    EXPECT_EQ(addin.m_nRightsCache, 1);
    EXPECT_EQ(g_nUkeyPwdType, 1);
    EXPECT_EQ(g_nUkeyPwdMaxLength, 16);
    EXPECT_EQ(g_nNewPwdMinLength, 6);
    EXPECT_STREQ(g_szLumoraURL, "https://im.broker32.example/lumora/setup.exe");

    // Broker 32 first shows every entry of the table.
    const int entries = addin.GetFeatureEntries(nullptr, 0);
    // Strictly more calls than table entries, so the first pass over the table is followed by
    // further ones. The check also keeps the index in the next loop within the log.
    ASSERT_GT(showCalls(), entries);
    for (int i = 0; i < entries; ++i) EXPECT_EQ(host.featureCalls()[i].argument, 1);
    // The load takes a reference to the client while it reads, and must have given it back by now.
    EXPECT_EQ(client.refs(), 0);
}

TEST_F(ConfigLoaderTest, ABroker27LoginAppliesItsTextRulesAndForcedSwitch) {
    useClient("880012345");
    loadLogin("login_broker27.xml");
    loadConfig();

    EXPECT_EQ(g_nQSID, 27);
    EXPECT_EQ(g_pSettings->m_nHolderCount, 3) << "the account with field 281 set is left out";
    EXPECT_STREQ(g_szMainHolderSH, "A300001234");
    EXPECT_STREQ(g_szMainHolderSZ, "0100005678");
    // For this broker the switch is 1 whatever the configuration says; the table of switches
    // further down shows it with the key set to "0".
    EXPECT_EQ(g_Settings.bHaveGDDM, 1);
    EXPECT_STREQ(g_Settings.JJGM_TSXX, "购买前请阅读产品说明书\r\n投资有风险");
    EXPECT_STREQ(g_Settings.BJHGLCBUYTIPINFO, "报价回购到期自动续做\r\n可随时提前购回");
    EXPECT_EQ(g_Settings.LC_BUY_TSTSXXFS, 1);
    // The number and its display text have to agree: 100 units at 100 yuan make the 10000 in the
    // text, as the default of 10 units makes 1000.
    EXPECT_EQ(g_Settings.nLCBUYZXMRJEGY, 100);
    EXPECT_STREQ(g_Settings.szLCBUYZXMRJEGY, "100张(10000元)");
    EXPECT_STREQ(g_Settings.LC_BUY_JYDW, "张");
    EXPECT_EQ(g_Settings.KTQZTZ, 1);
    EXPECT_EQ(g_Settings.HaveMaxBuy, 1);
    EXPECT_STREQ(g_Settings.SZZYJYYCODE, "131990");
    EXPECT_EQ(g_nNewPwdMinLength, 6);
}

TEST_F(ConfigLoaderTest, AConfigurationWithoutKeysGivesExactlyTheDefaults) {
    // The section is present but has no keys. The account list is needed too, or the block would
    // stay untouched instead of receiving its defaults.
    setLogin(LoginXml(27, kOneAccount + ConfigsXml("<WTCONTROL/>")));
    loadConfig();

    SettingsBlock expected{};
    // This one comes from broker 27, not from a general default: broker 11 gets 0 without the key.
    expected.bHaveGDDM = 1;
    expected.ZXGHQZYXX = 1;
    std::strcpy(expected.LC_BUY_QYTZTOID, "BJHGWQ");
    std::strcpy(expected.szLCBUYZXMRJEGY, "10张(1000元)");
    expected.nLCBUYZXMRJEGY = 10;
    std::strcpy(expected.TIMEPERIOD, "9,0,11,35,12,45,15,5,");
    expected.QHZQWSJYQZCP = 1;
    std::strcpy(expected.WSYYTHOST, "wsyyt.example.com");
    std::strcpy(expected.WSYYTURL, "https://wsyyt.example.com/");
    // Comparing the bytes of the whole block also covers fields not named above, and what lies
    // behind the end of a text. A new setting with a default other than zero therefore has to be
    // added to the expected block.
    EXPECT_EQ(std::memcmp(&g_Settings, &expected, sizeof expected), 0);
    EXPECT_EQ(g_nErrorGo, 0);
    // For these numbers -1 means that the configuration gave none, so that a configured 0 stays
    // distinguishable.
    EXPECT_EQ(g_nUkeyPwdType, -1);
    EXPECT_EQ(g_nUkeyPwdMaxLength, -1);
    EXPECT_EQ(g_nNewPwdMinLength, -1);
    EXPECT_STREQ(g_szLumoraURL, "");
    EXPECT_EQ(addin.m_nRightsCache, 0);
}

TEST_F(ConfigLoaderTest, SwitchesFollowTheBrokersDefaultsAndForcedValues) {
    struct Case {
        int broker;
        std::string control;  // WTCONTROL content
        int gddm;
        int zq;
        int lyjy;
    };
    // Broker 11 is the plain case with all three switches off. A broker's default gives way to the
    // key: 61 has bHaveGDDM at 1, but "0" turns it off, and 102 and 15 do the same for the other
    // two switches. A forced value does not give way: 27 and 42 keep bHaveGDDM at 1 and 39 keeps
    // bHaveZQ at 1 although the key says "0".
    const Case cases[] = {
        {11, "", 0, 0, 0},
        {27, "", 1, 0, 0},
        {27, Control({{"bHaveGDDM", "0"}}), 1, 0, 0},
        {61, "", 1, 0, 0},
        {61, Control({{"bHaveGDDM", "0"}}), 0, 0, 0},
        {42, Control({{"bHaveGDDM", "0"}}), 1, 0, 0},
        {102, "", 0, 1, 0},
        {102, Control({{"bHaveZQ", "0"}}), 0, 0, 0},
        {39, Control({{"bHaveZQ", "0"}}), 0, 1, 0},
        {15, "", 0, 0, 1},
        {15, Control({{"LyjyTyscBdzq", "0"}}), 0, 0, 0},
    };
    for (const Case& c : cases) {
        setLogin(LoginXml(c.broker, kOneAccount + ConfigsXml(c.control)));
        loadConfig();
        EXPECT_EQ(g_Settings.bHaveGDDM, c.gddm) << c.broker << " " << c.control;
        EXPECT_EQ(g_Settings.bHaveZQ, c.zq) << c.broker << " " << c.control;
        EXPECT_EQ(g_Settings.LyjyTyscBdzq, c.lyjy) << c.broker << " " << c.control;
    }
}

TEST_F(ConfigLoaderTest, TextsGetTheirLineBreaksAndAreCutToTheirFields) {
    struct Case {
        const char* key;
        std::string value;
        const char* field;
        std::string stored;
    };
    // The breaks are put in before the text is cut. 300 '@' become 600 characters, of which 511
    // fit: 255 whole pairs make 510, and the last place takes a lone "\r". In BJHGLCBUYTIPINFO
    // only the written-out sequence of backslash, r, backslash, n is replaced, so the single
    // backslash-n at the end stays as it is. The other rows show the room of their fields without
    // the closing zero: 63, 2047 and 19 characters.
    const Case cases[] = {
        {"JJGM_TSXX", "甲@乙", g_Settings.JJGM_TSXX, "甲\r\n乙"},
        {"JJGM_TSXX", std::string(300, '@'), g_Settings.JJGM_TSXX, Repeat("\r\n", 255) + "\r"},
        {"BJHGLCBUYTIPINFO", "甲\\r\\n乙\\n", g_Settings.BJHGLCBUYTIPINFO, "甲\r\n乙\\n"},
        {"LC_BUY_JYDW", std::string(100, 'j'), g_Settings.LC_BUY_JYDW, std::string(63, 'j')},
        {"LC_YWSM", std::string(3000, 'y'), g_Settings.LC_YWSM, std::string(2047, 'y')},
        {"SZZYJYYCODE", "1234567890123456789012", g_Settings.SZZYJYYCODE, "1234567890123456789"},
    };
    for (const Case& c : cases) {
        setLogin(LoginXml(11, kOneAccount + ConfigsXml(Control({{c.key, c.value}}))));
        loadConfig();
        // The field pointer leads into the global block, so it shows the text of the load just
        // made.
        EXPECT_EQ(std::string(c.field), c.stored) << c.key;
    }
}

TEST_F(ConfigLoaderTest, Broker4HasFixedPassphraseRules) {
    const std::string oem =
        "<QSOEM><UkeyPwdType Val=\"3\"/><UkeyPwdMaxLength Val=\"20\"/>"
        "<NewPwdMinLength Val=\"8\"/><LumoraURL Val=\"http://lumora.example/\"/></QSOEM>";
    // The configuration offers 3, 20 and 8, yet broker 4 gets 0, 12 and 0. Only the passphrase
    // rules are fixed; the URL from the same section is still taken over.
    setLogin(LoginXml(4, kOneAccount + ConfigsXml(oem)));
    loadConfig();
    EXPECT_EQ(g_nUkeyPwdType, 0);
    EXPECT_EQ(g_nUkeyPwdMaxLength, 12);
    EXPECT_EQ(g_nNewPwdMinLength, 0);
    EXPECT_STREQ(g_szLumoraURL, "http://lumora.example/");

    // The same section under another broker number is read as written, which ties the fixed values
    // to broker 4.
    setLogin(LoginXml(5, kOneAccount + ConfigsXml(oem)));
    loadConfig();
    EXPECT_EQ(g_nUkeyPwdType, 3);
    EXPECT_EQ(g_nUkeyPwdMaxLength, 20);
    EXPECT_EQ(g_nNewPwdMinLength, 8);
}

TEST_F(ConfigLoaderTest, Broker32TakesTheMainHoldersOfTheClientsFundAccount) {
    useClient("F2");
    // Field 123 is the holder code, 125 the market ("1" for the SH holder, "0" for the SZ one) and
    // 121 the fund account. F1 stands first, so taking the first account of a market gives a
    // different result from matching the client's F2. The blank in " 0" must not keep the last
    // account from counting as market 0.
    const std::string accounts = AccountsXml(AccountXml({{123, "SH1"}, {125, "1"}, {121, "F1"}}) +
                                             AccountXml({{123, "SZ1"}, {125, "0"}, {121, "F1"}}) +
                                             AccountXml({{123, "SH2"}, {125, "1"}, {121, "F2"}}) +
                                             AccountXml({{123, "SZ2"}, {125, " 0"}, {121, "F2"}}));
    struct Case {
        int broker;
        const char* sh;
        const char* sz;
    };
    // Broker 32 compares field 121 with the client and gets the second pair; broker 11 ignores it
    // and gets the first account of each market.
    for (const Case& c : {Case{32, "SH2", "SZ2"}, Case{11, "SH1", "SZ1"}}) {
        setLogin(LoginXml(c.broker, accounts));
        loadConfig();
        EXPECT_STREQ(g_szMainHolderSH, c.sh) << c.broker;
        EXPECT_STREQ(g_szMainHolderSZ, c.sz) << c.broker;
    }
}

TEST_F(ConfigLoaderTest, AMainHolderIsKeptWithoutAnAccountOfItsMarketAndCutToFit) {
    // The list below has no account of market "1", so this text must survive the load.
    std::strcpy(g_szMainHolderSH, "OLD");
    const std::string longCode(40, 'L');
    setLogin(LoginXml(11, AccountsXml(AccountXml({{123, longCode}, {125, "0"}}))));
    loadConfig();
    EXPECT_STREQ(g_szMainHolderSH, "OLD");
    // Of the 40 characters 31 are kept, which leaves room for the closing zero.
    EXPECT_EQ(std::string(g_szMainHolderSZ), longCode.substr(0, 31));

    // Now the account has a market but no code. That counts as found, unlike a missing account, so
    // the 31 characters of the previous load are replaced by an empty text.
    setLogin(LoginXml(11, AccountsXml(AccountXml({{125, "0"}}))));
    loadConfig();
    EXPECT_STREQ(g_szMainHolderSZ, "") << "an empty code empties it";
}

TEST_F(ConfigLoaderTest, WithoutAClientNothingChanges) {
    g_nQSID = 9;
    g_Settings.LIMITCP = 5;
    // Offers a font size although there is no client, to show that the load stops before it even
    // reads the system profile.
    host.systemProfile.LoadXml("<ROOT><SysSet><other NFontSizeSet=\"2\"/></SysSet></ROOT>");
    host.setCurrentClient(nullptr);
    loadConfig();
    EXPECT_EQ(g_nQSID, 9);
    EXPECT_EQ(g_Settings.LIMITCP, 5);
    EXPECT_EQ(g_nFontSize, 0);
}

TEST_F(ConfigLoaderTest, WithoutAnAccountListOnlyTheBrokerAndFontSizeAreLoaded) {
    host.systemProfile.LoadXml("<ROOT><SysSet><other NFontSizeSet=\"2\"/></SysSet></ROOT>");
    // A readable configuration is there in both cases, so LIMITCP staying at 5 instead of becoming
    // 3 shows that the missing accounts alone stop the load.
    const std::string configs = ConfigsXml(Control({{"LIMITCP", "3"}}));
    struct Case {
        const char* what;
        std::string gddms;
        // Used as a factor: 0 expects no show call, 1 expects exactly one for every entry of the
        // table.
        int shows;  // broker 32 shows every entry once the accounts are there
    };
    const Case cases[] = {
        {"no Gddms", "", 0},
        {"Gddms without Values", "<Gddms/>", 1},
    };
    for (const Case& c : cases) {
        // The markers have to be set after this clearing, since they stand for values of an
        // earlier load that must be left alone.
        ClearProcessWideSettings();
        std::strcpy(g_szMainHolderSH, "OLD");
        g_Settings.LIMITCP = 5;
        g_pSettings->m_nHolderCount = 2;
        setLogin(LoginXml(32, c.gddms + configs));
        // The host's log still holds the calls of the previous case, so only the difference
        // counts.
        const int before = showCalls();
        loadConfig();
        EXPECT_EQ(g_nQSID, 32) << c.what;
        EXPECT_EQ(g_nFontSize, 2) << c.what;
        EXPECT_EQ(g_Settings.LIMITCP, 5) << c.what;
        EXPECT_STREQ(g_szMainHolderSH, "OLD") << c.what;
        EXPECT_EQ(g_pSettings->m_nHolderCount, 2) << c.what;
        EXPECT_EQ(showCalls() - before, c.shows * addin.GetFeatureEntries(nullptr, 0)) << c.what;
    }
}

TEST_F(ConfigLoaderTest, AMissingConfigurationReadsEveryDefault) {
    // Must fall back to 0 here. A missing configuration section is read as one without keys, while
    // a missing account list leaves the block as it was.
    g_Settings.LIMITCP = 5;
    setLogin(LoginXml(11, kOneAccount));
    loadConfig();
    EXPECT_EQ(g_Settings.LIMITCP, 0);
    EXPECT_STREQ(g_Settings.TIMEPERIOD, "9,0,11,35,12,45,15,5,");
    EXPECT_EQ(g_nUkeyPwdType, -1);
}

TEST_F(ConfigLoaderTest, EveryLoadReadsTheProfilesAnew) {
    loadLogin("login_broker32.xml");
    loadConfig();
    ASSERT_EQ(g_nQSID, 32);
    // The new client brings a login profile of its own, so the second load has to follow the
    // host's current client and not a profile kept from the first.
    hostsim::SimClient& other = useClient("880012345");
    ASSERT_TRUE(other.loginProfile.LoadFile("tests/fixtures/profiles/login_broker27.xml"));
    loadConfig();
    EXPECT_EQ(g_nQSID, 27);
    EXPECT_EQ(g_pSettings->m_nHolderCount, 3);
    // The first login had filled this list and set g_nErrorGo to 1. The second profile leads to
    // the empty text and 0, so nothing is carried over from one client to the next.
    EXPECT_STREQ(g_Settings.DefShowFeature, "");
    EXPECT_EQ(g_nErrorGo, 0);
    EXPECT_STREQ(g_szMainHolderSH, "A300001234");
}

TEST_F(ConfigLoaderTest, TheFontSizeComesFromTheSystemProfile) {
    struct Case {
        const char* system;
        int fontSize;
    };
    const Case cases[] = {
        {"<ROOT><SysSet><other NFontSizeSet=\"2\"/></SysSet></ROOT>", 2},
        {"<ROOT><SysSet><other/></SysSet></ROOT>", 0},
        {"<ROOT/>", 0},
    };
    for (const Case& c : cases) {
        // None of the cases expects 1, so a reload that wrote nothing would fail. A missing
        // attribute and a missing SysSet both have to write 0.
        g_nFontSize = 1;
        host.systemProfile.LoadXml(c.system);
        addin.ReloadFontSize(0);
        EXPECT_EQ(g_nFontSize, c.fontSize) << c.system;
    }
    // Without a root element the setting keeps its value.
    host.systemProfile.DeleteNode(XMLNODE_ALL);
    addin.ReloadFontSize(0);
    EXPECT_EQ(g_nFontSize, 0);
    // A second value is tried because the 0 above could just as well have been written as the
    // default.
    g_nFontSize = 2;
    addin.ReloadFontSize(0);
    EXPECT_EQ(g_nFontSize, 2);
}

TEST_F(ConfigLoaderTest, TheFontSizeReloadReadsNothingElse) {
    loadLogin("login_broker32.xml");
    host.systemProfile.LoadXml("<ROOT><SysSet><other NFontSizeSet=\"1\"/></SysSet></ROOT>");
    addin.ReloadFontSize(0);
    EXPECT_EQ(g_nFontSize, 1);
    EXPECT_EQ(g_nQSID, 0);
    // The login profile counts its reads. None may occur, although a complete login is loaded and
    // its broker number would show in g_nQSID.
    EXPECT_TRUE(login().reads().empty());
}

// What the visibility rules get from one load.
class RunInputsTest : public ProfileTest {
protected:
    // Calls the reader directly on the Configs section, so no account list is needed. The result
    // is returned by value and outlives the profile opened here.
    VisibilityInputs readQueries(const std::string& total) {
        setLogin(LoginXml(11, ConfigsXml(total)));
        COpenedProfile profile(&login());
        VisibilityInputs run;
        ReadQueryFlags(profile.Root().GetChild("Configs", kReadSection), run);
        return run;
    }
};

TEST_F(RunInputsTest, TheRestrictionTextSetsItsFlags) {
    struct Case {
        const char* text;
        bool six;
        bool d;
    };
    // The character may stand anywhere in the text, as in "A6B", and both flags can be set at
    // once, as by "6D". Case matters: "d" sets nothing.
    const Case cases[] = {{"A6B", true, false},
                          {"D", false, true},
                          {"6D", true, true},
                          {"d", false, false},
                          {"", false, false}};
    for (const Case& c : cases) {
        setLogin("<ROOT><UID F1291=\"" + std::string(c.text) + "\"/></ROOT>");
        COpenedProfile profile(&login());
        VisibilityInputs run;
        ReadRestrictions(profile.Root(), run);
        EXPECT_EQ(run.bRestricted6, c.six) << c.text;
        EXPECT_EQ(run.bRestrictedD, c.d) << c.text;
    }
}

TEST_F(RunInputsTest, OnlyTheFirstCommaFieldOfAListedFunctionCounts) {
    // WTGN says how many entries are read: with 6, the seventh and its listed 1806 are ignored.
    // Entry 1 counts by the 2014 before the comma. A leading blank (" 2016") and a tail after the
    // digits ("2018;1") do no harm, while "x2020", the empty text and the unlisted 9999 give no
    // flag. Three flags remain.
    const VisibilityInputs run = readQueries(
        "<TOTAL><WTGN Val=\"6\"/><WTGN_01 Val=\"2014,理财委托查询\"/><WTGN_02 Val=\"9999\"/>"
        "<WTGN_03 Val=\"\"/><WTGN_04 Val=\" 2016\"/><WTGN_05 Val=\"2018;1\"/>"
        "<WTGN_06 Val=\"x2020\"/><WTGN_07 Val=\"1806\"/></TOTAL>");
    EXPECT_EQ(run.queryFlags, (std::set<std::string>{"LC_WTCX", "LC_CJCX", "LC_LSWTCX"}));
}

TEST_F(RunInputsTest, EveryListedQueryFunctionSetsItsFeaturesFlag) {
    const char* numbers[] = {"1806", "2014", "2016", "2018", "2020",
                             "2022", "2028", "2032", "2034", "2046"};
    std::string total = "<TOTAL><WTGN Val=\"10\"/>";
    for (int i = 0; i < 10; ++i) {
        char key[16];
        // The key numbers start at 1 and have two digits, from WTGN_01 to WTGN_10.
        std::snprintf(key, sizeof key, "WTGN_%02d", i + 1);
        total += "<" + std::string(key) + " Val=\"" + numbers[i] + "\"/>";
    }
    const VisibilityInputs run = readQueries(total + "</TOTAL>");
    EXPECT_EQ(run.queryFlags,
              (std::set<std::string>{"LC_GPZYHG_QYCX", "LC_WTCX", "LC_CJCX", "LC_LSWTCX",
                                     "LC_LSCJCX", "LC_WDQCX", "LC_ZDZQHYCX", "LC_YYCXXXCX",
                                     "LC_DYZYWCX", "LC_HZHGXYBGCX"}));
    // With a count of 0 the entry is not looked at, although it names a listed function.
    EXPECT_TRUE(
        readQueries("<TOTAL><WTGN Val=\"0\"/><WTGN_01 Val=\"2014\"/></TOTAL>").queryFlags.empty());
    EXPECT_TRUE(readQueries("").queryFlags.empty());
}

TEST_F(RunInputsTest, LoginValuesAreReadForTheBrokersThatUseThem) {
    hostsim::SimClient& client = *host.currentClient();
    client.SetLoginInt(281, 1);
    client.SetLoginInt(1243, 7);
    struct Case {
        int broker;
        int value281;
        int value1243;
    };
    for (const Case& c : {Case{39, 1, 0}, Case{32, 0, 7}, Case{11, 0, 0}}) {
        // The reader takes the broker from this global, so it has to be set before the call.
        g_nQSID = c.broker;
        // Without this reset the 7 stored for broker 32 would still be there when broker 11 is
        // checked.
        g_nLoginValue1243 = 0;
        VisibilityInputs run;
        ReadLoginValues(client, run);
        EXPECT_EQ(run.nLoginValue281, c.value281) << c.broker;
        EXPECT_EQ(g_nLoginValue1243, c.value1243) << c.broker;
    }
}

}  // namespace
}  // namespace qvtest
