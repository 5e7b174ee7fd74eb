// CPXSection: one element of a property exchange (xml_prop_exchange.h) through which values
// pass as attributes, with the matching element of the exchange's defaults document, if any.
// A small value that names its nodes without owning them; a NULL node makes it invalid, and
// an invalid section reads every value as the caller's default and writes nothing.
//
// A value is read from the element's attribute, else from the defaults element's; while the
// exchange marks defaults, an attribute holding "[default]" (any case) counts as absent.
#pragma once

#include "windows.h"
#include "xml/xml_node_tree.h"

class CPXEnumerator;
class CXmlDocument;
class CXmlFileDocument;
class CXmlPropExchange;

// Room for a value's text in the typed forms: longer texts are cut to 259 bytes.
constexpr int kPXTextSize = 260;

// GetChild's flag that makes a missing child also while loading; the other bits are
// CreateNode's (callers pass 2).
enum { PXCHILD_CREATE = 1 };

class CPXSection {
public:
    CPXSection();  // invalid, of no exchange
    CPXSection(CXmlPropExchange* pPX, HXMLNODE node, HXMLNODE defaultsNode);
    CPXSection(const CPXSection& other) = default;
    CPXSection& operator=(const CPXSection& other) = default;
    virtual ~CPXSection();

    BOOL IsValid() const { return m_hNode != nullptr; }
    HXMLNODE GetNode() const { return m_hNode; }
    HXMLNODE GetDefaultsNode() const { return m_hDefaultsNode; }
    // The exchange's.
    BOOL IsLoading() const;
    BOOL IsStoring() const;
    DWORD GetFlags() const;
    DWORD SetFlags(DWORD dwFlags);
    DWORD ModifyFlags(DWORD dwRemove, DWORD dwAdd);
    BOOL UseDefaultMarking() const;
    IXmlNodeTree* GetDocument() const;
    IXmlNodeTree* GetDefaultsDocument() const;

    const char* GetName() const;  // "" for an invalid section
    // Children and attributes go; children only. 0 for an invalid section.
    int Clear();
    int RemoveChildren();

    // The child element of that name: found while loading, found or made while storing or
    // with PXCHILD_CREATE. Its defaults element is the defaults element's child of the name.
    CPXSection GetChild(const char* lpszName, int nFlags);
    CPXEnumerator EnumChildren(const char* lpszName, int nCount);

    // Content brought into this element by the file document's operations; 0 for an invalid
    // section.
    int ImportFile(const char* lpszPath, const char* lpszKey, UINT nCodePage,
                   const char* lpszSourcePath, BOOL bAsChild);
    int ImportText(const char* pText, int nLength, UINT nCodePage, const char* lpszSourcePath,
                   BOOL bAsChild);
    int ImportNode(CXmlDocument* pSource, const char* lpszSourcePath, BOOL bAsChild);
    int ImportIniFile(const char* lpszPath, UINT nCodePage);
    int ImportIniText(const char* pText, int nLength, UINT nCodePage);

    // The attribute set, made when missing.
    int SetAttr(const char* lpszName, const char* lpszText);
    // The defaults element's attribute, or lpszFallback.
    const char* GetDefaultText(const char* lpszName, const char* lpszFallback) const;

    // The value's text, else the default (NULL: ""), cut to nSize - 1 bytes; nothing is
    // copied into a NULL buffer or a size below 1. 1 when the value was found.
    int ReadString(const char* lpszName, char* lpBuffer, int nSize, const char* lpszDefault);
    // Marks (flag 1) or removes (flag 2) the attribute of a value equal to its default; 0
    // when the exchange does neither.
    int WriteDefault(const char* lpszName);

    // Values read as atol reads them, Booleans as ParseBool. Fields are the attributes "F"
    // and the index; items the attribute "Val" of a grandchild.
    int ReadLong(const char* lpszName, LONG* plValue, LONG lDefault);
    int ReadFieldInt(WORD nField, int* pnValue, int nDefault);
    int ReadFieldString(WORD nField, char* lpBuffer, int nSize, const char* lpszDefault);
    int ReadItemLong(const char* lpszChild, const char* lpszGrandchild, LONG* plValue,
                     LONG lDefault);
    int ReadItemConverted(const char* lpszChild, const char* lpszGrandchild, BOOL* pbValue,
                          BOOL bDefault);
    int ReadItemString(const char* lpszChild, const char* lpszGrandchild, char* lpBuffer, int nSize,
                       const char* lpszDefault);

    // What the typed forms are built of.
    // The value's text (at most 259 bytes) parsed, else the default; 1 when found.
    template <class T, class Parse>
    int ReadParsed(const char* lpszName, T* pValue, T defaultValue, Parse parse) {
        char szText[kPXTextSize];
        const int bFound = ReadString(lpszName, szText, sizeof(szText), nullptr);
        *pValue = bFound ? static_cast<T>(parse(szText)) : defaultValue;
        return bFound;
    }
    // The defaults element's attribute parsed, else the caller's default; "[default]" is
    // parsed as any text.
    template <class T, class Parse>
    T GetDefaultParsed(const char* lpszName, T defaultValue, Parse parse) const {
        const char* lpszText = GetDefaultText(lpszName, nullptr);
        return lpszText ? static_cast<T>(parse(lpszText)) : defaultValue;
    }
    // The attribute set to a formatted text of at most 259 bytes (BoundedPrintf's dialect).
    int WriteFormat(const char* lpszName, const char* lpszFormat, ...);
    // The grandchild element that the item forms address.
    CPXSection GetItem(const char* lpszChild, const char* lpszGrandchild);

private:
    friend class CXmlPropExchange;

    // The exchange, reported when missing.
    CXmlPropExchange* Exchange() const;
    // The document for operations on the element; NULL for an invalid section, whose NULL
    // node would stand for the whole document or its root element.
    CXmlDocument* DocumentOfNode() const;
    CXmlFileDocument* FileDocumentOfNode() const;
    // GetChild with a '/'-separated path in place of one name.
    CPXSection GetChildByPath(const char* lpszPath, int nFlags);
    CPXSection Descend(const char* lpszStep, int nFlags, bool bPath);
    // The text that ReadString reads, NULL when the value is absent.
    const char* FindText(const CXmlPropExchange& px, const char* lpszName) const;

    CXmlPropExchange* m_pPX;
    HXMLNODE m_hNode;
    HXMLNODE m_hDefaultsNode;
};

// The attribute name of a field: "F" followed by the index, F0 to F65535.
class CPXFieldName {
public:
    explicit CPXFieldName(WORD nField);
    operator const char*() const { return m_szName; }

private:
    char m_szName[64];
};
