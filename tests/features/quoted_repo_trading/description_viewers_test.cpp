// The product-description viewer (the host's "cpjs.txt" with its markup and links) and the
// business-description viewer (the broker's text or the built-in paragraphs), opened as the
// host's menu opens them.
#include <cstring>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "base/encodings/chinese_script.h"
#include "core/settings.h"
#include "richedit.h"
#include "support/feature/feature_window_test.h"
#include "support/scoped_resources.h"
#include "support/temp_drive.h"
#include "win32sim/controls.h"
#include "win32sim/win32sim.h"
#include "xml/res_string_table.h"

namespace {

constexpr int kRichText = 3292;
constexpr int kStaticText = 3013;

// The document must stand on the drive before the window opens, so openWith writes it first. A
// test that wants no file calls open directly.
class ProductDescriptionTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        drive.emplace();  // after the stand-in's reset, which unmounts drives
    }
    void openWith(const std::string& file) {
        drive->write("qv/doc/cpjs.txt", file);
        open("CPJS_QHZQ");
    }
    // The user clicks a character of the text.
    void clickAt(LONG position) {
        // The position counts bytes of the GBK text, two for a Chinese character and two for a
        // line break. A failed assertion leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(win32sim::ui::ClickRichEditText(item(kRichText), position));
        host.pump();
    }
    // The parameters of each program the shell was asked to start ("" for a document).
    std::vector<std::string> opened() const {
        // The three parts are joined by single spaces, so an expected entry has to repeat the
        // quotes that the viewer puts round the address.
        std::vector<std::string> all;
        for (const win32sim::ShellExecuteRecord& call : win32sim::ShellExecutions())
            all.push_back(call.verb + " " + call.file + " " + call.parameters);
        return all;
    }
    RECT rectOf(int id) const {
        RECT r{};
        GetWindowRect(item(id), &r);
        // A RECT is two POINTs, hence the count of 2; the null source window means that the
        // corners come in as screen coordinates.
        MapWindowPoints(nullptr, feature()->GetHwnd(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    // Optional because mounting must wait for SetUp; a plain member would be constructed before
    // the reset.
    std::optional<qvtest::TempDrive> drive;
};

TEST_F(ProductDescriptionTest, TheFileIsShownWithoutItsMarkupAndItsLinksOpenInTheBrowser) {
    openWith(
        "产品说明\r\n"
        "<RichFormat BOLD=\"1\" LINK=\"https://a.cn/p?id=1\">详情请点击</RichFormat>\r\n"
        "<RichFormat COLOR=\"FF0000\">见 www.b.cn/faq 页</RichFormat>\r\n"
        "<RichFormat LINK=\"javascript:run()\">勿开</RichFormat>");
    EXPECT_EQ(text(kRichText), "产品说明\r\n详情请点击\r\n见 www.b.cn/faq 页\r\n勿开");
    // The first line takes bytes 0 to 7 and its break 8 and 9, so the five linked characters cover
    // 10 to 19. The third line starts at 22 and its address at 25; the fourth line starts at 42.
    clickAt(10);  // the first character of the LINK block
    clickAt(19);  // its last
    clickAt(26);  // inside the address the control detected in a block without LINK
    clickAt(42);  // a LINK that is no web address
    EXPECT_EQ(opened(), (std::vector<std::string>{"open iexplore \"https://a.cn/p?id=1\"",
                                                  "open iexplore \"https://a.cn/p?id=1\"",
                                                  "open iexplore \"http://www.b.cn/faq\""}));
    EXPECT_EQ(win32sim::ShellExecutions()[0].show, SW_SHOWNORMAL);
    EXPECT_TRUE(win32sim::ShellExecutions()[0].directory.empty());
}

TEST_F(ProductDescriptionTest, ADetectedAddressTooLongForItsBufferIsNotOpened) {
    // The long address starts at 2 and has 612 characters, ending at 613. After " y " the short
    // one starts at 617, so 624 is its "b". The second click proves that a refused address does
    // not stop later links from opening.
    openWith("x http://a.cn/" + std::string(600, 'p') + " y http://b.cn");
    clickAt(5);
    clickAt(624);
    EXPECT_EQ(opened(), (std::vector<std::string>{"open iexplore \"http://b.cn\""}));
}

TEST_F(ProductDescriptionTest, WithoutTheFileTheTextStaysEmpty) {
    open("CPJS_QHZQ");
    EXPECT_EQ(text(kRichText), "");
    // Comparing for equality also demands that link notifications are the only ones asked for, and
    // that they are set up even when there is nothing to show.
    EXPECT_EQ(SendMessageA(item(kRichText), EM_GETEVENTMASK, 0, 0), ENM_LINK);
}

TEST_F(ProductDescriptionTest, TheTextIsPutIntoTheHostsLanguageWhenTheModulesTextsAreForeign) {
    // The handle is an invented value that serves only as a key to the scoped texts; no module is
    // loaded there.
    const HINSTANCE foreign = reinterpret_cast<HINSTANCE>(0x7c000000);
    qvtest::ScopedResources texts{foreign, {{10000, "提示"}}};
    ResetResStringTable(nullptr, foreign);
    host.setLanguage(950, 936);  // shows BIG5, keeps its documents in GBK
    openWith("报价回购<RichFormat BOLD=\"1\">产品</RichFormat>");
    // The table is put back before the assertions, since a failing ASSERT_GT would return early
    // and leave the foreign table to later tests. It also has to happen while the scoped texts
    // still exist.
    ResetResStringTable(nullptr, nullptr);
    char big5[64] = "";
    // The expected text comes from the project's own converter, so the test proves that the viewer
    // converts and drops the markup, not that the conversion table is right.
    ASSERT_GT(GbkToBig5("报价回购产品", -1, big5, sizeof big5), 0);
    EXPECT_EQ(text(kRichText), big5);
}

TEST_F(ProductDescriptionTest, TheTextFillsTheWindowRightAndDownFromWhereItStands) {
    openWith("x");
    const RECT before = rectOf(kRichText);
    SetWindowPos(feature()->GetHwnd(), nullptr, 0, 0, 900, 600, SWP_NOMOVE | SWP_NOZORDER);
    host.pump();
    // The 900 by 600 given above is the outer size, so the client area is read back instead of
    // being assumed.
    RECT client{};
    GetClientRect(feature()->GetHwnd(), &client);
    const RECT after = rectOf(kRichText);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right, client.right);
    EXPECT_EQ(after.bottom, client.bottom);
}

class BusinessDescriptionTest : public qvtest::FeatureWindowTest {
protected:
    // The settings are global and outlive the test, so the configured text is emptied again for
    // whatever runs next.
    void TearDown() override {
        FeatureWindowTest::TearDown();
        g_Settings.LC_YWSM[0] = '\0';
    }
    void openWith(const char* configured) {
        std::strcpy(g_Settings.LC_YWSM, configured);
        // A window from an earlier case is closed first, so that each text is read by a newly
        // opened one.
        close();
        open("LC_YWSM");
    }
};

TEST_F(BusinessDescriptionTest, WithoutABrokerTextTheFourParagraphsStandOneBlankLineApart) {
    openWith("");
    EXPECT_EQ(text(kStaticText),
              "说明和提示：报价回购是提供给客户的现金管理工具，可让闲置资金保值增值.\r\n\r\n"
              "客户委托成交后，资金冻结约定天数，合约到期后可收回本金和相应利息。\r\n\r\n"
              "报价回购品种为1天、7天、14天、21天、91天。其中1天品种委托成功后次日自动续作，"
              "在次日及之后选择提前终止可当日终止并回款。\r\n\r\n"
              "7天、14天、21天、91天品种委托成功后到期不续做，在次日及之后提前终止可当日终止并"
              "回款，提前终止按照提前终止年收益率计息");
}

TEST_F(BusinessDescriptionTest, TheBrokersWrittenLineBreaksBecomeLineBreaks) {
    // A doubled backslash stands for one written character: the first case goes in as six
    // characters and comes out as four. Real line breaks pass unchanged, and only the full written
    // pair is replaced, so a lone \n or \r stays as typed.
    const struct {
        const char* configured;
        const char* shown;
    } cases[] = {
        {"a\\r\\nb", "a\r\nb"},
        {"一段\r\n二段\\r\\n三段", "一段\r\n二段\r\n三段"},
        {"\\r\\n", "\r\n"},
        {"a\\nb\\r", "a\\nb\\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configured);
        openWith(c.configured);
        EXPECT_EQ(text(kStaticText), c.shown);
    }
}

TEST_F(BusinessDescriptionTest, TheTextStandsTenPixelsInsideTheTopLeftCorner) {
    openWith("x");
    SetWindowPos(feature()->GetHwnd(), nullptr, 0, 0, 640, 480, SWP_NOMOVE | SWP_NOZORDER);
    host.pump();
    RECT client{};
    GetClientRect(feature()->GetHwnd(), &client);
    RECT r{};
    GetWindowRect(item(kStaticText), &r);
    MapWindowPoints(nullptr, feature()->GetHwnd(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 10);
    // Only the left and top keep the margin; the text runs right up to the client's other two
    // edges.
    EXPECT_EQ(r.right, client.right);
    EXPECT_EQ(r.bottom, client.bottom);
}

}  // namespace
