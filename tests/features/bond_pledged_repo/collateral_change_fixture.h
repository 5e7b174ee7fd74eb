// What the collateral-change window's tests share: the window opened for a broker with the
// user's Shenzhen and Shanghai accounts, every request the test leaves unanswered answered
// empty, and the rows of its two lists as the back end answers them.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "support/feature/feature_window_test.h"

namespace qvtest {

using Fields = std::vector<std::tuple<int, std::string>>;

// Template 3062's items.
constexpr int kHolder = 3303, kChangeType = 3304, kSwapOutCode = 3407, kSwapOutNature = 3424,
              kSwapOutQty = 3412, kSwapOutUnit = 3342, kSwapInCode = 3414, kSwapInNature = 3423,
              kSwapInQty = 3418, kAmount = 3420, kTraderCode = 3401, kTraderName = 3331,
              kCpTraderCode = 3334, kCpTraderName = 3404, kOrder = 3306, kRemarkLabel = 3426,
              kRemark = 3427, kAgreementNoLabel = 3320, kAgreementNo = 3312, kNotice = 3005,
              kPositionQuery = 3432, kTabs = 3098, kContractNoLabel = 3316, kContractNo = 3225,
              kOwnSubject = 3428, kCpDealer = 3446, kCpSubjectCode = 3416, kCpSubjectName = 3421,
              kCpSubjectType = 3422, kCpTrader = 3448, kTermsLabel = 3429, kTerms = 3460,
              kAnchor = 3233;

class CollateralChangeTest : public FeatureWindowTest {
protected:
    void SetUp() override;

    // Configures the broker and opens "SZZY_ZYBG"; the host then gives it its size.
    void openAs(int broker);
    std::vector<const hostsim::JobRecord*> sent(int function, WPARAM tag) const;
    // Sends the window a message as the host does and delivers what it posted.
    void post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The user chooses a row of the list ("0," for the first).
    void chooseRow(int row, int list = 100);
    int comboSelection(int id) const;

    // A contract record of field 1227: "@"-parts by number (from 1), the others empty.
    static std::string Record(const std::map<int, std::string>& parts);
    // A contract row of broker 51 and the like: own trader T001 "甲交易员" (parts 1, 15),
    // counterparty trader D002 "乙交易员" (8, 16), type code 0301 (11), remark "原因" (19).
    static const hostsim::Row kContract;
    static const std::string kContractRecord;
};

}  // namespace qvtest
