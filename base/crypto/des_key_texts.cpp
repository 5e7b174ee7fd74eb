#include "base/crypto/des_key_texts.h"

#include <mutex>

namespace {

class KeyTextSetting {
public:
    explicit KeyTextSetting(const char* builtIn) : m_builtIn(builtIn), m_value(builtIn) {}

    std::string Get() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_value;
    }

    void Set(const char* keyText) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_value = keyText != nullptr ? keyText : m_builtIn;
    }

private:
    const char* const m_builtIn;
    mutable std::mutex m_mutex;
    std::string m_value;
};

KeyTextSetting& DefaultKeyText() {
    static KeyTextSetting setting("7*3-4=9.0qkwvm!");
    return setting;
}

KeyTextSetting& FallbackKeyText() {
    static KeyTextSetting setting("nil-pwd-arg");
    return setting;
}

}  // namespace

std::string GetDesDefaultKeyText() {
    return DefaultKeyText().Get();
}
std::string GetDesFallbackKeyText() {
    return FallbackKeyText().Get();
}
void SetDesDefaultKeyText(const char* keyText) {
    DefaultKeyText().Set(keyText);
}
void SetDesFallbackKeyText(const char* keyText) {
    FallbackKeyText().Set(keyText);
}
