/*
 * Keeps character formats as a sorted list of runs, each lasting until the next one starts and the
 * last one open-ended. Reset must come first, since the other methods expect a run at 0. Apply
 * splits runs at the ends of its range and merges the new attributes in, while Replace rebuilds
 * the list around changed text; both then join equal neighbours. The queries find a run by binary
 * search and walk on from there.
 */
#include "rich_edit_formats.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace win32impl {
namespace {

// The effect bits that a mask bit of the same value selects.
constexpr DWORD kEffectBits =
    CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_LINK;

// The attributes on which two formats agree.
DWORD agreeing(const CHARFORMAT2A& a, const CHARFORMAT2A& b) {
    DWORD mask = CFM_ALL;
    // XOR leaves the effect bits that differ, and each of them clears the mask bit of the same
    // value.
    mask &= ~((a.dwEffects ^ b.dwEffects) & kEffectBits);
    if (a.yHeight != b.yHeight) mask &= ~CFM_SIZE;
    if (a.yOffset != b.yOffset) mask &= ~CFM_OFFSET;
    if (a.bCharSet != b.bCharSet) mask &= ~CFM_CHARSET;
    if (a.crTextColor != b.crTextColor || ((a.dwEffects ^ b.dwEffects) & CFE_AUTOCOLOR))
        mask &= ~CFM_COLOR;
    if (std::strncmp(a.szFaceName, b.szFaceName, LF_FACESIZE) != 0) mask &= ~CFM_FACE;
    return mask;
}

// Ignores dwMask and cbSize, so runs that look alike are joined whichever fields their formats
// were set with.
bool same(const CHARFORMAT2A& a, const CHARFORMAT2A& b) {
    return ((a.dwEffects ^ b.dwEffects) & (kEffectBits | CFE_AUTOCOLOR)) == 0 &&
           a.yHeight == b.yHeight && a.yOffset == b.yOffset && a.bCharSet == b.bCharSet &&
           a.crTextColor == b.crTextColor &&
           std::strncmp(a.szFaceName, b.szFaceName, LF_FACESIZE) == 0;
}

}  // namespace

void MergeFormat(CHARFORMAT2A& to, const CHARFORMAT2A& from) {
    const DWORD mask = from.dwMask;
    // Only masked effects are touched: a mask of CFM_BOLD with bold and italic effects sets bold
    // and leaves italic as it was.
    to.dwEffects = (to.dwEffects & ~(mask & kEffectBits)) | (from.dwEffects & mask & kEffectBits);
    if (mask & CFM_COLOR) {
        to.crTextColor = from.crTextColor;
        to.dwEffects = (to.dwEffects & ~CFE_AUTOCOLOR) | (from.dwEffects & CFE_AUTOCOLOR);
    }
    if (mask & CFM_SIZE) to.yHeight = from.yHeight;
    if (mask & CFM_OFFSET) to.yOffset = from.yOffset;
    if (mask & CFM_CHARSET) to.bCharSet = from.bCharSet;
    if (mask & CFM_FACE) {
        std::memcpy(to.szFaceName, from.szFaceName, LF_FACESIZE);
        // The copied name may fill the whole array, so a terminator is forced.
        to.szFaceName[LF_FACESIZE - 1] = '\0';
    }
}

void CharacterFormats::Reset(const CHARFORMAT2A& format) {
    m_runs.assign(1, Run{0, format});
}

size_t CharacterFormats::runAt(LONG position) const {
    if (position >= m_runs.back().start) return m_runs.size() - 1;  // formats set in text order
    // Finds the first run starting after position and steps back one: with runs at 0, 5 and 9,
    // position 6 finds the run at 9 and yields index 1.
    const auto after = std::upper_bound(m_runs.begin(), m_runs.end(), position,
                                        [](LONG p, const Run& r) { return p < r.start; });
    return after == m_runs.begin() ? 0 : static_cast<size_t>(after - m_runs.begin() - 1);
}

size_t CharacterFormats::splitAt(LONG position) {
    const size_t i = runAt(position);
    if (m_runs[i].start == position) return i;
    // Both halves keep the same format, so a split alone changes nothing visible, but the indices
    // of later runs move up by one.
    m_runs.insert(m_runs.begin() + static_cast<long>(i) + 1, Run{position, m_runs[i].format});
    return i + 1;
}

void CharacterFormats::mergeNeighbours(size_t from, size_t to) {
    to = std::min(to, m_runs.size() - 1);
    size_t kept = from;
    for (size_t i = from + 1; i <= to; ++i) {
        if (m_runs[i].start == m_runs[kept].start) {
            m_runs[kept].format = m_runs[i].format;  // an emptied run gives way
        } else if (!same(m_runs[i].format, m_runs[kept].format)) {
            m_runs[++kept] = m_runs[i];
        }
    }
    m_runs.erase(m_runs.begin() + static_cast<long>(kept + 1),
                 m_runs.begin() + static_cast<long>(to + 1));
}

void CharacterFormats::Apply(LONG start, LONG end, const CHARFORMAT2A& with) {
    if (start >= end) return;
    // The start is split first: splitting at end inserts behind first, so both indices stay good.
    // In the other order the second split could shift last.
    const size_t first = splitAt(start);
    const size_t last = splitAt(end);
    for (size_t i = first; i < last; ++i) MergeFormat(m_runs[i].format, with);
    // Only the runs changed and their two neighbours can meet an equal one.
    mergeNeighbours(first > 0 ? first - 1 : 0, last);
}

// With runs A at 0, B at 4 and C at 8, replacing 2 to 6 by 3 characters gives A at 0, new text at
// 2 in format A, B at 5 and C at 7; the new run then merges into the first.
void CharacterFormats::Replace(LONG start, LONG end, LONG inserted) {
    const CHARFORMAT2A format = m_runs[runAt(start > 0 ? start - 1 : 0)].format;
    const LONG shift = inserted - (end - start);
    std::vector<Run> runs;
    runs.reserve(m_runs.size() + 2);
    for (const Run& r : m_runs)
        if (r.start < start) runs.push_back(r);
    if (inserted > 0) runs.push_back(Run{start, format});
    // The format of the first character after the replaced range carries on after the new text.
    runs.push_back(Run{start + inserted, m_runs[runAt(end)].format});
    for (const Run& r : m_runs)
        if (r.start > end) runs.push_back(Run{r.start + shift, r.format});
    m_runs = std::move(runs);
    mergeNeighbours(0, m_runs.size() - 1);
}

CHARFORMAT2A CharacterFormats::Of(LONG start, LONG end) const {
    const size_t first = runAt(start);
    CHARFORMAT2A format = m_runs[first].format;
    format.dwMask = CFM_ALL;
    // Each later run is compared with the first one's values and can only clear bits, so an
    // attribute stays masked only if all runs share it.
    for (size_t i = first + 1; i < m_runs.size() && m_runs[i].start < end; ++i)
        format.dwMask &= agreeing(format, m_runs[i].format);
    return format;
}

CHARRANGE CharacterFormats::LinkAt(LONG position) const {
    size_t i = runAt(position);
    if (!(m_runs[i].format.dwEffects & CFE_LINK)) return CHARRANGE{-1, -1};
    // Walks outwards over neighbouring link runs, so a link that is partly bold, and thus split
    // into several runs, is still returned whole.
    size_t first = i;
    while (first > 0 && (m_runs[first - 1].format.dwEffects & CFE_LINK)) --first;
    while (i + 1 < m_runs.size() && (m_runs[i + 1].format.dwEffects & CFE_LINK)) ++i;
    const LONG end = i + 1 < m_runs.size() ? m_runs[i + 1].start : std::numeric_limits<LONG>::max();
    return CHARRANGE{m_runs[first].start, end};
}

}  // namespace win32impl
