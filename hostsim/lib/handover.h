// The host's one hand-over record: a feature writes it through IFeatureParams before it opens
// another, which reads it through IHandover and clears it. A test fills it or reads what the
// module wrote, and sees every clear.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/addin_port.h"

namespace hostsim {

class Handover final : public IFeatureParams, public IHandover {
public:
    // What a feature would have written before the window opens.
    void Fill(std::string name, std::map<int, std::string> items, std::string value = "");
    const std::string& name() const { return m_name; }
    // The value given with the command's name.
    const std::string& value() const { return m_value; }
    const std::map<int, std::string>& items() const { return m_items; }
    int clears() const { return m_clears; }
    void SetObserver(std::function<void(const std::string&)> observer) {
        m_observer = std::move(observer);
    }

    // --- IFeatureParams: a new command replaces the record; parameters join it ---
    void SetCommand(const char* name, const char* value) override;
    void SetParam(int fieldId, const char* text) override;

    // --- IHandover ---
    BOOL IsEmpty() override { return m_name.empty() && m_items.empty(); }
    const char* GetName() override { return m_name.c_str(); }
    const char* GetItem(int fieldId) override;
    void Clear() override;

private:
    void tell(const std::string& line) {
        if (m_observer) m_observer(line);
    }

    std::string m_name;
    std::string m_value;
    std::map<int, std::string> m_items;
    int m_clears = 0;
    std::function<void(const std::string&)> m_observer;
};

}  // namespace hostsim
