#include "features/quoted_repo_trading/descriptions/rich_format_markup.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "base/formatting/colour_text.h"

namespace {

constexpr char kOpenTag[] = "<RichFormat";
constexpr char kTagEnd[] = ">";
constexpr char kCloseTag[] = "</RichFormat>";
constexpr LONG kOpenTagLength = sizeof kOpenTag - 1;
constexpr int kFaceLength = 31;

enum class Attribute { kEffect, kSize, kColour, kFace, kLink };

struct AttributeName {
    std::string_view name;  // in upper case
    Attribute attribute;
    DWORD bit;  // of an effect: the mask bit and the effect bit are one value
};

constexpr AttributeName kAttributes[] = {
    {"BOLD", Attribute::kEffect, CFM_BOLD},
    {"ITALIC", Attribute::kEffect, CFM_ITALIC},
    {"UNDERLINE", Attribute::kEffect, CFM_UNDERLINE},
    {"STRIKEOUT", Attribute::kEffect, CFM_STRIKEOUT},
    {"SIZE", Attribute::kSize, 0},
    {"COLOR", Attribute::kColour, 0},
    {"FACE", Attribute::kFace, 0},
    {"LINK", Attribute::kLink, 0},
};

// A decimal integer after an optional sign (the value has no blanks left); 0 without one, the
// limits beyond them.
LONG ReadInteger(std::string_view text) {
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
    long long value = 0;
    constexpr long long kBeyond = static_cast<long long>(INT_MAX) + 2;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i] - '0'), kBeyond);
    return static_cast<LONG>(std::clamp<long long>(negative ? -value : value, INT_MIN, INT_MAX));
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The attribute a name (in any case) names; null for another name.
const AttributeName* FindAttribute(std::string_view name) {
    if (name.empty()) return nullptr;
    const char first = AsciiUpper(name[0]);
    for (const AttributeName& known : kAttributes) {
        if (known.name.size() != name.size() || known.name[0] != first) continue;
        for (size_t i = 1; i < name.size(); ++i)
            if (AsciiUpper(name[i]) != known.name[i]) return nullptr;
        return &known;
    }
    return nullptr;
}

void ApplyPair(std::string_view name, std::string_view value, CHARFORMAT2& format, CString& link) {
    const AttributeName* known = FindAttribute(name);
    if (!known) return;
    switch (known->attribute) {
        case Attribute::kEffect:
            format.dwMask |= known->bit;
            if (ReadInteger(value) != 0)
                format.dwEffects |= known->bit;
            else
                format.dwEffects &= ~known->bit;
            break;
        case Attribute::kSize:
            format.dwMask |= CFM_SIZE;
            format.yHeight = ReadInteger(value);
            break;
        case Attribute::kColour:
            format.dwMask |= CFM_COLOR;
            format.crTextColor = ParseColour(std::string(value).c_str());
            break;
        case Attribute::kFace:
            format.dwMask |= CFM_FACE;
            std::memset(format.szFaceName, 0, sizeof format.szFaceName);
            std::memcpy(format.szFaceName, value.data(),
                        std::min<size_t>(value.size(), kFaceLength));
            break;
        case Attribute::kLink:
            format.dwMask |= CFM_LINK;
            format.dwEffects |= CFE_LINK;
            link = CString(value.data(), static_cast<int>(value.size()));
            break;
    }
}

// The attribute text is read by character in the ANSI code page: a lead byte takes the byte
// after it (where there is one), so a sign or blank after a lead byte is no sign or blank.
bool IsAnsiLeadByte(char c) {
    return static_cast<unsigned char>(c) >= 0x80 && IsDBCSLeadByte(static_cast<BYTE>(c));
}

size_t CharLength(std::string_view text, size_t i) {
    return IsAnsiLeadByte(text[i]) && i + 1 < text.size() ? 2 : 1;
}

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The first sign (a single-byte character below 0x80) at or after from, a character boundary;
// npos when none. A sign after an odd run of lead bytes is the trail of the last.
inline size_t FindSign(std::string_view text, char sign, size_t from) {
    for (size_t at = from; at < text.size(); ++at) {
        if (text[at] != sign) continue;
        size_t leads = 0;
        while (leads < at - from && IsAnsiLeadByte(text[at - leads - 1])) ++leads;
        if (leads % 2 == 0) return at;
    }
    return std::string_view::npos;
}

inline std::string_view TrimmedLeft(std::string_view text) {
    size_t end = 0;
    while (end < text.size() && IsBlank(text[end])) ++end;
    return text.substr(end);
}

// Blanks lie below 0x40 and never trail a character, so they are found from the end; only a
// lead byte before them, which takes the first as its trail, needs the walk from the start.
std::string_view TrimmedRightByWalk(std::string_view text);

inline std::string_view TrimmedRight(std::string_view text) {
    size_t start = text.size();
    while (start > 0 && IsBlank(text[start - 1])) --start;
    if (start == 0 || start == text.size() || !IsAnsiLeadByte(text[start - 1]))
        return text.substr(0, start);
    return TrimmedRightByWalk(text);
}

std::string_view TrimmedRightByWalk(std::string_view text) {
    size_t runStart = text.size();
    for (size_t i = 0; i < text.size(); i += CharLength(text, i)) {
        if (CharLength(text, i) != 1 || !IsBlank(text[i]))
            runStart = text.size();
        else if (runStart == text.size())
            runStart = i;
    }
    return text.substr(0, runStart);
}

std::string_view Trimmed(std::string_view text) {
    return TrimmedLeft(TrimmedRight(text));
}

bool IsWordByte(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// The control's text while its tags go, kept apart from the control: each deletion in the
// control moves the whole text after it, so a description of many blocks cost the square of its
// length. Here a gap stands where the last deletion was, the text before and after it at the two
// ends of one buffer; as the blocks go in text order, each byte moves across the gap about once.
class CMarkupText {
public:
    // The control's window text.
    explicit CMarkupText(const CRichEditCtrl& edit)
        : m_size(static_cast<size_t>(edit.GetWindowTextLength())), m_buffer(new char[m_size + 1]) {
        m_size = static_cast<size_t>(
            std::max(0, edit.GetWindowText(m_buffer.get(), static_cast<int>(m_size) + 1)));
    }

    size_t Length() const { return m_size - gapLength(); }

    // The control's forward search with matching case, optionally of whole words, for a text
    // that begins with a byte below 0x40: the first match at or after from, whose range goes
    // into found; -1 when there is none. Matches wholly before the gap come first, then those
    // across it, then those after it.
    LONG Find(std::string_view wanted, LONG from, bool wholeWord, CHARRANGE& found) {
        found = CHARRANGE{-1, -1};
        const size_t length = wanted.size();
        size_t position = std::min(static_cast<size_t>(std::max<LONG>(from, 0)), Length());
        if (position < m_gapStart) {
            const std::string_view front(m_buffer.get(), m_gapStart);
            for (size_t at = front.find(wanted, position); at != std::string_view::npos;
                 at = front.find(wanted, at + 1))
                if (accepts(at, length, wholeWord)) return take(at, length, found);
            position = std::max(position, m_gapStart - std::min(m_gapStart, length - 1));
            for (; position < m_gapStart; ++position)
                if (m_buffer[position] == wanted[0] && spans(position, wanted) &&
                    accepts(position, length, wholeWord))
                    return take(position, length, found);
        }
        const std::string_view back(m_buffer.get() + m_gapEnd, m_size - m_gapEnd);
        for (size_t at = back.find(wanted, position - m_gapStart); at != std::string_view::npos;
             at = back.find(wanted, at + 1))
            if (accepts(m_gapStart + at, length, wholeWord))
                return take(m_gapStart + at, length, found);
        return -1;
    }

    // Valid until the next change.
    std::string_view Text(LONG start, LONG end) {
        const auto first = static_cast<size_t>(start), count = static_cast<size_t>(end - start);
        if (first >= m_gapStart)
            return std::string_view(m_buffer.get() + first + gapLength(), count);
        moveGapTo(static_cast<size_t>(end));
        return std::string_view(m_buffer.get() + first, count);
    }

    void Erase(LONG start, LONG end) {
        const auto first = static_cast<size_t>(start), last = static_cast<size_t>(end);
        if (last == m_gapStart) {
            m_gapStart = first;
            return;
        }
        moveGapTo(first);
        m_gapEnd += last - first;
    }

    // The whole text, terminated; valid until the next change.
    const char* WholeText() {
        moveGapTo(Length());
        m_buffer[m_gapStart] = '\0';
        return m_buffer.get();
    }

private:
    size_t gapLength() const { return m_gapEnd - m_gapStart; }

    unsigned char byteAt(size_t position) const {
        return static_cast<unsigned char>(
            m_buffer[position < m_gapStart ? position : position + gapLength()]);
    }

    bool spans(size_t position, std::string_view wanted) const {
        if (position + wanted.size() > Length()) return false;
        for (size_t i = 0; i < wanted.size(); ++i)
            if (byteAt(position + i) != static_cast<unsigned char>(wanted[i])) return false;
        return true;
    }

    // A match starts on a character (a byte after an odd run of lead bytes is the trail of a
    // double-byte character) and, for whole words, no word byte follows it.
    bool accepts(size_t start, size_t length, bool wholeWord) const {
        size_t leads = 0;
        while (leads < start && byteAt(start - leads - 1) >= 0x81 &&
               byteAt(start - leads - 1) <= 0xFE)
            ++leads;
        if (leads % 2 != 0) return false;
        const size_t end = start + length;
        return !wholeWord || end >= Length() || !IsWordByte(byteAt(end)) ||
               !IsWordByte(byteAt(end - 1));
    }

    static LONG take(size_t start, size_t length, CHARRANGE& found) {
        found = CHARRANGE{static_cast<LONG>(start), static_cast<LONG>(start + length)};
        return found.cpMin;
    }

    void moveGapTo(size_t position) {
        char* data = m_buffer.get();
        if (position < m_gapStart) {
            const size_t n = m_gapStart - position;
            std::memmove(data + m_gapEnd - n, data + position, n);
            m_gapStart -= n;
            m_gapEnd -= n;
        } else if (position > m_gapStart) {
            const size_t n = position - m_gapStart;
            std::memmove(data + m_gapStart, data + m_gapEnd, n);
            m_gapStart += n;
            m_gapEnd += n;
        }
    }

    size_t m_size;  // of the text and the gap
    std::unique_ptr<char[]> m_buffer;
    size_t m_gapStart = 0;
    size_t m_gapEnd = 0;
};

// A pair's name and value are read trimmed, the sign and quotes found by character. Blanks
// trailing the whole text are not trimmed first: they hold no sign, and no character boundary
// before them moves without them.
void ReadRichFormatAttributes(std::string_view text, CHARFORMAT2& format, CString& link) {
    format = CHARFORMAT2{};
    format.cbSize = sizeof format;
    link.Empty();
    for (std::string_view rest = TrimmedLeft(text); !rest.empty();) {
        const size_t equals = FindSign(rest, '=', 0);
        if (equals == std::string_view::npos) return;
        const std::string_view name = TrimmedRight(rest.substr(0, equals));
        const std::string_view quoted = TrimmedLeft(rest.substr(equals + 1));
        if (quoted.size() < 2 || quoted[0] != '"') return;
        const size_t closing = FindSign(quoted, '"', 1);
        if (closing == std::string_view::npos) return;
        ApplyPair(name, Trimmed(quoted.substr(1, closing - 1)), format, link);
        rest = TrimmedLeft(quoted.substr(closing + 1));
    }
}

}  // namespace

void ParseRichFormatAttributes(const char* attributes, CHARFORMAT2& format, CString& link) {
    ReadRichFormatAttributes(attributes ? attributes : "", format, link);
}

// The tags go in a copy of the control's text, which then replaces the control's text once,
// reaching the text the control's own searches and deletions reach. Each later search for an
// opening tag starts just before the block processed last rather than at the text's start:
// nothing before that point changed but the text that now runs into it, so the match found is
// the same.
void ProcessRichFormatMarkup(CRichEditCtrl& edit, std::vector<CHARRANGE>& ranges,
                             std::vector<CHARFORMAT2>& formats, std::vector<CString>& links) {
    ranges.clear();
    formats.clear();
    links.clear();
    CMarkupText text(edit);
    CHARRANGE open{}, tagEnd{}, close{};
    LONG start = text.Find(kOpenTag, 0, false, open);
    while (start >= 0) {
        if (text.Find(kTagEnd, open.cpMax, false, tagEnd) < 0) break;
        if (text.Find(kCloseTag, tagEnd.cpMax, false, close) < 0) break;
        CHARFORMAT2 format;
        CString link;
        ReadRichFormatAttributes(text.Text(open.cpMax, tagEnd.cpMin), format, link);
        // The opening tag first: the gap then stands before the content, not after it.
        const LONG opening = tagEnd.cpMax - open.cpMin;
        text.Erase(open.cpMin, tagEnd.cpMax);
        text.Erase(close.cpMin - opening, close.cpMax - opening);
        ranges.push_back({start, start + (close.cpMin - tagEnd.cpMax)});
        formats.push_back(format);
        links.push_back(link);
        start = text.Find(kOpenTag, std::max<LONG>(0, start - (kOpenTagLength - 1)), true, open);
    }
    if (!ranges.empty()) {
        edit.SetSel(0, -1);
        edit.ReplaceSel(text.WholeText());
    }
    for (size_t i = 0; i < ranges.size(); ++i) {
        edit.SetSel(ranges[i]);
        edit.SetSelectionCharFormat(formats[i]);
    }
    edit.SetEventMask(ENM_LINK);
    edit.HideSelection(TRUE, FALSE);
}

const CString* FindBlockLink(const std::vector<CHARRANGE>& ranges,
                             const std::vector<CString>& links, LONG position) {
    for (size_t i = 0; i < ranges.size(); ++i)
        if (!links[i].IsEmpty() && ranges[i].cpMin <= position && position <= ranges[i].cpMax)
            return &links[i];
    return nullptr;
}
