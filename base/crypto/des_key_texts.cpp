/*
 * Holds each key text in a function-local static, built on first use, so a cipher constructed
 * during static initialization still finds it ready. The getters return copies, which later
 * changes do not affect.
 */
#include "base/crypto/des_key_texts.h"

#include "base/crypto/key_text_setting.h"

namespace {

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
