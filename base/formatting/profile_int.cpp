/*
 * Turns the number into decimal text in a local buffer, since WritePrivateProfileStringA stores
 * strings, and returns that call's result.
 */
#include "base/formatting/profile_int.h"

#include "base/formatting/bounded_printf.h"

BOOL WriteProfileInt(const char* lpszSection, const char* lpszKey, int nValue,
                     const char* lpszFileName) {
    char szValue[MAX_PATH];
    BoundedPrintf(szValue, MAX_PATH, "%d", nValue);
    return WritePrivateProfileStringA(lpszSection, lpszKey, szValue, lpszFileName);
}
