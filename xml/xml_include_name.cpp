#include "xml/xml_include_name.h"

#include <string>

#include "windows.h"
#include "base/files/path_forms.h"

namespace {

// How a path segment moves the depth below the base folder: a name goes one down, "." and an
// empty segment stay, and a run of k dots climbs k - 1 folders, the way the library combines
// paths. Trailing blanks do not count, as the system drops them.
int DepthChange(const std::string& segment) {
    const size_t nEnd = segment.find_last_not_of(' ');
    if (nEnd == std::string::npos) return 0;
    if (segment.find_first_not_of('.') <= nEnd) return 1;
    return -static_cast<int>(nEnd);
}

}  // namespace

bool IsIncludeNameInsideFolder(const char* lpszName) {
    if (IsPathSeparator(lpszName[0]) || HasDriveForm(lpszName)) return false;
    int nDepth = 0;
    std::string segment;
    for (const char* p = lpszName;; ++p) {
        if (*p == '\0' || IsPathSeparator(*p)) {
            nDepth += DepthChange(segment);
            if (nDepth < 0) return false;
            if (*p == '\0') return true;
            segment.clear();
            continue;
        }
        segment += *p;
        // A trail byte may look like a separator; it belongs to its character.
        if (IsDBCSLeadByte(static_cast<BYTE>(*p)) && p[1] != '\0') segment += *++p;
    }
}
