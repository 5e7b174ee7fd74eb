// The Shanghai declaration window as its user meets it: a login profile with Shanghai and
// Shenzhen accounts, the window opened for one of its eight codes under a broker, and what it
// shows, lists and sent.
#pragma once

#include <string>
#include <vector>

#include "features/bond_pledged_repo/shanghai/shzyhg_ids.h"
#include "support/feature/feature_window_test.h"

namespace qvtest {

class ShanghaiTest : public FeatureWindowTest {
protected:
    void SetUp() override;

    // Opens the code's entry under the broker's configuration.
    void openCode(const char* code, BrokerConfig config = {});
    // "text #data" of each line of a combo.
    std::vector<std::string> lines(int combo) const;
    std::vector<std::string> tabTitles() const;
    // "yyyy-mm-dd" of the picker's date.
    std::string day(int id) const;
    // The characters an edit takes.
    int limit(int id) const;
    bool labelCalled(int id, const char* operation, const std::string& argument) const;
    // The login profile's "UID" item, with its owner type when one is given.
    void loginWithOwnerType(const char* f450);
};

}  // namespace qvtest
