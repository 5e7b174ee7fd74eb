#include "hostsim/lib/controls.h"

#include <algorithm>

#include "hostsim/lib/control_types.h"
#include "hostsim/lib/text.h"
#include "hostsim/lib/trace.h"
#include "hostsim/lib/window.h"
#include "windows.h"

namespace hostsim {
namespace {

const char kControlProperty[] = "hostsim.control";

}  // namespace

// --- SimControl ----------------------------------------------------------------------------

SimControl::SimControl(std::string type, UINT id, HWND window, Observer observer)
    : m_type(std::move(type)), m_id(id), m_hwnd(window), m_observer(std::move(observer)) {
    SetPropA(window, kControlProperty, this);
}

SimControl::~SimControl() {
    if (IsWindow(m_hwnd)) {
        RemovePropA(m_hwnd, kControlProperty);
        DestroyWindow(m_hwnd);
    }
}

SimControl* SimControl::FromHandle(HWND hwnd) {
    return hwnd ? static_cast<SimControl*>(GetPropA(hwnd, kControlProperty)) : nullptr;
}

std::string SimControl::text() const {
    return WindowText(m_hwnd);
}

void* SimControl::QueryTyped(int key) {
    record("QueryTyped", std::to_string(key));
    return key == 0 ? typed() : nullptr;
}

std::string SimControl::describe(const ControlCall& call) const {
    const bool textual = call.operation == "SetText" || call.operation == "SetFontName";
    return call.operation + (call.argument.empty() ? ""
                             : textual             ? " " + Quoted(call.argument)
                                                   : " " + call.argument);
}

void SimControl::record(std::string operation, std::string argument) {
    m_calls.push_back({std::move(operation), std::move(argument)});
    if (m_observer) m_observer(*this, m_calls.back());
}

// --- HostControls --------------------------------------------------------------------------

HostControls::HostControls() = default;
HostControls::~HostControls() = default;

IControl* HostControls::Create(const char* type, HWND parent, const RECT* rect, UINT id,
                               DWORD style, const char* text) {
    ControlRequest request{OrEmpty(type), parent, rect ? *rect : RECT{}, id, style, OrEmpty(text)};
    auto observer = [this](const SimControl& control, const ControlCall& call) {
        note("control " + control.type() + " " + std::to_string(control.id()) + ": " +
             control.describe(call));
    };
    std::unique_ptr<SimControl> control =
        m_withheld.count(request.type)
            ? nullptr
            : MakeControl(request.type, parent, request.rect, id, style, text, observer);
    request.created = control != nullptr;
    m_requests.push_back(request);
    const std::string name = request.type + " " + std::to_string(id);
    if (!control) {
        note("control " + name + ": not created");
        return nullptr;
    }
    m_controls.push_back(std::move(control));
    note("control " + name + " created");
    return m_controls.back().get();
}

void HostControls::Destroy(IControl* control) {
    auto it = std::find_if(m_controls.begin(), m_controls.end(),
                           [control](const auto& held) { return held.get() == control; });
    if (it == m_controls.end()) {
        ++m_strayReleases;
        note("DestroyControl of a control the host does not hold");
        return;
    }
    const SimControl& held = **it;
    m_releases.push_back({held.type(), held.id(), IsWindow(held.hwnd()) != FALSE});
    note("control " + held.type() + " " + std::to_string(held.id()) + " destroyed");
    m_controls.erase(it);
}

std::vector<SimControl*> HostControls::alive() const {
    std::vector<SimControl*> controls;
    for (const auto& control : m_controls) controls.push_back(control.get());
    return controls;
}

void HostControls::note(const std::string& line) const {
    if (m_observer) m_observer(line);
}

}  // namespace hostsim
