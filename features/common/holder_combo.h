// The shareholder-account combo of a feature window: one line per usable account of an account
// table, "深A <code>" and the like, whose item data is the account's index in the table, so
// that the window finds the chosen line's account in the table and never cuts the line's text.
// What varies by window and broker is one policy row: which market types get a line and with
// which text, whether a nonzero field 281 leaves an account out, the item height.
#pragma once

#include <cstddef>
#include <cstdint>

#include <afxwin.h>

#include "core/settings.h"

// A market type that gets a line, and the line's format (the holder code for its "%s").
struct HolderLine {
    int16_t market;
    UINT format;
};

// Whose accounts a combo lists.
enum class HolderSource : uint8_t {
    kWindowTable,    // the window's own table, read afresh from the login profile each time
    kSettingsTable,  // the settings object's, as the configuration loader left it
};

struct HolderComboPolicy {
    const HolderLine* lines;
    size_t lineCount;
    bool skipNonzero281 = false;
    int itemHeight = 16;  // of the items and the selection field; 0 leaves them
    HolderSource source = HolderSource::kWindowTable;
};

// Every trading market with its line of strings 10066 to 10072.
extern const HolderLine kEveryMarketLine[7];
// Shenzhen A and B.
extern const HolderLine kShenzhenMarketLines[2];
// Shanghai A and B: "沪A %s", "沪B %s".
extern const HolderLine kShanghaiMarketLines[2];

template <size_t N>
constexpr HolderComboPolicy MakeHolderComboPolicy(
    const HolderLine (&lines)[N], bool skipNonzero281 = false, int itemHeight = 16,
    HolderSource source = HolderSource::kWindowTable) {
    return {lines, N, skipNonzero281, itemHeight, source};
}

// Empties the combo and lists the table's accounts as the policy says, walking them in order
// up to count or the first account without a holder code; selects the first line.
void FillHolderComboFrom(CComboBox& combo, const HolderAccount* table, int count,
                         const HolderComboPolicy& policy);

// The account of the chosen line; null for an empty combo, no selection or an item data that
// names no account of the table.
const HolderAccount* ChosenHolder(CComboBox& combo, const HolderAccount* table, int count);

// Selects the first line whose account has the market type, as for a security of that market;
// false, the selection left as it is, when no line's account has it.
bool SelectHolderOfMarket(CComboBox& combo, const HolderAccount* table, int count, int market);

// The combos over the settings object's account table: the dialog saves its controls' data
// into its members once the combo is emptied. Every trading market, or Shenzhen A and B only.
void FillHolderCombo(CWnd* dialog, CComboBox* combo);
void FillHolderComboByMarket(CWnd* dialog, CComboBox* combo);
