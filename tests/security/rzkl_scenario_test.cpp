// The passphrase walk of the hostsim scenarios, run on the module linked into the test.
#include <fstream>

#include "hostsim/lib/scenario.h"
#include "security/rzkl.h"
#include "support/feature/feature_window_test.h"

namespace {

class RzklScenarioTest : public qvtest::FeatureWindowTest {};

TEST_F(RzklScenarioTest, ApplyingForAPassphraseWalksFromSimpleToPassphraseMode) {
    addPendingEntry({"RZKLGL", 10002, &CRZKL::classRecord, 8040});
    // The path is relative, so the test has to run in the directory that contains hostsim.
    std::ifstream file("hostsim/scenarios/passphrase.json");
    ASSERT_TRUE(file);
    std::string error;
    ASSERT_TRUE(hostsim::RunScenario(nlohmann::json::parse(file), host, error)) << error;

    const std::vector<std::string>& lines = host.trace.lines();
    // A u8 literal is made of char8_t in C++20 and does not convert to std::string, hence the
    // cast. It fixes these expectations as UTF-8, whatever encoding the plain literals use.
    const auto u8 = [](const char8_t* text) {
        return std::string(reinterpret_cast<const char*>(text));
    };
    const std::vector<std::string> expected = {
        "open RZKLGL: 1",
        u8(u8"  item 3005: \"您当前的安全模式是:简单方式\""),
        "  item 3000: hidden",
        u8(u8"  item 3004: \"申  请\""),
        "type 3003 ****",
        u8(u8"message box \"提示\" \"新密码长度过短或者过于简单或太有规律,请重新输入.\r\n\" -> 1"),
        "send job #1: function 150, fields 1227=\"\" 1211=**** 1208=**** 113=\"2\" 1210=\"2\"",
        u8(u8"message box \"信息提示\" \"申请成功\" -> 1"),
        u8(u8"  item 3005: \"您当前的安全模式是:认证口令\""),
        u8(u8"  item 3000: \"旧认证口令:\""),
        u8(u8"  item 3004: \"修  改\""),
    };
    // Each search resumes at the previous match, so the expected lines must come in this order,
    // while other trace lines may stand between them.
    auto at = lines.begin();
    for (const std::string& line : expected) {
        at = std::find(at, lines.end(), line);
        ASSERT_NE(at, lines.end()) << "missing, in order: " << line;
    }
    // The passphrase must be absent from the whole trace, not just from the masked lines expected
    // above.
    for (const std::string& line : lines) EXPECT_EQ(line.find("k7m2p9"), std::string::npos) << line;
}

}  // namespace
