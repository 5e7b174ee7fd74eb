// The key text under which node fingerprints encipher their dump. Fingerprints compare only
// when made under the same key, so an installation that replaces it does so before the first.
#pragma once

#include <string>

// The built-in default is a text of 20 characters.
std::string GetXmlFingerprintKeyText();
// A null text restores the default.
void SetXmlFingerprintKeyText(const char* keyText);
