// Percent coding of URL components. Letters, digits, "_" and "-" stand for themselves; every
// other byte (GBK bytes one by one) is "%" and two upper-case hexadecimal digits.
#pragma once

// Returns the encoded length, or -1 when the text with its terminator does not fit (the
// destination's last byte is then a terminator and its content is not to be used) or for a
// null argument (a null source leaves an empty destination).
int UrlEncode(const char* lpszSource, char* lpszDest, int nSize);

// Encodes through a scratch buffer that bounds the encoded form to kUrlEncodeScratchSize - 1
// bytes (longer: -1, buffer unchanged). An encoded form that does not fit nSize is copied
// back cut and terminated, with the result -1.
constexpr int kUrlEncodeScratchSize = 1040;
int UrlEncodeInPlace(char* lpszBuffer, int nSize);

// "%" with two hexadecimal digits becomes that byte and "+" a blank; anything else, a "%"
// without two digits included, is copied. Returns the decoded length, or -1 when the text
// with its terminator does not fit.
int UrlDecode(const char* lpszSource, char* lpszDest, int nSize);

// UrlDecode in the buffer itself, except that "+" stays "+". Returns the buffer.
char* UrlDecodeInPlace(char* lpszBuffer);
