/*
 * Lets a test set up the host before a window opens and look at what the window did afterwards.
 * Accounts, default holders and security markets go into the client and the global settings, which
 * the window reads. The later helpers drive the open window or filter the recorded requests and
 * list messages, keeping their order.
 */
#include "agreement_fixture.h"

#include <cstring>

#include "core/holder_accounts.h"
#include "core/settings.h"
#include "support/date_picker.h"
#include "support/tab_titles.h"

namespace qvtest {

void AgreementWindowTest::loginAccounts(const std::vector<std::string>& accounts) {
    std::string values;
    for (const std::string& account : accounts) {
        // "S001:0" splits into F123 "S001" and F125 "0". The colon is required: without it, the
        // whole text would land in both attributes. The text goes into the XML unescaped.
        const size_t colon = account.find(':');
        values += "<Value F123=\"" + account.substr(0, colon) + "\" F125=\"" +
                  account.substr(colon + 1) + "\"/>";
    }
    host.currentClient()->loginProfile.LoadXml("<ROOT><Gddms><Values>" + values +
                                               "</Values></Gddms></ROOT>");
}

void AgreementWindowTest::setDefaultHolder(int market, const char* code) {
    const int slot = DefaultHolderSlot(market);
    g_pSettings->m_bHasDefaultHolder[slot] = 1;
    // Copied without a length check, so the code and its terminator must fit the slot.
    std::strcpy(g_pSettings->m_szDefaultHolder[slot], code);
}

void AgreementWindowTest::knowSecurity(const std::string& code, int market) {
    host.currentClient()->user().KnowSecurity(code, {.market = static_cast<uint8_t>(market)});
}

std::vector<const hostsim::JobRecord*> AgreementWindowTest::sent(int function, WPARAM tag) const {
    std::vector<const hostsim::JobRecord*> tagged;
    for (const hostsim::JobRecord* job : requests(function))
        if (job->tag == tag) tagged.push_back(job);
    return tagged;
}

std::vector<hostsim::ListMessage> AgreementWindowTest::listMessages(UINT message) const {
    std::vector<hostsim::ListMessage> found;
    for (const hostsim::ListMessage& m : list()->messages())
        if (m.message == message) found.push_back(m);
    return found;
}

std::vector<std::string> AgreementWindowTest::tabTitles(int id) const {
    return TabTitles(item(id));
}

std::string AgreementWindowTest::day(int id) const {
    return PickerDay(item(id));
}

void AgreementWindowTest::pickDay(int id, int year, int month, int day) {
    SYSTEMTIME date{};
    date.wYear = static_cast<WORD>(year);
    date.wMonth = static_cast<WORD>(month);
    date.wDay = static_cast<WORD>(day);
    chooseDate(id, date);
}

void AgreementWindowTest::post(UINT message, WPARAM wParam, LPARAM lParam) {
    // SendMessageA returns once the window has handled the message; the pump then delivers
    // whatever that handling posted.
    SendMessageA(feature()->GetHwnd(), message, wParam, lParam);
    host.pump();
}

void AgreementWindowTest::pick(const std::string& rowText) {
    list()->choose(rowText);
    host.pump();
}

}  // namespace qvtest
