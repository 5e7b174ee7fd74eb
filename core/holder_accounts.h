// The user's shareholder accounts as the host lists them in the login profile ("Gddms"/
// "Values", one "Value" element per account, the answer fields as attributes "F<n>").
#pragma once

#include "core/opened_profile.h"
#include "core/settings.h"
#include "host/kx_job.h"
#include "xml/px_section.h"

// The "Value" items of a client's login profile under "Gddms"/"Values", which every account
// table is read from; the profile stays open while the object lives.
class CHolderValues {
public:
    explicit CHolderValues(IKxClient& client);

    // False when the profile lists no "Values" section: nothing to read, nothing to clear.
    bool IsValid() { return m_values.IsValid(); }

    // Offers each item in order to take, which answers whether it kept an account, until
    // kMaxHolderAccounts are kept; returns how many were kept.
    template <class Take>
    int Walk(Take take) {
        int kept = 0;
        const CPXEnumerator items = m_values.EnumChildren("Value", kKeepList);
        for (HXMLNODE cursor = items.First(); cursor != nullptr && kept < kMaxHolderAccounts;) {
            CPXSection value;
            items.Next(value, &cursor);
            if (value.IsValid() && take(value)) ++kept;
        }
        return kept;
    }

private:
    COpenedProfile m_login;
    CPXSection m_values;
};

// One "Value" item's account: its attributes F123, F124, F125, F121, F173, F116, F1217 and
// F281, each missing one empty or 0; field 246 is left 0.
HolderAccount ReadHolderAccount(CPXSection value);

// Fills the settings object's account table and default-holder slots from the current
// client's login profile. Returns the number of accounts kept; 0, with the table and slots
// as they were, when there is no client or the profile lists no accounts.
int LoadHolderAccountsCore();

// The default-holder slot of a market code; -1 for a market that has none.
int DefaultHolderSlot(int nMarket);
