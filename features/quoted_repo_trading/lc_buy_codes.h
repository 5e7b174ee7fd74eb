// The buy window's feature codes and what each asks the back end for.
#pragma once

#include <initializer_list>

#include <afxwin.h>

namespace lc_buy {

constexpr const char* kShanghaiCode = "LC_BUY";
constexpr const char* kShenzhenCode = "LC_BUY_SZ";
constexpr const char* kContractCode = "WY_BUY_SZ";  // broker 32's contracts

constexpr int kDetailFunction = 2010;
constexpr int kOrderFunction = 2002;

// Whether the broker is one of those listed.
inline bool BrokerIn(int broker, std::initializer_list<int> brokers) {
    for (int b : brokers)
        if (b == broker) return true;
    return false;
}

// The product list each mode shows.
inline int ProductListFunction(const CString& code, bool shenzhen, int broker) {
    if (!shenzhen) return 2008;
    if (broker != 32) return 2050;
    return code == kContractCode ? 2294 : 2076;
}

}  // namespace lc_buy
