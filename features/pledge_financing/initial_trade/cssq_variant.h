// What the initial-trade window is for a feature code and a broker: the variant the code
// selects, and the named rules the form, the lists and the requests follow. Each rule is the
// one place that says which variants and brokers it covers.
#pragma once

#include <cstdint>

// The variants of the seven feature codes; kNoVariant for a code of none of them.
enum CssqVariantNumber : int16_t {
    kNoVariant = -1,
    kPledgeVariant = 0,     // "GPZYHG_CSSQ"
    kFinancingVariant = 1,  // "HMT_CSSQ": the financing functions 1884 and 1886
    kQhjVariant = 2,        // "QHJ_CSSQ"
    kRzsgVariant = 3,       // "GPZYHG_RZSG"
    kRzkqVariant = 4,       // "GPZYHG_RZKQ"
    kRzkyVariant = 5,       // "GPZYHG_RZKY"
    kJfrVariant = 6,        // "JFR_CSSQ"
};

// The variant of the code, compared ignoring case; kNoVariant when it is none of the seven.
int16_t CssqVariantOf(const char* featureCode);

struct CssqWindow {
    int16_t variant = kNoVariant;
    int broker = 0;

    bool Financing() const { return variant == kFinancingVariant; }
    // The plain stock-pledge codes.
    bool PlainPledge() const {
        return variant == kPledgeVariant || (variant >= kRzsgVariant && variant <= kRzkyVariant);
    }
    // Brokers 40 and 76 on the plain codes: a term choice decides the repurchase date.
    bool TermChoice() const { return PlainPledge() && (broker == 40 || broker == 76); }
    // Broker 40's "GPZYHG_RZKQ": the term list comes from the security lookup.
    bool TermsFromLookup() const { return broker == 40 && variant == kRzkqVariant; }
    // Broker 25's products in place of lending parties.
    bool ProductForm() const {
        return broker == 25 &&
               (variant == kPledgeVariant || variant == kQhjVariant || variant == kJfrVariant);
    }
    // Broker 122's "GPZYHG_CSSQ": the term comes with the lending party, the purpose by market.
    bool TermFromLender() const { return broker == 122 && variant == kPledgeVariant; }
    // Broker 76's "JFR_CSSQ".
    bool Jfr76() const { return broker == 76 && variant == kJfrVariant; }
    // Term types listed in 3129 from the term-rate answer.
    bool TermTypes() const { return Financing() || Jfr76(); }
    // The term types of broker 76 hold for the chosen account's market only.
    bool TermTypesByMarket() const { return broker == 76 && TermTypes(); }
    // The function of the term-rate list.
    int TermRateFunction() const { return Jfr76() ? 1808 : 1876; }
    // The lending-party list: broker 40's and 76's products on the plain codes.
    int LenderFunction() const { return TermChoice() ? 1824 : 1812; }
};
