/*
 * Turns a feature code into the window's mode by walking a code table from top to bottom, and
 * holds the small caseless code match and broker list test that the order rules share.
 */
#include "features/quoted_repo_services/early_repurchase/bftqzz_mode.h"

using namespace bftqzz;

bool IsCode(const char* code, const char* expected) {
    // A null code matches nothing, so BftqzzModeOf(nullptr) ends at kProductForm.
    return code && ::lstrcmpiA(code, expected) == 0;
}

bool BrokerIn(int broker, std::initializer_list<int> brokers) {
    for (int listed : brokers)
        if (listed == broker) return true;
    return false;
}

BftqzzMode BftqzzModeOf(const char* code) {
    static const struct {
        const char* code;
        BftqzzMode mode;
    } kModes[] = {
        {kEarlyRepurchaseCode, BftqzzMode::kEarlyRepurchase},
        {kRenewalAdjustCode, BftqzzMode::kRenewalAdjust},
        {kDatedRenewalCode, BftqzzMode::kDatedRenewal},
        {kReservationCode, BftqzzMode::kRepurchaseReservation},
        {kLargeReservationCode, BftqzzMode::kLargeReservation},
        {kWithdrawalCode, BftqzzMode::kWithdrawal},
        {kWithdrawalCancelCode, BftqzzMode::kWithdrawalCancel},
        {kPartialCode, BftqzzMode::kPartialTermination},
        {kOnlinePartialCode, BftqzzMode::kPartialTermination},
    };
    for (const auto& row : kModes)
        if (IsCode(code, row.code)) return row.mode;
    // An unlisted code is no error: it gets the plain product form.
    return BftqzzMode::kProductForm;
}
