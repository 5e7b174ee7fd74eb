// Reading JSON-like texts into elements. The reader is lenient where JSON is strict (bare
// words, missing values, items without commas) and never reads past the terminator of its
// copy of the text.
#include <algorithm>
#include <cstring>
#include <string>

#include "base/encodings/json_escape.h"
#include "base/strings/ascii.h"
#include "base/strings/trim.h"
#include "xml/xml_file_document.h"

namespace {

// Every member makes a new element, so repeated names make repeated elements.
constexpr int kNewElementFlags = XMLCREATE_ALWAYS | 2;
constexpr int kNameSize = 260;
constexpr int kValueSize = 1024;
// Objects and arrays nest by recursion; a deeper text is refused before the stack runs out.
constexpr int kMaxNesting = 256;

const char kValueAttrib[] = "Val";
const char kUnnamed[] = "NONAME";
const char kArrayItem[] = "ITEM";
const char kTopLevelArray[] = "Array";

bool IsJsonSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

char* SkipSpace(char* p) {
    while (IsJsonSpace(*p)) ++p;
    return p;
}

bool EndsMember(char ch) {
    return ch == '\0' || ch == ']' || ch == '}' || ch == ',';
}

bool IsNameChar(char ch) {
    return IsAsciiLetter(ch) || IsAsciiDigit(ch) || ch == '-';
}

// The next double quote that no backslash escapes, from p on; p follows the opening quote.
char* FindClosingQuote(char* p) {
    for (; *p != '\0'; ++p) {
        if (*p == '"' && p[-1] != '\\') return p;
    }
    return nullptr;
}

// The "]" that closes a bracket opened before p, nested brackets counted; NULL when none.
char* FindClosingBracket(char* p) {
    for (int nOpen = 1; *p != '\0'; ++p) {
        if (*p == '[') ++nOpen;
        if (*p == ']' && --nOpen == 0) return p;
    }
    return nullptr;
}

// The bytes from begin to end, trimmed of blanks and unescaped into a buffer of nSize bytes.
void DecodeSpan(const char* begin, const char* end, char* lpszDest, int nSize) {
    std::string span(begin, end);
    JsonUnescape(TrimSpaces(span.data()), lpszDest, nSize);
}

class JsonReader {
public:
    explicit JsonReader(IXmlNodeTree& tree) : m_tree(tree) {}

    int Members(HXMLNODE node, int* pnDepth, char** ppszPosition) {
        if (m_nNesting >= kMaxNesting) return 0;
        ++m_nNesting;
        const int nResult = ReadMembers(node, pnDepth, ppszPosition);
        --m_nNesting;
        return nResult;
    }

    // *ppszPosition is at the opening bracket; reading goes on after the closing one.
    int Array(HXMLNODE parent, const char* lpszName, char** ppszPosition) {
        char* pInner = SkipSpace(*ppszPosition + 1);
        char* pClose = FindClosingBracket(pInner);
        if (pClose == nullptr) return 0;
        *pClose = '\0';
        TrimSpaces(pInner);
        *ppszPosition = pClose + 1;
        HXMLNODE array = NewElement(parent, lpszName);
        return array != nullptr && Items(array, pInner);
    }

private:
    int ReadMembers(HXMLNODE node, int* pnDepth, char** ppszPosition) {
        char*& p = *ppszPosition;
        for (;;) {
            p = SkipSpace(p);
            if (*p == '\0' || *p == '}' || *p == ']') return 1;
            char szName[kNameSize];
            if (*p == '{' || *p == '[') {
                strcpy(szName, kUnnamed);
            } else {
                if (!ReadName(&p, szName)) return 0;
                p = SkipSpace(p);
                if (*p == ':') {
                    p = SkipSpace(p + 1);
                } else if (!EndsMember(*p)) {
                    return 0;
                }
            }
            if (!ReadValue(node, szName, pnDepth, &p)) return 0;
            p = SkipSpace(p);
            if (*p != ',') return 1;
            ++p;
        }
    }

    bool ReadName(char** ppszPosition, char* lpszName) {
        char*& p = *ppszPosition;
        if (*p == '"') {
            char* pBegin = SkipSpace(p + 1);
            char* pEnd = FindClosingQuote(pBegin);
            if (pEnd == nullptr) return false;
            DecodeSpan(pBegin, pEnd, lpszName, kNameSize);
            p = pEnd + 1;
            return true;
        }
        if (!IsNameChar(*p)) return false;
        char* pBegin = p;
        while (IsNameChar(*p)) ++p;
        const size_t nLength = std::min<size_t>(p - pBegin, kNameSize - 1);
        memcpy(lpszName, pBegin, nLength);
        lpszName[nLength] = '\0';
        return true;
    }

    int ReadValue(HXMLNODE node, const char* lpszName, int* pnDepth, char** ppszPosition) {
        char*& p = *ppszPosition;
        if (EndsMember(*p)) return Leaf(node, lpszName, "");
        if (*p == '[') return Array(node, lpszName, ppszPosition);
        if (*p == '{') {
            HXMLNODE object = NewElement(node, lpszName);
            if (object == nullptr) return 0;
            ++*pnDepth;
            p = SkipSpace(p + 1);
            if (!Members(object, pnDepth, ppszPosition)) return 0;
            p = SkipSpace(p);
            if (*p != '}') return 0;
            --*pnDepth;
            ++p;
            return 1;
        }
        char* pBegin;
        char* pEnd;
        if (*p == '"') {
            pBegin = SkipSpace(p + 1);
            pEnd = FindClosingQuote(pBegin);
            if (pEnd == nullptr) return 0;
            p = pEnd + 1;
        } else {
            // A bare value: a number, true, false, null or any other word.
            pBegin = p;
            pEnd = pBegin + strcspn(pBegin, ",{}\"");
            p = pEnd;
        }
        char szValue[kValueSize];
        DecodeSpan(pBegin, pEnd, szValue, kValueSize);
        return Leaf(node, lpszName, szValue);
    }

    // The items of an array's inner text, each read as the members of one "ITEM" element.
    int Items(HXMLNODE array, char* lpszInner) {
        char* p = lpszInner;
        for (;;) {
            p = SkipSpace(p);
            if (*p == '\0') return 1;
            const char* pItem = p;
            const bool bObject = *p == '{';
            if (bObject) p = SkipSpace(p + 1);
            HXMLNODE item = NewElement(array, kArrayItem);
            int nDepth = 0;
            if (item == nullptr || !Members(item, &nDepth, &p) || nDepth != 0) return 0;
            p = SkipSpace(p);
            if (bObject) {
                if (*p != '}') return 0;
                p = SkipSpace(p + 1);
            }
            if (*p == ',') ++p;
            // A stray closing brace or bracket ends no item; reading on would never end.
            if (p == pItem) return 0;
        }
    }

    HXMLNODE NewElement(HXMLNODE parent, const char* lpszName) {
        return m_tree.CreateNode(parent, lpszName, XML_ELEMENT, kNewElementFlags);
    }

    int Leaf(HXMLNODE parent, const char* lpszName, const char* lpszValue) {
        HXMLNODE element = NewElement(parent, lpszName);
        return element != nullptr && m_tree.SetAttrib(element, kValueAttrib, lpszValue);
    }

    IXmlNodeTree& m_tree;
    int m_nNesting = 0;
};

}  // namespace

int CXmlFileDocument::ImportJson(HXMLNODE target, const char* lpszText, int nLength) {
    if (target == nullptr || lpszText == nullptr || nLength < 1) return 0;
    RemoveAllChildren(target);

    std::string text(lpszText, nLength);
    char* p = SkipSpace(text.data());
    JsonReader reader(*this);
    if (*p == '{') {
        p = SkipSpace(p + 1);
        int nDepth = 0;
        if (!reader.Members(target, &nDepth, &p) || nDepth != 0) return 0;
        return *SkipSpace(p) == '}' ? 1 : 0;
    }
    if (*p == '[') return reader.Array(target, kTopLevelArray, &p);
    return 1;
}

int CXmlFileDocument::ParseJsonMembers(HXMLNODE node, int* pnDepth, char** ppszPosition) {
    if (pnDepth == nullptr || ppszPosition == nullptr || *ppszPosition == nullptr) return 0;
    return JsonReader(*this).Members(node, pnDepth, ppszPosition);
}
