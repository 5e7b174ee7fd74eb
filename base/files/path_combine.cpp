#include "base/files/path_combine.h"

#include <string>

#include "base/files/path_forms.h"
#include "base/files/path_normalize.h"
#include "base/strings/ascii.h"
#include "base/strings/bounded_copy.h"

namespace {

constexpr size_t kMaxPathLength = kPathSize - 1;
constexpr char kSchemeMark[] = "://";
constexpr size_t kSchemeMarkLength = 3;

// A path split into the root, which resolution leaves alone, and the rest.
struct RootedPath {
    std::string text;
    size_t nRootLength = 0;
    char chSep = '/';
};

bool IsFileUrl(const std::string& text) {
    return text.size() >= 7 && AsciiEqualNoCaseN(text.c_str(), "file://", 7);
}

// Past "/C:/" after a file URL's "//": one separator, then a drive letter and its separator.
size_t SkipFileUrlDrive(const std::string& text, size_t nPos) {
    if (nPos < text.size() && text[nPos] == '/') ++nPos;
    if (nPos + 1 < text.size() && static_cast<unsigned char>(text[nPos]) < 0x80 &&
        text[nPos + 1] == ':') {
        nPos += 2;
        if (nPos < text.size() && text[nPos] == '/') ++nPos;
    }
    return nPos;
}

// The root of a URL that stands by itself: through "://" (and a file URL's drive).
size_t UrlRootLength(const std::string& text, size_t nMark) {
    const size_t nEnd = nMark + kSchemeMarkLength;
    return IsFileUrl(text) ? SkipFileUrlDrive(text, nEnd) : nEnd;
}

// The root of a URL base: scheme, "://" and host through the following "/" (added when the
// base has none), for a file URL also the drive.
RootedPath UrlBaseRoot(const std::string& base, size_t nMark) {
    RootedPath root;
    root.chSep = '/';
    if (IsFileUrl(base)) {
        root.text = base.substr(0, SkipFileUrlDrive(base, nMark + kSchemeMarkLength));
    } else {
        const size_t nSlash = base.find('/', nMark + kSchemeMarkLength);
        root.text = nSlash == std::string::npos ? base + "/" : base.substr(0, nSlash + 1);
    }
    root.nRootLength = root.text.size();
    return root;
}

// The root of a \\server base: through the separator after the server name (added when the
// base has none); the base's first byte separates the result.
RootedPath UncBaseRoot(const std::string& base) {
    RootedPath root;
    root.chSep = base[0];
    const size_t nSep = base.find_first_of("\\/", 2);
    root.text = nSep == std::string::npos ? base + root.chSep : base.substr(0, nSep + 1);
    root.nRootLength = root.text.size();
    return root;
}

// A drive and the separator that follows it, if one does.
size_t DriveRootLength(const std::string& path) {
    return path.size() > 2 && IsPathSeparator(path[2]) ? 3 : 2;
}

// The base's folder: up to its last separator, never shorter than its root.
std::string FolderOfBase(const std::string& base, const std::string& root) {
    const size_t nFolderLength =
        static_cast<size_t>(LastSeparatorOf(base.c_str(), base.size()) + 1);
    return nFolderLength > root.size() ? base.substr(0, nFolderLength) : root;
}

std::string WithoutLeadingSeparator(const std::string& text) {
    return !text.empty() && IsPathSeparator(text[0]) ? text.substr(1) : text;
}

// A relative path put on a base that has neither URL, server nor drive form.
RootedPath OnPlainBase(const std::string& base, const std::string& relative, char chSep) {
    RootedPath path;
    path.chSep = chSep;
    if (base.empty() || !IsPathSeparator(base[0])) path.text += chSep;
    path.text += base;
    if (path.text.empty() || !IsPathSeparator(path.text.back())) path.text += chSep;
    path.text += WithoutLeadingSeparator(relative);
    path.nRootLength = 1;
    return path;
}

RootedPath ResolveAgainstBase(const std::string& base, const std::string& relative, char chSep) {
    RootedPath root;
    const size_t nMark = base.find(kSchemeMark);
    if (nMark != std::string::npos) {
        root = UrlBaseRoot(base, nMark);
    } else if (HasUncForm(base.c_str())) {
        root = UncBaseRoot(base);
    } else if (HasDriveForm(base.c_str())) {
        root.chSep = chSep;
        root.nRootLength = DriveRootLength(base);
        root.text = base.substr(0, root.nRootLength);
    } else {
        return OnPlainBase(base, relative, chSep);
    }
    const bool bFromRoot = !relative.empty() && IsPathSeparator(relative[0]);
    const std::string start = bFromRoot ? root.text : FolderOfBase(base, root.text);
    root.text = start + (bFromRoot ? relative.substr(1) : relative);
    return root;
}

RootedPath FindRoot(const std::string& base, const std::string& relative, char chSep) {
    RootedPath path;
    path.text = relative;
    path.chSep = chSep;
    const size_t nMark = relative.find(kSchemeMark);
    if (nMark != std::string::npos) {
        path.chSep = '/';
        path.nRootLength = UrlRootLength(relative, nMark);
    } else if (HasUncForm(relative.c_str())) {
        path.nRootLength = 2;
    } else if (HasDriveForm(relative.c_str())) {
        path.chSep = '\\';
        path.nRootLength = DriveRootLength(relative);
        if (path.nRootLength == 3) path.text[2] = '\\';
    } else if (chSep == '/' && !relative.empty() && IsPathSeparator(relative[0])) {
        path.text[0] = '/';
        path.nRootLength = 1;
    } else {
        path = ResolveAgainstBase(base, relative, chSep);
    }
    return path;
}

// Removes the last segment of the rebuilt rest (down to nFloor); false when none is left.
bool RemoveLastSegment(std::string& out, size_t nFloor) {
    if (out.size() <= nFloor) return false;
    size_t nCut = out.size() - 1;  // the rest ends in a separator here
    while (nCut > nFloor && !IsPathSeparator(out[nCut - 1])) --nCut;
    out.resize(nCut);
    return true;
}

// Rebuilds what follows the root: separators unified and collapsed, "." and ".." applied.
std::string ResolveRest(const std::string& root, const std::string& rest, char chSep) {
    std::string out = root;
    size_t nFloor = out.size();  // dot runs written as they stand are not taken away again
    bool bSegmentStart = true;
    for (size_t i = 0; i < rest.size();) {
        const char ch = rest[i];
        if (IsPathSeparator(ch)) {
            if (out.empty() || !IsPathSeparator(out.back())) out += chSep;
            bSegmentStart = true;
            ++i;
            continue;
        }
        size_t nDots = 0;
        while (i + nDots < rest.size() && rest[i + nDots] == '.') ++nDots;
        const bool bNavigation = bSegmentStart && nDots > 0 && i + nDots < rest.size() &&
                                 IsPathSeparator(rest[i + nDots]);
        if (!bNavigation) {
            out += ch;
            bSegmentStart = false;
            ++i;
            continue;
        }
        size_t nUp = nDots - 1;
        while (nUp > 0 && RemoveLastSegment(out, nFloor)) --nUp;
        if (nUp > 0) {
            out.append(nUp + 1, '.');
            out += chSep;
            nFloor = out.size();
        }
        i += nDots + 1;
    }
    return out;
}

}  // namespace

char* CombinePath(int nBackslashStyle, const char* lpszBase, const char* lpszRelative,
                  char* lpszDest, int nSize) {
    static char szEmpty[1];
    if (lpszDest == nullptr) {
        szEmpty[0] = '\0';
        return szEmpty;
    }
    if (nSize < 1) return lpszDest;
    const std::string base = lpszBase ? lpszBase : "";  // the destination may hold the base
    CopyText(lpszDest, lpszRelative, nSize);
    CleanPathText(lpszDest);
    const std::string relative = lpszDest;

    const bool bBackslash =
        nBackslashStyle == 1 || HasDriveForm(base.c_str()) || HasDriveForm(relative.c_str());
    const RootedPath path = FindRoot(base, relative, bBackslash ? '\\' : '/');
    if (path.text.size() > kMaxPathLength) return lpszDest;

    const std::string root = path.text.substr(0, path.nRootLength);
    const std::string rest = path.text.substr(path.nRootLength);
    const bool bOnlySeparators = rest.find_first_not_of("\\/") == std::string::npos;
    const std::string result = bOnlySeparators ? root : ResolveRest(root, rest, path.chSep);
    CopyText(lpszDest, result.c_str(), nSize);
    return lpszDest;
}

char* CombinePathBackslash(const char* lpszBase, const char* lpszRelative, char* lpszDest,
                           int nSize) {
    return CombinePath(1, lpszBase, lpszRelative, lpszDest, nSize);
}
