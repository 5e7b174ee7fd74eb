// The enciphered XML file: a 4-byte little-endian signed length L of the XML text, then the
// text and its padding to whole 24-byte units, enciphered in place with triple DES
// (CDesCipher mode 3) under the caller's key text. The padding is zero.
#pragma once

constexpr int kXmlCipherHeaderSize = 4;

// The body's size for a text of nTextLength bytes: whole 24-byte units.
int XmlCipherBodySize(int nTextLength);

// Checks the image's form and deciphers its body in place. The text's length, its bytes at
// pImage + kXmlCipherHeaderSize; -1 when the image is not of the form (nothing deciphered).
int DecipherXmlImage(char* pImage, int nImageLength, const char* lpszKey);

// Zeroes the padding after the text and enciphers the body; pBody holds
// XmlCipherBodySize(nTextLength) bytes.
void EncipherXmlText(char* pBody, int nTextLength, const char* lpszKey);

// The length word that precedes the body.
void PutXmlCipherHeader(char* pHeader, int nTextLength);
