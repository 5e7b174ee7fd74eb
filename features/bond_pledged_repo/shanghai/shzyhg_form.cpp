/*
 * Turns the feature code's text into a ShzyCode and answers from constant tables what that code or
 * broker offers. A single code gets its type texts from SingleCodeTypes and its kind from
 * ShzyDeclKind, while a combined code gets entries from QuoteTypes or AnswerTypes that carry text
 * and kind together. The spans point into tables that last as long as the program, so callers may
 * keep them. The form and date rules read the global broker and settings; the list functions take
 * the broker as an argument.
 */
#include "features/bond_pledged_repo/shanghai/shzyhg_form.h"

#include <windows.h>

#include "core/settings.h"

namespace {

struct CodeName {
    const char* name;
    ShzyCode code;
};
constexpr CodeName kCodes[] = {
    {"SHZY_CSJY", ShzyCode::kCsjy}, {"SHZY_DQXZ", ShzyCode::kDqxz}, {"SHZY_HQSB", ShzyCode::kHqsb},
    {"SHZY_JCZY", ShzyCode::kJczy}, {"SHZY_TQZZ", ShzyCode::kTqzz}, {"SHZY_DQQR", ShzyCode::kDqqr},
    {"SHZY_BJSB", ShzyCode::kBjsb}, {"SHZY_CJSB", ShzyCode::kCjsb},
};

// The order is part of the meaning: the window tests the chosen index, and index 0 here closes the
// reference number.
constexpr const char* kCsjyTypes[] = {"意向申报", "成交申报确认", "成交申报拒绝", "成交申报"};
constexpr const char* kDqxzTypes[] = {"到期续作申报", "到期续作申报确认", "到期续作申报拒绝"};
constexpr const char* kHqsbTypes[] = {"换券申报", "换券申报确认", "换券申报拒绝"};
constexpr const char* kJczyTypes[] = {"解除质押", "解除质押确认", "解除质押拒绝"};
constexpr const char* kTqzzTypes[] = {"提前终止申报", "提前终止申报确认", "提前终止申报拒绝"};
constexpr const char* kDqqrTypes[] = {"到期确认申报"};

// The first two entries share kind 1, so from index 1 on the index equals the kind.
constexpr CombinedType kQuoteTypes[] = {
    {30528, 1}, {30529, 1}, {30530, 2}, {30531, 3}, {30532, 4}, {30533, 5}, {30534, 6},
};
// Differs from the general list only in the text of the second entry.
constexpr CombinedType kQuoteTypes53[] = {
    {30528, 1}, {32841, 1}, {30530, 2}, {30531, 3}, {30532, 4}, {30533, 5}, {30534, 6},
};
constexpr CombinedType kQuoteTypes51[] = {
    {32807, 1}, {32808, 1}, {32809, 2}, {32810, 3}, {32811, 4}, {32812, 5}, {32813, 6},
};
// Without the intention the kind is the index plus one: index 1 sends kind 2.
constexpr CombinedType kQuoteTypes81[] = {
    {30529, 1}, {30530, 2}, {30531, 3}, {30532, 4}, {30533, 5}, {30534, 6},
};
// The kind is index / 2 + 1, so index 7, a rejection, sends kind 4.
constexpr CombinedType kAnswerTypes[] = {
    {30535, 1}, {30536, 1}, {30537, 2}, {30538, 2}, {30539, 3},
    {30540, 3}, {30541, 4}, {30542, 4}, {30543, 5}, {30544, 5},
};
constexpr CombinedType kAnswerTypes51[] = {
    {32814, 1}, {32815, 1}, {32816, 2}, {32817, 2}, {32818, 3},
    {32819, 3}, {32820, 4}, {32821, 4}, {32822, 5}, {32823, 5},
};

}  // namespace

ShzyCode ShzyCodeOf(const char* code) {
    // A null or unknown code ends as kOther.
    for (const CodeName& entry : kCodes)
        if (code && ::lstrcmpiA(code, entry.name) == 0) return entry.code;
    return ShzyCode::kOther;
}

bool IsShzyExtendedForm() {
    return g_nQSID == 42 || g_nQSID == 81 || g_Settings.SHZQZYHG != 0;
}

int ShzyRepoDaysAhead() {
    // With the switch on, broker 51 starts today and broker 15 tomorrow; with it off, both start
    // tomorrow.
    const bool sameDay =
        g_nQSID == 42 || g_nQSID == 81 || (g_Settings.SHZQZYHG != 0 && g_nQSID != 15);
    return sameDay ? 0 : 1;
}

int ShzyDeclKind(ShzyCode code) {
    switch (code) {
        case ShzyCode::kCsjy:
            return 1;
        case ShzyCode::kDqxz:
            return 2;
        case ShzyCode::kHqsb:
            return 3;
        case ShzyCode::kJczy:
            return 4;
        case ShzyCode::kTqzz:
            return 5;
        case ShzyCode::kDqqr:
            return 6;
        default:
            return -1;
    }
}

std::span<const char* const> SingleCodeTypes(ShzyCode code) {
    switch (code) {
        case ShzyCode::kCsjy:
            return kCsjyTypes;
        case ShzyCode::kDqxz:
            return kDqxzTypes;
        case ShzyCode::kHqsb:
            return kHqsbTypes;
        case ShzyCode::kJczy:
            return kJczyTypes;
        case ShzyCode::kTqzz:
            return kTqzzTypes;
        case ShzyCode::kDqqr:
            return kDqqrTypes;
        default:
            return {};
    }
}

std::span<const CombinedType> QuoteTypes(int broker) {
    if (broker == 81) return kQuoteTypes81;
    if (broker == 53) return kQuoteTypes53;
    if (broker == 51 || broker == 52) return kQuoteTypes51;
    return kQuoteTypes;
}

std::span<const CombinedType> AnswerTypes(int broker) {
    if (broker == 51 || broker == 52) return kAnswerTypes51;
    return kAnswerTypes;
}
