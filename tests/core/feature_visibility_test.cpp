// Which features the loader's rules show and hide, and when the passphrase feature is offered,
// as the host sees it: the sequence of its feature calls.
#include "core/feature_visibility.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/feature_table.h"
#include "core/settings.h"
#include "profile_test_fixture.h"

namespace qvtest {
namespace {

// Common ground for all tests here. The short wrappers call one group of visibility rules each on
// the add-in, and the helpers below read the outcome from the call log of the simulated host. The
// log grows through a test, so running two wrappers one after the other records both in order.
class FeatureVisibilityTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // Taken after the base SetUp, which prepares the host. Tests change login values and the
        // user's state through this pointer.
        client = host.currentClient();
    }
    void operations(const VisibilityInputs& in) { ApplyOperationVisibility(addin, in); }
    void queries(const VisibilityInputs& in) { ApplyQueryVisibility(addin, in); }
    // Covers the default-show list and the showing or hiding of RZKLGL, which are tested together
    // because the list is applied around the passphrase step.
    void passphraseFeature(const VisibilityInputs& in) {
        ApplyDefaultShowAndPassphraseFeature(addin, in);
    }
    void rightsAndOffer(const VisibilityInputs& in) {
        ApplySubAccountRightsAndPassphraseOffer(addin, in);
    }
    // Broker 32's rights alone: the run holds no client, so nothing is offered.
    void subAccountRights() {
        // These rights depend on the broker number in the settings object, whereas the tests of
        // the other rules set the global g_nQSID. Setting the wrong one of the two would leave the
        // rule under test switched off.
        g_pSettings->m_nQSID = 32;
        rightsAndOffer(VisibilityInputs{});
    }

    // The calls made so far, each as "operation code argument".
    std::vector<std::string> calls() const {
        // Gives each call as one line of text, such as "ShowFeature LC_BUY 1", so that a whole
        // sequence, order included, can be compared with a plain list of strings.
        std::vector<std::string> lines;
        for (const hostsim::FeatureCall& call : host.featureCalls())
            lines.push_back(call.operation + " " + call.code + " " + std::to_string(call.argument));
        return lines;
    }
    // The last show argument given for the code; -1 when none was.
    int shown(const std::string& code) const {
        // Later calls overwrite earlier ones, so the result is the state the host ends with.
        // Operations other than ShowFeature are ignored. Since -1 equals neither 0 nor 1, a check
        // for shown or hidden also fails when no call was made.
        int state = -1;
        for (const hostsim::FeatureCall& call : host.featureCalls())
            if (call.operation == "ShowFeature" && call.code == code) state = call.argument;
        return state;
    }
    int callsFor(const std::string& code) const {
        int count = 0;
        // Adds 1 for each match, as a bool converts to 0 or 1. Unlike shown, this counts every
        // operation on the code, including release, select and open.
        for (const hostsim::FeatureCall& call : host.featureCalls()) count += call.code == code;
        return count;
    }

    // The account under test. LoadedVisibilityTest points it at the account it logs in, so the
    // reference checks follow that account.
    hostsim::SimClient* client = nullptr;
};

// Sets the thirteen switches behind the quoted and agreed repurchase features, so that anything
// still hidden must have been closed by a restriction. Switches outside the list, such as LC_SZ,
// keep their initial value.
FeatureSwitches AllSwitchesOn() {
    FeatureSwitches on{};
    for (int* value : {&on.LC_BUY, &on.LC_CD, &on.LC_WTCD, &on.LC_YYCD, &on.LC_YYZZCX, &on.LC_XYZZ,
                       &on.LC_XYCD, &on.LC_XYZZEX, &on.LC_XYZZZJBG, &on.LC_XZZZYY, &on.LC_XZZZYYCX,
                       &on.YDGH_DQHYCX, &on.YDGH_BDZQCX})
        *value = 1;
    return on;
}

// Thirteen switches lead to fourteen calls, because LC_YYZZCX drives both LC_YYZZCX and
// LC_YYZZCXEX. A switch that is off still makes a call, with argument 0, so the host is told about
// each feature either way.
TEST_F(FeatureVisibilityTest, RepurchaseOperationsFollowTheirSwitchesInOrder) {
    VisibilityInputs in;
    g_nQSID = 12;
    in.switches.LC_BUY = 1;
    in.switches.LC_YYZZCX = 1;
    in.switches.YDGH_BDZQCX = 1;
    operations(in);
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "ShowFeature LC_BUY 1",
                           "ShowFeature LC_CD 0",
                           "ShowFeature LC_WTCD 0",
                           "ShowFeature LC_YYCD 0",
                           "ShowFeature LC_XYZZ 0",
                           "ShowFeature LC_YYZZCX 1",
                           "ShowFeature LC_YYZZCXEX 1",
                           "ShowFeature LC_XYCD 0",
                           "ShowFeature LC_XYZZEX 0",
                           "ShowFeature LC_XYZZZJBG 0",
                           "ShowFeature LC_XZZZYY 0",
                           "ShowFeature LC_XZZZYYCX 0",
                           "ShowFeature YDGH_DQHYCX 0",
                           "ShowFeature YDGH_BDZQCX 1",
                       }));
}

// The value 5 shows that the switch is handed on unchanged; a rule that reduced it to 0 or 1 would
// fail here.
TEST_F(FeatureVisibilityTest, ShenzhenBrokerPassesItsSwitchAsTheShowArgument) {
    VisibilityInputs in;
    g_nQSID = 77;
    in.switches.LC_SZ = 5;
    operations(in);
    std::vector<std::string> all = calls();
    // Cuts out the middle of the sequence. The first twelve calls are the quoted-repurchase
    // operations and the last two are the agreed-repurchase queries, which leaves the eleven
    // Shenzhen features in between.
    std::vector<std::string> shenzhen(all.begin() + 12, all.end() - 2);
    EXPECT_EQ(shenzhen, (std::vector<std::string>{
                            "ShowFeature LC_WTBUY_SZ 5",
                            "ShowFeature LC_TQGH_SZ 5",
                            "ShowFeature LC_ZZXZ_SZ 5",
                            "ShowFeature LC_ZZXZSND_SZ 5",
                            "ShowFeature LC_XGBLED_SZ 5",
                            "ShowFeature LC_TQGHYY_SZ 5",
                            "ShowFeature LC_WTCX_SZ 5",
                            "ShowFeature LC_DETQGHYYCX_SZ 5",
                            "ShowFeature LC_WDQCX_SZ 5",
                            "ShowFeature LC_LSCPCX_SZ 5",
                            "ShowFeature LC_WDQCX_SZEx 5",
                        }));
}

// Which restriction closes which rule, with every switch on and every query listed.
struct Restriction {
    // Also becomes the name of the test case, so it must be unique and use only letters, digits
    // and underscores, as GoogleTest requires.
    const char* name;
    int brokerId;
    bool restriction6;
    bool restrictionD;
    // Matters here together with broker 39: with 1 both groups are closed, with 0 both stay open.
    int loginValue281;
    bool operationsShown;  // the quoted-repurchase operations and the queries
    bool agreedShown;      // the agreed-repurchase queries
};

// Combines the fixture with a parameter, so each Restriction runs as its own test with a fresh
// host.
class RestrictionTest : public FeatureVisibilityTest,
                        public ::testing::WithParamInterface<Restriction> {};

TEST_P(RestrictionTest, ClosesItsRules) {
    const Restriction& r = GetParam();
    VisibilityInputs in;
    g_nQSID = r.brokerId;
    in.bRestricted6 = r.restriction6;
    in.bRestrictedD = r.restrictionD;
    in.nLoginValue281 = r.loginValue281;
    // Everything is switched on and listed before the rules run. A feature that ends up hidden
    // therefore owes it to the restriction and not to a missing switch or query.
    in.switches = AllSwitchesOn();
    in.queryFlags = {"LC_WTCX",     "LC_CJCX",     "LC_LSWTCX",  "LC_LSCJCX",     "LC_WDQCX",
                     "LC_YYCXXXCX", "LC_ZDZQHYCX", "LC_DYZYWCX", "LC_HZHGXYBGCX", "LC_GPZYHG_QYCX"};
    // Both rule groups make a call for LC_XYZZ, and shown keeps the later one, so with this order
    // its result comes from the query rules.
    operations(in);
    queries(in);
    // A sample of codes from both rule groups. The expected bool compares as 1 or 0, so a closed
    // rule must make a hiding call; staying silent would give -1 and fail.
    for (const char* code : {"LC_BUY", "LC_XZZZYYCX", "LC_WTCX", "LC_DRDQCX", "LC_LSDQCX",
                             "LC_XYZZ", "LC_GPZYHG_QYCX"})
        EXPECT_EQ(shown(code), r.operationsShown) << code;
    EXPECT_EQ(shown("YDGH_DQHYCX"), r.agreedShown);
    EXPECT_EQ(shown("YDGH_BDZQCX"), r.agreedShown);
}

// Each restriction is tried on its own against the open case. "Six" closes the operations and
// queries but leaves the agreed queries, "D" does the reverse, and the two rows for broker 39
// differ only in the login value.
INSTANTIATE_TEST_SUITE_P(
    Brokers, RestrictionTest,
    ::testing::Values(Restriction{"Open", 12, false, false, 0, true, true},
                      Restriction{"Six", 12, true, false, 0, false, true},
                      Restriction{"D", 12, false, true, 0, true, false},
                      Restriction{"Broker39Value281", 39, false, false, 1, false, false},
                      Restriction{"Broker39Value0", 39, false, false, 0, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every query gets a call whether it is listed or not. With just LC_CJCX and LC_HZHGXYBGCX listed,
// those two show, and so do LC_DRDQCX and LC_LSDQCX, which are not in the list themselves.
TEST_F(FeatureVisibilityTest, QueriesShowByTheirListedFunctions) {
    VisibilityInputs in;
    g_nQSID = 12;
    in.queryFlags = {"LC_CJCX", "LC_HZHGXYBGCX"};
    queries(in);
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "ShowFeature LC_WTCX 0",
                           "ShowFeature LC_CJCX 1",
                           "ShowFeature LC_LSWTCX 0",
                           "ShowFeature LC_LSCJCX 0",
                           "ShowFeature LC_WDQCX 0",
                           "ShowFeature LC_YYCXXXCX 0",
                           "ShowFeature LC_ZDZQHYCX 0",
                           "ShowFeature LC_DYZYWCX 0",
                           "ShowFeature LC_DRDQCX 1",
                           "ShowFeature LC_LSDQCX 1",
                           "ShowFeature LC_XYZZ 0",
                           "ShowFeature LC_HZHGXYBGCX 1",
                           "ShowFeature LC_GPZYHG_QYCX 0",
                       }));
}

// No switch is set and no query is listed, so the ordinary rules hide everything. The broker's
// fixed set must come after them, because the host keeps the last call.
TEST_F(FeatureVisibilityTest, BrokerFourShowsItsFixedSetAfterTheRulesHidIt) {
    VisibilityInputs in;
    g_nQSID = 4;
    operations(in);
    queries(in);
    for (const char* code : {"LC_BUY", "LC_CD", "LC_WTCD", "LC_WTCX", "LC_CJCX", "LC_LSWTCX",
                             "LC_LSCJCX", "LC_WDQCX"}) {
        EXPECT_EQ(shown(code), 1) << code;
        // Two calls with a final 1 mean one call from the rule and one from the fixed set. A count
        // of 1 would show that one of the two steps was skipped.
        EXPECT_EQ(callsFor(code), 2) << code << ": hidden by its rule first";
    }
    // Outside the fixed set, so the hiding by the ordinary rules stands.
    EXPECT_EQ(shown("LC_XYZZ"), 0);
}

// Broker 32 with a login value 1243 and this default-show list.
void UseBroker32List(const char* list) {
    // Sets up all three conditions the list depends on: broker 32, a nonzero login value 1243 and
    // a list that is not empty. DefaultShowListTest takes them away one at a time.
    g_nQSID = 32;
    g_nLoginValue1243 = 1;
    std::strcpy(g_Settings.DefShowFeature, list);
}

// A code counts as listed when its text occurs anywhere in the list. LC_XYZZ is found inside
// LC_XYZZEX and is left alone, while LC_XYZZ_SZ does not occur and is hidden.
TEST_F(FeatureVisibilityTest, DefaultShowListIsAPlainTextSearch) {
    UseBroker32List("LC_BUY,LC_XYZZEX");
    passphraseFeature(VisibilityInputs{});
    // Listed, inside a listed code, or a group: no call.
    for (const char* code : {"group.LC", "LC_BUY", "LC_XYZZEX", "LC_XYZZ"})
        EXPECT_EQ(callsFor(code), 0) << code;
    // HD is hidden like any unlisted code although its kind in the table is kFeatureGroup, so the
    // exemption of group.LC does not extend to it.
    for (const char* code : {"LC_CD", "HD", "LC_XYZZ_SZ", "WY_LSCPCX_SZ"})
        EXPECT_EQ(shown(code), 0) << code;
    // Of the 176 entries, the four codes above get no call and 172 are hidden. The passphrase step
    // adds one more call, which makes 173.
    EXPECT_EQ(host.featureCalls().size(), FeatureTable().size() - 4 + 1);
    // The passphrase step comes after the list. RZKLGL is not on offer here, as the inputs are
    // left at their defaults, so it is hidden.
    EXPECT_EQ(calls().back(), "ShowFeature RZKLGL 0");
}

// One setup in which a single condition for the list is missing.
struct ListCondition {
    const char* name;
    int brokerId;
    int loginValue1243;
    const char* list;
};

class DefaultShowListTest : public FeatureVisibilityTest,
                            public ::testing::WithParamInterface<ListCondition> {};

// With a condition missing, the list must have no effect at all. The one call left is the hiding
// of RZKLGL, which does not depend on the list.
TEST_P(DefaultShowListTest, AppliesOnlyToBroker32WithLoginValueAndAList) {
    g_nQSID = GetParam().brokerId;
    g_nLoginValue1243 = GetParam().loginValue1243;
    std::strcpy(g_Settings.DefShowFeature, GetParam().list);
    passphraseFeature(VisibilityInputs{});
    EXPECT_EQ(calls(), std::vector<std::string>{"ShowFeature RZKLGL 0"});
}

INSTANTIATE_TEST_SUITE_P(Conditions, DefaultShowListTest,
                         ::testing::Values(ListCondition{"EmptyList", 32, 1, ""},
                                           ListCondition{"NoLoginValue", 32, 0, "LC_BUY"},
                                           ListCondition{"OtherBroker", 31, 1, "LC_BUY"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With nQVRZKL set, RZKLGL is shown and the list is then applied a second time. RZKLGL is in the
// list, so the second pass leaves it visible, while LC_CD is hidden in both passes.
TEST_F(FeatureVisibilityTest, OfferedPassphraseFeatureIsShownThenFilteredAgain) {
    UseBroker32List("LC_BUY,RZKLGL");
    VisibilityInputs in;
    in.nQVRZKL = 1;
    passphraseFeature(in);
    EXPECT_EQ(shown("RZKLGL"), 1);
    EXPECT_EQ(shown("LC_CD"), 0);
    EXPECT_EQ(callsFor("LC_CD"), 2) << "the list is applied before and after";
}

// Offering the feature does not override the list: the second pass has the last word when RZKLGL
// is not listed.
TEST_F(FeatureVisibilityTest, AnUnlistedPassphraseFeatureIsHiddenAgain) {
    UseBroker32List("LC_BUY");
    VisibilityInputs in;
    in.nQVRZKL = 1;
    passphraseFeature(in);
    std::vector<int> passphrase;
    for (const hostsim::FeatureCall& call : host.featureCalls())
        if (call.code == "RZKLGL") passphrase.push_back(call.argument);
    // In order: hidden by the first pass of the list, hidden by the passphrase step, shown because
    // it is on offer, and hidden again by the second pass.
    EXPECT_EQ(passphrase, (std::vector<int>{0, 0, 1, 0}));
}

// The login profile of a broker-32 sub-account "C1", with rights lists for ordinary and credit
// trading.
constexpr char kSubAccountLogin[] = R"(<ROOT>
  <SubUIDs><SubUID UID="C0" F253="1"/><SubUID UID="C1" F253="1"/></SubUIDs>
  <Configs>
    <TOTAL_HSRIGHT_PT>
      <SHOW_GN_COUNT Val="6"/>
      <SHOW_GN_01 Val="LC_BUY;2"/>
      <SHOW_GN_02 Val="LC_CD;1"/>
      <SHOW_GN_03 Val="LC_WTCD;"/>
      <SHOW_GN_04 Val="LC_YYCD;7"/>
      <SHOW_GN_05 Val="LC_XYCD;0"/>
      <SHOW_GN_06 Val="LC_WTCX;3"/>
    </TOTAL_HSRIGHT_PT>
    <TOTAL_HSRIGHT_XY><SHOW_GN_COUNT Val="1"/><SHOW_GN_01 Val="LC_XYZZ;-1"/></TOTAL_HSRIGHT_XY>
  </Configs>
</ROOT>)";

// For a sub-account, modes 1 and 3 show and modes 0 and 2 hide. LC_WTCD has no mode and LC_YYCD
// has the mode 7, and neither leads to a call, so six rights give four calls.
TEST_F(FeatureVisibilityTest, SubAccountRightsShowAndHideByMode) {
    ASSERT_TRUE(login().LoadXml(kSubAccountLogin));
    subAccountRights();
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"ShowFeature LC_BUY 0", "ShowFeature LC_CD 1",
                                        "ShowFeature LC_XYCD 0", "ShowFeature LC_WTCX 1"}));
    // The rule fetches the current client by itself, and a count of 0 shows that it gave back
    // every reference it took.
    EXPECT_EQ(client->refs(), 0);
}

// C1 stays in the SubUIDs list but its F253 value changes from 1 to 2, and that alone reverses
// modes 1 and 2: LC_BUY with mode 2 now shows and LC_CD with mode 1 is hidden.
TEST_F(FeatureVisibilityTest, AnAccountNotListedAsSubAccountGetsTheOtherModes) {
    std::string xml = kSubAccountLogin;
    // The searched text is 17 characters long, so exactly that attribute pair is replaced and the
    // rest of the profile stays as it was.
    xml.replace(xml.find("UID=\"C1\" F253=\"1\""), 17, "UID=\"C1\" F253=\"2\"");
    ASSERT_TRUE(login().LoadXml(xml));
    subAccountRights();
    EXPECT_EQ(shown("LC_BUY"), 1);
    EXPECT_EQ(shown("LC_CD"), 0);
}

TEST_F(FeatureVisibilityTest, CreditTradingReadsItsOwnRightsList) {
    ASSERT_TRUE(login().LoadXml(kSubAccountLogin));
    // A login value 281 of 1 makes the rule read TOTAL_HSRIGHT_XY instead of TOTAL_HSRIGHT_PT.
    // That list holds one right, LC_XYZZ with mode -1, so none of the ordinary rights may appear
    // in the calls.
    client->SetLoginInt(281, 1);
    subAccountRights();
    EXPECT_TRUE(calls().empty()) << "a negative mode makes no call";
}

// The first run has a client but no login profile loaded, the second has no current client. Both
// must end quietly, without a call and without a reference left behind.
TEST_F(FeatureVisibilityTest, WithoutRightsListOrClientNothingIsCalled) {
    subAccountRights();
    host.setCurrentClient(nullptr);
    subAccountRights();
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(client->refs(), 0);
}

// When the passphrase feature is offered to a user whose account has not applied for one.
struct Offer {
    // One user state and the calls it must produce. The own profile is loaded into the user object
    // and the host's list into the host's user profile; either of them can record that the account
    // has applied.
    const char* name;
    bool passphraseMode;
    const char* ownProfile;
    const char* hostUsers;
    // Passed on as nQZSQ. It decides how the feature is offered, not whether it is offered.
    int forcePassphrase;
    std::vector<std::string> calls;
};

class OfferTest : public FeatureVisibilityTest, public ::testing::WithParamInterface<Offer> {};

// Puts the user into the given state before the rule runs. No login profile is loaded, so the
// sequence holds no calls from sub-account rights and can be compared as a whole.
TEST_P(OfferTest, FollowsTheUsersState) {
    const Offer& offer = GetParam();
    client->user().SetPassphraseMode(offer.passphraseMode);
    ASSERT_TRUE(client->user().profile.LoadXml(offer.ownProfile));
    ASSERT_TRUE(host.userProfile.LoadXml(offer.hostUsers));
    VisibilityInputs in;
    in.pClient = client;
    in.nQZSQ = offer.forcePassphrase;
    rightsAndOffer(in);
    EXPECT_EQ(calls(), offer.calls);
    // The user object is counted separately from the client, so its references are checked on
    // their own, in the cases that make an offer and in those that do not.
    EXPECT_EQ(client->user().refs(), 0);
}

// The release is made in every case, before any offer. A user who gets no offer therefore still
// causes this one call.
const std::vector<std::string> kReleased{"ReleaseFeature RZKLGL 0"};

// A zero flag counts the same as no record: the first two cases expect the same calls. Forcing
// replaces select and open with ForceFeature, but it does not overrule a user who is in passphrase
// mode or has already applied. In the last case the flag of A1 decides, although A2 stands before
// it with 0.
INSTANTIATE_TEST_SUITE_P(
    Users, OfferTest,
    ::testing::Values(
        Offer{"NotApplied",
              false,
              "<ROOT><UID F500=\"0\"/></ROOT>",
              "<ROOT><A1 QSFlag=\"0\"/></ROOT>",
              0,
              {"ReleaseFeature RZKLGL 0", "SelectFeature RZKLGL 0", "OpenFeature RZKLGL 1"}},
        Offer{"NothingRecorded",
              false,
              "<ROOT/>",
              "<ROOT/>",
              0,
              {"ReleaseFeature RZKLGL 0", "SelectFeature RZKLGL 0", "OpenFeature RZKLGL 1"}},
        Offer{"Forced",
              false,
              "<ROOT/>",
              "<ROOT/>",
              1,
              {"ReleaseFeature RZKLGL 0", "ForceFeature RZKLGL -1"}},
        Offer{"InPassphraseMode", true, "<ROOT/>", "<ROOT/>", 1, kReleased},
        Offer{"OwnProfileSaysApplied", false, "<ROOT><UID F500=\"3\"/></ROOT>", "<ROOT/>", 1,
              kReleased},
        Offer{"AccountApplied", false, "<ROOT/>",
              "<ROOT><A2 QSFlag=\"0\"/><A1 QSFlag=\"1\"/></ROOT>", 0, kReleased}),
    [](const auto& info) { return std::string(info.param.name); });

// Both halves of the function run here: the client in the inputs enables the offer and broker 32
// enables the rights. The four rights calls must all come before the release that starts the
// offer.
TEST_F(FeatureVisibilityTest, Broker32RightsComeBeforeTheOffer) {
    ASSERT_TRUE(login().LoadXml(kSubAccountLogin));
    g_pSettings->m_nQSID = 32;
    VisibilityInputs in;
    in.pClient = client;
    rightsAndOffer(in);
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "ShowFeature LC_BUY 0", "ShowFeature LC_CD 1", "ShowFeature LC_XYCD 0",
                           "ShowFeature LC_WTCX 1", "ReleaseFeature RZKLGL 0",
                           "SelectFeature RZKLGL 0", "OpenFeature RZKLGL 1"}));
}

// A whole configuration load of a broker's login, as the host sees it.
class LoadedVisibilityTest : public FeatureVisibilityTest {
protected:
    // Adds an account, makes it the current one and loads its login file, but does not run the
    // configuration. The account is returned so that a test can still set login values before it
    // calls LoadConfig.
    hostsim::SimClient& logIn(const std::string& id, const std::string& file) {
        hostsim::SimClient& account = host.addClient(id, "U-" + id, id);
        host.setCurrentClient(&account);
        client = &account;
        loadLogin(file);
        return account;
    }
    // The calls from the given index to the end, for checking the tail of a long sequence. The
    // index must not exceed the number of calls.
    std::vector<std::string> callsFrom(size_t first) const {
        std::vector<std::string> all = calls();
        return {all.begin() + static_cast<std::ptrdiff_t>(first), all.end()};
    }
};

// Shows the order of a full load: fourteen operation calls, thirteen query calls, RZKLGL hidden
// and then shown, and at last its release and forced opening. LC_XYZZ occurs twice because both
// rule groups decide on it. The list condition fails for this broker, so no hiding pass appears
// around the passphrase step.
TEST_F(LoadedVisibilityTest, Broker27ShowsByItsSwitchesAndForcesThePassphrase) {
    logIn("880012345", "login_broker27.xml");
    addin.LoadConfig(0);
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "ShowFeature LC_BUY 1",         "ShowFeature LC_CD 1",
                           "ShowFeature LC_WTCD 1",        "ShowFeature LC_YYCD 1",
                           "ShowFeature LC_XYZZ 1",        "ShowFeature LC_YYZZCX 0",
                           "ShowFeature LC_YYZZCXEX 0",    "ShowFeature LC_XYCD 0",
                           "ShowFeature LC_XYZZEX 0",      "ShowFeature LC_XYZZZJBG 0",
                           "ShowFeature LC_XZZZYY 0",      "ShowFeature LC_XZZZYYCX 0",
                           "ShowFeature YDGH_DQHYCX 1",    "ShowFeature YDGH_BDZQCX 0",
                           "ShowFeature LC_WTCX 1",        "ShowFeature LC_CJCX 1",
                           "ShowFeature LC_LSWTCX 0",      "ShowFeature LC_LSCJCX 0",
                           "ShowFeature LC_WDQCX 1",       "ShowFeature LC_YYCXXXCX 0",
                           "ShowFeature LC_ZDZQHYCX 0",    "ShowFeature LC_DYZYWCX 0",
                           "ShowFeature LC_DRDQCX 1",      "ShowFeature LC_LSDQCX 1",
                           "ShowFeature LC_XYZZ 1",        "ShowFeature LC_HZHGXYBGCX 0",
                           "ShowFeature LC_GPZYHG_QYCX 0", "ShowFeature RZKLGL 0",
                           "ShowFeature RZKLGL 1",         "ReleaseFeature RZKLGL 0",
                           "ForceFeature RZKLGL -1",
                       }));
    // After a whole load, neither the account nor its user may still be held by the add-in.
    EXPECT_EQ(client->refs(), 0);
    EXPECT_EQ(client->user().refs(), 0);
}

TEST_F(LoadedVisibilityTest, Broker32KeepsItsDefaultListAndTheAccountsRights) {
    // The login value must be set before LoadConfig, because a nonzero value 1243 is one of the
    // conditions that switch on the default-show list.
    logIn("31000123", "login_broker32.xml").SetLoginInt(1243, 5);
    addin.LoadConfig(0);
    const size_t entries = FeatureTable().size();
    for (const char* code : {"LC_BUY", "LC_CD", "LC_WTCX", "RZKLGL"})
        EXPECT_EQ(shown(code), 1) << code;
    // Shown by their own rules, then hidden by the default-show list.
    for (const char* code : {"LC_WTCD", "LC_GPZYHG_QYCX", "HD"}) EXPECT_EQ(shown(code), 0) << code;
    // LC_DRDQCX has no entry of its own in the feature table, just LC_DRDQCX_SZ. The list is
    // applied by walking that table, so it cannot hide this code.
    EXPECT_EQ(shown("LC_DRDQCX"), 1) << "the host's own feature: the list covers the add-in's";
    EXPECT_EQ(callsFor("group.LC"), 1) << "shown with every entry, never hidden";
    // Every entry shown, the rules, the list twice around the passphrase feature, the rights.
    const size_t hidden = entries - 5;
    // Follows the load step by step: 176 entries shown, 12 and 2 operation calls, 13 queries, 171
    // hidden by the list, 2 calls for RZKLGL, 171 hidden again, 2 rights and 3 calls of the offer,
    // 552 in all. A new table entry that the list does not cover adds three calls, and the formula
    // allows for that through entries.
    EXPECT_EQ(host.featureCalls().size(), entries + 12 + 2 + 13 + hidden + 2 + hidden + 2 + 3);
    // The rights and the offer come last, after the second pass of the list, so the list cannot
    // undo what the account's rights show.
    EXPECT_EQ(callsFrom(host.featureCalls().size() - 5),
              (std::vector<std::string>{"ShowFeature LC_BUY 1", "ShowFeature LC_CD 1",
                                        "ReleaseFeature RZKLGL 0", "SelectFeature RZKLGL 0",
                                        "OpenFeature RZKLGL 1"}));
}

// Same broker file with a different account. The second login value, 281, switches the rights to
// the credit list, and both values are in place before LoadConfig runs the rules.
TEST_F(LoadedVisibilityTest, Broker32CreditLoginReadsTheCreditRights) {
    hostsim::SimClient& account = logIn("31000456", "login_broker32.xml");
    account.SetLoginInt(1243, 5);
    account.SetLoginInt(281, 1);
    addin.LoadConfig(0);
    EXPECT_EQ(shown("LC_WTCX"), 1) << "a sub-account, so its mode-1 right shows";
    EXPECT_EQ(shown("LC_BUY"), 1) << "listed by default, untouched by the credit rights";
    EXPECT_EQ(shown("LC_XYZZ"), 0);
}

}  // namespace
}  // namespace qvtest
