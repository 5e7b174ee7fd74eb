// The two group entries: "group.LC" opens nothing of the module's own, "HD" starts the messaging
// client of the host's installation and logs the user in with the back end's login text.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/addin_object.h"
#include "core/messaging_client.h"
#include "core/settings.h"
#include "hostsim/lib/host.h"
#include "win32sim/win32sim.h"

namespace {

constexpr int kLoginTextRequest = 304;
const char kDownloadPage[] = "https://im.example/download";

// The add-in is handed to the host before the host is initialised, and it is uninitialised while
// the host is still alive. The download address is process-wide, so TearDown empties it again.
class GroupEntriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        host.useAddin(&addin);
        host.initialize();
        std::strcpy(g_szLumoraURL, kDownloadPage);
    }
    void TearDown() override {
        addin.Uninitialize();
        g_szLumoraURL[0] = '\0';
    }

    // Gives back the BOOL the entry wrote through the pointer. It starts as FALSE, so an entry
    // that writes nothing counts as a failed opening.
    BOOL open(const char* code) {
        BOOL result = FALSE;
        EXPECT_EQ(host.open(code, nullptr, &result), nullptr) << "a group entry hands out nothing";
        return result;
    }

    // The add-in outlives the host, which leaves it without a host when it goes.
    CAddinObject addin;
    hostsim::Host host;
};

TEST_F(GroupEntriesTest, TheQuotedRepurchaseGroupOpensNothingOfItsOwn) {
    // The client is installed on purpose: an entry that did start it would leave an object in the
    // list, so the empty list below proves something.
    host.messagingClient.install();
    EXPECT_TRUE(open("group.LC"));
    EXPECT_TRUE(host.backend.sent().empty());
    EXPECT_TRUE(host.gui.boxes().empty());
    EXPECT_TRUE(host.messagingClient.objects().empty());
    EXPECT_TRUE(win32sim::Dialogs().empty());
}

// No client is installed here. The box belongs to the host's frame, and no request goes out, so
// the login text is not asked for when there is no client to use it.
TEST_F(GroupEntriesTest, WithoutTheClientTheUserIsToldAndOfferedItsDownloadPage) {
    EXPECT_FALSE(open("HD"));
    ASSERT_EQ(host.gui.boxes().size(), 1u);
    const hostsim::GuiBox& box = host.gui.boxes()[0];
    EXPECT_EQ(box.text, "Lumora尚未安装或者版本过低,请重新下载最新版本!");
    EXPECT_EQ(box.caption, "提示");
    EXPECT_EQ(box.flags, 0x30u);
    EXPECT_EQ(box.owner, host.frame());
    EXPECT_EQ(host.urlsOpened(), std::vector<std::string>{kDownloadPage});
    EXPECT_TRUE(host.backend.sent().empty());
    EXPECT_EQ(g_pLumoraClient, nullptr);
}

TEST_F(GroupEntriesTest, TheClientLogsInWithTheLoginTextOfRequest304) {
    // One way the back end can answer, with what the client must then be given. Where no login
    // text arrives, the client is still started and logged in, just with an empty text.
    struct Case {
        const char* name;
        hostsim::Answer answer;
        std::string loginText;
        std::string notice;  // empty: no box
        int64_t waitedMs;
    };
    // Three seconds is inside the ten-second limit, so this answer must still be used and no
    // notice shown.
    hostsim::Answer late = hostsim::Answer::Ok({{{149, "TOKEN-2"}}});
    late.delayMs = 3000;
    const Case cases[] = {
        {"answered", hostsim::Answer::Ok({{{149, "TOKEN-1"}}}), "TOKEN-1", "", 0},
        {"answered late", late, "TOKEN-2", "", 3000},
        {"answered without a row", hostsim::Answer::Ok(), "", "", 0},
        {"refused", hostsim::Answer::Error(-1, "用户未开通"), "", "用户未开通", 0},
        // The poll gives up after 10 seconds rather than holding the host for good.
        {"never answered", hostsim::Answer::Never(), "", "通讯超时！", 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The host is shared by all cases, so an earlier case's box must go or a later count would
        // include it.
        host.gui.Clear();
        host.messagingClient.install();
        host.backend.on(kLoginTextRequest, c.answer);
        // Records of released clients stay in the list, so each case looks for one object more
        // than before, not for a total.
        const size_t objectsBefore = host.messagingClient.objects().size();
        const int64_t start = win32sim::NowUtcMs();

        EXPECT_TRUE(open("HD"));

        // Simulated time, with 200 ms of slack for the polling: the late answer must take from
        // 3000 to 3199 ms.
        const int64_t waited = win32sim::NowUtcMs() - start;
        EXPECT_GE(waited, c.waitedMs);
        EXPECT_LT(waited, c.waitedMs + 200);
        const hostsim::JobRecord* job = host.backend.sent(kLoginTextRequest).back();
        EXPECT_EQ(job->mode, hostsim::SendMode::Sync);
        EXPECT_EQ(job->resetCount, 1);
        ASSERT_EQ(job->fields.size(), 1u);
        EXPECT_EQ(job->fields[0].id, 234);
        EXPECT_EQ(job->fields[0].value, "3");
        EXPECT_FALSE(job->fields[0].secret);
        EXPECT_TRUE(job->released());
        EXPECT_EQ(host.currentClient()->refs(), 0);
        EXPECT_EQ(host.currentClient()->user().refs(), 0);

        ASSERT_EQ(host.messagingClient.objects().size(), objectsBefore + 1);
        const hostsim::MessagingClientRecord& client = *host.messagingClient.objects().back();
        ASSERT_EQ(client.logins.size(), 1u);
        EXPECT_EQ(client.logins[0].account, "A1");
        EXPECT_EQ(client.logins[0].loginText, c.loginText);
        EXPECT_EQ(client.logins[0].mode, 8);
        EXPECT_EQ(client.refs, 1) << "kept until the add-in is uninitialised";

        if (c.notice.empty()) {
            EXPECT_TRUE(host.gui.boxes().empty());
        } else {
            ASSERT_EQ(host.gui.boxes().size(), 1u);
            EXPECT_EQ(host.gui.boxes()[0].text, c.notice);
            EXPECT_EQ(host.gui.boxes()[0].caption, "提示");
            EXPECT_EQ(host.gui.boxes()[0].flags, 0x30u);
            EXPECT_EQ(host.gui.boxes()[0].owner, nullptr);
        }
    }
}

TEST_F(GroupEntriesTest, EachOpeningStartsANewClientAndReleasesTheEarlierOne) {
    host.messagingClient.install();
    host.backend.on(kLoginTextRequest, hostsim::Answer::Ok({{{149, "TOKEN"}}}));
    EXPECT_TRUE(open("HD"));
    EXPECT_TRUE(open("HD"));
    const auto& objects = host.messagingClient.objects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_TRUE(objects[0]->released());
    EXPECT_EQ(objects[1]->refs, 1);
    EXPECT_EQ(host.backend.sent(kLoginTextRequest).size(), 2u);

    // TearDown makes this call again, so it must also work when nothing is left to release.
    addin.Uninitialize();
    EXPECT_TRUE(objects[1]->released());
    EXPECT_EQ(g_pLumoraClient, nullptr);
}

// The earlier client is let go even though no new one takes its place, so the global pointer ends
// up null.
TEST_F(GroupEntriesTest, AnOpeningThatFindsNoClientReleasesTheEarlierOne) {
    host.messagingClient.install();
    host.backend.on(kLoginTextRequest, hostsim::Answer::Ok({{{149, "TOKEN"}}}));
    EXPECT_TRUE(open("HD"));
    host.messagingClient.uninstall();
    EXPECT_FALSE(open("HD"));
    EXPECT_TRUE(host.messagingClient.objects()[0]->released());
    EXPECT_EQ(g_pLumoraClient, nullptr);
}

TEST_F(GroupEntriesTest, WithoutALoggedInClientTheMessagingClientStillStarts) {
    host.messagingClient.install();
    // With nobody logged in there is no account to name and no request is sent, so the login goes
    // ahead with both texts empty and the entry still reports TRUE.
    host.setCurrentClient(nullptr);
    EXPECT_TRUE(open("HD"));
    EXPECT_TRUE(host.backend.sent().empty());
    ASSERT_EQ(host.messagingClient.objects().size(), 1u);
    ASSERT_EQ(host.messagingClient.objects()[0]->logins.size(), 1u);
    EXPECT_EQ(host.messagingClient.objects()[0]->logins[0].account, "");
    EXPECT_EQ(host.messagingClient.objects()[0]->logins[0].loginText, "");
}

}  // namespace
