#include "window_answers_exercise.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "hostsim/lib/host.h"
#include "hostsim/lib/window.h"
#include "win32sim/win32sim.h"

namespace {

constexpr int kWindowEntryKind = 107;

// The bytes as a stream of choices; past the end every choice is 0.
class Choices {
public:
    Choices(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool done() const { return m_at >= m_size; }
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    size_t below(size_t n) { return n ? byte() % n : 0; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// Field texts a back end may send, the kinds a window must read without harm.
std::string FieldText(uint8_t kind, uint8_t detail) {
    switch (kind % 12) {
        case 0:
            return "";
        case 1:
            return std::to_string(detail);
        case 2:
            return "-" + std::to_string(detail) + ".5";
        case 3:
            return "99999999999999999999";
        case 4:
            return "20261228";
        case 5:
            return std::string(4000, static_cast<char>('0' + detail % 10));
        case 6:
            return "12\x81";  // a lone lead byte at the end
        case 7:
            return "\x80\xff\xfe\x81\x30";  // not GBK
        case 8:
            return "1,2|3;4,";  // separators where a number stands
        case 9:
            return "\xb2\xe2\xca\xd4";  // GBK text
        case 10:
            return std::string(1, static_cast<char>(detail));
        default:
            return std::string(300, '|');
    }
}

// An answer built of the choices: its error, its rows and delay; every field a row is asked
// for takes one of a few texts the choices picked, so the window's own field numbers are met.
hostsim::Answer AnswerFrom(Choices& choices) {
    const uint8_t shape = choices.byte();
    if (shape % 16 == 0) return hostsim::Answer::Never();
    hostsim::Answer answer;
    if (shape % 16 == 1)
        answer = hostsim::Answer::Error(-static_cast<int>(choices.below(5)) - 1,
                                        FieldText(choices.byte(), choices.byte()));
    answer.delayMs = choices.below(4) * 2500u;
    answer.rows.resize(choices.below(5));
    if (shape % 16 == 2) answer.announcedRows = static_cast<int>(answer.rows.size()) + 3;
    auto texts = std::make_shared<std::vector<std::optional<std::string>>>();
    for (size_t n = choices.below(6) + 1; n > 0; --n) {
        const uint8_t kind = choices.byte();
        if (kind % 7 == 0)
            texts->push_back(std::nullopt);
        else
            texts->push_back(FieldText(kind, choices.byte()));
    }
    const uint8_t salt = choices.byte();
    answer.otherFields = [texts, salt](size_t row, int id) {
        return (*texts)[(row * 31 + static_cast<size_t>(id) * 7 + salt) % texts->size()];
    };
    return answer;
}

std::vector<HWND> Controls(HWND window) {
    std::vector<HWND> found;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM param) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(param)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::string ClassOf(HWND hwnd) {
    char name[64] = "";
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

// The broker configurations a run may load before it opens its window: none, the two
// fixtures, and the first fixture under other brokers whose rules differ most from its own.
struct BrokerProfile {
    const char* file;
    const char* broker;  // replaces the file's broker id; null keeps it
};
constexpr BrokerProfile kBrokerProfiles[] = {
    {nullptr, nullptr},
    {"tests/fixtures/profiles/login_broker27.xml", nullptr},
    {"tests/fixtures/profiles/login_broker32.xml", nullptr},
    {"tests/fixtures/profiles/login_broker27.xml", "4"},
    {"tests/fixtures/profiles/login_broker27.xml", "12"},
    {"tests/fixtures/profiles/login_broker27.xml", "39"},
    {"tests/fixtures/profiles/login_broker27.xml", "40"},
    {"tests/fixtures/profiles/login_broker27.xml", "47"},
};

void LoadBrokerConfig(hostsim::Host& host, const BrokerProfile& profile) {
    if (!profile.file) return;
    hostsim::SimProfile& login = host.currentClient()->loginProfile;
    if (!login.LoadFile(profile.file)) return;
    if (profile.broker) login.SetAttrib(login.FindPath("LoginInfo"), "QSID", profile.broker);
    host.systemProfile.LoadFile("tests/fixtures/profiles/system.xml");
    host.addin()->LoadConfig(0);
    host.pump();
}

// The run's window, and whether the module is still there.
struct Run {
    hostsim::Host& host;
    IFeature* feature;
    HWND window;
    bool unloaded = false;

    bool windowOpen() const { return !unloaded && window && IsWindow(window); }
    void closeWindow() {
        if (windowOpen()) feature->Destroy();
        feature = nullptr;
        window = nullptr;
        host.pump();
    }
};

// A job of the run, the choices say which; null when none is of the kind.
const hostsim::JobRecord* PickJob(hostsim::Host& host, Choices& choices, bool answered) {
    std::vector<const hostsim::JobRecord*> jobs;
    for (const hostsim::JobRecord* job : host.backend.sent())
        if (job->answered == answered && !job->released()) jobs.push_back(job);
    return jobs.empty() ? nullptr : jobs[choices.below(jobs.size())];
}

// One thing a user or the host does, as the choices say: what the user does to the window,
// and the host's ways: a user switch, an answer out of order or a second time, the window
// closed or the module unloaded while answers wait. Time passes and answers come after the
// window or the module is gone too.
void Act(Run& run, Choices& choices) {
    hostsim::Host& host = run.host;
    const uint8_t what = choices.byte();
    switch (what % 16) {
        case 0:
            host.clock.advance(choices.below(8) * 1000u);
            break;
        case 1: {
            // A user switch: the host's current client becomes the other one, or back.
            hostsim::SimClient* other = host.findClient("C2");
            host.setCurrentClient(host.currentClient() == other ? host.findClient("C1") : other);
            if (!run.unloaded) host.reportUser(&host.currentClient()->user());
            break;
        }
        case 2:
            if (run.windowOpen())
                win32sim::ui::PressKey(choices.byte() % 2 ? VK_RETURN : VK_ESCAPE);
            break;
        case 4:
            if (const hostsim::JobRecord* job = PickJob(host, choices, false))
                host.answer(job->id, AnswerFrom(choices));
            break;
        case 5:
            if (const hostsim::JobRecord* job = PickJob(host, choices, true))
                host.answerAgain(job->id, AnswerFrom(choices));
            break;
        case 6:
            if (choices.byte() % 4 == 0) run.closeWindow();
            break;
        case 7:
            if (choices.byte() % 8 == 0 && !run.unloaded) {
                run.closeWindow();
                host.unload();
                run.unloaded = true;
            }
            break;
        default: {
            if (!run.windowOpen()) break;
            const std::vector<HWND> controls = Controls(run.window);
            if (controls.empty()) break;
            HWND control = controls[choices.below(controls.size())];
            const std::string cls = ClassOf(control);
            if (what % 16 == 3) {
                if (hostsim::SimList* list = hostsim::SimList::FromHandle(control))
                    list->click(static_cast<int>(choices.below(4)));
            } else if (cls == "Edit") {
                win32sim::ui::Type(control, FieldText(choices.byte(), choices.byte()));
            } else if (cls == "ComboBox") {
                win32sim::ui::Choose(control, static_cast<int>(choices.below(6)));
            } else {
                win32sim::ui::Click(control);
            }
        }
    }
    host.pump();
}

// What a run left behind that it must not.
std::string Leftovers(hostsim::Host& host) {
    std::string wrong;
    if (host.busy()) wrong += "the host is left busy; ";
    for (const hostsim::JobRecord* job : host.backend.sent())
        if (!job->released())
            wrong += "job " + std::to_string(job->id) + " of function " +
                     std::to_string(job->function) + " not released; ";
    for (const char* id : {"C1", "C2"}) {
        hostsim::SimClient* client = host.findClient(id);
        if (client->refs() != 0) wrong += std::string("client ") + id + " not released; ";
        if (client->user().refs() != 0) wrong += std::string("user of ") + id + " not released; ";
    }
    for (const win32sim::DialogRecord& dialog : win32sim::Dialogs())
        if (dialog.modal && dialog.result == -1)
            wrong += "dialog " + std::to_string(dialog.templateId) + " left open; ";
    return wrong;
}

}  // namespace

std::vector<std::string> WindowEntryCodes() {
    win32sim::Reset();
    hostsim::Host host;
    std::vector<std::string> codes;
    if (!host.load() || !host.initialize()) return codes;
    for (IFeatureEntry* entry : host.entries()) {
        if (entry->GetKind() != kWindowEntryKind) continue;
        IFeature* feature = host.open(entry->GetCode());
        if (!feature || !IsWindow(feature->GetHwnd())) continue;
        codes.push_back(entry->GetCode());
        feature->Destroy();
        host.pump();
    }
    host.unload();
    return codes;
}

std::string ExerciseWindowAnswers(const uint8_t* data, size_t size) {
    static const std::vector<std::string> codes = WindowEntryCodes();
    if (codes.empty()) return "no window entry";
    Choices choices(data, size);
    win32sim::Reset();
    hostsim::Host host;
    host.addClient("C2", "U2", "A2");
    if (!host.load()) return "the module did not load";
    if (!host.initialize()) return "the module did not initialise";
    const BrokerProfile& broker =
        kBrokerProfiles[choices.below(sizeof kBrokerProfiles / sizeof kBrokerProfiles[0])];
    LoadBrokerConfig(host, broker);
    host.backend.otherwise([&choices](const hostsim::JobRecord&) { return AnswerFrom(choices); });
    const std::string& code = codes[choices.below(codes.size())];
    IFeature* feature = host.open(code);
    Run run{host, feature, feature ? feature->GetHwnd() : nullptr};
    for (int step = 0; step < 40 && !choices.done(); ++step) Act(run, choices);

    // Every answer arrives: those due, then those the back end never sent.
    host.backend.otherwise([](const hostsim::JobRecord&) { return hostsim::Answer::Ok(); });
    host.clock.advance(60000);
    for (const hostsim::JobRecord* job : host.backend.sent())
        if (!job->answered) host.answer(job->id, hostsim::Answer::Ok());
    host.pump();
    run.closeWindow();
    host.unload();
    std::string wrong = Leftovers(host);
    if (wrong.empty()) return wrong;
    return code +
           (broker.file ? std::string(" with ") + broker.file +
                              (broker.broker ? std::string(" as broker ") + broker.broker : "")
                        : std::string()) +
           ": " + wrong;
}
