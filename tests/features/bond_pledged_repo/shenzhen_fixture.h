// The Shenzhen declaration window as its user meets it: Shenzhen A and B accounts in the login
// profile and the settings, the back end answering the dictionary road and the lists, the window
// opened for a code under a broker, and what it showed, laid out and sent.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "features/bond_pledged_repo/shenzhen/szzyhg_ids.h"
#include "support/feature/feature_window_test.h"

namespace qvtest {

using Fields = std::vector<std::tuple<int, std::string>>;

class ShenzhenDeclarationTest : public FeatureWindowTest {
protected:
    void SetUp() override;

    void openAs(const char* code, int broker, BrokerConfig config = {});
    // "text #data" of each line.
    std::vector<std::string> comboLines(int id) const;
    // "0x2341 (18,1)", "0x2340 job 1866" (the job's function; "0x2340 none" for no job), from
    // message index from on.
    std::vector<std::string> listTrace(size_t from = 0) const;
    int limitOf(int id) const;
    // The tooltip the window made (the only one of its width), or null.
    HWND tooltip() const;
    // A row of the list chosen as the list reports it, shown or not.
    void pick(int row);
    // The template's item rectangle in pixels.
    static RECT templateRect(int left, int top, int width, int height);
};

}  // namespace qvtest
