/*
 * Opens the buy window for the tests and turns what it sent or shows into plain values. The clock
 * is fixed before each test, then openBuy closes the former window, applies the configuration and
 * opens the new one, through the host's own entry if the code is listed and otherwise through one
 * built here. The remaining helpers fill the login profile with accounts and read back request
 * fields and combo lines.
 */
#include "lc_buy_fixture.h"

#include "core/addin_app.h"
#include "core/feature_class.h"
#include "win32sim/win32sim.h"

DECLARE_FEATURE_CLASS(CDlg_LC_BUY);

namespace qvtest {

void LcBuyTest::SetUp() {
    FeatureWindowTest::SetUp();
    win32sim::SetNowLocal(2024, 3, 15);  // a Friday
}

CDlg_LC_BUY* LcBuyTest::openBuy(const std::string& code, const BrokerConfig& config,
                                bool activated) {
    close();
    configure(config);
    // The lookup can fail for a code that differs only in case, such as lc_buy_sz; the entry made
    // below lets such a window open too.
    if (IFeatureEntry* listed = host.findEntry(code)) {
        open(*listed, activated);
    } else {
        // The entry is given a pointer into this string, so the text is kept in a member and not
        // in a local.
        m_entryCode = code;
        m_entry = std::make_unique<CFeatureEntry>(&theApp.m_addin, kFeatureWindow, 1,
                                                  m_entryCode.c_str(), 10004, nullptr, 0,
                                                  &FEATURE_CLASS_RECORD_OF(CDlg_LC_BUY), 8041);
        open(*m_entry, activated);
    }
    return buy();
}

void LcBuyTest::holders(const std::vector<HolderRow>& rows) {
    std::string values;
    for (const HolderRow& row : rows)
        values += "<Value F123=\"" + row.code + "\" F125=\"" + std::to_string(row.market) +
                  "\" F281=\"" + std::to_string(row.field281) + "\"/>";
    host.currentClient()->loginProfile.LoadXml("<ROOT><Gddms><Values>" + values +
                                               "</Values></Gddms></ROOT>");
}

int ProductListFunction(const std::string& code, int broker) {
    if (code == "LC_BUY") return 2008;
    // Codes are compared exactly, so lc_buy_sz under broker 32 gets 2076, the same as LC_BUY_SZ.
    if (broker != 32) return 2050;
    return code == "WY_BUY_SZ" ? 2294 : 2076;
}

Fields LcBuyTest::FieldsOf(const hostsim::JobRecord& job) {
    Fields all;
    for (const hostsim::FieldCall& f : job.fields) all.emplace_back(f.id, f.value);
    return all;
}

std::vector<std::pair<std::string, long>> LcBuyTest::comboLines(int id) const {
    std::vector<std::pair<std::string, long>> lines;
    HWND combo = item(id);
    const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[64] = "";
        SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        lines.emplace_back(text, static_cast<long>(SendMessageA(combo, CB_GETITEMDATA, i, 0)));
    }
    return lines;
}

}  // namespace qvtest
