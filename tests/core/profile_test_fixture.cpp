/*
 * Builds the small XML profiles the tests load and gives them a fixture with clean settings around
 * each test. The builders nest: account elements go into AccountsXml, and its result goes into
 * LoginXml as the body.
 */
#include "profile_test_fixture.h"

#include <cstring>

#include "core/settings.h"
#include "win32sim/win32sim.h"

namespace qvtest {

void ClearProcessWideSettings() {
    g_nFontSize = 0;
    g_nQSID = 0;
    g_nErrorGo = 0;
    g_nUkeyPwdType = 0;
    g_nUkeyPwdMaxLength = 0;
    g_nNewPwdMinLength = 0;
    g_szLumoraURL[0] = '\0';
    g_szMainHolderSH[0] = '\0';
    g_szMainHolderSZ[0] = '\0';
    g_nLoginValue1243 = 0;
    std::memset(&g_Settings, 0, sizeof g_Settings);
}

// The pair {123, "X"} becomes F123="X". Texts go in unescaped, so they must not contain quotes or
// markup characters.
std::string AccountXml(std::initializer_list<std::pair<int, std::string_view>> fields) {
    std::string xml = "<Value";
    for (const auto& [field, text] : fields)
        xml += " F" + std::to_string(field) + "=\"" + std::string(text) + "\"";
    return xml + "/>";
}

std::string AccountsXml(std::string_view values) {
    return "<Gddms><Values>" + std::string(values) + "</Values></Gddms>";
}

std::string ConfigsXml(std::string_view items) {
    return "<Configs>" + std::string(items) + "</Configs>";
}

std::string LoginXml(int broker, std::string_view body) {
    return "<ROOT><LoginInfo QSID=\"" + std::to_string(broker) + "\"/>" + std::string(body) +
           "</ROOT>";
}

void ProfileTest::SetUp() {
    win32sim::Reset();
    ClearProcessWideSettings();
    addin.Initialize(&host, 0, 0);
}

// The message calls front() on the boxes, which is evaluated only when the check fails and there
// is one.
void ProfileTest::TearDown() {
    // Reading a profile, however incomplete, is no programming error.
    EXPECT_TRUE(win32sim::Boxes().empty()) << win32sim::Boxes().front().text;
    ClearProcessWideSettings();
}

// The path is relative, so the tests must run from the directory that contains tests.
void ProfileTest::loadLogin(const std::string& file) {
    ASSERT_TRUE(login().LoadFile("tests/fixtures/profiles/" + file)) << file;
}

void ProfileTest::setLogin(std::string_view gbkXml) {
    ASSERT_TRUE(login().LoadXml(gbkXml)) << gbkXml;
}

}  // namespace qvtest
