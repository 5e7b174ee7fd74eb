// The key texts CDesCipher uses when its caller gives none. They are settings rather than
// constants so that an installation can replace them; the defaults are the texts that files
// written so far were enciphered under.
#pragma once

#include <string>

// Used by CDesCipher(mode). Default "7*3-4=9.0qkwvm!".
std::string GetDesDefaultKeyText();
// Used in place of a null key text. Default "nil-pwd-arg".
std::string GetDesFallbackKeyText();

// A null text restores the default. Set them before ciphers are made: a change does not reach
// an object that already derived its key.
void SetDesDefaultKeyText(const char* keyText);
void SetDesFallbackKeyText(const char* keyText);
