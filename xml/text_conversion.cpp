/*
 * Converts a text by walking it along a chain of numbered states, one encoding or script step at a
 * time. ConvertText normalizes both forms, lets a neutral end take the other's script, picks the
 * chain and looks up the state of each end. Travel then carries the bytes and their current form
 * through the steps between, working in place in out, and Finish settles a remaining difference in
 * code page. UTF-16 little-endian is the hub for decoding and encoding, while the script mapping
 * works on GBK bytes.
 */
#include "xml/text_conversion.h"

#include <span>

#include "base/debug/clib_verify.h"
#include "xml/text_steps.h"
#include "xml/xml_code_pages.h"

namespace {

constexpr int kSimplified = 0;
constexpr int kTraditional = 1;
constexpr int kSimplifiedAlias = 2;
constexpr int kNeutral = 3;

struct TextForm {
    int script;
    UINT codePage;
};

// The same forms the system knows under several names.
TextForm Normalized(TextForm form) {
    if (form.script == kSimplifiedAlias) form.script = kSimplified;
    // Code pages that count as GBK are replaced first so that the GBK rule below sees them: script
    // 1 with code page 0 becomes simplified GBK.
    if (form.codePage == 0 || form.codePage == 1252 || form.codePage == 54936)
        form.codePage = kCodePageGbk;
    if (form.codePage == kCodePageGbk) form.script = kSimplified;
    if (form.codePage == kCodePageBig5) form.script = kTraditional;
    return form;
}

enum class Action { Decode, EncodeToTarget, EncodeToGbk, MapToTraditional, MapToSimplified };

// Markers for scriptAfter beside the real scripts: keep the current script, or take the target's.
constexpr int kSameScript = -1;
constexpr int kTargetScript = -2;

struct Step {
    Action action;
    int scriptAfter;
};

struct ChainForm {
    int script;
    UINT codePage;
    int state;
};

// A chain of states; up[i] leads from state i to i + 1, down[i] from state i + 1 to i.
struct Chain {
    std::span<const ChainForm> forms;
    std::span<const Step> up;
    std::span<const Step> down;

    int StateOf(TextForm form) const {
        for (const ChainForm& f : forms)
            if (f.script == form.script && f.codePage == form.codePage) return f.state;
        return -1;
    }
};

// Simplified forms, down to GBK, across to traditional GBK, up to the traditional forms.
constexpr ChainForm kChineseForms[] = {
    {kSimplified, CP_UTF7, 0},
    {kSimplified, CP_UTF8, 0},
    {kSimplified, kCodePageUtf16BigEndian, 0},
    {kSimplified, kCodePageUtf16, 1},
    {kSimplified, kCodePageGbk, 2},
    {kTraditional, kCodePageGbk, 3},
    {kTraditional, kCodePageUtf16, 4},
    {kTraditional, CP_UTF7, 5},
    {kTraditional, CP_UTF8, 5},
    {kTraditional, kCodePageUtf16BigEndian, 5},
    {kTraditional, kCodePageBig5, 5},
};
// GBK to Big5 goes from state 2 to 5: map the GBK bytes to traditional, decode them to UTF-16,
// encode as Big5. State 3 is only passed through, since Normalized makes every GBK end simplified.
constexpr Step kChineseUp[] = {
    {Action::Decode, kSameScript},             // 0 to 1
    {Action::EncodeToGbk, kSameScript},        // 1 to 2
    {Action::MapToTraditional, kTraditional},  // 2 to 3
    {Action::Decode, kSameScript},             // 3 to 4
    {Action::EncodeToTarget, kTargetScript},   // 4 to 5
};
// Big5 to simplified UTF-8 goes from 5 to 0: decode, encode to GBK, map to simplified, decode,
// encode to UTF-8. Only the step into an outermost state encodes to the target, so no further step
// follows it.
constexpr Step kChineseDown[] = {
    {Action::EncodeToTarget, kTargetScript},  // 1 to 0
    {Action::Decode, kSameScript},            // 2 to 1
    {Action::MapToSimplified, kSimplified},   // 3 to 2
    {Action::EncodeToGbk, kSameScript},       // 4 to 3
    {Action::Decode, kSameScript},            // 5 to 4
};

// Script-neutral Unicode forms, through UTF-16 little-endian, to the forms of either script.
// ConvertText takes this chain only when both ends are neutral, so state 2 is never an end.
constexpr ChainForm kNeutralForms[] = {
    {kNeutral, CP_UTF7, 0},
    {kNeutral, CP_UTF8, 0},
    {kNeutral, kCodePageUtf16BigEndian, 0},
    {kNeutral, kCodePageUtf16, 1},
    {kSimplified, kCodePageGbk, 2},
    {kSimplified, CP_UTF7, 2},
    {kSimplified, CP_UTF8, 2},
    {kSimplified, kCodePageUtf16BigEndian, 2},
    {kTraditional, kCodePageBig5, 2},
    {kTraditional, CP_UTF7, 2},
    {kTraditional, CP_UTF8, 2},
    {kTraditional, kCodePageUtf16BigEndian, 2},
};
constexpr Step kNeutralUp[] = {
    {Action::Decode, kNeutral},               // 0 to 1
    {Action::EncodeToTarget, kTargetScript},  // 1 to 2
};
constexpr Step kNeutralDown[] = {
    {Action::EncodeToTarget, kTargetScript},  // 1 to 0
    {Action::Decode, kNeutral},               // 2 to 1
};

constexpr Chain kChineseChain{kChineseForms, kChineseUp, kChineseDown};
constexpr Chain kNeutralChain{kNeutralForms, kNeutralUp, kNeutralDown};

BOOL DecodeToUtf16(UINT codePage, CClibArray<BYTE>& text) {
    if (codePage == kCodePageUtf16) return TRUE;
    if (codePage == kCodePageUtf16BigEndian) return SwapUtf16ByteOrder(text, text);
    return MultiByteToUtf16(codePage, text, text);
}

BOOL EncodeFromUtf16(UINT codePage, CClibArray<BYTE>& text) {
    if (codePage == kCodePageUtf16) return TRUE;
    if (codePage == kCodePageUtf16BigEndian) return SwapUtf16ByteOrder(text, text);
    return Utf16ToMultiByte(codePage, text, text);
}

// The text in its current form while it travels along a chain.
struct Travel {
    TextForm current;
    TextForm target;
    CClibArray<BYTE>& text;

    // Runs one step and records the form it leaves, which the next Decode relies on. After a
    // failure current has already moved on, so the walk must stop there.
    BOOL Take(const Step& step) {
        BOOL bDone = FALSE;
        switch (step.action) {
            case Action::Decode:
                bDone = DecodeToUtf16(current.codePage, text);
                current.codePage = kCodePageUtf16;
                break;
            case Action::EncodeToTarget:
                bDone = EncodeFromUtf16(target.codePage, text);
                current.codePage = target.codePage;
                break;
            case Action::EncodeToGbk:
                bDone = EncodeFromUtf16(kCodePageGbk, text);
                current.codePage = kCodePageGbk;
                break;
            case Action::MapToTraditional:
                bDone = SimplifiedToTraditional(text, text);
                break;
            case Action::MapToSimplified:
                bDone = TraditionalToSimplified(text, text);
                break;
        }
        if (step.scriptAfter == kTargetScript) {
            current.script = target.script;
        } else if (step.scriptAfter != kSameScript) {
            current.script = step.scriptAfter;
        }
        return bDone;
    }

    // Forms of one state may differ in code page; the last stretch goes through UTF-16.
    BOOL Finish() {
        // Simplified UTF-8 to simplified UTF-7 starts and ends in state 0: no step runs, and the
        // decode and encode below do all the work.
        if (current.codePage == target.codePage) return TRUE;
        return DecodeToUtf16(current.codePage, text) && EncodeFromUtf16(target.codePage, text);
    }
};

}  // namespace

int ConvertText(int scriptFrom, UINT codePageFrom, int scriptTo, UINT codePageTo, const BYTE* text,
                int length, int* converted, CClibArray<BYTE>& out) {
    if (length < 0 || (!text && length > 0)) {
        ClibVerify("", length, "text!=NULL && length>=0");
        return 0;
    }
    TextForm source = Normalized({scriptFrom, codePageFrom});
    TextForm target = Normalized({scriptTo, codePageTo});
    // Neutral UTF-8 to Big5 thus starts as traditional UTF-8 and no characters are mapped. After
    // these two lines either both ends are neutral or neither is.
    if (source.script == kNeutral && target.script != kNeutral) source.script = target.script;
    if (target.script == kNeutral && source.script != kNeutral) target.script = source.script;
    // *converted is left as it was, so a caller must preset it to tell this case, where the input
    // already has the wanted form, from a written out.
    if (source.script == target.script && source.codePage == target.codePage) return 1;

    // Set before the chain lookup, so it can be 1 although 0 is returned; the return value decides
    // whether out is usable.
    if (converted) *converted = 1;
    out.SetData(text, length);

    const Chain& chain =
        source.script == kNeutral || target.script == kNeutral ? kNeutralChain : kChineseChain;
    const int nFrom = chain.StateOf(source);
    const int nTo = chain.StateOf(target);
    if (nFrom < 0 || nTo < 0) return 0;

    Travel travel{source, target, out};
    for (int state = nFrom; state != nTo;) {
        const bool bUp = state < nTo;
        // down[i] leads from i + 1 to i, so leaving state 3 downwards takes down[2].
        const Step& step = bUp ? chain.up[state] : chain.down[state - 1];
        if (!travel.Take(step)) return 0;
        state += bUp ? 1 : -1;
    }
    // Finish changes only the code page, so the script must match by now.
    if (travel.current.script != target.script) return 0;
    return travel.Finish() ? 1 : 0;
}
