/*
 * Binds feature codes to the window classes that serve them and registers the result with the
 * add-in. The class constants come first, because the table rows store their addresses; three
 * small builders then fill the rows for window, group and object entries. AddFeatureTable walks
 * the rows in table order and turns each into one AddEntry call, while FeatureTable lends the same
 * rows to the visibility rules. A code must therefore be spelled here just as the host, the
 * configuration and those rules spell it.
 */
#include "core/feature_table.h"

#include <iterator>

#include "core/addin_object.h"
#include "core/feature_class.h"

// Declares a class's record and names the class with the dialog template of its windows.
#define FEATURE_CLASS(name, dialogId) \
    DECLARE_FEATURE_CLASS(name);      \
    constinit const FeatureClassRef k##name = {#name, &FEATURE_CLASS_RECORD_OF(name), dialogId}

// The feature classes. Each brings its record with IMPLEMENT_FEATURE_CLASS in its own source;
// nothing here changes when it does.
FEATURE_CLASS(CSorelExport, 0);
// Serves RZKLGL alone, the code that the visibility rules show, hide and open by name.
FEATURE_CLASS(CRZKL, 8040);
// Serves LC_BUY, LC_BUY_SZ and WY_BUY_SZ, all under title 10004; the window has to tell them apart
// by its entry's code.
FEATURE_CLASS(CDlg_LC_BUY, 8041);
// Eleven of the twelve switched operations in the visibility rules open this class, and so do _SZ
// codes, YDGH_CD and GPZYHG_GHSQEX. A change to its template 8042 or its code handling reaches all
// of them.
FEATURE_CLASS(CDlg_LC_CD, 8042);
// Serves LC_ZDXZ alone, although that row shares title 10005 with many rows of other classes: the
// title does not decide the class.
FEATURE_CLASS(CDlg_Zdxz, 101);
FEATURE_CLASS(CDlg_HgTqzz, 8046);
// Serves LC_DLWTXY and also YLJESZ, a code whose spelling gives no hint of this class.
FEATURE_CLASS(CDlgDLWTXY, 3057);
// Serves the two codes LC_WTBUY_SZ and LC_YYBUY_SZ; LC_BUY_SZ, with the same title, goes to
// CDlg_LC_BUY instead.
FEATURE_CLASS(CDlg_LC_WTBUY, 3007);
// Serves rows with titles from 10005 to 10010, so neither caption nor behaviour can be derived
// from the class. LC_WTCX, for example, has title 10006 and LC_CJCX has 10007, yet both use
// template 8043.
FEATURE_CLASS(CDlg_LC_CX, 8043);
// Ten codes share this class and title 10005, nine starting with LC_ and one with WY_, so only the
// code tells these windows apart.
FEATURE_CLASS(DLG_BFTQZZ, 8045);
FEATURE_CLASS(CDlg_YEWT, 3027);
// Serves three rows with title 10005 and, from another code family, GPZYHG_KTQX with title 30195.
FEATURE_CLASS(CDlg_Ktqx, 3051);
FEATURE_CLASS(CDlg_BLED, 3059);
FEATURE_CLASS(CDlg_LC_YWSM, 8044);
// Takes codes from several families, among them LC_ZQXXCX, GPZYHG_HTCX, HMT_CD, ZYXYHGCX and
// SHZY_HYCX. Not every code ends in CX: HMT_GHSQ and HMT_PLCSSQ land here too, so the suffix is no
// guide when adding a row.
FEATURE_CLASS(CDlg_ZYHG_CX, 3026);
// Serves YDGH_CSJY and YDGH_LYJY, which also share title 10006.
FEATURE_CLASS(CDLG_YDGH_CSJY, 3000);
FEATURE_CLASS(CDlg_YDGH_TQGH, 3001);
// Serves YDGH_Sxed and AxdSxed, two rows that stand far apart in the table.
FEATURE_CLASS(CDlg_Lcsxed, 3040);
// Serves four codes under three titles: LC_DLWTSZ and LC_KTXY with 10006, LC_TSHGZZJH with 10009
// and LC_TSHGYZT with 10010.
FEATURE_CLASS(CDLG_LC_DLWT, 3002);
// Shared by the GPZYHG, QHJ, JFR and HMT families. The first three use title 30195, while HMT_CSSQ
// uses 30198; KFY_CSSQ has a class of its own.
FEATURE_CLASS(CDlg_CSSQ, 3009);
// Same four families as CDlg_CSSQ, with title 30196 except for HMT_ZYBC, which has 30198.
FEATURE_CLASS(CDlg_ZYBC, 3010);
FEATURE_CLASS(CDlg_BFJCZYSQ, 3011);
// Serves the GHSQ codes of GPZYHG, QHJ and JFR only; HMT_GHSQ and GPZYHG_GHSQEX are bound to other
// classes.
FEATURE_CLASS(CDlg_GHSQ, 3012);
// Serves GPZYHG_GDQXCX and GPZYHG_QXKT, two exceptions among neighbouring rows that use
// CDlg_ZYHG_CX.
FEATURE_CLASS(CDlg_Gdqxcx, 3039);
FEATURE_CLASS(CDlg_KfyCssq, 3045);
FEATURE_CLASS(CDlg_XGSG, 3029);
FEATURE_CLASS(CDlgKfyXgsg, 3050);
FEATURE_CLASS(CDlg_KfyBczy, 3046);
FEATURE_CLASS(CDlg_Kfyzq, 3047);
FEATURE_CLASS(CDlg_Kfyhk, 3048);
FEATURE_CLASS(CDlg_Zqxy, 3041);
FEATURE_CLASS(CDlg_HGZZSet, 8049);
FEATURE_CLASS(CDlg_HGDLZZSet, 8047);
FEATURE_CLASS(CDlg_HGYYQKSet, 8048);
FEATURE_CLASS(CDlg_Lcxy, 3042);
// Serves ZYXYHG_SQ and ZYXYHG_GH; the remaining ZYXYHG codes are bound to CDlg_ZYHG_CX.
FEATURE_CLASS(CDlg_Zyxyhg_Cs, 3053);
FEATURE_CLASS(CDlg_QhzqCPJS, 3056);
// Serves five of the six SZZY codes; SZZY_ZYBG has the separate class declared next.
FEATURE_CLASS(CDlgSzZYHG, 3061);
FEATURE_CLASS(CDlgZYBG, 3062);
// Serves eight SHZY codes; the ninth, SHZY_HYCX, uses CDlg_ZYHG_CX.
FEATURE_CLASS(CDlgShzyhg, 3058);

namespace {

constexpr UINT kGroupTitle = 10003;  // "互动"

// Stores the address of cls, so the argument must have static storage, as the constants above do.
// The null callback leaves creation to the standard path.
constexpr FeatureTableRow WindowEntry(const char* code, UINT title, const FeatureClassRef& cls) {
    return {kFeatureWindow, 1, code, title, nullptr, &cls};
}

// Carries a callback in place of a class; AddFeatureTable then passes a null record and template
// 0.
constexpr FeatureTableRow GroupEntry(const char* code, DWORD flags,
                                     FeatureCreateCallback callback) {
    return {kFeatureGroup, flags, code, kGroupTitle, callback, nullptr};
}

// Differs from a window row in kind and flags. Its one user, SorelGN.FN260, names a class with
// template 0, so no dialog resource belongs to it.
constexpr FeatureTableRow ObjectEntry(const char* code, UINT title, const FeatureClassRef& cls) {
    return {kFeatureObject, 0xffffffff, code, title, nullptr, &cls};
}

// Constant-initialised: the add-in reads it while the module's static objects are constructed.
constinit const FeatureTableRow kFeatureTable[] = {
    GroupEntry("group.LC", 0x7fffffff, &CAddinObject::OpenQuotedRepoGroup),
    WindowEntry("RZKLGL", 10002, kCRZKL),
    GroupEntry("HD", 1, &CAddinObject::StartMessagingClient),
    WindowEntry("LC_BUY", 10004, kCDlg_LC_BUY),
    WindowEntry("LC_WTCD", 10005, kCDlg_LC_CD),
    WindowEntry("LC_CD", 10005, kCDlg_LC_CD),
    WindowEntry("LC_XYCD", 10005, kCDlg_LC_CD),
    WindowEntry("LC_ZDXZ", 10005, kCDlg_Zdxz),
    WindowEntry("LC_HGTQZZ", 10005, kCDlg_HgTqzz),
    WindowEntry("LC_DLWTXY", 10005, kCDlgDLWTXY),  // 10
    WindowEntry("LC_YYQKCD", 10005, kCDlg_LC_CD),
    WindowEntry("LC_WTBUY_SZ", 10004, kCDlg_LC_WTBUY),
    WindowEntry("LC_YYBUY_SZ", 10004, kCDlg_LC_WTBUY),
    WindowEntry("LC_BUY_SZ", 10004, kCDlg_LC_BUY),
    WindowEntry("LC_CJCX_SZ", 10007, kCDlg_LC_CX),
    WindowEntry("LC_WTCD_SZ", 10005, kCDlg_LC_CD),
    WindowEntry("LC_WTCX_SZ", 10006, kCDlg_LC_CX),
    WindowEntry("LC_WTCXSnd_SZ", 10006, kCDlg_LC_CX),
    WindowEntry("LC_CD_SZ", 10005, kCDlg_LC_CD),
    WindowEntry("LC_WDQCX_SZ", 10010, kCDlg_LC_CX),  // 20
    WindowEntry("LC_WDQCX_SZEx", 10010, kCDlg_LC_CX),
    WindowEntry("LC_LSWTCX_SZ", 10008, kCDlg_LC_CX),
    WindowEntry("LC_LSWTCXSnd_SZ", 10008, kCDlg_LC_CX),
    WindowEntry("LC_LSCPCX_SZ", 10008, kCDlg_LC_CX),
    WindowEntry("LC_DRDQCX_SZ", 10010, kCDlg_LC_CX),
    WindowEntry("LC_LSDQCX_SZ", 10010, kCDlg_LC_CX),
    WindowEntry("LC_BFTQZZ_SZ", 10005, kDLG_BFTQZZ),
    WindowEntry("LC_DETQGHYYCX_SZ", 10005, kCDlg_LC_CX),
    WindowEntry("LC_WTCDSnd_SZ", 10005, kCDlg_LC_CD),
    WindowEntry("LC_TQGH_SZ", 10005, kDLG_BFTQZZ),  // 30
    WindowEntry("LC_ZZXZ_SZ", 10005, kDLG_BFTQZZ),
    WindowEntry("LC_DETQGH_SZ", 10005, kDLG_BFTQZZ),
    WindowEntry("LC_TQGHYY_SZ", 10005, kDLG_BFTQZZ),
    WindowEntry("LC_DEYYZZ_SZ", 10005, kDLG_BFTQZZ),
    WindowEntry("LC_YYQK_SZ", 10005, kDLG_BFTQZZ),
    WindowEntry("LC_YYQKCX_SZ", 10005, kDLG_BFTQZZ),
    WindowEntry("LC_YYCD_SZ", 10005, kCDlg_LC_CD),
    WindowEntry("LC_YYZZCX_SZ", 10005, kCDlg_LC_CD),
    WindowEntry("LC_YEWT_SZ", 10005, kCDlg_YEWT),
    WindowEntry("LC_YEWTSnd_SZ", 10005, kCDlg_YEWT),  // 40
    WindowEntry("LC_QXKT_SZ", 10005, kCDlg_Ktqx),
    WindowEntry("LC_XGBLED_SZ", 10005, kCDlg_BLED),
    WindowEntry("LC_ZZXZSND_SZ", 10005, kDLG_BFTQZZ),
    WindowEntry("ZDSDGNKT", 10005, kCDlg_Ktqx),
    WindowEntry("ZDSDGNJY", 10005, kCDlg_Ktqx),
    WindowEntry("YLJESZ", 10005, kCDlgDLWTXY),
    WindowEntry("LC_YYCD", 10005, kCDlg_LC_CD),
    WindowEntry("LC_YYZZCX", 10005, kCDlg_LC_CD),
    WindowEntry("LC_YYZZCXEX", 10005, kCDlg_LC_CD),
    WindowEntry("LC_XYZZ", 10005, kCDlg_LC_CD),  // 50
    WindowEntry("LC_XYZZ_SZ", 10005, kCDlg_LC_CD),
    WindowEntry("LC_XYZZEX", 10005, kCDlg_LC_CD),
    WindowEntry("LC_XYZZZJBG", 10005, kCDlg_LC_CD),
    WindowEntry("LC_XYBG", 10005, kCDlg_LC_CD),
    WindowEntry("LC_XZZZYY", 10005, kCDlg_LC_CD),
    WindowEntry("LC_XZZZYYCX", 10005, kCDlg_LC_CD),
    WindowEntry("LC_YWSM", 10010, kCDlg_LC_YWSM),
    WindowEntry("LC_WTCX", 10006, kCDlg_LC_CX),
    WindowEntry("LC_FDLLCX", 10006, kCDlg_LC_CX),
    WindowEntry("LC_CJCX", 10007, kCDlg_LC_CX),  // 60
    WindowEntry("LC_LSWTCX", 10008, kCDlg_LC_CX),
    WindowEntry("LC_LSCJCX", 10009, kCDlg_LC_CX),
    WindowEntry("LC_WDQCX", 10010, kCDlg_LC_CX),
    WindowEntry("LC_YYCXXXCX", 10010, kCDlg_LC_CX),
    WindowEntry("LC_ZDZQHYCX", 10010, kCDlg_LC_CX),
    WindowEntry("LC_DYZYWCX", 10010, kCDlg_LC_CX),
    WindowEntry("LC_BJHGYWSQCX", 10010, kCDlg_LC_CX),
    WindowEntry("LC_HZHGXYBGCX", 10010, kCDlg_LC_CX),
    WindowEntry("LC_GPZYHG_QYCX", 10010, kCDlg_LC_CX),
    WindowEntry("LC_SQLSCX_SZ", 10010, kCDlg_LC_CX),  // 70
    WindowEntry("LC_BJHGCCCX", 10010, kCDlg_LC_CX),
    WindowEntry("LC_ZQXXCX", 10010, kCDlg_ZYHG_CX),
    WindowEntry("LC_ZYZSLCX", 10010, kCDlg_ZYHG_CX),
    ObjectEntry("SorelGN.FN260", 10010, kCSorelExport),
    WindowEntry("YDGH_CSJY", 10006, kCDLG_YDGH_CSJY),
    WindowEntry("YDGH_LYJY", 10006, kCDLG_YDGH_CSJY),
    WindowEntry("YDGH_TQGH", 10006, kCDlg_YDGH_TQGH),
    WindowEntry("YDGH_YQSQ", 10006, kCDlg_YDGH_TQGH),
    WindowEntry("YDGH_CD", 10006, kCDlg_LC_CD),
    WindowEntry("YDGH_Sxed", 30198, kCDlg_Lcsxed),  // 80
    WindowEntry("YDGH_DQHYCX", 10006, kCDlg_LC_CX),
    WindowEntry("YDGH_BDZQCX", 10006, kCDlg_LC_CX),
    WindowEntry("LC_DLWTSZ", 10006, kCDLG_LC_DLWT),
    WindowEntry("LC_KTXY", 10006, kCDLG_LC_DLWT),
    WindowEntry("LC_TSHGZZJH", 10009, kCDLG_LC_DLWT),
    WindowEntry("LC_TSHGYZT", 10010, kCDLG_LC_DLWT),
    WindowEntry("LC_TSHGLSCX", 10008, kCDlg_LC_CX),
    WindowEntry("GPZYHG_CSSQ", 30195, kCDlg_CSSQ),
    WindowEntry("GPZYHG_RZSG", 30195, kCDlg_CSSQ),
    WindowEntry("GPZYHG_RZKQ", 30195, kCDlg_CSSQ),  // 90
    WindowEntry("GPZYHG_RZKY", 30195, kCDlg_CSSQ),
    WindowEntry("GPZYHG_ZYBC", 30196, kCDlg_ZYBC),
    WindowEntry("GPZYHG_BFJCZYSQ", 30197, kCDlg_BFJCZYSQ),
    WindowEntry("GPZYHG_GHSQ", 30198, kCDlg_GHSQ),
    WindowEntry("GPZYHG_GHSQEX", 30198, kCDlg_LC_CD),
    WindowEntry("GPZYHG_HTCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("GPZYHG_LSHTCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("GPZYHG_QYCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("GPZYHG_BDZQCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("GPZYHG_QXLLCX", 30198, kCDlg_ZYHG_CX),  // 100
    WindowEntry("GPZYHG_LSCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("GPZYHG_RCFCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("GPZYHG_LXCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("GPZYHG_DRWTCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("GPZYHG_DRCJCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("GPZYHG_YQYRCFCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("GPZYHG_KYZJCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("GPZYHG_CD", 30198, kCDlg_ZYHG_CX),
    WindowEntry("GPZYHG_GDQXCX", 30198, kCDlg_Gdqxcx),
    WindowEntry("GPZYHG_QXKT", 30198, kCDlg_Gdqxcx),  // 110
    WindowEntry("GPZYHG_SQCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("GPZYHG_CCCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("GPZYHG_KTQX", 30195, kCDlg_Ktqx),
    WindowEntry("QHJ_CSSQ", 30195, kCDlg_CSSQ),
    WindowEntry("QHJ_ZYBC", 30196, kCDlg_ZYBC),
    WindowEntry("QHJ_BFJCZYSQ", 30197, kCDlg_BFJCZYSQ),
    WindowEntry("QHJ_GHSQ", 30198, kCDlg_GHSQ),
    WindowEntry("JFR_CSSQ", 30195, kCDlg_CSSQ),
    WindowEntry("JFR_ZYBC", 30196, kCDlg_ZYBC),
    WindowEntry("JFR_BFJCZYSQ", 30197, kCDlg_BFJCZYSQ),  // 120
    WindowEntry("JFR_GHSQ", 30198, kCDlg_GHSQ),
    WindowEntry("KFY_CSSQ", 30198, kCDlg_KfyCssq),
    WindowEntry("HMT_CSSQ", 30198, kCDlg_CSSQ),
    WindowEntry("HMT_PLCSSQ", 30198, kCDlg_ZYHG_CX),
    WindowEntry("HMT_XGSG", 30198, kCDlg_XGSG),
    WindowEntry("KFY_XGSG", 30198, kCDlgKfyXgsg),
    WindowEntry("HMT_ZYBC", 30198, kCDlg_ZYBC),
    WindowEntry("KFY_ZYBC", 30198, kCDlg_KfyBczy),
    WindowEntry("KFY_ZQ", 30198, kCDlg_Kfyzq),
    WindowEntry("KFY_HK", 30198, kCDlg_Kfyhk),  // 130
    WindowEntry("HMT_GHSQ", 30198, kCDlg_ZYHG_CX),
    WindowEntry("HMT_CD", 30198, kCDlg_ZYHG_CX),
    WindowEntry("HMT_HTCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("HMT_LSHTCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("HMT_BDZQCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("HMT_QXLLCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("HMT_DRWTCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("HMT_LSWTCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("HMT_ZHXXCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("HMT_ZDZQXY", 30198, kCDlg_Zqxy),  // 140
    WindowEntry("SZBJHG_ZZSET", 30198, kCDlg_HGZZSet),
    WindowEntry("SZBJHG_DLZZSET", 30198, kCDlg_HGDLZZSet),
    WindowEntry("SZBJHG_DLZZSETCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("SZBJHG_HGYYQKSET", 30198, kCDlg_HGYYQKSet),
    WindowEntry("SZBJHG_HYCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("AxdSxed", 30198, kCDlg_Lcsxed),
    WindowEntry("BjhgXyzq", 30198, kCDlg_Lcxy),
    WindowEntry("ZYXYHG_SQ", 30198, kCDlg_Zyxyhg_Cs),
    WindowEntry("ZYXYHG_GH", 30198, kCDlg_Zyxyhg_Cs),
    WindowEntry("ZYXYHGCD", 30198, kCDlg_ZYHG_CX),  // 150
    WindowEntry("ZYXYHGCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("ZYXYHG_HYCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("ZYXYHG_BDQCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("CPJS_QHZQ", 30198, kCDlg_QhzqCPJS),
    WindowEntry("SZZY_JCZYWT", 30198, kCDlgSzZYHG),
    WindowEntry("SZZY_DQGH", 30198, kCDlgSzZYHG),
    WindowEntry("SZZY_TQGH", 30198, kCDlgSzZYHG),
    WindowEntry("SZZY_WTQR", 30198, kCDlgSzZYHG),
    WindowEntry("SZZY_DQXZ", 30198, kCDlgSzZYHG),
    WindowEntry("SZZY_ZYBG", 30198, kCDlgZYBG),  // 160
    WindowEntry("SHZY_CSJY", 30198, kCDlgShzyhg),
    WindowEntry("SHZY_DQXZ", 30198, kCDlgShzyhg),
    WindowEntry("SHZY_HQSB", 30198, kCDlgShzyhg),
    WindowEntry("SHZY_JCZY", 30198, kCDlgShzyhg),
    WindowEntry("SHZY_TQZZ", 30198, kCDlgShzyhg),
    WindowEntry("SHZY_DQQR", 30198, kCDlgShzyhg),
    WindowEntry("SHZY_HYCX", 30198, kCDlg_ZYHG_CX),
    WindowEntry("SHZY_BJSB", 30198, kCDlgShzyhg),
    WindowEntry("SHZY_CJSB", 30198, kCDlgShzyhg),
    WindowEntry("WY_BUY_SZ", 10004, kCDlg_LC_BUY),  // 170
    WindowEntry("WY_BFTQZZ_SZ", 10005, kDLG_BFTQZZ),
    WindowEntry("WY_WTCX_SZ", 10006, kCDlg_LC_CX),
    WindowEntry("WY_WTCD_SZ", 10005, kCDlg_LC_CD),
    WindowEntry("WY_WDQCX_SZ", 10010, kCDlg_LC_CX),
    WindowEntry("WY_LSWTCX_SZ", 10008, kCDlg_LC_CX),
    WindowEntry("WY_LSCPCX_SZ", 10008, kCDlg_LC_CX),
};

// Stops the build when a row is added or lost unintentionally. A deliberate change must update
// this number and the counting marks at every tenth row.
static_assert(std::size(kFeatureTable) == 176);

}  // namespace

// The span refers to the static table itself, so callers may keep it, and nothing is copied.
std::span<const FeatureTableRow> FeatureTable() {
    return kFeatureTable;
}

// Registration follows the table order, so moving a row changes the order in which the host
// receives it.
void AddFeatureTable(CAddinObject& addin) {
    for (const FeatureTableRow& row : kFeatureTable) {
        // Null for the two group rows, hence the tests in the call below.
        const FeatureClassRef* cls = row.featureClass;
        // The record may be null even when the class is set, so the receiver has to cope with a
        // window entry that has no record yet.
        addin.AddEntry(row.kind, row.flags, row.code, row.titleId, row.callback, 0,
                       cls ? cls->record : nullptr, cls ? cls->dialogId : 0);
    }
}
