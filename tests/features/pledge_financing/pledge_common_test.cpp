// What the pledge-financing windows share beside the road: the agreed-repurchase contract
// record read field by field, and the typing timer that waits for a hidden window.
#include <string>

#include <gtest/gtest.h>

#include "features/pledge_financing/common/contract_record.h"
#include "features/pledge_financing/common/typing_timer.h"
#include "support/feature/feature_window_test.h"

namespace {

TEST(ContractRecordTest, FieldsAreReadWithTheSeparatorAsACommaFromTheFirst1023Characters) {
    const std::string record =
        "A1\x01Z2\x01\x01HT0004\x01x,y\x01"
        "30";
    EXPECT_EQ(std::string(ContractRecordField(record.c_str(), 1)), "A1");
    EXPECT_EQ(std::string(ContractRecordField(record.c_str(), 3)), "");
    EXPECT_EQ(std::string(ContractRecordField(record.c_str(), 4)), "HT0004");
    // A comma inside a field splits it as the separator does.
    EXPECT_EQ(std::string(ContractRecordField(record.c_str(), 5)), "x");
    EXPECT_EQ(std::string(ContractRecordField(record.c_str(), 6)), "y");
    EXPECT_EQ(std::string(ContractRecordField(record.c_str(), 7)), "30");
    EXPECT_EQ(std::string(ContractRecordField(record.c_str(), 8)), "");
    EXPECT_EQ(std::string(ContractRecordField(nullptr, 1)), "");

    // 1,100 characters: the field that runs past character 1023 is cut there, later ones are
    // gone; a field is at most 255 characters.
    const std::string longRecord =
        std::string(1020, 'a') + "\x01" + "bcdefgh" + "\x01" + "tail" + std::string(67, 'z');
    ASSERT_EQ(longRecord.size(), 1100u);
    EXPECT_EQ(std::string(ContractRecordField(longRecord.c_str(), 1)), std::string(255, 'a'));
    EXPECT_EQ(std::string(ContractRecordField(longRecord.c_str(), 2)), "bc");
    EXPECT_EQ(std::string(ContractRecordField(longRecord.c_str(), 3)), "");
}

// A window that acts when its typing timer lets it.
class CTypedWindow : public CWnd {
public:
    explicit CTypedWindow(const CTypingTimer& timer) : m_timer(timer) {}
    int m_nActed = 0;
    int m_nOtherTimers = 0;

protected:
    afx_msg void OnTimer(UINT_PTR id) {
        if (m_timer.Expired(*this, id))
            ++m_nActed;
        else if (id != m_timer.Id())
            ++m_nOtherTimers;
    }
    DECLARE_MESSAGE_MAP()

private:
    const CTypingTimer& m_timer;
};

BEGIN_MESSAGE_MAP(CTypedWindow, CWnd)
ON_WM_TIMER()
END_MESSAGE_MAP()

class PledgePartsTest : public qvtest::FeatureWindowTest {
protected:
    void create(CTypedWindow& window) {
        ASSERT_TRUE(window.CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20),
                                    CWnd::FromHandle(host.frame()), 1));
    }
};

TEST_F(PledgePartsTest, EachChangeRestartsTheDelayAndTheWindowActsOnceAfterTheLast) {
    constexpr CTypingTimer timer{147, 800};
    CTypedWindow window(timer);
    create(window);
    timer.Restart(window);
    host.clock.advance(500);
    timer.Restart(window);  // typed again before the delay ran out
    host.clock.advance(500);
    EXPECT_EQ(window.m_nActed, 0);
    host.clock.advance(300);
    EXPECT_EQ(window.m_nActed, 1);
    host.clock.advance(5000);
    EXPECT_EQ(window.m_nActed, 1);  // stopped once it acted

    timer.Restart(window);
    timer.Stop(window);
    host.clock.advance(1000);
    EXPECT_EQ(window.m_nActed, 1);
    window.SetTimer(9, 100, nullptr);
    host.clock.advance(100);
    window.KillTimer(9);
    EXPECT_EQ(window.m_nOtherTimers, 1);
    EXPECT_EQ(window.m_nActed, 1);
    window.DestroyWindow();
}

TEST_F(PledgePartsTest, AHiddenWindowWaitsUntilShownUnlessItsTimerDoesNotWait) {
    constexpr CTypingTimer waiting{148, 800};
    constexpr CTypingTimer eager{146, 600, false};
    CTypedWindow waits(waiting);
    CTypedWindow acts(eager);
    create(waits);
    create(acts);
    waits.ShowWindow(SW_HIDE);
    acts.ShowWindow(SW_HIDE);
    waiting.Restart(waits);
    eager.Restart(acts);
    host.clock.advance(2400);
    EXPECT_EQ(waits.m_nActed, 0);
    EXPECT_EQ(acts.m_nActed, 1);
    waits.ShowWindow(SW_SHOW);
    host.clock.advance(800);
    EXPECT_EQ(waits.m_nActed, 1);
    host.clock.advance(2400);
    EXPECT_EQ(waits.m_nActed, 1);
    waits.DestroyWindow();
    acts.DestroyWindow();
}

}  // namespace
