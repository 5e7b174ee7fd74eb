// The character formats of a rich edit's text: runs of one format each, covering the text
// from position 0, kept in step as the text is replaced.
#pragma once

#include <vector>

#include "win32/richedit.h"

namespace win32impl {

class CharacterFormats {
public:
    // The whole text in the control's default format.
    void Reset(const CHARFORMAT2A& format);
    // Sets the masked attributes of `with` on [start, end).
    void Apply(LONG start, LONG end, const CHARFORMAT2A& with);
    // [start, end) becomes `inserted` characters in the format of the character before start.
    void Replace(LONG start, LONG end, LONG inserted);
    // The format of [start, end) (of the character at start when empty); dwMask holds the
    // attributes that are the same throughout.
    CHARFORMAT2A Of(LONG start, LONG end) const;
    // The links (CFE_LINK) adjacent runs of which form one range; the range holding position,
    // or {-1, -1}.
    CHARRANGE LinkAt(LONG position) const;

private:
    struct Run {
        LONG start;
        CHARFORMAT2A format;
    };
    size_t runAt(LONG position) const;             // the run holding the character at position
    size_t splitAt(LONG position);                 // a run starts at position; its index
    void mergeNeighbours(size_t from, size_t to);  // among the runs [from, to]

    std::vector<Run> m_runs;
};

// Copies the attributes dwMask names from `from` into `to`.
void MergeFormat(CHARFORMAT2A& to, const CHARFORMAT2A& from);

}  // namespace win32impl
