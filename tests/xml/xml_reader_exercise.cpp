#include "xml_reader_exercise.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <strings.h>
#include <vector>

#include "xml/xml_file_document.h"

namespace {

// The text of the document in a file code page; false when the writer refuses, as it does
// for a Unicode form larger than the room its size query asks for (UTF-7 of many symbols).
bool Write(CXmlFileDocument& doc, UINT nFileCodePage, std::vector<char>* pText) {
    int nNeeded = 0;
    doc.SaveToBuffer(nullptr, nullptr, 0, &nNeeded, 936, nFileCodePage);
    pText->resize(nNeeded);
    int nLength = 0;
    if (!doc.SaveToBuffer(nullptr, pText->data(), nNeeded, &nLength, 936, nFileCodePage))
        return false;
    pText->resize(nLength);
    return true;
}

// A name the writer writes as it stands and the reader reads back as one name. Names decoded
// from references may hold markup ("a&#32;b") or be empty, and the writer does not escape it.
bool IsPlainName(const char* lpszName) {
    if (!lpszName || !*lpszName) return false;
    if (strncmp(lpszName, "!--", 3) == 0 || strncmp(lpszName, "![CDATA[", 8) == 0) return false;
    return strpbrk(lpszName, " \t\r\n<>/?=\"") == nullptr;
}

bool HasPlainNames(IXmlNodeTree& tree, HXMLNODE parent) {
    for (HXMLNODE node = tree.GetFirstChild(parent); node; node = tree.GetNextSibling(node)) {
        const int nType = tree.GetNodeType(node);
        if (nType != XML_PI && nType != XML_EMPTY_ELEMENT && nType != XML_ELEMENT) continue;
        if (!IsPlainName(tree.GetNodeName(node))) return false;
        for (HXMLATTR attrib = tree.GetFirstAttrib(node); attrib;
             attrib = tree.GetNextAttrib(attrib))
            if (!IsPlainName(tree.GetAttribName(attrib))) return false;
        if (!HasPlainNames(tree, node)) return false;
    }
    return true;
}

// The writer keeps a declaration where it stands; one after other nodes is not read as the
// declaration, and a Unicode text without a leading one is refused.
bool HasLateDeclaration(IXmlNodeTree& tree) {
    const HXMLNODE first = tree.GetFirstChild(nullptr);
    for (HXMLNODE node = first; node; node = tree.GetNextSibling(node)) {
        if (node != first && tree.GetNodeType(node) == XML_PI &&
            strcasecmp(tree.GetNodeName(node), "xml") == 0)
            return true;
    }
    return false;
}

bool Loads(const std::vector<char>& text) {
    CXmlFileDocument doc(nullptr, 936);
    return doc.LoadFromBuffer(text.data(), static_cast<int>(text.size()), 936) != 0;
}

}  // namespace

bool ExerciseXmlReader(const uint8_t* pData, size_t nSize) {
    if (nSize > INT_MAX) return true;
    CXmlFileDocument doc(nullptr, 936);
    if (!doc.LoadFromBuffer(reinterpret_cast<const char*>(pData), static_cast<int>(nSize), 936))
        return true;
    if (!HasPlainNames(doc, nullptr) || HasLateDeclaration(doc)) return true;
    std::vector<char> gbk;
    if (!Write(doc, 936, &gbk) || !Loads(gbk)) return false;
    // Bytes that are no GBK character become "?" in a Unicode form, which may be markup; an
    // ASCII tree converts without loss and must load again from every form but UTF-7, whose
    // "<" Windows writes in base64, so that the text does not begin with "<?xml".
    const bool bAscii = std::all_of(gbk.begin(), gbk.end(), [](char ch) { return ch > 0; });
    for (const UINT nFileCodePage : {65001u, 1200u, 1201u}) {
        std::vector<char> text;
        if (Write(doc, nFileCodePage, &text) && !Loads(text) && bAscii) return false;
    }
    return true;
}
