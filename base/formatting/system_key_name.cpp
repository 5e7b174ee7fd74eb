#include "base/formatting/system_key_name.h"

int SystemKeyName(UINT nVirtualKey, char* lpszName, int nSize) {
    if (nSize < 1) return 0;
    lpszName[0] = '\0';
#if __has_include("win32/system.h")
    // The scan code of the current layout, without the extended-key flag, names the key.
    const UINT nScanCode = MapVirtualKeyA(nVirtualKey, MAPVK_VK_TO_VSC);
    return GetKeyNameTextA(static_cast<LONG>(nScanCode << 16), lpszName, nSize);
#else
    // Seam: the stand-in's keyboard layout has not landed yet; until then no key has a name.
    (void)nVirtualKey;
    return 0;
#endif
}
