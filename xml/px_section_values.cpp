// Reading and writing a section's values as texts, and the named forms built on them.
#include <cstdarg>

#include "base/formatting/bounded_printf.h"
#include "base/formatting/number_parse.h"
#include "base/strings/ascii.h"
#include "base/strings/bounded_copy.h"
#include "xml/px_section.h"
#include "xml/xml_prop_exchange.h"

namespace {

constexpr char kDefaultMark[] = "[default]";
constexpr char kItemValue[] = "Val";

// The attribute's value; NULL when the tree, node, name or attribute is missing.
const char* AttribOf(IXmlNodeTree* pTree, HXMLNODE node, const char* lpszName) {
    return pTree && node && lpszName ? pTree->GetAttribValue(node, lpszName) : nullptr;
}

}  // namespace

CPXFieldName::CPXFieldName(WORD nField) {
    BoundedPrintf(m_szName, sizeof(m_szName), "F%u", static_cast<unsigned>(nField));
}

int CPXSection::SetAttr(const char* lpszName, const char* lpszText) {
    IXmlNodeTree* pDoc = IsValid() ? GetDocument() : nullptr;
    return pDoc ? pDoc->SetAttrib(m_hNode, lpszName, lpszText) : 0;
}

const char* CPXSection::GetDefaultText(const char* lpszName, const char* lpszFallback) const {
    const char* lpszText = AttribOf(GetDefaultsDocument(), m_hDefaultsNode, lpszName);
    return lpszText ? lpszText : lpszFallback;
}

const char* CPXSection::FindText(const CXmlPropExchange& px, const char* lpszName) const {
    const bool bMarking = px.UseDefaultMarking();
    const auto usable = [bMarking](const char* lpszText) {
        return lpszText && !(bMarking && AsciiEqualNoCase(lpszText, kDefaultMark));
    };
    const char* lpszOwn = AttribOf(px.GetDocument(), m_hNode, lpszName);
    if (usable(lpszOwn)) return lpszOwn;
    const char* lpszDefault = AttribOf(px.GetDefaultsDocument(), m_hDefaultsNode, lpszName);
    return usable(lpszDefault) ? lpszDefault : nullptr;
}

int CPXSection::ReadString(const char* lpszName, char* lpBuffer, int nSize,
                           const char* lpszDefault) {
    const CXmlPropExchange* pPX = Exchange();
    const char* lpszText = pPX ? FindText(*pPX, lpszName) : nullptr;
    CopyText(lpBuffer, lpszText ? lpszText : lpszDefault, nSize);
    return lpszText ? 1 : 0;
}

int CPXSection::WriteDefault(const char* lpszName) {
    const DWORD dwFlags = GetFlags();
    if (dwFlags & PXF_MARKDEFAULT) return SetAttr(lpszName, kDefaultMark);
    IXmlNodeTree* pDoc = IsValid() ? GetDocument() : nullptr;
    if (dwFlags & PXF_REMOVEDEFAULT) return pDoc ? pDoc->RemoveAttrib(m_hNode, lpszName) : 0;
    return 0;
}

int CPXSection::WriteFormat(const char* lpszName, const char* lpszFormat, ...) {
    char szText[kPXTextSize];
    va_list args;
    va_start(args, lpszFormat);
    BoundedVPrintf(szText, sizeof(szText), lpszFormat, args);
    va_end(args);
    return SetAttr(lpszName, szText);
}

CPXSection CPXSection::GetItem(const char* lpszChild, const char* lpszGrandchild) {
    return GetChild(lpszChild, 2).GetChild(lpszGrandchild, 2);
}

int CPXSection::ReadLong(const char* lpszName, LONG* plValue, LONG lDefault) {
    return ReadParsed(lpszName, plValue, lDefault, ParseLong);
}

int CPXSection::ReadFieldInt(WORD nField, int* pnValue, int nDefault) {
    return ReadParsed(CPXFieldName(nField), pnValue, nDefault, ParseLong);
}

int CPXSection::ReadFieldString(WORD nField, char* lpBuffer, int nSize, const char* lpszDefault) {
    return ReadString(CPXFieldName(nField), lpBuffer, nSize, lpszDefault);
}

int CPXSection::ReadItemLong(const char* lpszChild, const char* lpszGrandchild, LONG* plValue,
                             LONG lDefault) {
    return GetItem(lpszChild, lpszGrandchild).ReadLong(kItemValue, plValue, lDefault);
}

int CPXSection::ReadItemConverted(const char* lpszChild, const char* lpszGrandchild, BOOL* pbValue,
                                  BOOL bDefault) {
    return GetItem(lpszChild, lpszGrandchild).ReadParsed(kItemValue, pbValue, bDefault, ParseBool);
}

int CPXSection::ReadItemString(const char* lpszChild, const char* lpszGrandchild, char* lpBuffer,
                               int nSize, const char* lpszDefault) {
    return GetItem(lpszChild, lpszGrandchild).ReadString(kItemValue, lpBuffer, nSize, lpszDefault);
}
