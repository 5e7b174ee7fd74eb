// Reading and writing a section's values as texts.
#include "base/formatting/bounded_printf.h"
#include "base/strings/ascii.h"
#include "base/strings/bounded_copy.h"
#include "xml/px_section.h"
#include "xml/xml_prop_exchange.h"

namespace {

// WriteDefault writes this text and FindText recognises it. With another spelling, marks already
// stored in documents would read as ordinary values.
constexpr char kDefaultMark[] = "[default]";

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

// Bypasses FindText, so neither the element's own attribute nor the marking setting plays a part.
const char* CPXSection::GetDefaultText(const char* lpszName, const char* lpszFallback) const {
    const char* lpszText = AttribOf(GetDefaultsDocument(), m_hDefaultsNode, lpszName);
    return lpszText ? lpszText : lpszFallback;
}

// With marking on, an own attribute "[DEFAULT]" is passed over and a defaults attribute "5" is
// returned; with marking off, "[DEFAULT]" itself comes back. An empty text is usable, since only
// null and the mark are refused.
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

// The result tells whether a text was found, not whether it fitted: a text of 10 bytes read with
// nSize 4 is cut to 3 and still gives 1.
int CPXSection::ReadString(const char* lpszName, char* lpBuffer, int nSize,
                           const char* lpszDefault) const {
    const CXmlPropExchange* pPX = Exchange();
    const char* lpszText = pPX ? FindText(*pPX, lpszName) : nullptr;
    CopyText(lpBuffer, lpszText ? lpszText : lpszDefault, nSize);
    return lpszText ? 1 : 0;
}

// Does not compare anything itself; the caller must know that the value equals its default.
// Marking wins when both flags are set.
int CPXSection::WriteDefault(const char* lpszName) {
    const DWORD dwFlags = GetFlags();
    if (dwFlags & PXF_MARKDEFAULT) return SetAttr(lpszName, kDefaultMark);
    IXmlNodeTree* pDoc = IsValid() ? GetDocument() : nullptr;
    if (dwFlags & PXF_REMOVEDEFAULT) return pDoc ? pDoc->RemoveAttrib(m_hNode, lpszName) : 0;
    return 0;
}

// The flag 2 lacks PXCHILD_CREATE, so loading adds no elements. A missing child gives an invalid
// section, on which the second GetChild still works.
CPXSection CPXSection::GetItem(const char* lpszChild, const char* lpszGrandchild) const {
    return GetChild(lpszChild, 2).GetChild(lpszGrandchild, 2);
}
