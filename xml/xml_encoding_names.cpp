/*
 * Translates encoding names to code pages and back by searching two constant tables, one for each
 * direction. Several names may share a page when reading, while writing gives one name per page,
 * so "GB18030" is read as kCodePageGbk and written back as "GB2312".
 */
#include "xml/xml_encoding_names.h"

#include "base/strings/ascii.h"
#include "xml/xml_code_pages.h"

namespace {

struct EncodingName {
    const char* lpszName;
    UINT nCodePage;
};

constexpr EncodingName kReadNames[] = {
    {"UTF-7", CP_UTF7},         {"UTF-8", CP_UTF8},
    {"UTF-16", kCodePageUtf16}, {"UNICODE", kCodePageUtf16BigEndian},
    {"GBK", kCodePageGbk},      {"GB2312", kCodePageGbk},
    {"GB18030", kCodePageGbk},  {"BIG5", kCodePageBig5},
};

// The system's files carry "unicode" in lower case; readers ignore the case anyway.
constexpr EncodingName kWrittenNames[] = {
    {"UTF-8", CP_UTF8},         {"UTF-7", CP_UTF7},
    {"UTF-16", kCodePageUtf16}, {"unicode", kCodePageUtf16BigEndian},
    {"GB2312", kCodePageGbk},   {"BIG5", kCodePageBig5},
};

}  // namespace

UINT CodePageOfEncodingName(const char* lpszName) {
    if (!lpszName) return 0;
    for (const EncodingName& entry : kReadNames) {
        if (AsciiEqualNoCase(lpszName, entry.lpszName)) return entry.nCodePage;
    }
    return 0;
}

// An unlisted page gives an empty string, never null, so the result can be used as text unchecked.
const char* EncodingNameOfCodePage(UINT nCodePage) {
    for (const EncodingName& entry : kWrittenNames) {
        if (entry.nCodePage == nCodePage) return entry.lpszName;
    }
    return "";
}
