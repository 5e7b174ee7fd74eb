// A key text that the library builds in but an installation can replace: a setting with a
// fixed default, safe to read and change from any thread.
#pragma once

#include <mutex>
#include <string>

class KeyTextSetting {
public:
    explicit KeyTextSetting(const char* builtIn) : m_builtIn(builtIn), m_value(builtIn) {}

    std::string Get() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_value;
    }

    // A null text restores the default.
    void Set(const char* keyText) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_value = keyText != nullptr ? keyText : m_builtIn;
    }

private:
    const char* const m_builtIn;
    mutable std::mutex m_mutex;
    std::string m_value;
};
