// The controls the simulated host creates by type name: real windows of the window model
// (a button, a static, an edit) with the typed interface of their type, so a test clicks, types
// and reads them as a user would. Every call the module makes on them is recorded.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/controls.h"

namespace hostsim {

// A typed operation as the module called it: {"SetTextColor", "255"}; texts stay GBK.
struct ControlCall {
    std::string operation;
    std::string argument;
    bool operator==(const ControlCall&) const = default;
};

class SimControl : public IControl {
public:
    // The control that owns the window, or null for any other window.
    static SimControl* FromHandle(HWND hwnd);

    virtual ~SimControl();
    SimControl(const SimControl&) = delete;
    SimControl& operator=(const SimControl&) = delete;
    const std::string& type() const { return m_type; }
    UINT id() const { return m_id; }
    HWND hwnd() const { return m_hwnd; }
    const std::vector<ControlCall>& calls() const { return m_calls; }
    // The text the user sees or typed, protected or not (GBK).
    virtual std::string text() const;

    void* QueryTyped(int key) override;
    HWND GetHwnd() override { return m_hwnd; }

    // Told of every typed call.
    using Observer = std::function<void(const SimControl&, const ControlCall&)>;
    SimControl(std::string type, UINT id, HWND window, Observer observer);

protected:
    virtual void* typed() = 0;
    // The call as the trace shows it (UTF-8): texts quoted, numbers as they are.
    virtual std::string describe(const ControlCall& call) const;
    void record(std::string operation, std::string argument = {});

private:
    friend class HostControls;
    std::string m_type;
    UINT m_id;
    HWND m_hwnd;
    Observer m_observer;
    std::vector<ControlCall> m_calls;
};

// What the module asked the host to create, whether or not a control came of it.
struct ControlRequest {
    std::string type;
    HWND parent = nullptr;
    RECT rect{};
    UINT id = 0;
    DWORD style = 0;
    std::string text;  // GBK
    bool created = false;
};

// A control given back: its window should still be there for the host to destroy.
struct ControlRelease {
    std::string type;
    UINT id = 0;
    bool windowAlive = false;
};

class HostControls {
public:
    using Observer = std::function<void(const std::string& utf8Line)>;
    HostControls();
    ~HostControls();
    HostControls(const HostControls&) = delete;
    HostControls& operator=(const HostControls&) = delete;

    // Told of every creation, release and typed call, as a line of the trace.
    void SetObserver(Observer observer) { m_observer = std::move(observer); }

    // The host makes no control of the type from now on, as a host without it.
    void Withhold(const std::string& type) { m_withheld.insert(type); }

    // Null for a type the host does not have (or withholds), or when the window cannot be made.
    IControl* Create(const char* type, HWND parent, const RECT* rect, UINT id, DWORD style,
                     const char* text);
    void Destroy(IControl* control);

    const std::vector<ControlRequest>& requests() const { return m_requests; }
    const std::vector<ControlRelease>& releases() const { return m_releases; }
    // DestroyControl calls with a control the host does not hold (given back twice, or never
    // made here).
    int strayReleases() const { return m_strayReleases; }
    // The controls alive, in creation order.
    std::vector<SimControl*> alive() const;

private:
    void note(const std::string& line) const;

    std::vector<std::unique_ptr<SimControl>> m_controls;
    std::vector<ControlRequest> m_requests;
    std::vector<ControlRelease> m_releases;
    int m_strayReleases = 0;
    std::set<std::string> m_withheld;
    Observer m_observer;
};

}  // namespace hostsim
