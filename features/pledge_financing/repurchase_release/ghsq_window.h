// What the repurchase application window is for a feature code and a broker: the variant the
// code selects and the named rules its form and requests follow.
#pragma once

#include <cstdint>

struct GhsqWindow {
    int16_t variant = 0;  // 0 "GPZYHG_GHSQ", 1 "QHJ_GHSQ", 2 "JFR_GHSQ"
    int broker = 0;

    // Broker 25: the minimum interest days, no application date or category, the amount
    // payable from an order trial.
    bool ProductForm() const { return broker == 25; }
    // Broker 25's product kind (field 113) on the plain and QHJ codes.
    bool BrokerKind() const { return broker == 25 && variant != 2; }
    // The JFR code's kind, every broker.
    bool JfrKind() const { return variant == 2; }
    // Brokers 40, 42 and 76 send the application date with the detail and the order.
    bool SendsDate() const { return broker == 40 || broker == 42 || broker == 76; }
    // Brokers 40 and 76 start on the early category and call the scheduled date the original.
    bool EarlyFirst() const { return broker == 40 || broker == 76; }
    // Broker 76's JFR code: no date or category rows, the contract priced for today's date.
    bool DateDetail() const { return broker == 76 && variant == 2; }
};
