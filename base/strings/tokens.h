// Readers that take one token at a time from a moving position.
#pragma once

// Takes the bytes up to the next chSep from a counted buffer (which may hold NUL bytes) and
// moves past the separator. An empty token is given as null with length 0. When the buffer is
// used up (a null pointer or a count of 0) the pointer becomes null, so a trailing separator
// yields no further empty token. Returns 1 when a token was taken, 0 when none was left.
int NextBufferToken(const char** ppBuffer, int* pnRemaining, char chSep, const char** ppToken,
                    int* pnTokenLength);

// Skips blanks and tabs, then takes the token up to the next chSep and moves the cursor past
// it; a token must be followed by its separator. Without names (null or nNames below 1) stores
// the token's decimal value as atol reads it; with names, the index of the first name equal to
// the token with ASCII case ignored. Returns 1 when a value was stored; 0 at the end of the
// text, for a token without separator (cursor left at the end) and for an unknown name.
int NextTokenValue(const char** ppCursor, char chSep, int* pnValue, const char* const* ppszNames,
                   int nNames);
