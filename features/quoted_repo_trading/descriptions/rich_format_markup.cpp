#include "features/quoted_repo_trading/descriptions/rich_format_markup.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "base/formatting/colour_text.h"

namespace {

constexpr char kOpenTag[] = "<RichFormat";
constexpr char kTagEnd[] = ">";
constexpr char kCloseTag[] = "</RichFormat>";
constexpr LONG kOpenTagLength = sizeof kOpenTag - 1;
constexpr int kFaceLength = 31;

struct EffectName {
    const char* name;
    DWORD bit;  // the mask bit and the effect bit are one value
};

constexpr EffectName kEffects[] = {
    {"BOLD", CFM_BOLD},
    {"ITALIC", CFM_ITALIC},
    {"UNDERLINE", CFM_UNDERLINE},
    {"STRIKEOUT", CFM_STRIKEOUT},
};

// A decimal integer after optional blanks and sign; 0 without one, the limits beyond them.
LONG ReadInteger(const char* text) {
    const long value = std::strtol(text, nullptr, 10);
    return static_cast<LONG>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

void ApplyPair(const CString& name, const CString& value, CHARFORMAT2& format, CString& link) {
    for (const EffectName& effect : kEffects) {
        if (name.CompareNoCase(effect.name) != 0) continue;
        format.dwMask |= effect.bit;
        if (ReadInteger(value) != 0)
            format.dwEffects |= effect.bit;
        else
            format.dwEffects &= ~effect.bit;
        return;
    }
    if (name.CompareNoCase("SIZE") == 0) {
        format.dwMask |= CFM_SIZE;
        format.yHeight = ReadInteger(value);
    } else if (name.CompareNoCase("COLOR") == 0) {
        format.dwMask |= CFM_COLOR;
        format.crTextColor = ParseColour(value);
    } else if (name.CompareNoCase("FACE") == 0) {
        format.dwMask |= CFM_FACE;
        std::memset(format.szFaceName, 0, sizeof format.szFaceName);
        std::strncpy(format.szFaceName, value, kFaceLength);
    } else if (name.CompareNoCase("LINK") == 0) {
        format.dwMask |= CFM_LINK;
        format.dwEffects |= CFE_LINK;
        link = value;
    }
}

// The next match at or after from; its range in found.
LONG Find(CRichEditCtrl& edit, const char* text, LONG from, DWORD flags, CHARRANGE& found) {
    FINDTEXTEX find{{from, -1}, text, {-1, -1}};
    const LONG at = edit.FindText(FR_DOWN | FR_MATCHCASE | flags, &find);
    found = find.chrgText;
    return at;
}

}  // namespace

void ParseRichFormatAttributes(const char* attributes, CHARFORMAT2& format, CString& link) {
    format = CHARFORMAT2{};
    format.cbSize = sizeof format;
    link.Empty();
    CString rest = attributes ? attributes : "";
    while (!rest.IsEmpty()) {
        rest.Trim();
        const int equals = rest.Find('=');
        if (equals < 0) return;
        CString name = rest.Left(equals);
        name.Trim();
        CString quoted = rest.Mid(equals + 1);
        quoted.TrimLeft();
        if (quoted.GetLength() < 2 || quoted[0] != '"') return;
        const int closing = quoted.Find('"', 1);
        if (closing < 0) return;
        CString value = quoted.Mid(1, closing - 1);
        value.Trim();
        rest = quoted.Mid(closing + 1);
        ApplyPair(name, value, format, link);
    }
}

// Each later search for an opening tag starts just before the block processed last rather than
// at the text's start: nothing before that point changed but the text that now runs into it,
// so the match found is the same.
void ProcessRichFormatMarkup(CRichEditCtrl& edit, std::vector<CHARRANGE>& ranges,
                             std::vector<CHARFORMAT2>& formats, std::vector<CString>& links) {
    ranges.clear();
    formats.clear();
    links.clear();
    CHARRANGE open{}, tagEnd{}, close{};
    LONG start = Find(edit, kOpenTag, 0, 0, open);
    while (start >= 0) {
        if (Find(edit, kTagEnd, open.cpMax, 0, tagEnd) < 0) break;
        if (Find(edit, kCloseTag, tagEnd.cpMax, 0, close) < 0) break;
        edit.SetSel(open.cpMax, tagEnd.cpMin);
        CHARFORMAT2 format;
        CString link;
        ParseRichFormatAttributes(edit.GetSelText(), format, link);
        edit.SetSel(close.cpMin, close.cpMax);
        edit.ReplaceSel("");
        edit.SetSel(open.cpMin, tagEnd.cpMax);
        edit.ReplaceSel("");
        ranges.push_back({start, start + (close.cpMin - tagEnd.cpMax)});
        formats.push_back(format);
        links.push_back(link);
        start = Find(edit, kOpenTag, std::max<LONG>(0, start - (kOpenTagLength - 1)), FR_WHOLEWORD,
                     open);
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
