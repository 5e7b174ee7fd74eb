// The early-repurchase window opened through the simulated host for a feature code (any case)
// under a broker, with "now" fixed and the settings object's shareholder accounts in place;
// rectangles read in the window's client pixels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/feature_entry.h"
#include "features/quoted_repo_services/early_repurchase/dlg_bftqzz.h"
#include "support/date_picker.h"
#include "support/feature/feature_window_test.h"
#include "support/feature/form_rects.h"

namespace qvtest {

class EarlyRepurchaseTest : public FeatureWindowTest {
protected:
    void SetUp() override;

    // Opens a new window of the code; a code the module's table does not list (another case)
    // opens through an entry of its own. A configuration without a login holder code takes
    // the fixture's.
    DLG_BFTQZZ* openWindow(const std::string& code, const BrokerConfig& config = {});
    // The settings object's account table, as the configuration loader leaves it.
    void settingsHolders(const std::vector<SettingsHolder>& holders);

    RECT rectOf(int id) const;
    // The item's own visibility (the host shows the window itself).
    bool shown(int id) const;
    void resize(int cx, int cy);
    int comboSelection(int id) const;
    // Sends a list row choice or a product-row click as the host list does.
    void chooseRow(const std::string& rowText);
    void clickRow(const std::string& rowText);
    void activate();
    // The list's rows for the mode's list query, answered now.
    void answerList(int function, const std::vector<hostsim::Row>& rows);

    const char* m_loginHolder = "";

private:
    std::string m_entryCode;
    std::unique_ptr<CFeatureEntry> m_entry;
};

// A request's fields in order, as (id, value).
using Fields = std::vector<std::pair<int, std::string>>;
Fields FieldsOf(const hostsim::JobRecord& job);

bool SameDay(const SYSTEMTIME& a, const SYSTEMTIME& b);

}  // namespace qvtest
