/*
 * Holds the constant rows that steer CRepoReactions: which controls a window has, for which
 * brokers and feature codes its lookups run, and which members a picker result fills. The
 * reactions keep a reference to their row, not a copy, so a row must outlive them. A blank rule is
 * disabled, whereas an enabled rule with empty sets admits all. The header has to be included
 * here, since its extern declarations give these const objects external linkage.
 */
#include "features/bond_pledged_repo/common/repo_window.h"

namespace {

constexpr UINT kCaptionInfo = 9999;   // "信息提示"
constexpr UINT kCaptionHint = 10000;  // "提示"
constexpr const char* kDictionaryTimeOut = "获取字典超时！";

// The lookup of the windows that fill the counterparty's dealer and subject from it.
constexpr CString* RepoMembers::*kDealerLookupClears[3] = {
    &RepoMembers::cpDealerCode, &RepoMembers::cpSubjectCode, &RepoMembers::cpTypeCode};
// Fills the same three members that the clears empty, so an OK replaces all of them and a cancel
// leaves none from an earlier counterparty.
constexpr CpTake kDealerLookupTakes[3] = {{&RepoMembers::cpSubjectCode, CpResult::kSubjectCode},
                                          {&RepoMembers::cpTypeCode, CpResult::kType},
                                          {&RepoMembers::cpDealerCode, CpResult::kDealer}};

}  // namespace

// The lookup runs for brokers 81 and 15 under any feature code.
const RepoWindow kInitialTradeWindow = {
    .rateEdit = 3219,
    .cpTraderEdit = 3334,
    .ownTraderCombo = 3424,
    .ownTraderMaps = 3,
    .faceCode = "ZYXYHG_SQ",
    .lookup = {true, {81, 15}, {}},
    .lookupClears = {kDealerLookupClears[0], kDealerLookupClears[1], kDealerLookupClears[2]},
    .clearedRepaints = {3374, 3375},
    .lookupTakes = {kDealerLookupTakes[0], kDealerLookupTakes[1], kDealerLookupTakes[2]},
    .takenRepaints = {3374, 3375},
    .pick = {true, {}, {}},  // its caller asks for broker 53
    .pickShowsEdit = true,
    .dealerAlwaysPicks = false,
    .dealerRepaint = 3427,
    .counterpartyTag = 1790,
    .counterpartyBusy = false,
    .dictionaryTimeOut = {},
    .termsFile = "szzyhgbcsmtk.txt",
    .termsCheck = 3445,
};

// With rateEdit 0 and both rules blank, the rate reaction, the trader-code lookup and the pick
// return at once; the trader list by dealer still runs for brokers other than 53.
const RepoWindow kShanghaiWindow = {
    .rateEdit = 0,
    .cpTraderEdit = 3334,
    .ownTraderCombo = 3424,
    .ownTraderMaps = 0,
    .faceCode = nullptr,
    .lookup = {},
    .lookupClears = {},
    .clearedRepaints = {},
    .lookupTakes = {},
    .takenRepaints = {},
    .pick = {},
    .pickShowsEdit = false,
    .dealerAlwaysPicks = false,
    .dealerRepaint = 0,
    .counterpartyTag = 1790,
    .counterpartyBusy = false,
    .dictionaryTimeOut = {0, kCaptionInfo, MB_ICONSTOP, kDictionaryTimeOut},
    .termsFile = "shzyhgbcsmtk.txt",
    .termsCheck = 3210,
};

// Lookup and pick differ in codes as well as brokers: under "SZZY_DQGH" broker 53 may pick by
// dealer, but broker 52 gets no lookup.
const RepoWindow kShenzhenWindow = {
    .rateEdit = 3391,
    .cpTraderEdit = 3373,
    .ownTraderCombo = 3424,
    .ownTraderMaps = 2,
    .faceCode = "SZZY_DQXZ",
    .lookup = {true, {81, 52, 51, 15}, {"SZZY_DQXZ", "SZZY_TQGH", "SZZY_JCZYWT"}},
    .lookupClears = {kDealerLookupClears[0], kDealerLookupClears[1], kDealerLookupClears[2]},
    .clearedRepaints = {3374, 3375},
    .lookupTakes = {kDealerLookupTakes[0], kDealerLookupTakes[1], kDealerLookupTakes[2]},
    .takenRepaints = {3374, 3375},
    .pick = {true, {53}, {"SZZY_DQXZ", "SZZY_DQGH", "SZZY_TQGH", "SZZY_JCZYWT"}},
    .pickShowsEdit = false,
    .dealerAlwaysPicks = false,
    .dealerRepaint = 0,
    .counterpartyTag = 1790,
    .counterpartyBusy = false,
    .dictionaryTimeOut = {0, kCaptionHint, MB_ICONWARNING, kDictionaryTimeOut},
    .termsFile = nullptr,
    .termsCheck = 0,
};

// Its lookup names the counterparty's trader and leaves the subject alone.
const RepoWindow kCollateralWindow = {
    .rateEdit = 0,
    .cpTraderEdit = 3334,
    .ownTraderCombo = 3428,
    .ownTraderMaps = 2,
    .faceCode = nullptr,
    .lookup = {true, {81, 15}, {}},
    .lookupClears = {&RepoMembers::cpTraderName, &RepoMembers::cpTypeCode, nullptr},
    .clearedRepaints = {3404, 0},
    .lookupTakes = {{&RepoMembers::cpTypeCode, CpResult::kType},
                    {&RepoMembers::cpTraderName, CpResult::kName},
                    {nullptr, CpResult::kName}},
    .takenRepaints = {3404, 0},
    .pick = {true, {53}, {"SZZY_ZYBG"}},
    .pickShowsEdit = false,
    .dealerAlwaysPicks = true,
    .dealerRepaint = 0,
    .counterpartyTag = 1,
    .counterpartyBusy = true,
    .dictionaryTimeOut = {0, kCaptionInfo, MB_ICONSTOP, kDictionaryTimeOut},
    .termsFile = nullptr,
    .termsCheck = 0,
};
