/*
 * Fills the caller's buffer with characters picked by rand() from a fixed alphabet.
 */
#include "base/strings/random_text.h"

#include <cstdlib>

#include "windows.h"

namespace {
constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Without the terminator, so the remainder runs from 0 to 61.
constexpr int kAlphabetSize = sizeof(kAlphabet) - 1;
}  // namespace

int RandomText(char* lpszDest, int nCount) {
    srand(GetTickCount());
    int i = 0;
    for (; i < nCount; ++i) lpszDest[i] = kAlphabet[rand() % kAlphabetSize];
    lpszDest[i] = '\0';
    return nCount;
}
