/*
 * Converts between GBK and Unicode by table lookup. DecodeGbk walks bytes and yields one unit per
 * character, while both encoding directions feed their characters to a GbkWriter, which looks up
 * the code, checks the room and tells the loop when to stop. The kWrite template argument builds a
 * storing and a counting version from the same code, so a count follows the same width rules as a
 * real conversion. The public functions choose the version by whether the destination is null.
 */
#include "base/encodings/gbk_unicode.h"

#include <cstring>
#include <string>

#include "base/encodings/cp936_tables.h"
#include "base/encodings/utf8.h"

namespace {

// This is the euro sign, a real character, so the result alone does not tell a bad sequence from
// genuine text.
constexpr WCHAR kBadSequence = 0x20AC;

bool IsLeadByte(unsigned char byte) {
    return byte >= kGbkFirstLead && byte <= kGbkLastLead;
}
// The range takes in 0x7F, so such a pair is looked up in the table instead of counting as a bad
// sequence.
bool IsTrailByte(unsigned char byte) {
    return byte >= kGbkFirstTrail && byte <= kGbkLastTrail;
}

// DecodeGbk comes here with 0x80 and 0xFF, the two high bytes outside the lead range.
WCHAR SingleByteUnit(unsigned char byte) {
    if (byte == 0x80) return g_GbkUnit80;
    if (byte == 0xFF) return g_GbkUnitFF;
    return byte;
}

// The GBK code of a unit (below 0x100 a single byte), or 0 when it has none.
unsigned int GbkCodeOf(unsigned int unit) {
    // UTF-8 decoding can deliver code points above 0xFFFF, which would index past the table's 256
    // rows.
    if (unit > 0xFFFF) return 0;
    const UnicodeToGbkRow& row = g_UnicodeToGbk[unit >> 8];
    const unsigned int low = unit & 0xFF;
    // For an empty row, where first exceeds last, one of the two tests holds for each low byte, so
    // codes is not read.
    if (low < row.first || low > row.last) return 0;
    return row.codes[low - row.first];
}

// Bytes a unit takes: 0 for a unit without a GBK form; U+0000 is the byte 0.
int GbkWidth(unsigned int unit, unsigned int code) {
    if (code > 0xFF) return 2;
    return code != 0 || unit == 0 ? 1 : 0;
}

// Appends units' GBK codes to a sized byte buffer with the blank-fill rule of a cut; without
// a buffer (kWrite false) it only counts.
template <bool kWrite>
class GbkWriter {
public:
    GbkWriter(char* lpszDest, int nSize) : m_lpszDest(lpszDest), m_nSize(nSize < 0 ? 0 : nSize) {}

    // Returns false when the conversion has ended.
    bool Put(unsigned int unit) {
        const unsigned int code = GbkCodeOf(unit);
        const int nWidth = GbkWidth(unit, code);
        if (kWrite) {
            // A narrow or skipped unit also writes both bytes here, but m_nCount grows by the true
            // width alone, so the next unit overwrites the surplus.
            if (m_nCount + 2 <= m_nSize) {
                // Room for either width: store without branching on it (mixed texts switch
                // widths too often to predict).
                m_lpszDest[m_nCount] = static_cast<char>(nWidth == 2 ? code >> 8 : code);
                m_lpszDest[m_nCount + 1] = static_cast<char>(code);
            } else if (nWidth == 1 && m_nCount < m_nSize) {
                m_lpszDest[m_nCount] = static_cast<char>(code);
            } else if (nWidth == 1) {
                return false;
            } else if (nWidth == 2) {
                // With nSize 5 and 4 bytes written, a two-byte code puts one blank at index 4 and
                // ends with a count of 5. A unit of width 0 matches no branch and does not end the
                // conversion, even when the buffer is full.
                memset(m_lpszDest + m_nCount, ' ', m_nSize - m_nCount);
                m_nCount = m_nSize;
                return false;
            }
        }
        m_nCount += nWidth;
        return true;
    }
    int Count() const { return m_nCount; }

private:
    char* m_lpszDest;
    int m_nSize;
    int m_nCount = 0;
};

template <bool kWrite>
int EncodeUnits(const WCHAR* pwzSource, int nLength, char* lpszDest, int nSize) {
    GbkWriter<kWrite> writer(lpszDest, nSize);
    for (int i = 0; i < nLength && writer.Put(pwzSource[i]); ++i) {
    }
    return writer.Count();
}

template <bool kWrite>
int EncodeUtf8(const char* lpszSource, int nCount, char* lpszDest, int nSize) {
    GbkWriter<kWrite> writer(lpszDest, nSize);
    ForEachUtf8Char(lpszSource, nCount,
                    [&](unsigned int uCodePoint) { return writer.Put(uCodePoint); });
    return writer.Count();
}

template <bool kWrite>
int DecodeGbk(const unsigned char* pSource, int nLength, WCHAR* pwzDest, int nSize) {
    int nUnits = 0;
    // The size limits the loop just when writing; the counting version is called with size 0 and
    // must run to the end of the source.
    for (int i = 0; i < nLength && (!kWrite || nUnits < nSize); ++nUnits) {
        const unsigned char byte = pSource[i];
        WCHAR unit;
        if (byte < 0x80) {
            unit = byte;
            i += 1;
        } else if (!IsLeadByte(byte)) {
            unit = SingleByteUnit(byte);
            i += 1;
        } else if (i + 1 < nLength && IsTrailByte(pSource[i + 1])) {
            // The bytes D6 D0 read row 0x55 and column 0x90, which holds U+4E2D.
            unit = g_GbkToUnicode[byte - kGbkFirstLead][pSource[i + 1] - kGbkFirstTrail];
            i += 2;
        } else {
            unit = kBadSequence;
            // The second byte is dropped even if it is plain ASCII. After a lead byte at the very
            // end, i becomes nLength + 1, which still ends the loop.
            i += 2;
        }
        if (kWrite) pwzDest[nUnits] = unit;
    }
    return nUnits;
}

}  // namespace

int GbkToUtf16(const char* lpszSource, int nLength, WCHAR* pwzDest, int nSize) {
    if (!lpszSource) return 0;
    if (nLength < 0) nLength = static_cast<int>(strlen(lpszSource));
    const auto* pSource = reinterpret_cast<const unsigned char*>(lpszSource);
    return pwzDest ? DecodeGbk<true>(pSource, nLength, pwzDest, nSize)
                   : DecodeGbk<false>(pSource, nLength, nullptr, 0);
}

int Utf16ToGbk(const WCHAR* pwzSource, int nLength, char* lpszDest, int nSize) {
    if (!pwzSource) return 0;
    if (nLength < 0) nLength = static_cast<int>(std::char_traits<WCHAR>::length(pwzSource));
    return lpszDest ? EncodeUnits<true>(pwzSource, nLength, lpszDest, nSize)
                    : EncodeUnits<false>(pwzSource, nLength, nullptr, 0);
}

int Utf8ToGbk(const char* lpszSource, int nCount, char* lpszDest, int nSize) {
    // Unlike the two functions above, this one neither checks the source for null nor measures a
    // negative nCount; both go to the UTF-8 walk as they are.
    return lpszDest ? EncodeUtf8<true>(lpszSource, nCount, lpszDest, nSize)
                    : EncodeUtf8<false>(lpszSource, nCount, nullptr, 0);
}
