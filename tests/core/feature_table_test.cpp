// The feature table against the entries the module offers: position, kind, flags, code, title,
// class and dialog template of each.
#include "core/feature_table.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/addin_object.h"
#include "hostsim/lib/host.h"
#include "win32sim/win32sim.h"
#include "xml/res_string_table.h"

namespace {

// One row of the expected list. The position counts from 1, so position 2 is checked against index
// 1 of the feature table. The title is a numeric string id, not the text itself; kTitleTexts maps
// such ids to text.
struct ExpectedWindow {
    int position;
    const char* code;
    UINT title;
};

// Groups the window entries that share one class, so the class name and dialog template id are
// written once and expectedTable copies them into every entry. One class can serve entries with
// different titles: CDlg_LC_CD has 10005 for most positions, 10006 for position 79 and 30198 for
// position 95.
struct ExpectedClass {
    const char* name;
    UINT dialogId;
    std::vector<ExpectedWindow> entries;
};

// The window entries by class, each class with the dialog template of its windows.
const ExpectedClass kWindowClasses[] = {
    {"CRZKL", 8040, {{2, "RZKLGL", 10002}}},
    {"CDlg_LC_BUY",
     8041,
     {{4, "LC_BUY", 10004}, {14, "LC_BUY_SZ", 10004}, {170, "WY_BUY_SZ", 10004}}},
    {"CDlg_LC_CD",
     8042,
     {{5, "LC_WTCD", 10005},        {6, "LC_CD", 10005},       {7, "LC_XYCD", 10005},
      {11, "LC_YYQKCD", 10005},     {16, "LC_WTCD_SZ", 10005}, {19, "LC_CD_SZ", 10005},
      {29, "LC_WTCDSnd_SZ", 10005}, {37, "LC_YYCD_SZ", 10005}, {38, "LC_YYZZCX_SZ", 10005},
      {47, "LC_YYCD", 10005},       {48, "LC_YYZZCX", 10005},  {49, "LC_YYZZCXEX", 10005},
      {50, "LC_XYZZ", 10005},       {51, "LC_XYZZ_SZ", 10005}, {52, "LC_XYZZEX", 10005},
      {53, "LC_XYZZZJBG", 10005},   {54, "LC_XYBG", 10005},    {55, "LC_XZZZYY", 10005},
      {56, "LC_XZZZYYCX", 10005},   {79, "YDGH_CD", 10006},    {95, "GPZYHG_GHSQEX", 30198},
      {173, "WY_WTCD_SZ", 10005}}},
    {"CDlg_Zdxz", 101, {{8, "LC_ZDXZ", 10005}}},
    {"CDlg_HgTqzz", 8046, {{9, "LC_HGTQZZ", 10005}}},
    {"CDlgDLWTXY", 3057, {{10, "LC_DLWTXY", 10005}, {46, "YLJESZ", 10005}}},
    {"CDlg_LC_WTBUY", 3007, {{12, "LC_WTBUY_SZ", 10004}, {13, "LC_YYBUY_SZ", 10004}}},
    {"CDlg_LC_CX",
     8043,
     {{15, "LC_CJCX_SZ", 10007},      {17, "LC_WTCX_SZ", 10006},       {18, "LC_WTCXSnd_SZ", 10006},
      {20, "LC_WDQCX_SZ", 10010},     {21, "LC_WDQCX_SZEx", 10010},    {22, "LC_LSWTCX_SZ", 10008},
      {23, "LC_LSWTCXSnd_SZ", 10008}, {24, "LC_LSCPCX_SZ", 10008},     {25, "LC_DRDQCX_SZ", 10010},
      {26, "LC_LSDQCX_SZ", 10010},    {28, "LC_DETQGHYYCX_SZ", 10005}, {58, "LC_WTCX", 10006},
      {59, "LC_FDLLCX", 10006},       {60, "LC_CJCX", 10007},          {61, "LC_LSWTCX", 10008},
      {62, "LC_LSCJCX", 10009},       {63, "LC_WDQCX", 10010},         {64, "LC_YYCXXXCX", 10010},
      {65, "LC_ZDZQHYCX", 10010},     {66, "LC_DYZYWCX", 10010},       {67, "LC_BJHGYWSQCX", 10010},
      {68, "LC_HZHGXYBGCX", 10010},   {69, "LC_GPZYHG_QYCX", 10010},   {70, "LC_SQLSCX_SZ", 10010},
      {71, "LC_BJHGCCCX", 10010},     {81, "YDGH_DQHYCX", 10006},      {82, "YDGH_BDZQCX", 10006},
      {87, "LC_TSHGLSCX", 10008},     {172, "WY_WTCX_SZ", 10006},      {174, "WY_WDQCX_SZ", 10010},
      {175, "WY_LSWTCX_SZ", 10008},   {176, "WY_LSCPCX_SZ", 10008}}},
    {"DLG_BFTQZZ",
     8045,
     {{27, "LC_BFTQZZ_SZ", 10005},
      {30, "LC_TQGH_SZ", 10005},
      {31, "LC_ZZXZ_SZ", 10005},
      {32, "LC_DETQGH_SZ", 10005},
      {33, "LC_TQGHYY_SZ", 10005},
      {34, "LC_DEYYZZ_SZ", 10005},
      {35, "LC_YYQK_SZ", 10005},
      {36, "LC_YYQKCX_SZ", 10005},
      {43, "LC_ZZXZSND_SZ", 10005},
      {171, "WY_BFTQZZ_SZ", 10005}}},
    {"CDlg_YEWT", 3027, {{39, "LC_YEWT_SZ", 10005}, {40, "LC_YEWTSnd_SZ", 10005}}},
    {"CDlg_Ktqx",
     3051,
     {{41, "LC_QXKT_SZ", 10005},
      {44, "ZDSDGNKT", 10005},
      {45, "ZDSDGNJY", 10005},
      {113, "GPZYHG_KTQX", 30195}}},
    {"CDlg_BLED", 3059, {{42, "LC_XGBLED_SZ", 10005}}},
    {"CDlg_LC_YWSM", 8044, {{57, "LC_YWSM", 10010}}},
    {"CDlg_ZYHG_CX", 3026, {{72, "LC_ZQXXCX", 10010},        {73, "LC_ZYZSLCX", 10010},
                            {96, "GPZYHG_HTCX", 30198},      {97, "GPZYHG_LSHTCX", 30198},
                            {98, "GPZYHG_QYCX", 30198},      {99, "GPZYHG_BDZQCX", 30198},
                            {100, "GPZYHG_QXLLCX", 30198},   {101, "GPZYHG_LSCX", 30198},
                            {102, "GPZYHG_RCFCX", 30198},    {103, "GPZYHG_LXCX", 30198},
                            {104, "GPZYHG_DRWTCX", 30198},   {105, "GPZYHG_DRCJCX", 30198},
                            {106, "GPZYHG_YQYRCFCX", 30198}, {107, "GPZYHG_KYZJCX", 30198},
                            {108, "GPZYHG_CD", 30198},       {111, "GPZYHG_SQCX", 30198},
                            {112, "GPZYHG_CCCX", 30198},     {124, "HMT_PLCSSQ", 30198},
                            {131, "HMT_GHSQ", 30198},        {132, "HMT_CD", 30198},
                            {133, "HMT_HTCX", 30198},        {134, "HMT_LSHTCX", 30198},
                            {135, "HMT_BDZQCX", 30198},      {136, "HMT_QXLLCX", 30198},
                            {137, "HMT_DRWTCX", 30198},      {138, "HMT_LSWTCX", 30198},
                            {139, "HMT_ZHXXCX", 30198},      {143, "SZBJHG_DLZZSETCX", 30198},
                            {145, "SZBJHG_HYCX", 30198},     {150, "ZYXYHGCD", 30198},
                            {151, "ZYXYHGCX", 30198},        {152, "ZYXYHG_HYCX", 30198},
                            {153, "ZYXYHG_BDQCX", 30198},    {167, "SHZY_HYCX", 30198}}},
    {"CDLG_YDGH_CSJY", 3000, {{75, "YDGH_CSJY", 10006}, {76, "YDGH_LYJY", 10006}}},
    {"CDlg_YDGH_TQGH", 3001, {{77, "YDGH_TQGH", 10006}, {78, "YDGH_YQSQ", 10006}}},
    {"CDlg_Lcsxed", 3040, {{80, "YDGH_Sxed", 30198}, {146, "AxdSxed", 30198}}},
    {"CDLG_LC_DLWT",
     3002,
     {{83, "LC_DLWTSZ", 10006},
      {84, "LC_KTXY", 10006},
      {85, "LC_TSHGZZJH", 10009},
      {86, "LC_TSHGYZT", 10010}}},
    {"CDlg_CSSQ",
     3009,
     {{88, "GPZYHG_CSSQ", 30195},
      {89, "GPZYHG_RZSG", 30195},
      {90, "GPZYHG_RZKQ", 30195},
      {91, "GPZYHG_RZKY", 30195},
      {114, "QHJ_CSSQ", 30195},
      {118, "JFR_CSSQ", 30195},
      {123, "HMT_CSSQ", 30198}}},
    {"CDlg_ZYBC",
     3010,
     {{92, "GPZYHG_ZYBC", 30196},
      {115, "QHJ_ZYBC", 30196},
      {119, "JFR_ZYBC", 30196},
      {127, "HMT_ZYBC", 30198}}},
    {"CDlg_BFJCZYSQ",
     3011,
     {{93, "GPZYHG_BFJCZYSQ", 30197}, {116, "QHJ_BFJCZYSQ", 30197}, {120, "JFR_BFJCZYSQ", 30197}}},
    {"CDlg_GHSQ",
     3012,
     {{94, "GPZYHG_GHSQ", 30198}, {117, "QHJ_GHSQ", 30198}, {121, "JFR_GHSQ", 30198}}},
    {"CDlg_Gdqxcx", 3039, {{109, "GPZYHG_GDQXCX", 30198}, {110, "GPZYHG_QXKT", 30198}}},
    {"CDlg_KfyCssq", 3045, {{122, "KFY_CSSQ", 30198}}},
    {"CDlg_XGSG", 3029, {{125, "HMT_XGSG", 30198}}},
    {"CDlgKfyXgsg", 3050, {{126, "KFY_XGSG", 30198}}},
    {"CDlg_KfyBczy", 3046, {{128, "KFY_ZYBC", 30198}}},
    {"CDlg_Kfyzq", 3047, {{129, "KFY_ZQ", 30198}}},
    {"CDlg_Kfyhk", 3048, {{130, "KFY_HK", 30198}}},
    {"CDlg_Zqxy", 3041, {{140, "HMT_ZDZQXY", 30198}}},
    {"CDlg_HGZZSet", 8049, {{141, "SZBJHG_ZZSET", 30198}}},
    {"CDlg_HGDLZZSet", 8047, {{142, "SZBJHG_DLZZSET", 30198}}},
    {"CDlg_HGYYQKSet", 8048, {{144, "SZBJHG_HGYYQKSET", 30198}}},
    {"CDlg_Lcxy", 3042, {{147, "BjhgXyzq", 30198}}},
    {"CDlg_Zyxyhg_Cs", 3053, {{148, "ZYXYHG_SQ", 30198}, {149, "ZYXYHG_GH", 30198}}},
    {"CDlg_QhzqCPJS", 3056, {{154, "CPJS_QHZQ", 30198}}},
    {"CDlgSzZYHG",
     3061,
     {{155, "SZZY_JCZYWT", 30198},
      {156, "SZZY_DQGH", 30198},
      {157, "SZZY_TQGH", 30198},
      {158, "SZZY_WTQR", 30198},
      {159, "SZZY_DQXZ", 30198}}},
    {"CDlgZYBG", 3062, {{160, "SZZY_ZYBG", 30198}}},
    {"CDlgShzyhg",
     3058,
     {{161, "SHZY_CSJY", 30198},
      {162, "SHZY_DQXZ", 30198},
      {163, "SHZY_HQSB", 30198},
      {164, "SHZY_JCZY", 30198},
      {165, "SHZY_TQZZ", 30198},
      {166, "SHZY_DQQR", 30198},
      {168, "SHZY_BJSB", 30198},
      {169, "SHZY_CJSB", 30198}}},
};

// The flat form of an entry, holding everything that is compared with one table row. Windows and
// the three special entries share it, so a single loop can check all positions.
struct ExpectedEntry {
    int kind;
    DWORD flags;
    std::string code;
    UINT title;
    // An std::string, so the comparison with the row's class name goes by content and not by
    // pointer.
    std::string className;  // empty: no class
    UINT dialogId;
    // Null for window entries and for the object at position 74; the two group entries, positions
    // 1 and 3, are the ones that expect a callback.
    FeatureCreateCallback callback;
};

// Every position once: the three special entries and the window entries of every class.
std::map<int, ExpectedEntry> expectedTable() {
    // The entries that do not fit the class list: two groups with a callback and no class, and one
    // object that has a class but dialog id 0. Their flags differ as well, so each is spelled out
    // here.
    std::map<int, ExpectedEntry> table = {
        {1,
         {kFeatureGroup, 0x7fffffff, "group.LC", 10003, "", 0, &CAddinObject::OpenQuotedRepoGroup}},
        {3, {kFeatureGroup, 1, "HD", 10003, "", 0, &CAddinObject::StartMessagingClient}},
        {74, {kFeatureObject, 0xffffffff, "SorelGN.FN260", 10010, "CSorelExport", 0, nullptr}},
    };
    // Flattens the class list. Every window gets kind kFeatureWindow, flags 1 and no callback; for
    // example {2, "RZKLGL", 10002} under CRZKL becomes key 2 with dialog id 8040.
    for (const ExpectedClass& cls : kWindowClasses)
        for (const ExpectedWindow& e : cls.entries) {
            // emplace leaves an existing key untouched and returns false in second, so a position
            // typed twice is noticed here instead of silently replacing the earlier entry.
            const bool added =
                table
                    .emplace(e.position, ExpectedEntry{kFeatureWindow, 1, e.code, e.title, cls.name,
                                                       cls.dialogId, nullptr})
                    .second;
            // A non-fatal check is needed because this function returns a value, and the ASSERT
            // macros of GoogleTest compile only in functions returning void. After a duplicate the
            // map is one entry short, which the size check in EveryPositionHoldsItsEntry then
            // reports too.
            EXPECT_TRUE(added) << "position " << e.position << " given twice";
        }
    return table;
}

// Title text for each string id used in the expected table. A new entry with a new title id needs
// a line here as well, because the host test looks ids up with at(), which throws for an unknown
// key.
const std::map<UINT, std::string> kTitleTexts = {
    {10002, "认证口令管理"},       {10003, "互动"},
    {10004, "理财买入"},           {10005, "理财撤单"},
    {10006, "理财委托查询"},       {10007, "理财成交查询"},
    {10008, "理财历史委托查询"},   {10009, "理财历史成交查询"},
    {10010, "理财未到期查询"},     {30195, "初始交易申请"},
    {30196, "质押补充"},           {30197, "部分解除质押申请"},
    {30198, "提前或延期购回申请"},
};

// Compares the real table with the expected one field by field, after first making sure that the
// expected list itself has no gaps.
TEST(FeatureTable, EveryPositionHoldsItsEntry) {
    const std::map<int, ExpectedEntry> expected = expectedTable();
    // Map keys are distinct, so 176 keys with 176 as the largest and none below 1 must be exactly
    // the positions 1 to 176. A missing position would make the size 175.
    ASSERT_EQ(expected.size(), 176u);
    ASSERT_EQ(expected.rbegin()->first, 176);
    const std::span<const FeatureTableRow> table = FeatureTable();
    // Fatal on purpose: the loop indexes the span by position, and operator[] of a span does no
    // bounds check that the test could rely on.
    ASSERT_EQ(table.size(), 176u);
    for (const auto& [position, e] : expected) {
        // Adds the position and code to each failure message inside the loop, since the checks
        // below would otherwise look the same for all entries.
        SCOPED_TRACE("position " + std::to_string(position) + " " + e.code);
        const FeatureTableRow& row = table[position - 1];
        EXPECT_EQ(row.kind, e.kind);
        EXPECT_EQ(row.flags, e.flags);
        EXPECT_EQ(row.code, e.code);
        EXPECT_EQ(row.titleId, e.title);
        // Where the expected callback is null, this also proves that the row carries none.
        EXPECT_TRUE(row.callback == e.callback);
        // Rows without a class hold a null pointer here. The two checks below turn that into an
        // empty name and dialog id 0, which is how ExpectedEntry describes such rows.
        const FeatureClassRef* cls = row.featureClass;
        EXPECT_EQ(cls ? cls->name : "", e.className);
        EXPECT_EQ(cls ? cls->dialogId : 0, e.dialogId);
        // A class that is built brings its own record.
        if (cls && cls->record) {
            // The record is optional, so its name is compared only where one exists; it has to
            // agree with the name in the class reference.
            EXPECT_EQ(cls->record->className, e.className);
        }
    }
}

// Runs the add-in inside a simulated host, so that the tests below see the entries through the
// host's interface rather than by reading the table directly.
class FeatureEntriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears the simulated Windows state first, so nothing left by an earlier test reaches
        // this one. The host must know its add-in before initialize is called.
        win32sim::Reset();
        host.useAddin(&addin);
        host.initialize();
    }

    // The add-in outlives the host, which leaves it without a host when it goes.
    CAddinObject addin;
    // Must stay declared after addin: members are destroyed in reverse order of declaration, so
    // the host goes first.
    hostsim::Host host;
};

// Checks the path from table to host: entry i of the host must match row i, so both order and
// content have to survive. Whether the rows themselves are right is the task of
// EveryPositionHoldsItsEntry.
TEST_F(FeatureEntriesTest, TheHostReadsTheTableInOrderWithTitleTexts) {
    const std::vector<IFeatureEntry*> entries = host.entries();
    const std::span<const FeatureTableRow> table = FeatureTable();
    ASSERT_EQ(entries.size(), table.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE("position " + std::to_string(i + 1));
        EXPECT_EQ(entries[i]->GetKind(), table[i].kind);
        EXPECT_EQ(entries[i]->GetFlags(), table[i].flags);
        EXPECT_STREQ(entries[i]->GetCode(), table[i].code);
        // The row holds an id while the entry hands out text, so the id is translated through
        // kTitleTexts; id 10004, for example, must arrive as the text listed for 10004.
        EXPECT_EQ(entries[i]->GetTitle(), kTitleTexts.at(table[i].titleId));
        // Holds for every kind of entry, including the object at position 74, which does have a
        // class reference in the table.
        EXPECT_EQ(entries[i]->GetClassRecord(), nullptr);
    }
}

TEST_F(FeatureEntriesTest, AWindowEntryWhoseClassIsNotBuiltCreatesNothing) {
    for (const FeatureTableRow& row : FeatureTable()) {
        // The kind is tested first because group rows have a null featureClass, which must not be
        // dereferenced. Windows whose class has a record are skipped, as they can be created.
        if (row.kind != kFeatureWindow || row.featureClass->record) continue;
        // Starts as TRUE so that the FALSE expected below can come only from the call, not from
        // the initial value.
        BOOL result = TRUE;
        EXPECT_EQ(host.open(row.code, nullptr, &result), nullptr) << row.code;
        EXPECT_FALSE(result) << row.code;
    }
    // Checked once after all attempts: none of the failed openings may have sent a request to the
    // backend.
    EXPECT_TRUE(host.backend.sent().empty());
}

}  // namespace
