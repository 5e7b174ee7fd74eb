/*
 * Reads strings, numbers and flags from the attributes of an XML node tree on behalf of the
 * configuration loaders. A ProfileSection is just a document pointer and a node, cheap to copy,
 * and a null node marks it invalid. Every typed read ends in ReadString, the one place that
 * fetches an attribute, so an invalid section and a missing attribute both lead to the default.
 * Root or GetChild supplies sections, and EnumChildren supplies an enumerator whose cursor the
 * caller holds.
 */
#include "core/prop_exchange_seam.h"

#include "base/formatting/bounded_printf.h"
#include "base/formatting/number_parse.h"
#include "base/strings/bounded_copy.h"
#include "xml/xml_records.h"

namespace {

// Numbers are parsed from at most this many bytes of their text, terminator included.
constexpr int kValueText = 260;

// Comments and CDATA are passed over before their names are compared, so they cannot match
// whatever name the tree reports for them.
bool Skipped(IXmlNodeTree& document, HXMLNODE node) {
    const int type = document.GetNodeType(node);
    return type == XML_COMMENT || type == XML_CDATA;
}

// Field 140 becomes the attribute name "F140".
void FieldName(WORD nField, char (&name)[64]) {
    BoundedPrintf(name, sizeof name, "F%u", static_cast<unsigned>(nField));
}

}  // namespace

ProfileSection ProfileSection::Root(IXmlNodeTree* pDocument) {
    for (HXMLNODE node = pDocument->GetFirstChild(nullptr); node != nullptr;
         node = pDocument->GetNextSibling(node)) {
        if (IsElementLike(pDocument->GetNodeType(node))) return ProfileSection(pDocument, node);
    }
    return ProfileSection(pDocument, nullptr);
}

// An invalid result still carries the document pointer, so a chain such as
// GetChild(a).GetChild(b).ReadLong(...) runs through to its default without checks between the
// steps.
ProfileSection ProfileSection::GetChild(const char* lpszName) const {
    if (!IsValid()) return ProfileSection(m_pDocument, nullptr);
    return ProfileSection(m_pDocument, m_pDocument->FindChild(m_node, lpszName));
}

// On an invalid section the parent is null, so First returns null and the caller's loop does not
// run.
ProfileEnumerator ProfileSection::EnumChildren(const char* lpszName) const {
    return ProfileEnumerator(m_pDocument, m_node, lpszName);
}

BOOL ProfileSection::ReadString(const char* lpszName, char* lpszBuffer, int nSize,
                                const char* lpszDefault) const {
    const char* value = IsValid() ? m_pDocument->GetAttribValue(m_node, lpszName) : nullptr;
    CopyText(lpszBuffer, value != nullptr ? value : lpszDefault, nSize);
    // Presence decides, not content: an attribute with an empty text counts as found and keeps the
    // default out.
    return value != nullptr;
}

BOOL ProfileSection::ReadLong(const char* lpszName, LONG* pValue, LONG nDefault) const {
    char text[kValueText];
    // The null default is never parsed: when nothing is found, the text buffer is ignored and
    // nDefault is stored.
    const BOOL found = ReadString(lpszName, text, sizeof text, nullptr);
    *pValue = found ? ParseLong(text) : nDefault;
    return found;
}

BOOL ProfileSection::ReadFieldString(WORD nField, char* lpszBuffer, int nSize,
                                     const char* lpszDefault) const {
    char name[64];
    FieldName(nField, name);
    return ReadString(name, lpszBuffer, nSize, lpszDefault);
}

BOOL ProfileSection::ReadFieldInt(WORD nField, int* pValue, int nDefault) const {
    char name[64];
    FieldName(nField, name);
    // ReadLong stores through a LONG pointer, so the value passes through a LONG before it goes to
    // the caller's int.
    LONG value = 0;
    const BOOL found = ReadLong(name, &value, nDefault);
    *pValue = value;
    return found;
}

BOOL ProfileSection::ReadItemLong(const char* lpszItem, const char* lpszKey, LONG* pValue,
                                  LONG nDefault) const {
    return GetChild(lpszItem).GetChild(lpszKey).ReadLong("Val", pValue, nDefault);
}

BOOL ProfileSection::ReadItemString(const char* lpszItem, const char* lpszKey, char* lpszBuffer,
                                    int nSize, const char* lpszDefault) const {
    return GetChild(lpszItem).GetChild(lpszKey).ReadString("Val", lpszBuffer, nSize, lpszDefault);
}

BOOL ProfileSection::ReadItemConverted(const char* lpszItem, const char* lpszKey, BOOL* pValue,
                                       BOOL bDefault) const {
    char text[kValueText];
    // As in ReadLong, the text is parsed only when the attribute was found.
    const BOOL found = ReadItemString(lpszItem, lpszKey, text, sizeof text, nullptr);
    *pValue = found ? ParseBool(text) : bDefault;
    return found;
}

ProfileEnumerator::ProfileEnumerator(IXmlNodeTree* pDocument, HXMLNODE parent, const char* lpszName)
    : m_pDocument(pDocument), m_parent(parent) {
    // The enumerator keeps its own copy of the name, cut to 259 bytes, so the caller's string need
    // not outlive it.
    CopyText(m_szName, lpszName, sizeof m_szName);
}

// Tests the candidate itself first. To move on, a caller must therefore pass the sibling after the
// last match, or it would get the same node again.
HXMLNODE ProfileEnumerator::Match(HXMLNODE candidate) const {
    for (; candidate != nullptr; candidate = m_pDocument->GetNextSibling(candidate)) {
        if (Skipped(*m_pDocument, candidate)) continue;
        if (XmlNamesEqual(m_pDocument->GetNodeName(candidate), m_szName)) return candidate;
    }
    return nullptr;
}

HXMLNODE ProfileEnumerator::First() const {
    return m_parent != nullptr ? Match(m_pDocument->GetFirstChild(m_parent)) : nullptr;
}

// Hands out the cursor's node and at once moves the cursor to the following match. With children A
// and B, the first call gives A and leaves the cursor on B; the second gives B and leaves null,
// which ends the loop. A null cursor gives an invalid section.
void ProfileEnumerator::Next(ProfileSection& section, HXMLNODE* pCursor) const {
    section = ProfileSection(m_pDocument, *pCursor);
    if (*pCursor != nullptr) *pCursor = Match(m_pDocument->GetNextSibling(*pCursor));
}
