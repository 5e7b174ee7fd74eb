// CPXSection: one element of a property exchange (xml_prop_exchange.h) through which values
// pass as attributes, with the matching element of the exchange's defaults document, if any.
// A small value that names its nodes without owning them; a NULL node makes it invalid, and
// an invalid section reads every value as the caller's default and writes nothing.
//
// A value is read from the element's attribute, else from the defaults element's; while the
// exchange marks defaults, an attribute holding "[default]" (any case) counts as absent.
#pragma once

#include "windows.h"
#include "xml/px_value_text.h"
#include "xml/xml_node_tree.h"

class CPXEnumerator;
class CXmlDocument;
class CXmlFileDocument;
class CXmlPropExchange;

// GetChild's flag that makes a missing child also while loading; the other bits are
// CreateNode's (callers pass 2).
enum { PXCHILD_CREATE = 1 };

// The attribute name of a field: "F" followed by the index, F0 to F65535.
class CPXFieldName {
public:
    explicit CPXFieldName(WORD nField);
    operator const char*() const { return m_szName; }

private:
    char m_szName[64];
};

// The attribute that item forms, and child forms given no name, address.
constexpr char kPXItemValue[] = "Val";

// The kinds each typed family carries; the text forms are plain overloads.
template <PxKind K, PxKind... Kinds>
constexpr bool kPxKindIn = ((K == Kinds) || ...);
template <PxKind K>
constexpr bool kPxHasGet =
    !kPxKindIn<K, PxKind::Int64, PxKind::UInt64, PxKind::LongPtr, PxKind::IntPtr, PxKind::UIntPtr>;
template <PxKind K>
constexpr bool kPxHasField = kPxKindIn<K, PxKind::Byte, PxKind::Int, PxKind::UInt>;
template <PxKind K>
constexpr bool kPxHasReadItem =
    kPxKindIn<K, PxKind::Char, PxKind::Byte, PxKind::Short, PxKind::UShort, PxKind::Int,
              PxKind::UInt, PxKind::Long, PxKind::ULong, PxKind::Word, PxKind::DWord,
              PxKind::Pointer, PxKind::Bool, PxKind::Float, PxKind::Double>;
template <PxKind K>
constexpr bool kPxHasWriteItem =
    kPxKindIn<K, PxKind::Byte, PxKind::Short, PxKind::UShort, PxKind::Int, PxKind::UInt,
              PxKind::Long, PxKind::ULong, PxKind::Bool>;
template <PxKind K>
constexpr bool kPxHasWriteChild =
    kPxKindIn<K, PxKind::Char, PxKind::Byte, PxKind::Short, PxKind::UShort, PxKind::Int,
              PxKind::UInt, PxKind::Long, PxKind::ULong, PxKind::DWord, PxKind::Pointer,
              PxKind::Bool>;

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
    // Clear removes the element's children and attributes, RemoveChildren its children; 0
    // for an invalid section.
    int Clear();
    int RemoveChildren();

    // The child element of that name: found while loading, found or made while storing or
    // with PXCHILD_CREATE. Its defaults element is the defaults element's child of the name.
    CPXSection GetChild(const char* lpszName, int nFlags) const;
    CPXEnumerator EnumChildren(const char* lpszName, int nCount) const;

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
    int ReadString(const char* lpszName, char* lpBuffer, int nSize, const char* lpszDefault) const;
    // Marks (flag 1) or removes (flag 2) the attribute of a value equal to its default; 0
    // when the exchange does neither.
    int WriteDefault(const char* lpszName);

    // Typed values, by kind (px_value_text.h gives each kind's text form). Read: the value's
    // text (at most 259 bytes) parsed, else the default; 1 when found. Get: the value itself.
    // GetDefault: the defaults element's attribute parsed, "[default]" as any text, else the
    // caller's default. Write: the attribute set to the value's text.
    template <PxKind K>
    int Read(const char* lpszName, PxType<K>* pValue, PxType<K> defaultValue) const {
        char szText[kPXTextSize];
        const int bFound = ReadString(lpszName, szText, sizeof(szText), nullptr);
        *pValue = bFound ? PxValueText<K>::Parse(szText) : defaultValue;
        return bFound;
    }
    template <PxKind K>
    PxType<K> Get(const char* lpszName, PxType<K> defaultValue) const {
        static_assert(kPxHasGet<K>, "no Get for 64-bit or pointer-sized integers");
        PxType<K> value;
        Read<K>(lpszName, &value, defaultValue);
        return value;
    }
    template <PxKind K>
    PxType<K> GetDefault(const char* lpszName, PxType<K> defaultValue) const {
        const char* lpszText = GetDefaultText(lpszName, nullptr);
        return lpszText ? PxValueText<K>::Parse(lpszText) : defaultValue;
    }
    template <PxKind K>
    int Write(const char* lpszName, const PxType<K>& value) {
        char szText[kPXTextSize];
        return SetAttr(lpszName, PxValueText<K>::Format(value, szText));
    }
    // Texts: Read is ReadString; Get gives the buffer when found, else lpszDefault.
    int Read(const char* lpszName, char* lpBuffer, int nSize, const char* lpszDefault) const {
        return ReadString(lpszName, lpBuffer, nSize, lpszDefault);
    }
    const char* Get(const char* lpszName, char* lpBuffer, int nSize,
                    const char* lpszDefault) const {
        return ReadString(lpszName, lpBuffer, nSize, lpszDefault) ? lpBuffer : lpszDefault;
    }
    const char* GetDefault(const char* lpszName, const char* lpszDefault) const {
        return GetDefaultText(lpszName, lpszDefault);
    }
    int Write(const char* lpszName, const char* lpszText) { return SetAttr(lpszName, lpszText); }

    // Fields: the attribute "F" and the 16-bit index.
    template <PxKind K>
    int ReadField(WORD nField, PxType<K>* pValue, PxType<K> defaultValue) const {
        static_assert(kPxHasField<K>, "fields hold bytes, ints and unsigned ints");
        return Read<K>(CPXFieldName(nField), pValue, defaultValue);
    }
    template <PxKind K>
    int WriteField(WORD nField, const PxType<K>& value) {
        static_assert(kPxHasField<K>, "fields hold bytes, ints and unsigned ints");
        return Write<K>(CPXFieldName(nField), value);
    }
    int ReadField(WORD nField, char* lpBuffer, int nSize, const char* lpszDefault) const {
        return ReadString(CPXFieldName(nField), lpBuffer, nSize, lpszDefault);
    }
    int WriteField(WORD nField, const char* lpszText) {
        return SetAttr(CPXFieldName(nField), lpszText);
    }

    // Items: the attribute "Val" of the grandchild (GetItem).
    template <PxKind K>
    int ReadItem(const char* lpszChild, const char* lpszGrandchild, PxType<K>* pValue,
                 PxType<K> defaultValue) const {
        static_assert(kPxHasReadItem<K>, "no item form for this kind");
        return GetItem(lpszChild, lpszGrandchild).Read<K>(kPXItemValue, pValue, defaultValue);
    }
    template <PxKind K>
    int WriteItem(const char* lpszChild, const char* lpszGrandchild, const PxType<K>& value) {
        static_assert(kPxHasWriteItem<K>, "no item form for this kind");
        return GetItem(lpszChild, lpszGrandchild).Write<K>(kPXItemValue, value);
    }
    int ReadItem(const char* lpszChild, const char* lpszGrandchild, char* lpBuffer, int nSize,
                 const char* lpszDefault) const {
        return GetItem(lpszChild, lpszGrandchild)
            .ReadString(kPXItemValue, lpBuffer, nSize, lpszDefault);
    }
    int WriteItem(const char* lpszChild, const char* lpszGrandchild, const char* lpszText) {
        return GetItem(lpszChild, lpszGrandchild).SetAttr(kPXItemValue, lpszText);
    }

    // Children: the named attribute (NULL: "Val") of the child element.
    template <PxKind K>
    int ReadChild(const char* lpszChild, const char* lpszName, PxType<K>* pValue,
                  PxType<K> defaultValue) const {
        static_assert(kPxHasReadItem<K>, "no child form for this kind");
        return ChildOf(lpszChild).Read<K>(AttributeOf(lpszName), pValue, defaultValue);
    }
    template <PxKind K>
    int WriteChild(const char* lpszChild, const char* lpszName, const PxType<K>& value) {
        static_assert(kPxHasWriteChild<K>, "no child form for this kind");
        return ChildOf(lpszChild).Write<K>(AttributeOf(lpszName), value);
    }
    int ReadChild(const char* lpszChild, const char* lpszName, char* lpBuffer, int nSize,
                  const char* lpszDefault) const {
        return ChildOf(lpszChild).ReadString(AttributeOf(lpszName), lpBuffer, nSize, lpszDefault);
    }
    int WriteChild(const char* lpszChild, const char* lpszName, const char* lpszText) {
        return ChildOf(lpszChild).SetAttr(AttributeOf(lpszName), lpszText);
    }

    // The forms the loaders call by name.
    int ReadLong(const char* lpszName, LONG* plValue, LONG lDefault) const {
        return Read<PxKind::Long>(lpszName, plValue, lDefault);
    }
    int ReadFieldInt(WORD nField, int* pnValue, int nDefault) const {
        return ReadField<PxKind::Int>(nField, pnValue, nDefault);
    }
    int ReadFieldString(WORD nField, char* lpBuffer, int nSize, const char* lpszDefault) const {
        return ReadField(nField, lpBuffer, nSize, lpszDefault);
    }
    int ReadItemLong(const char* lpszChild, const char* lpszGrandchild, LONG* plValue,
                     LONG lDefault) const {
        return ReadItem<PxKind::Long>(lpszChild, lpszGrandchild, plValue, lDefault);
    }
    int ReadItemConverted(const char* lpszChild, const char* lpszGrandchild, BOOL* pbValue,
                          BOOL bDefault) const {
        return ReadItem<PxKind::Bool>(lpszChild, lpszGrandchild, pbValue, bDefault);
    }
    int ReadItemString(const char* lpszChild, const char* lpszGrandchild, char* lpBuffer, int nSize,
                       const char* lpszDefault) const {
        return ReadItem(lpszChild, lpszGrandchild, lpBuffer, nSize, lpszDefault);
    }

    // The grandchild element that the item forms address; made on the way while storing.
    CPXSection GetItem(const char* lpszChild, const char* lpszGrandchild) const;

private:
    friend class CXmlPropExchange;

    CPXSection ChildOf(const char* lpszChild) const { return GetChild(lpszChild, 2); }
    static const char* AttributeOf(const char* lpszName) {
        return lpszName ? lpszName : kPXItemValue;
    }

    // The exchange, reported when missing.
    CXmlPropExchange* Exchange() const;
    // The document for operations on the element; NULL for an invalid section, whose NULL
    // node would stand for the whole document or its root element.
    CXmlDocument* DocumentOfNode() const;
    CXmlFileDocument* FileDocumentOfNode() const;
    // GetChild with a '/'-separated path in place of one name.
    CPXSection GetChildByPath(const char* lpszPath, int nFlags) const;
    CPXSection Descend(const char* lpszStep, int nFlags, bool bPath) const;
    // The text that ReadString reads, NULL when the value is absent.
    const char* FindText(const CXmlPropExchange& px, const char* lpszName) const;

    CXmlPropExchange* m_pPX;
    HXMLNODE m_hNode;
    HXMLNODE m_hDefaultsNode;
};
