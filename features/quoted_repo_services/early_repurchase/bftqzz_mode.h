// The early-repurchase window serves ten feature codes; the code decides the form, the queries
// and the orders. The mode is worked out from the code each time it is needed (the entry may
// be rebound to another code), comparing without regard to case in a fixed order.
#pragma once

#include <cstddef>
#include <initializer_list>

#include <afxwin.h>

enum class BftqzzMode {
    kEarlyRepurchase = 1,    // "LC_TQGH_SZ": a chosen contract repurchased early
    kRenewalAdjust,          // "LC_ZZXZ_SZ": renewal quantity of a chosen contract
    kDatedRenewal,           // "LC_ZZXZSND_SZ": renewal change with holder and validity date
    kRepurchaseReservation,  // "LC_TQGHYY_SZ": early repurchase reserved for a date
    kLargeReservation,       // "LC_DEYYZZ_SZ": large-amount reservation (broker 32: purchase)
    kWithdrawal,             // "LC_YYQK_SZ": reserved withdrawal of cash
    kWithdrawalCancel,       // "LC_YYQKCX_SZ": a reserved withdrawal cancelled
    kPartialTermination,     // "LC_BFTQZZ_SZ", "WY_BFTQZZ_SZ": product form with notice
    kProductForm,            // any other code ("LC_DETQGH_SZ")
};

namespace bftqzz {
inline constexpr const char* kEarlyRepurchaseCode = "LC_TQGH_SZ";
inline constexpr const char* kRenewalAdjustCode = "LC_ZZXZ_SZ";
inline constexpr const char* kDatedRenewalCode = "LC_ZZXZSND_SZ";
inline constexpr const char* kReservationCode = "LC_TQGHYY_SZ";
inline constexpr const char* kLargeReservationCode = "LC_DEYYZZ_SZ";
inline constexpr const char* kWithdrawalCode = "LC_YYQK_SZ";
inline constexpr const char* kWithdrawalCancelCode = "LC_YYQKCX_SZ";
inline constexpr const char* kPartialCode = "LC_BFTQZZ_SZ";
inline constexpr const char* kOnlinePartialCode = "WY_BFTQZZ_SZ";
}  // namespace bftqzz

BftqzzMode BftqzzModeOf(const char* code);

// The code is this one, case ignored.
bool IsCode(const char* code, const char* expected);

// Whether the broker is one of the list.
bool BrokerIn(int broker, std::initializer_list<int> brokers);

// A rule's brokers, padded with 0: none listed serves every broker.
template <size_t N>
bool ServesBroker(const int (&brokers)[N], int broker) {
    if (brokers[0] == 0) return true;
    for (int listed : brokers)
        if (listed != 0 && listed == broker) return true;
    return false;
}
