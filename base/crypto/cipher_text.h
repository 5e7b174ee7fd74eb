// Texts enciphered into upper-case hexadecimal and back. The terminator is enciphered with the
// text, zero-padded to whole cipher blocks, so a text of n characters gives
// 2 * roundup(n + 1, block) digits. Every routine returns 1, or 0 with the destination made
// empty when it has room for that.
#pragma once

class CBlowfish;
class CDesCipher;

// The cipher must be keyed. The destination needs room for all digits and a terminator.
int BlowfishTextToHex(const char* text, char* dest, int size, CBlowfish& cipher);
// The digit count must be a multiple of 16 and the deciphered text (up to its first zero
// byte) shorter than size. With no destination the check alone is made.
int BlowfishHexToText(const char* hex, char* dest, int size, CBlowfish& cipher);
// The key is the key text's bytes without its terminator.
int BlowfishTextToHexByKey(const char* text, char* dest, int size, const char* keyText);
int BlowfishHexToTextByKey(const char* hex, char* dest, int size, const char* keyText);

// The same with the DES object's unit as the block.
int DesTextToHex(const char* text, char* dest, int size, CDesCipher& cipher);
int DesHexToText(const char* hex, char* dest, int size, CDesCipher& cipher);
int DesTextToHexByKey(const char* text, char* dest, int size, const char* keyText, int mode);
int DesHexToTextByKey(const char* hex, char* dest, int size, const char* keyText, int mode);
