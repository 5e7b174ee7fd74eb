// What the Shanghai declaration window takes from its feature code and the broker: which of its
// eight codes it serves, whether the broker gets the extended form, the declaration types each
// code offers and how far ahead the repurchase date starts.
#pragma once

#include <span>

#include <afxwin.h>

enum class ShzyCode {
    kCsjy,  // "SHZY_CSJY": initial trade
    kDqxz,  // "SHZY_DQXZ": renewal at maturity
    kHqsb,  // "SHZY_HQSB": collateral swap
    kJczy,  // "SHZY_JCZY": pledge release
    kTqzz,  // "SHZY_TQZZ": early termination
    kDqqr,  // "SHZY_DQQR": confirmation at maturity
    kBjsb,  // "SHZY_BJSB": the combined quote form
    kCjsb,  // "SHZY_CJSB": the combined answer form
    kOther,
};

// The code ignoring case.
ShzyCode ShzyCodeOf(const char* code);
inline bool IsCombinedCode(ShzyCode code) {
    return code == ShzyCode::kBjsb || code == ShzyCode::kCjsb;
}

// Broker 42 or 81, or "SHZQZYHG" nonzero: the form every Shanghai rule calls extended.
bool IsShzyExtendedForm();

// Days from today to the default repurchase date: none in the extended form, except for broker
// 15 under the switch, which keeps the next day.
int ShzyRepoDaysAhead();

// The declaration kind a single code sends; -1 for the combined codes, whose chosen type carries
// its own.
int ShzyDeclKind(ShzyCode code);

// The types of a single code, in the combo's order: its own declaration, its confirmation and
// its rejection (and the trade declaration of the initial trade). Empty for the combined codes.
std::span<const char* const> SingleCodeTypes(ShzyCode code);

// An entry of a combined type list: its text and the declaration kind it sends.
struct CombinedType {
    UINT text;
    DWORD_PTR kind;
};
// The combined quote list of the extended form, for the broker (six entries for broker 81,
// which has no intention entry).
std::span<const CombinedType> QuoteTypes(int broker);
// The combined answer list: confirmations at even indexes, rejections at odd ones.
std::span<const CombinedType> AnswerTypes(int broker);
