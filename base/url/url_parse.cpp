#include "base/url/url_parse.h"

#include <cstdlib>
#include <cstring>

#include "base/strings/ascii.h"
#include "base/strings/bounded_copy.h"
#include "base/strings/buffer_search.h"
#include "base/strings/case_convert.h"
#include "base/strings/trim.h"
#include "base/url/host_port.h"

namespace {

constexpr int kUrlCopySize = 2084;
constexpr int kWebUrlCopySize = 2048;
constexpr int kPortTextSize = 2048;
constexpr char kSchemeEnd[] = "://";
constexpr char kDefaultScheme[] = "http://";

struct SchemePort {
    const char* lpszScheme;
    uint16_t nPort;
};
constexpr SchemePort kDefaultPorts[] = {
    {"ftp://", 21}, {"http://", 80}, {"https://", 443}, {"ssh://", 22}};
constexpr uint16_t kOtherSchemePort = 1080;

constexpr const char* kWebSchemes[] = {"ftp://", "http://", "https://"};

uint16_t DefaultPort(const char* lpszScheme) {
    for (const SchemePort& entry : kDefaultPorts) {
        if (AsciiEqualNoCase(lpszScheme, entry.lpszScheme)) return entry.nPort;
    }
    return kOtherSchemePort;
}

void Clear(char* lpszText) {
    if (lpszText) *lpszText = '\0';
}

// Steps common to ParseUrl and UrlScheme: the trimmed copy, its scheme (kUrlSchemeSize bytes),
// and the rest after it.
const char* SplitScheme(const char* lpszUrl, char* lpszCopy, char* lpszScheme) {
    CopyText(lpszCopy, lpszUrl, kUrlCopySize);
    TrimSpaces(lpszCopy);
    const char* pSchemeEnd = strstr(lpszCopy, kSchemeEnd);
    if (pSchemeEnd == nullptr) {
        CopyText(lpszScheme, kDefaultScheme, kUrlSchemeSize);
        return lpszCopy;
    }
    const char* pRest = pSchemeEnd + strlen(kSchemeEnd);
    CopySpan(lpszScheme, lpszCopy, pRest - lpszCopy, kUrlSchemeSize);
    LowerAscii(lpszScheme);
    return pRest;
}

// "user:password" before the first "@"; returns the rest after it.
const char* SplitUserInfo(const char* pRest, int32_t* pnHasUser, char* lpszUser,
                          char* lpszPassword) {
    const char* pAt = strchr(pRest, '@');
    if (pnHasUser) *pnHasUser = pAt ? 1 : 0;
    if (pAt == nullptr) return pRest;
    const char* pColon = static_cast<const char*>(memchr(pRest, ':', pAt - pRest));
    if (pColon && pColon > pRest) {
        CopySpan(lpszUser, pRest, pColon - pRest, kUrlUserSize);
        CopySpan(lpszPassword, pColon + 1, pAt - pColon - 1, kUrlPasswordSize);
    } else {
        CopySpan(lpszUser, pRest, pAt - pRest, kUrlUserSize);
    }
    return pAt + 1;
}

void SplitPath(const char* pRemainder, char* lpszDirectory, char* lpszPath, char* lpszFileName,
               char* lpszFragment) {
    const char* pHash = strchr(pRemainder, '#');
    const size_t nPath = pHash ? static_cast<size_t>(pHash - pRemainder) : strlen(pRemainder);
    Clear(lpszDirectory);
    Clear(lpszFileName);
    Clear(lpszFragment);
    if (pHash) CopyText(lpszFragment, pHash + 1, kUrlPathSize);
    if (nPath == 0) {
        CopyText(lpszPath, "/", kUrlPathSize);
        return;
    }
    CopySpan(lpszPath, pRemainder, nPath, kUrlPathSize);
    const char* pLastSlash = FindLastByteInBuffer(pRemainder, nPath, '/');
    if (pLastSlash == nullptr) {
        CopySpan(lpszDirectory, pRemainder, nPath, kUrlPathSize);
        CopySpan(lpszFileName, pRemainder, nPath, kUrlPathSize);
        return;
    }
    const size_t nDirectory = pLastSlash + 1 - pRemainder;
    CopySpan(lpszDirectory, pRemainder, nDirectory, kUrlPathSize);
    CopySpan(lpszFileName, pLastSlash + 1, nPath - nDirectory, kUrlPathSize);
}

}  // namespace

int ParseUrl(const char* lpszUrl, char* lpszScheme, char* lpszHost, uint16_t* pnPort,
             char* lpszDirectory, char* lpszPath, char* lpszFileName, char* lpszFragment,
             int32_t* pnHasUser, char* lpszUser, char* lpszPassword) {
    if (lpszUrl == nullptr) return -1;
    Clear(lpszUser);
    Clear(lpszPassword);
    char szUrl[kUrlCopySize];
    char szScheme[kUrlSchemeSize];
    const char* pRest = SplitScheme(lpszUrl, szUrl, szScheme);
    CopyText(lpszScheme, szScheme, kUrlSchemeSize);
    pRest = SplitUserInfo(pRest, pnHasUser, lpszUser, lpszPassword);

    const char* pSlash = strchr(pRest, '/');
    const char* pRemainder = pSlash ? pSlash : pRest + strlen(pRest);
    char szHostPart[kUrlCopySize];
    CopySpan(szHostPart, pRest, pRemainder - pRest, kUrlCopySize);
    char szPort[kPortTextSize];
    SplitHostPortCopy(szHostPart, lpszHost, kUrlHostSize, szPort, kPortTextSize, 0);

    const uint16_t nPort = static_cast<uint16_t>(atol(szPort));
    if (pnPort) *pnPort = nPort != 0 ? nPort : DefaultPort(szScheme);
    SplitPath(pRemainder, lpszDirectory, lpszPath, lpszFileName, lpszFragment);
    return 0;
}

int UrlScheme(const char* lpszUrl, char* lpszScheme) {
    if (lpszUrl == nullptr) return -1;
    char szUrl[kUrlCopySize];
    char szScheme[kUrlSchemeSize];
    SplitScheme(lpszUrl, szUrl, szScheme);
    CopyText(lpszScheme, szScheme, kUrlSchemeSize);
    return 0;
}

int IsWebUrl(const char* lpszUrl) {
    if (lpszUrl == nullptr) return 0;
    char szUrl[kWebUrlCopySize];
    CopyText(szUrl, lpszUrl, kWebUrlCopySize);
    TrimSpaces(szUrl);
    for (const char* lpszScheme : kWebSchemes) {
        const size_t nLength = strlen(lpszScheme);
        if (strlen(szUrl) >= nLength && AsciiEqualNoCaseN(szUrl, lpszScheme, nLength)) return 1;
    }
    return 0;
}
