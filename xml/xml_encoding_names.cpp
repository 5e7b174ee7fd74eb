#include "xml/xml_encoding_names.h"

#include "base/strings/ascii.h"
#include "xml/xml_code_pages.h"

namespace {

struct EncodingName {
    const char* lpszName;
    UINT nCodePage;
};

constexpr EncodingName kReadNames[] = {
    {"UTF-7", 65000}, {"UTF-8", 65001}, {"UTF-16", 1200}, {"UNICODE", 1201},
    {"GBK", 936},     {"GB2312", 936},  {"GB18030", 936}, {"BIG5", 950},
};

// The system's files carry "unicode" in lower case; readers ignore the case anyway.
constexpr EncodingName kWrittenNames[] = {
    {"UTF-8", 65001},  {"UTF-7", 65000}, {"UTF-16", 1200},
    {"unicode", 1201}, {"GB2312", 936},  {"BIG5", 950},
};

}  // namespace

UINT CodePageOfEncodingName(const char* lpszName) {
    if (!lpszName) return 0;
    for (const EncodingName& entry : kReadNames) {
        if (AsciiEqualNoCase(lpszName, entry.lpszName)) return entry.nCodePage;
    }
    return 0;
}

const char* EncodingNameOfCodePage(UINT nCodePage) {
    for (const EncodingName& entry : kWrittenNames) {
        if (entry.nCodePage == nCodePage) return entry.lpszName;
    }
    return "";
}
