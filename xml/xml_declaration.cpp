/*
 * Reads the version and encoding from an XML declaration at the start of a text, pair by pair, and
 * stops at the first thing that is not a name, an equals sign and a double-quoted value, keeping
 * what it has read by then.
 */
#include "xml/xml_declaration.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/strings/ascii.h"
#include "xml/xml_encoding_names.h"
#include "xml/xml_white_space.h"

namespace {

// Pairs whose name or value reach this length are skipped.
constexpr size_t kPseudoAttributeLimit = 260;

const char* SkipWhiteSpace(const char* p) {
    while (IsXmlWhiteSpace(*p)) ++p;
    return p;
}

}  // namespace

UINT ReadXmlDeclaration(const char* lpszText, float* pfVersion) {
    *pfVersion = 1.0f;
    if (!lpszText) return 0;
    const char* p = SkipWhiteSpace(lpszText);
    constexpr char kOpening[] = "<?xml";
    constexpr size_t kOpeningLength = sizeof(kOpening) - 1;
    // The comparison stops at the terminator, which matches no byte of the opening.
    if (!AsciiEqualNoCaseN(p, kOpening, kOpeningLength) || !IsXmlWhiteSpace(p[kOpeningLength]))
        return 0;
    p += kOpeningLength;

    UINT nCodePage = 0;
    for (;;) {
        p = SkipWhiteSpace(p);
        if (*p == '\0' || *p == '?' || *p == '<' || *p == '>') break;
        const char* pName = p;
        while (*p && !IsXmlWhiteSpace(*p) && *p != '=') ++p;
        const std::string name(pName, p);
        p = SkipWhiteSpace(p);
        if (*p != '=') break;
        p = SkipWhiteSpace(p + 1);
        if (*p != '"') break;
        const char* pValue = ++p;
        // The search runs to the end of the text, so a value may contain a question mark or angle
        // brackets.
        const char* pClose = strchr(pValue, '"');
        if (!pClose) break;
        const std::string value(pValue, pClose);
        p = pClose + 1;
        // p is already past the closing quote, so the loop goes on with the next pair.
        if (name.size() >= kPseudoAttributeLimit || value.size() >= kPseudoAttributeLimit) continue;
        // A version that is not a number becomes 0, not the default 1.0.
        if (AsciiEqualNoCase(name.c_str(), "version")) {
            *pfVersion = static_cast<float>(strtod(value.c_str(), nullptr));
        } else if (AsciiEqualNoCase(name.c_str(), "encoding")) {
            // A name that yields 0 leaves an encoding found earlier in force; otherwise the last
            // one counts.
            if (const UINT nNamed = CodePageOfEncodingName(value.c_str())) nCodePage = nNamed;
        }
    }
    return nCodePage;
}
