// Broker 53's supplementary-terms pane of the pledge-repo query window: the row clicked or
// reached with an arrow key, the contract number's fallback, the row the list reported, the
// activation, the brokers without it and where it stands.
#include <string>

#include <gtest/gtest.h>

#include "repo_query_fixture.h"

namespace {

using hostsim::Answer;

constexpr int kTerms = 3460, kTermsLabel = 3426;

class RepoQueryTermsTest : public qvtest::RepoQueryTest {
protected:
    void SetUp() override {
        RepoQueryTest::SetUp();
        const Answer contracts = Answer::Ok({
            {{759, "C01"}, {250, "T0"}},
            {{759, "C02"}, {250, "T1"}},
            {{759, "C03"}, {250, "T2"}},
            {{759, "C04"}, {377, "H04"}, {250, "T3"}},
            {{377, "H05"}, {250, "T4"}},
            {{250, "T5"}},
        });
        for (int function : {1864, 1866, 1892}) host.backend.on(function, contracts);
    }
    void clickRow(int row) {
        list()->click(row);
        host.pump();
    }
    void keyOn(int key, int row) {
        list()->key(key, row);
        host.pump();
    }
};

TEST_F(RepoQueryTermsTest, TheClickedRowShowsItsContractAndTerms) {
    openQuery("ZYXYHGCX", {.qsid = 53});
    EXPECT_TRUE(visible(kTerms) && visible(kTermsLabel));
    clickRow(2);
    EXPECT_EQ(text(kTerms), "合约/合同编号:C03\r\n补充条款:T2");
    keyOn(VK_DOWN, 2);
    EXPECT_EQ(text(kTerms), "合约/合同编号:C04\r\n补充条款:T3");
    keyOn(VK_UP, 2);
    EXPECT_EQ(text(kTerms), "合约/合同编号:C02\r\n补充条款:T1");
    clickRow(4);
    EXPECT_EQ(text(kTerms), "合约/合同编号:H05\r\n补充条款:T4");
    clickRow(5);
    EXPECT_EQ(text(kTerms), "补充条款:T5");

    // The up arrow on the first row reaches no row; a row beyond the answer changes nothing.
    keyOn(VK_UP, 0);
    EXPECT_EQ(text(kTerms), "补充条款:T5");
}

TEST_F(RepoQueryTermsTest, TheRowTheListReportedShowsNothing) {
    openQuery("ZYXYHG_HYCX", {.qsid = 53});
    clickRow(0);
    EXPECT_EQ(text(kTerms), "") << "the kept row starts as row 0";
    list()->reportRow(3);
    host.pump();
    clickRow(0);
    EXPECT_EQ(text(kTerms), "合约/合同编号:C01\r\n补充条款:T0");
    clickRow(3);
    EXPECT_EQ(text(kTerms), "合约/合同编号:C01\r\n补充条款:T0");
    keyOn(VK_DOWN, 2);
    EXPECT_EQ(text(kTerms), "合约/合同编号:C01\r\n补充条款:T0");
}

TEST_F(RepoQueryTermsTest, AnActivationEmptiesThePaneExceptForTheRepoContracts) {
    host.backend.on(1864, Answer::Ok({{{759, "C01"}, {250, "T0"}}, {{759, "C02"}, {250, "T1"}}}));
    for (const char* code : {"ZYXYHGCX", "ZYXYHGCD", "SHZY_HYCX"}) {
        SCOPED_TRACE(code);
        openQuery(code, {.qsid = 53});
        clickRow(1);
        ASSERT_NE(text(kTerms), "");
        activate();
        EXPECT_EQ(text(kTerms) == "", std::string(code) != "SHZY_HYCX");
    }
}

TEST_F(RepoQueryTermsTest, OtherBrokersAndCodesShowNoPane) {
    openQuery("ZYXYHGCX", {.qsid = 52});
    EXPECT_FALSE(visible(kTerms));
    clickRow(2);
    keyOn(VK_DOWN, 2);
    EXPECT_EQ(text(kTerms), "");
    openQuery("ZYXYHG_BDQCX", {.qsid = 53});
    EXPECT_FALSE(visible(kTerms));
}

TEST_F(RepoQueryTermsTest, ThePaneStandsRightOfTheListAThirdOfTheWindowTall) {
    openQuery("ZYXYHGCD", {.qsid = 53});
    resize(900, 481);
    const RECT pane = rectOf(kTerms), label = rectOf(kTermsLabel);
    EXPECT_EQ(pane.right, 900 - 5);
    EXPECT_EQ(label.left, pane.left);
    EXPECT_EQ(label.top, 28);
    EXPECT_EQ(pane.top, 30 + (label.bottom - label.top));
    EXPECT_EQ(pane.bottom - pane.top, 481 / 3);
    EXPECT_EQ(rectOf(100).right, pane.left - 10);
    EXPECT_EQ(rectOf(100).top, 26);

    // The cancel list's rows are read from its own answer.
    clickRow(1);
    EXPECT_EQ(text(kTerms), "合约/合同编号:C02\r\n补充条款:T1");
}

}  // namespace
