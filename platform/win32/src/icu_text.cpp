/*
 * Converts text between Windows code pages and UTF-16, turns Chinese text from one script to the
 * other and orders strings by a word sort, on top of ICU. Decode and Encode send UTF-7 to its own
 * functions and use a cached converter for the rest; a callback puts in the replacements and notes
 * that it did, which becomes the result's replaced flag. ICU calls whose output length is not
 * known beforehand mostly go through Preflighted. Converters and transliterators are opened on
 * first use and kept per thread, while one collator serves all threads.
 */
#include "icu_text.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucol.h>
#include <unicode/ustring.h>
#include <unicode/utrans.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "ansi_text.h"
#include "utf7.h"
#include "win32/codepage.h"

namespace win32text {
namespace {

constexpr UChar kDbcsReplacement = u'?';
constexpr UChar kUnicodeReplacement = 0xFFFD;

// ucnv_open takes a null name to mean the default converter, not an error, so UTF-7 has to be
// turned away before ConverterFor is called.
const char* IcuName(CodePage codePage) {
    switch (codePage) {
        case CodePage::Gbk:
            return "windows-936-2000";
        case CodePage::Big5:
            return "windows-950-2000";
        case CodePage::Utf8:
            return "UTF-8";
        case CodePage::Utf7:  // not ICU's: see utf7.h
            break;
    }
    return nullptr;
}

bool IsUnicode(CodePage codePage) {
    return codePage == CodePage::Utf8;
}

// ICU converters are not thread-safe: each thread keeps its own, one per code page.
class ThreadConverters {
public:
    ~ThreadConverters() {
        for (UConverter* c : converters_)
            if (c) ucnv_close(c);
    }
    UConverter* Get(CodePage codePage) {
        UConverter*& c = converters_[static_cast<size_t>(codePage)];
        if (!c) {
            UErrorCode error = U_ZERO_ERROR;
            c = ucnv_open(IcuName(codePage), &error);
            if (U_FAILURE(error)) throw std::runtime_error("ICU lacks a converter");
        }
        // A cached converter may hold state from its last text, such as half a character. The
        // reset clears that but not the callbacks or the fallback setting, so each user sets those
        // again.
        ucnv_reset(c);
        return c;
    }

private:
    // Indexed by the CodePage value, which must stay below 4; a further code page needs a longer
    // array.
    std::array<UConverter*, 4> converters_{};
};

UConverter* ConverterFor(CodePage codePage) {
    thread_local ThreadConverters converters;
    return converters.Get(codePage);
}

// ICU also calls the callbacks when a converter is reset or closed. The context may then point to
// a local of a DecodeRun or Encode that has returned, so this test must come before the context is
// touched.
bool IsSubstitutionReason(UConverterCallbackReason reason) {
    return reason == UCNV_UNASSIGNED || reason == UCNV_ILLEGAL || reason == UCNV_IRREGULAR;
}

struct ToUnicodeSubstitution {
    UChar replacement;
    bool used = false;
};

// ICU calls this with error already set. Clearing it lets the conversion go on after the
// replacement; left set, it would end the run there.
void SubstituteToUnicode(const void* context, UConverterToUnicodeArgs* args, const char*, int32_t,
                         UConverterCallbackReason reason, UErrorCode* error) {
    if (!IsSubstitutionReason(reason)) return;
    auto* sub = static_cast<ToUnicodeSubstitution*>(const_cast<void*>(context));
    sub->used = true;
    *error = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &sub->replacement, 1, 0, error);
}

// A Unicode code page writes U+FFFD through the converter; the others write given bytes.
struct FromUnicodeSubstitution {
    bool unicode;
    std::string_view replacement;
    bool used = false;
};

// Windows replaces each UTF-16 unit: a character beyond the BMP takes two replacements.
void SubstituteFromUnicode(const void* context, UConverterFromUnicodeArgs* args, const UChar*,
                           int32_t units, UChar32, UConverterCallbackReason reason,
                           UErrorCode* error) {
    if (!IsSubstitutionReason(reason)) return;
    auto* sub = static_cast<FromUnicodeSubstitution*>(const_cast<void*>(context));
    sub->used = true;
    *error = U_ZERO_ERROR;
    for (int32_t i = 0; i < units && U_SUCCESS(*error); ++i) {
        if (sub->unicode) {
            // The write call advances this pointer, so each round needs a fresh one.
            const UChar* replacement = &kUnicodeReplacement;
            ucnv_cbFromUWriteUChars(args, &replacement, replacement + 1, 0, error);
        } else {
            ucnv_cbFromUWriteBytes(args, sub->replacement.data(),
                                   static_cast<int32_t>(sub->replacement.size()), 0, error);
        }
    }
}

// Runs an ICU call of the preflighting kind (capacity in, length out) into a string.
template <typename String, typename Call>
String Preflighted(int32_t guess, Call call) {
    String out(static_cast<size_t>(guess), typename String::value_type{});
    UErrorCode error = U_ZERO_ERROR;
    // When the guess is too small, the call still reports the full length, and a second call from
    // the start gets exactly that room. Folding "ßß" guesses 3, is told 4 and runs again with 4.
    // No place is then left for a terminator, which ICU reports as a warning and not as a failure.
    int32_t length = call(out.data(), guess, &error);
    if (error == U_BUFFER_OVERFLOW_ERROR) {
        out.assign(static_cast<size_t>(length), typename String::value_type{});
        error = U_ZERO_ERROR;
        length = call(out.data(), length, &error);
    }
    // Any other failure gives an empty string rather than an exception.
    if (U_FAILURE(error)) return String();
    out.resize(static_cast<size_t>(length));
    return out;
}

class CachedTransliterators {
public:
    ~CachedTransliterators() {
        for (UTransliterator* t : transliterators_)
            if (t) utrans_close(t);
    }
    // One transliterator per direction; a target other than Traditional takes Hant-Hans.
    UTransliterator* Get(Script target) {
        UTransliterator*& t = transliterators_[static_cast<size_t>(target)];
        if (!t) {
            const std::u16string_view id =
                target == Script::Traditional ? u"Hans-Hant" : u"Hant-Hans";
            UErrorCode error = U_ZERO_ERROR;
            t = utrans_openU(id.data(), static_cast<int32_t>(id.size()), UTRANS_FORWARD, nullptr, 0,
                             nullptr, &error);
            if (U_FAILURE(error)) throw std::runtime_error("ICU lacks a transliterator");
        }
        return t;
    }

private:
    std::array<UTransliterator*, 2> transliterators_{};
};

// Windows' word sort of the Chinese (PRC) locale: pinyin for Han characters, but Latin letters
// and digits before them (ICU's Chinese tailoring puts Han first).
class Collator {
public:
    Collator() {
        UErrorCode error = U_ZERO_ERROR;
        collator_ = ucol_open("zh_CN", &error);
        // The single NONE code removes the script order set by the Chinese tailoring. ICU calls do
        // nothing once error is set, so the one check below covers the open as well.
        const int32_t noReordering = UCOL_REORDER_CODE_NONE;
        ucol_setReorderCodes(collator_, &noReordering, 1, &error);
        if (U_FAILURE(error)) throw std::runtime_error("ICU lacks the Chinese collation");
    }
    ~Collator() { ucol_close(collator_); }
    // Comparing through a shared collator is safe from any thread.
    int Compare(std::u16string_view a, std::u16string_view b) const {
        return ucol_strcoll(collator_, a.data(), static_cast<int32_t>(a.size()), b.data(),
                            static_cast<int32_t>(b.size()));
    }

private:
    UCollator* collator_ = nullptr;
};

// Ignoring case folds it away and keeps every other difference, width among them ("a" is not
// a full-width "\uFF41").
std::u16string FoldCase(std::u16string_view text) {
    return Preflighted<std::u16string>(
        static_cast<int32_t>(text.size()) + 1, [&](UChar* dest, int32_t capacity, UErrorCode* e) {
            return u_strFoldCase(dest, capacity, text.data(), static_cast<int32_t>(text.size()),
                                 U_FOLD_CASE_DEFAULT, e);
        });
}

// The word sort weighs the hyphen and the apostrophe last, so that "co-op" stays beside "coop":
// the texts compare without them first, and a text without them comes first among equals.
bool IsWordSortSpecial(char16_t c) {
    return c == u'-' || c == u'\'';
}

std::u16string WithoutSpecials(std::u16string_view text) {
    std::u16string out;
    for (char16_t c : text)
        if (!IsWordSortSpecial(c)) out += c;
    return out;
}

}  // namespace

// CP_ACP means 936 here, whatever the host's locale. A code page not listed gives an empty
// optional.
std::optional<CodePage> FromWindowsCodePage(UINT codePage) {
    switch (codePage) {
        case CP_ACP:
        case 936:
            return CodePage::Gbk;
        case 950:
            return CodePage::Big5;
        case CP_UTF8:
            return CodePage::Utf8;
        case CP_UTF7:
            return CodePage::Utf7;
        default:
            return std::nullopt;
    }
}

namespace {

// The trail bytes of a double-byte character.
bool IsTrailByte(CodePage codePage, unsigned char byte) {
    // 0x7F is a trail byte in neither page. Above it GBK starts at 0x80 and Big5 at 0xA1, so a
    // lead byte followed by 0x80 is a pair in GBK but gets replaced in Big5.
    if (byte >= 0x40 && byte <= 0x7E) return true;
    return codePage == CodePage::Gbk ? byte >= 0x80 && byte <= 0xFE : byte >= 0xA1 && byte <= 0xFE;
}

Decoded DecodeRun(CodePage codePage, std::string_view bytes) {
    UConverter* converter = ConverterFor(codePage);
    ToUnicodeSubstitution sub{IsUnicode(codePage) ? kUnicodeReplacement : kDbcsReplacement};
    UErrorCode error = U_ZERO_ERROR;
    // The converter keeps the pointer to sub after this function returns, so the callback has to
    // be set anew on each run.
    ucnv_setToUCallBack(converter, SubstituteToUnicode, &sub, nullptr, nullptr, &error);
    ucnv_setFallback(converter, false);
    Decoded out;
    // One unit per byte is room enough, as a 4-byte UTF-8 character takes only 2 units; the extra
    // one is for ICU's terminator.
    out.text = Preflighted<std::u16string>(
        static_cast<int32_t>(bytes.size()) + 1, [&](UChar* dest, int32_t capacity, UErrorCode* e) {
            return ucnv_toUChars(converter, dest, capacity, bytes.data(),
                                 static_cast<int32_t>(bytes.size()), e);
        });
    out.replaced = sub.used;
    return out;
}

}  // namespace

// Windows takes a lead byte and the byte after it as one character, replaced as a whole when
// the second is no trail byte; ICU would give up on the lead alone and read the second again.
// A lead byte before a terminator stays on its own.
Decoded Decode(CodePage codePage, std::string_view bytes) {
    if (codePage == CodePage::Utf7) return {DecodeUtf7(bytes), false};
    if (codePage != CodePage::Gbk && codePage != CodePage::Big5) return DecodeRun(codePage, bytes);
    Decoded out;
    size_t runStart = 0;
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const auto trail = static_cast<unsigned char>(bytes[i + 1]);
        // The lead byte stays in the run for ICU to judge, and the zero after it is still read as
        // a character of its own. The loop bound treats a lead byte at the very end likewise.
        if (!win32internal::IsLeadByte936(lead) || trail == 0) continue;
        // The bytes before the bad pair are decoded, the pair gives one question mark, and the
        // next run starts behind it. The GBK bytes 41 81 20 42 become "A?B": the space goes with
        // the lead byte.
        if (!IsTrailByte(codePage, trail)) {
            const Decoded run = DecodeRun(codePage, bytes.substr(runStart, i - runStart));
            out.text += run.text;
            out.text += kDbcsReplacement;
            out.replaced = true;
            runStart = i + 2;
        }
        // Steps over the second byte in either case, since a trail byte can have a lead byte's
        // value and would otherwise start a false pair.
        ++i;
    }
    const Decoded rest = DecodeRun(codePage, bytes.substr(runStart));
    out.text += rest.text;
    out.replaced = out.replaced || rest.replaced;
    return out;
}

Encoded Encode(CodePage codePage, std::u16string_view text, std::string_view replacement,
               bool bestFit) {
    if (codePage == CodePage::Utf7) return {EncodeUtf7(text), false};
    UConverter* converter = ConverterFor(codePage);
    // The caller's replacement is used for the double-byte pages only; UTF-8 writes U+FFFD
    // instead.
    FromUnicodeSubstitution sub{IsUnicode(codePage), replacement};
    UErrorCode error = U_ZERO_ERROR;
    ucnv_setFromUCallBack(converter, SubstituteFromUnicode, &sub, nullptr, nullptr, &error);
    // With bestFit ICU may use one-way mappings to a similar character where no exact one exists.
    // It is set on each call because the converter keeps the last setting.
    ucnv_setFallback(converter, bestFit);
    Encoded out;
    // ICU's macro allows (units + 10) times the largest character size: 3 units at 2 bytes each
    // give 26, and one replacement is added to that.
    const int32_t guess = UCNV_GET_MAX_BYTES_FOR_STRING(static_cast<int32_t>(text.size()),
                                                        ucnv_getMaxCharSize(converter)) +
                          static_cast<int32_t>(sub.replacement.size());
    out.bytes = Preflighted<std::string>(guess, [&](char* dest, int32_t capacity, UErrorCode* e) {
        return ucnv_fromUChars(converter, dest, capacity, text.data(),
                               static_cast<int32_t>(text.size()), e);
    });
    out.replaced = sub.used;
    return out;
}

std::u16string MapScript(std::u16string_view text, Script target) {
    thread_local CachedTransliterators transliterators;
    UTransliterator* transliterator = transliterators.Get(target);
    std::u16string buffer(text);
    // The transliteration works in place and may lengthen the text, so the buffer starts with
    // spare room: 10 units get 36.
    buffer.resize(text.size() * 2 + 16);
    for (;;) {
        int32_t length = static_cast<int32_t>(text.size());
        int32_t limit = length;
        UErrorCode error = U_ZERO_ERROR;
        // Copied afresh on each pass, because a failed pass may have changed the buffer. length
        // and limit start over too, as the call overwrites them.
        std::copy(text.begin(), text.end(), buffer.begin());
        utrans_transUChars(transliterator, buffer.data(), &length,
                           static_cast<int32_t>(buffer.size()), 0, &limit, &error);
        if (error == U_BUFFER_OVERFLOW_ERROR) {
            // length now holds the size needed, so the next pass has 16 units to spare.
            buffer.resize(static_cast<size_t>(length) + 16);
            continue;
        }
        // On other failures the caller gets its text back unconverted.
        if (U_FAILURE(error)) return std::u16string(text);
        buffer.resize(static_cast<size_t>(length));
        return buffer;
    }
}

int Collate(std::u16string_view first, std::u16string_view second, bool ignoreCase) {
    static const Collator collator;
    const std::u16string a = ignoreCase ? FoldCase(first) : std::u16string(first);
    const std::u16string b = ignoreCase ? FoldCase(second) : std::u16string(second);
    // Each later step runs only on a tie. "co-op" and "coop" tie here as "coop"; then the count of
    // specials, 1 against 0, puts "coop" first. "co-op" and "coo-p" tie on the count too, and the
    // full texts decide by where the hyphen stands.
    if (const int order = collator.Compare(WithoutSpecials(a), WithoutSpecials(b))) return order;
    const size_t specialsA = a.size() - WithoutSpecials(a).size();
    const size_t specialsB = b.size() - WithoutSpecials(b).size();
    if (specialsA != specialsB) return specialsA < specialsB ? -1 : 1;
    return collator.Compare(a, b);
}

}  // namespace win32text
