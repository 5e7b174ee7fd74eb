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

// One thing a user or the host does, as the choices say.
void Act(hostsim::Host& host, HWND window, Choices& choices) {
    const uint8_t what = choices.byte();
    if (!IsWindow(window)) return;
    const std::vector<HWND> controls = Controls(window);
    HWND control = controls.empty() ? nullptr : controls[choices.below(controls.size())];
    switch (what % 10) {
        case 0:
            host.clock.advance(choices.below(8) * 1000u);
            break;
        case 1: {
            // A user switch: the host's current client becomes the other one, or back.
            hostsim::SimClient* other = host.findClient("C2");
            host.setCurrentClient(host.currentClient() == other ? host.findClient("C1") : other);
            host.reportUser(&host.currentClient()->user());
            break;
        }
        case 2:
            win32sim::ui::PressKey(choices.byte() % 2 ? VK_RETURN : VK_ESCAPE);
            break;
        case 3:
            if (hostsim::SimList* list = control ? hostsim::SimList::FromHandle(control) : nullptr)
                list->click(static_cast<int>(choices.below(4)));
            break;
        default: {
            if (!control) break;
            const std::string cls = ClassOf(control);
            if (cls == "Edit")
                win32sim::ui::Type(control, FieldText(choices.byte(), choices.byte()));
            else if (cls == "ComboBox")
                win32sim::ui::Choose(control, static_cast<int>(choices.below(6)));
            else
                win32sim::ui::Click(control);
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
    host.backend.otherwise([&choices](const hostsim::JobRecord&) { return AnswerFrom(choices); });
    const std::string& code = codes[choices.below(codes.size())];
    IFeature* feature = host.open(code);
    HWND window = feature ? feature->GetHwnd() : nullptr;
    for (int step = 0; step < 40 && !choices.done(); ++step) Act(host, window, choices);

    // Every answer arrives: those due, then those the back end never sent.
    host.backend.otherwise([](const hostsim::JobRecord&) { return hostsim::Answer::Ok(); });
    host.clock.advance(60000);
    for (const hostsim::JobRecord* job : host.backend.sent())
        if (!job->answered) host.answer(job->id, hostsim::Answer::Ok());
    host.pump();
    if (window && IsWindow(window)) feature->Destroy();
    host.pump();
    host.unload();
    std::string wrong = Leftovers(host);
    return wrong.empty() ? wrong : code + ": " + wrong;
}
