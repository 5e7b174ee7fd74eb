// Texts, integers and times of nodes and attributes addressed by path.
#include <cstring>

#include "base/formatting/bounded_printf.h"
#include "base/formatting/number_parse.h"
#include "base/strings/bounded_copy.h"
#include "base/time/date_time_parse.h"
#include "base/time/time_text.h"
#include "xml/xml_document.h"

namespace {

// A null attribute name stands for "DATA" in all the attribute accessors below, since each reaches
// its attribute through this function.
const char* AttribNameOrData(const char* lpszAttribName) {
    return lpszAttribName ? lpszAttribName : "DATA";
}

// The text cut to nSize - 1 bytes and terminated; the length copied.
int CopyCut(const char* lpszText, char* lpBuffer, int nSize) {
    // Returning here leaves the buffer untouched and keeps strlen from running on memory that was
    // never terminated.
    if (!lpBuffer || nSize < 1) return 0;
    CopyText(lpBuffer, lpszText, nSize);
    // The length is that of the cut text: "abcdef" with nSize 4 leaves "abc" and returns 3, the
    // same as for a source of "abc", so the result alone does not reveal a cut.
    return static_cast<int>(strlen(lpBuffer));
}

// Owns the digits for the length of one call: as a temporary it lives until the full expression
// ends, so szText must not be kept beyond that.
struct IntValueText {
    explicit IntValueText(int nValue) { BoundedPrintf(szText, sizeof(szText), "%d", nValue); }
    // The longest 32-bit value, "-2147483648", takes 11 characters and a terminator, 12 of the 16
    // bytes.
    char szText[16];
};

// Same lifetime as IntValueText: the text is gone once the statement that made the temporary ends.
struct DateTimeValueText {
    explicit DateTimeValueText(Time32 tValue) { DateTimeText(tValue, szText, sizeof(szText)); }
    char szText[260];
};

}  // namespace

// Looks the path up without creating anything, so reading leaves the tree as it was.
const char* CXmlDocument::GetPathNodeText(const char* lpszPath) {
    const HXMLNODE node = FindPath(lpszPath);
    return node ? GetNodeText(node) : nullptr;
}

// The default replaces only a null text; an empty string found in the tree is returned as it is.
const char* CXmlDocument::GetPathText(const char* lpszPath, const char* lpszDefault) {
    const char* lpszText = GetPathNodeText(lpszPath);
    return lpszText ? lpszText : lpszDefault;
}

// The default covers a missing text only. Text that is present goes to ParseLong whatever it
// holds, so nDefault is no signal for unreadable digits.
LONG CXmlDocument::GetPathInt(const char* lpszPath, LONG nDefault) {
    const char* lpszText = GetPathNodeText(lpszPath);
    return lpszText ? ParseLong(lpszText) : nDefault;
}

// With no default to pass, 0 is the answer for a missing text.
Time32 CXmlDocument::GetPathTime(const char* lpszPath) {
    const char* lpszText = GetPathNodeText(lpszPath);
    return lpszText ? ParseDateTime(lpszText) : 0;
}

int CXmlDocument::CopyPathText(const char* lpszPath, const char* lpszDefault, char* lpBuffer,
                               int nSize) {
    return CopyCut(GetPathText(lpszPath, lpszDefault), lpBuffer, nSize);
}

// Missing steps of the path are created first. A result of 0 can therefore come with new nodes
// already in the tree, as nothing here takes them back.
int CXmlDocument::SetPathNodeText(const char* lpszPath, const char* lpszText) {
    const HXMLNODE node = CreatePath(lpszPath, XML_ELEMENT, 2);
    return node ? SetNodeText(node, lpszText) : 0;
}

int CXmlDocument::SetPathText(const char* lpszPath, const char* lpszText) {
    return SetPathNodeText(lpszPath, lpszText);
}

int CXmlDocument::SetPathInt(const char* lpszPath, int nValue) {
    return SetPathNodeText(lpszPath, IntValueText(nValue).szText);
}

int CXmlDocument::SetPathTime(const char* lpszPath, Time32 tValue) {
    return SetPathNodeText(lpszPath, DateTimeValueText(tValue).szText);
}

const char* CXmlDocument::GetPathAttrib(const char* lpszPath, const char* lpszAttribName) {
    const HXMLNODE node = FindPath(lpszPath);
    return node ? GetAttribValue(node, AttribNameOrData(lpszAttribName)) : nullptr;
}

// A missing node, a missing attribute and a null value all end in lpszDefault, because
// GetPathAttrib gives null for the first and passes on what GetAttribValue returns.
const char* CXmlDocument::GetPathAttribText(const char* lpszPath, const char* lpszAttribName,
                                            const char* lpszDefault) {
    const char* lpszValue = GetPathAttrib(lpszPath, lpszAttribName);
    return lpszValue ? lpszValue : lpszDefault;
}

LONG CXmlDocument::GetPathAttribInt(const char* lpszPath, const char* lpszAttribName,
                                    LONG nDefault) {
    const char* lpszValue = GetPathAttrib(lpszPath, lpszAttribName);
    return lpszValue ? ParseLong(lpszValue) : nDefault;
}

Time32 CXmlDocument::GetPathAttribTime(const char* lpszPath, const char* lpszAttribName) {
    const char* lpszValue = GetPathAttrib(lpszPath, lpszAttribName);
    return lpszValue ? ParseDateTime(lpszValue) : 0;
}

// Unlike GetPathAttribText, the default serves only an attribute that exists with a null value.
// When the node or the attribute is missing, the result is 0 and lpBuffer is not written, so the
// caller cannot count on a terminator then.
int CXmlDocument::CopyPathAttribText(const char* lpszPath, const char* lpszAttribName,
                                     const char* lpszDefault, char* lpBuffer, int nSize) {
    const HXMLNODE node = FindPath(lpszPath);
    const HXMLATTR attrib = node ? FindAttrib(node, AttribNameOrData(lpszAttribName)) : nullptr;
    if (!attrib) return 0;
    const char* lpszValue = GetAttribValueOf(attrib);
    return CopyCut(lpszValue ? lpszValue : lpszDefault, lpBuffer, nSize);
}

// Creates the missing steps of the path as SetPathNodeText does, then sets the attribute on the
// last node.
int CXmlDocument::SetPathAttrib(const char* lpszPath, const char* lpszAttribName,
                                const char* lpszValue) {
    const HXMLNODE node = CreatePath(lpszPath, XML_ELEMENT, 2);
    return node ? SetAttrib(node, AttribNameOrData(lpszAttribName), lpszValue) : 0;
}

int CXmlDocument::SetPathAttribText(const char* lpszPath, const char* lpszAttribName,
                                    const char* lpszValue) {
    return SetPathAttrib(lpszPath, lpszAttribName, lpszValue);
}

int CXmlDocument::SetPathAttribInt(const char* lpszPath, const char* lpszAttribName, int nValue) {
    return SetPathAttrib(lpszPath, lpszAttribName, IntValueText(nValue).szText);
}

int CXmlDocument::SetPathAttribTime(const char* lpszPath, const char* lpszAttribName,
                                    Time32 tValue) {
    return SetPathAttrib(lpszPath, lpszAttribName, DateTimeValueText(tValue).szText);
}
