/*
 * Keeps the one key text that branch fingerprints share; setting another changes the fingerprints
 * of later calls whose dump fills a cipher block.
 */
#include "xml/xml_fingerprint_key.h"

#include "base/crypto/key_text_setting.h"

namespace {

KeyTextSetting& FingerprintKeyText() {
    static KeyTextSetting setting("qvrzkl-node-print-01");
    return setting;
}

}  // namespace

std::string GetXmlFingerprintKeyText() {
    return FingerprintKeyText().Get();
}

void SetXmlFingerprintKeyText(const char* keyText) {
    FingerprintKeyText().Set(keyText);
}
