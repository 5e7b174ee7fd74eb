/*
 * Builds the state a query window test starts from and drives the open window. The clock and the
 * immediate answers are set before any window exists, because opening a window already sends its
 * list query. Each opening closes the previous window, applies the configuration, and then creates
 * the new one.
 */
#include "lc_cx_fixture.h"

#include "core/settings.h"
#include "win32sim/win32sim.h"

namespace qvtest {

void LcCxTest::SetUp() {
    FeatureWindowTest::SetUp();
    win32sim::SetNowLocal(2024, 3, 15, 10, 0);
    // Every query is answered at once, so the host is not busy when the user acts next.
    for (int function :
         {1806, 1842, 2006, 2010, 2012, 2014, 2016, 2018, 2020, 2022, 2028, 2032, 2034, 2038, 2040,
          2042, 2044, 2046, 2048, 2050, 2052, 2070, 2076, 2078, 2080, 2088, 2286, 2288, 2290, 2292})
        host.backend.on(function, hostsim::Answer::Ok());
}

CDlg_LC_CX* LcCxTest::openQuery(const std::string& code, const BrokerConfig& config,
                                int loadedBroker) {
    close();
    configure(config);
    // Comes after configure, whose loaded broker it replaces, and before open, so the new window
    // starts under it.
    if (loadedBroker >= 0 && g_pSettings) g_pSettings->m_nQSID = loadedBroker;
    open(code);
    return query();
}

void LcCxTest::resize(int width, int height) {
    SetWindowPos(feature()->GetHwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    host.pump();
}

void LcCxTest::setDate(int id, int year, int month, int day) {
    const SYSTEMTIME date = Day(year, month, day);
    SendMessageA(item(id), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&date));
}

// Weekday, seconds and milliseconds stay zero.
SYSTEMTIME Day(int year, int month, int day, int hour, int minute) {
    SYSTEMTIME t{};
    t.wYear = static_cast<WORD>(year);
    t.wMonth = static_cast<WORD>(month);
    t.wDay = static_cast<WORD>(day);
    t.wHour = static_cast<WORD>(hour);
    t.wMinute = static_cast<WORD>(minute);
    return t;
}

}  // namespace qvtest
