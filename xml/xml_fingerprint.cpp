// Fingerprints of branches: a dump of names and texts, enciphered and digested.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "base/crypto/blowfish.h"
#include "base/crypto/md5.h"
#include "base/debug/clib_verify.h"
#include "base/strings/bounded_copy.h"
#include "xml/xml_document.h"
#include "xml/xml_fingerprint_key.h"

namespace {

// The least the dump buffer grows by: a first line of 20 bytes allocates 10240, one of 15000
// allocates 15000.
constexpr int kDumpGrowth = 10240;
constexpr unsigned int kCipherBlock = 8;

// An absent text and an empty one therefore give the same dump line, and strlen never sees a null.
const char* OrEmpty(const char* lpszText) {
    return lpszText != nullptr ? lpszText : "";
}

// Appends "<name:value>" and a line end, without a terminator, so *pnLength alone tells where the
// dump ends. The name "a" with the value "bc" takes 1 + 2 + 5 = 8 bytes. A null buffer with
// capacity 0 is a valid start, since realloc then allocates.
void AppendDumpLine(char** lppszBuffer, int* pnCapacity, int* pnLength, const char* lpszName,
                    const char* lpszValue) {
    const size_t nName = strlen(lpszName);
    const size_t nValue = strlen(lpszValue);
    const int nLine = static_cast<int>(nName + nValue + sizeof("<:>\r\n") - 1);
    if (*pnLength + nLine > *pnCapacity) {
        const int nGrowth = std::max(nLine, kDumpGrowth);
        // Kept in a pointer of its own, because a failed realloc leaves the old block allocated
        // and the caller must still be able to free it.
        char* pGrown = static_cast<char*>(realloc(*lppszBuffer, *pnCapacity + nGrowth));
        if (pGrown == nullptr) {
            ClibVerify("", 0, "(*lppszBuffer)!=NULL");
            return;
        }
        *lppszBuffer = pGrown;
        *pnCapacity += nGrowth;
    }
    char* p = *lppszBuffer + *pnLength;
    *p++ = '<';
    p = static_cast<char*>(memcpy(p, lpszName, nName)) + nName;
    *p++ = ':';
    p = static_cast<char*>(memcpy(p, lpszValue, nValue)) + nValue;
    memcpy(p, ">\r\n", 3);
    *pnLength += nLine;
}

// The node after current in document order while it lies in top's branch; NULL past it.
HXMLNODE NextInBranch(IXmlNodeTree& tree, HXMLNODE current, HXMLNODE top) {
    if (HXMLNODE child = tree.GetFirstChild(current)) return child;
    // Climbs to the nearest ancestor with a next sibling, but tests for top first, so top's own
    // siblings stay out. For A with the children B and D, and C inside B, the order is A, B, C, D,
    // then null.
    for (; current != top; current = tree.GetParent(current)) {
        if (HXMLNODE sibling = tree.GetNextSibling(current)) return sibling;
    }
    return nullptr;
}

}  // namespace

void CXmlDocument::DumpNodeText(HXMLNODE node, char** lppszBuffer, int* pnCapacity, int* pnLength,
                                BOOL bWithAttribs) {
    if (node == nullptr || lppszBuffer == nullptr || pnCapacity == nullptr || pnLength == nullptr)
        return;
    // Without recursion, so that no depth of tree exhausts the stack.
    for (HXMLNODE current = node; current != nullptr;) {
        // Text nodes get no line of their own. An element's line comes before those of its
        // attributes, which follow in stored order, so reordering attributes changes the
        // fingerprint.
        if (GetNodeType(current) != XML_TEXT) {
            AppendDumpLine(lppszBuffer, pnCapacity, pnLength, OrEmpty(GetNodeName(current)),
                           OrEmpty(GetNodeText(current)));
            for (HXMLATTR attrib = bWithAttribs ? GetFirstAttrib(current) : nullptr;
                 attrib != nullptr; attrib = GetNextAttrib(attrib)) {
                AppendDumpLine(lppszBuffer, pnCapacity, pnLength, OrEmpty(GetAttribName(attrib)),
                               OrEmpty(GetAttribValueOf(attrib)));
            }
        }
        current = NextInBranch(*this, current, node);
    }
}

int CXmlDocument::GetNodeFingerprint(const char* lpszPath, char* lpszOutput, int nSize,
                                     BOOL bWithAttribs) {
    // Cleared before the lookup, so a path that finds nothing leaves an empty string along with
    // the result 0.
    if (lpszOutput != nullptr && nSize >= 1) memset(lpszOutput, 0, nSize);
    HXMLNODE node = FindPath(lpszPath);
    if (node == nullptr) return 0;

    char* pDump = nullptr;
    int nCapacity = 0;
    int nLength = 0;
    DumpNodeText(node, &pDump, &nCapacity, &nLength, bWithAttribs);
    // Takes ownership only after the dump is finished, since each growth may move the block; free
    // matches the realloc it came from.
    std::unique_ptr<char, decltype(&free)> dump(pDump, &free);

    // The tail shorter than a block stays plain.
    const unsigned int nEnciphered =
        static_cast<unsigned int>(nLength) / kCipherBlock * kCipherBlock;
    // A dump of 29 bytes has 29 / 8 * 8 = 24 enciphered and 5 left plain; one under 8 bytes is not
    // enciphered, and the key has no part in its fingerprint.
    if (nEnciphered > 0) {
        const std::string key = GetXmlFingerprintKeyText();
        CBlowfish cipher(key.data(), static_cast<unsigned int>(key.size()));
        cipher.Encrypt(dump.get(), nEnciphered);
    }
    // Room for the 32 hex digits of an MD5 and the terminator. The digest covers the enciphered
    // blocks and the plain tail together.
    char szDigest[33];
    Md5HexOfBuffer(dump.get(), static_cast<size_t>(nLength), szDigest);
    CopyText(lpszOutput, szDigest, nSize);
    return 1;
}
