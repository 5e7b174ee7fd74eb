#include "hostsim/lib/handover.h"

#include "hostsim/lib/text.h"
#include "hostsim/lib/trace.h"

namespace hostsim {

void Handover::Fill(std::string name, std::map<int, std::string> items, std::string value) {
    m_name = std::move(name);
    m_value = std::move(value);
    m_items = std::move(items);
}

void Handover::SetCommand(const char* name, const char* value) {
    Fill(OrEmpty(name), {}, OrEmpty(value));
    tell("hand-over command " + Quoted(m_name) + " " + Quoted(m_value));
}

void Handover::SetParam(int fieldId, const char* text) {
    m_items[fieldId] = OrEmpty(text);
    tell("hand-over item " + std::to_string(fieldId) + " " + Quoted(m_items[fieldId]));
}

const char* Handover::GetItem(int fieldId) {
    auto it = m_items.find(fieldId);
    return it == m_items.end() ? "" : it->second.c_str();
}

void Handover::Clear() {
    Fill("", {});
    ++m_clears;
    tell("hand-over cleared");
}

}  // namespace hostsim
