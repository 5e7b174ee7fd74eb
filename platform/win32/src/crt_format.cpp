#include "win32/crt_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cfenv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct PointerTokens {
    std::mutex lock;
    std::map<const void*, uint32_t> byPointer;
    std::vector<const void*> byToken;  // token - 1 is the index
};

PointerTokens& tokens() {
    static PointerTokens* t = new PointerTokens;  // used by static destructors elsewhere
    return *t;
}

enum class Length { None, Char, Short, Long, LongLong, Size, Max, PtrDiff, LongDouble };

// What a conversion's type letter prints, and so what argument it takes.
enum class Kind : uint8_t { None, Integer, Char, Text, Pointer, Fixed, Exponent, HexFloat };

// One conversion of a format, in C99 form; the views point into the format.
struct Conversion {
    std::string_view flags;
    std::string_view sizeText;  // the size prefix as written
    size_t width = 0;           // as written; a star's comes with the arguments
    int precision = -1;         // as written, -1 for none
    Length length = Length::None;
    Kind kind = Kind::None;
    char type = 0;
    bool starWidth = false;
    bool starPrecision = false;
    bool leftAligned = false;  // the '-' flag
    bool zeroPadded = false;   // the '0' flag
    bool msvcSize = false;     // I64, I32, I, q, or l of an integer: C spells the size differently
};

bool isFlag(char ch) {
    return ch == '-' || ch == '+' || ch == ' ' || ch == '#' || ch == '0';
}

// The search for conversions stops at '%' and at the terminator; one look-up a character.
constexpr std::array<bool, 256> kConversionOrEnd = [] {
    std::array<bool, 256> table{};
    table['%'] = table['\0'] = true;
    return table;
}();

bool isConversionOrEnd(char ch) {
    return kConversionOrEnd[static_cast<unsigned char>(ch)];
}

bool isDigit(char ch) {
    return static_cast<unsigned char>(ch - '0') < 10;
}

// One look-up per conversion classes its type: a switch would jump through a table on every
// conversion, and formats mix their types.
constexpr std::array<Kind, 256> kKinds = [] {
    std::array<Kind, 256> table{};
    const auto set = [&](std::string_view types, Kind kind) {
        for (const char ch : types) table[static_cast<unsigned char>(ch)] = kind;
    };
    set("diouxX", Kind::Integer);
    set("c", Kind::Char);
    set("s", Kind::Text);
    set("p", Kind::Pointer);
    set("fF", Kind::Fixed);
    set("eEgG", Kind::Exponent);
    set("aA", Kind::HexFloat);
    return table;
}();

Kind kindOf(char ch) {
    return kKinds[static_cast<unsigned char>(ch)];
}

bool isFloating(Kind kind) {
    return kind == Kind::Fixed || kind == Kind::Exponent || kind == Kind::HexFloat;
}

// Conversions the runtime prints otherwise than the C library: "%p" as a token and exponents of
// at least three digits always, "%f" where it meets an exact half, which it rounds away from
// zero.
bool alwaysPrintedHere(const Conversion& c) {
    return c.kind == Kind::Pointer || c.kind == Kind::Exponent;
}

bool printedHere(const Conversion& c) {
    return alwaysPrintedHere(c) || c.kind == Kind::Fixed;
}

// The number written from p on, p moved past its digits; 0 for one beyond Number, as
// std::from_chars leaves it.
template <typename Number>
Number readNumber(const char*& p) {
    constexpr uint64_t kMax = std::numeric_limits<Number>::max();
    uint64_t n = 0;
    bool tooLarge = false;
    for (; isDigit(*p); ++p) {
        const unsigned digit = static_cast<unsigned char>(*p - '0');
        tooLarge = tooLarge || n > kMax / 10 || n * 10 > kMax - digit;
        n = n * 10 + digit;
    }
    return tooLarge ? 0 : static_cast<Number>(n);
}

// The size prefix that p starts, p moved past it; MSVC's I64, I32 and I become C99 lengths.
void readSize(const char*& p, Conversion& c) {
    switch (*p) {
        case 'I':
            c.msvcSize = true;
            if (std::strncmp(p + 1, "64", 2) == 0) {
                c.length = Length::LongLong, p += 3;
            } else if (std::strncmp(p + 1, "32", 2) == 0) {
                p += 3;
            } else {
                c.length = Length::Size, ++p;
            }
            break;
        case 'h':
            c.length = (*++p == 'h') ? (++p, Length::Char) : Length::Short;
            break;
        case 'l':
            c.length = (*++p == 'l') ? (++p, Length::LongLong) : Length::Long;
            break;
        case 'L':
            c.length = Length::LongDouble, ++p;
            break;
        case 'q':
            c.length = Length::LongLong, ++p, c.msvcSize = true;
            break;
        case 'z':
            c.length = Length::Size, ++p;
            break;
        case 'j':
            c.length = Length::Max, ++p;
            break;
        case 't':
            c.length = Length::PtrDiff, ++p;
            break;
        default:
            break;
    }
}

// Reads what stands between a conversion's '%' and its type letter, and classes the letter;
// false for a letter that is none.
bool parseLayoutAndSize(const char*& p, Conversion& c) {
    const char* const flagsStart = p;
    for (; isFlag(*p); ++p) {
        c.leftAligned = c.leftAligned || *p == '-';
        c.zeroPadded = c.zeroPadded || *p == '0';
    }
    c.flags = {flagsStart, static_cast<size_t>(p - flagsStart)};
    c.starWidth = *p == '*';
    if (c.starWidth) {
        ++p;
    } else if (isDigit(*p)) {
        c.width = readNumber<size_t>(p);
    }
    if (*p == '.') {
        c.starPrecision = *++p == '*';
        if (c.starPrecision) {
            ++p;
        } else {
            c.precision = readNumber<int>(p);
        }
    }
    c.kind = kindOf(*p);
    if (c.kind != Kind::None) return true;  // no size, as most conversions
    const char* const sizeStart = p;
    readSize(p, c);
    c.sizeText = {sizeStart, static_cast<size_t>(p - sizeStart)};
    c.kind = kindOf(*p);
    if (c.length == Length::Long && c.kind == Kind::Integer) {
        c.length = Length::None, c.msvcSize = true;  // a long of the runtime is 32 bits
    }
    return c.kind != Kind::None;  // "%n" and the end of the format included
}

const char* lengthText(Length length) {
    switch (length) {
        case Length::Char:
            return "hh";
        case Length::Short:
            return "h";
        case Length::Long:
            return "l";
        case Length::LongLong:
            return "ll";
        case Length::Size:
            return "z";
        case Length::Max:
            return "j";
        case Length::PtrDiff:
            return "t";
        case Length::LongDouble:
            return "L";
        default:
            return "";
    }
}

// Appends what the C library prints, growing the output for a long result.
void appendPrinted(std::string& out, const char* spec, auto print) {
    char small[128];
    const int n = print(small, sizeof small, spec);
    if (n < 0) return;
    if (static_cast<size_t>(n) < sizeof small) {
        out.append(small, static_cast<size_t>(n));
        return;
    }
    const size_t before = out.size();
    out.resize(before + static_cast<size_t>(n) + 1);
    print(out.data() + before, static_cast<size_t>(n) + 1, spec);
    out.resize(before + static_cast<size_t>(n));
}

// The C type a conversion's argument travels as.
enum class Slot : uint8_t { Int, LongLong, Size, Pointer, Double, LongDouble };

Slot slotOf(const Conversion& c) {
    if (c.kind == Kind::Text || c.kind == Kind::Pointer) return Slot::Pointer;
    if (c.kind == Kind::Char) return Slot::Int;
    if (isFloating(c.kind)) return c.length == Length::LongDouble ? Slot::LongDouble : Slot::Double;
    switch (c.length) {
        case Length::LongLong:
        case Length::Max:
            return Slot::LongLong;
        case Length::Size:
        case Length::PtrDiff:
            return Slot::Size;
        default:  // char and short arrive promoted to int; a long of the runtime is an int
            return Slot::Int;
    }
}

void skipArgument(Slot slot, va_list& ap) {
    switch (slot) {
        case Slot::Int:
            va_arg(ap, int);
            break;
        case Slot::LongLong:
            va_arg(ap, long long);
            break;
        case Slot::Size:
            va_arg(ap, size_t);
            break;
        case Slot::Pointer:
            va_arg(ap, const void*);
            break;
        case Slot::Double:
            va_arg(ap, double);
            break;
        case Slot::LongDouble:
            va_arg(ap, long double);
            break;
    }
}

void skipStarsAndArgument(const Conversion& c, va_list& ap) {
    if (c.starWidth) va_arg(ap, int);
    if (c.starPrecision) va_arg(ap, int);
    skipArgument(slotOf(c), ap);
}

// Calls visit(start, end, conversion) for each conversion of the format, start at its '%'; false
// for a format it cannot read, which is refused before anything is printed. The format ends at
// its terminator, or at end where one is given: a stretch of a format, which ends before a
// conversion or at the terminator.
template <typename Visit>
bool forEachConversion(const char* p, const char* end, Visit visit) {
    for (;;) {
        // Formats are short and their conversions close together: an inline search beats a call.
        while (!isConversionOrEnd(*p)) ++p;
        if (p == end || *p == '\0') return true;
        const char* start = p++;
        if (*p == '%') {
            ++p;
            continue;
        }
        // Most conversions are their type letter alone, known by one look-up. Visited as such,
        // with every other part at its default, they get a visit compiled for that case.
        if (const Kind kind = kindOf(*p); kind != Kind::None) {
            Conversion bare;
            bare.kind = kind;
            bare.type = *p++;
            visit(start, p, bare);
            continue;
        }
        Conversion c;
        if (!parseLayoutAndSize(p, c)) return false;
        c.type = *p++;
        visit(start, p, c);
    }
}

template <typename Visit>
bool forEachConversion(std::string_view format, Visit visit) {
    return forEachConversion(format.data(), format.data() + format.size(), visit);
}

// The format with MSVC's size prefixes spelt as C spells them; the arguments are the same.
std::string cFormOf(std::string_view format) {
    std::string out;
    out.reserve(format.size());
    const char* copied = format.data();
    forEachConversion(format, [&](const char*, const char*, const Conversion& c) {
        if (!c.msvcSize) return;
        out.append(copied, c.sizeText.data());
        out += lengthText(c.length);
        copied = c.sizeText.data() + c.sizeText.size();
    });
    out.append(copied, format.data() + format.size());
    return out;
}

// A conversion's width and precision with its stars taken off the arguments; a star's
// negative width aligns left, its negative precision is none.
struct Layout {
    size_t width = 0;
    int precision = -1;
    bool leftAligned = false;
    bool zeroPadded = false;
};

Layout takeLayout(const Conversion& c, va_list& ap) {
    Layout l;
    if (c.starWidth) {
        const int star = va_arg(ap, int);
        l.leftAligned = star < 0;
        l.width = star < 0 ? 0u - static_cast<unsigned>(star) : static_cast<unsigned>(star);
    } else {
        l.width = c.width;
    }
    l.precision = c.starPrecision ? std::max(va_arg(ap, int), -1) : c.precision;
    l.leftAligned = l.leftAligned || c.leftAligned;
    l.zeroPadded = c.zeroPadded;
    return l;
}

// Halfway between two texts of the precision: the value's lowest set bit is 2^-(precision + 1).
bool isExactHalf(double value, int precision) {
    const auto bits = std::bit_cast<uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52) & 0x7FF;
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) return false;
    if (biased != 0) mantissa |= uint64_t{1} << 52;
    if (mantissa == 0) return false;
    const int lowestBit = std::max(biased, 1) - 1075 + std::countr_zero(mantissa);
    return -lowestBit - 1 == precision;
}

// The same for the wider type: the value times 2^(precision + 1) is odd. Past the smallest
// value's last binary place no value is halfway.
bool isExactHalf(long double value, int precision) {
    constexpr int kLastBinaryPlace =
        -std::numeric_limits<long double>::min_exponent + std::numeric_limits<long double>::digits;
    const long double scaled =
        std::ldexp(std::fabs(value), std::min(precision, kLastBinaryPlace) + 1);
    return std::fmod(scaled, 2.0L) == 1.0L;
}

int fixedPrecision(const Layout& l) {
    return l.precision < 0 ? 6 : l.precision;
}

struct Floating {
    long double value;
    bool exactHalf;  // at the conversion's precision
};

Floating takeFloating(const Conversion& c, const Layout& l, va_list& ap) {
    if (c.length == Length::LongDouble) {
        const long double value = va_arg(ap, long double);
        return {value, isExactHalf(value, fixedPrecision(l))};
    }
    const double value = va_arg(ap, double);
    return {value, isExactHalf(value, fixedPrecision(l))};
}

template <typename Value>
void appendOne(std::string& out, const std::string& spec, Value value) {
    appendPrinted(out, spec.c_str(), [&](char* buffer, size_t size, const char* format) {
        return std::snprintf(buffer, size, format, value);
    });
}

// The runtime writes at least three exponent digits ("1e+005") where the C library writes two.
void widenExponent(std::string& out, size_t start) {
    const size_t size = out.size();
    if (size - start < 4) return;
    const char mark = out[size - 4], sign = out[size - 3];
    if ((mark == 'e' || mark == 'E') && (sign == '+' || sign == '-')) out.insert(size - 2, 1, '0');
}

// Pads what was appended from start to the width: zeros go after the sign.
void padTo(std::string& out, size_t start, const Layout& l, bool withZeros) {
    const size_t length = out.size() - start;
    if (length >= l.width) return;
    const size_t pad = l.width - length;
    if (l.leftAligned) {
        out.append(pad, ' ');
    } else if (withZeros) {
        const char first = out[start];
        out.insert(start + (first == '+' || first == '-' || first == ' '), pad, '0');
    } else {
        out.insert(start, pad, ' ');
    }
}

// The C library rounds a printed value in the current rounding direction, which at an exact half
// turned outward is away from zero. The direction is the thread's own.
class RoundingOutward {
public:
    RoundingOutward(bool active, bool negative) : saved_(active ? std::fegetround() : -1) {
        if (active) std::fesetround(negative ? FE_DOWNWARD : FE_UPWARD);
    }
    ~RoundingOutward() {
        if (saved_ != -1) std::fesetround(saved_);
    }
    RoundingOutward(const RoundingOutward&) = delete;
    RoundingOutward& operator=(const RoundingOutward&) = delete;

private:
    const int saved_;
};

// One conversion that printedHere names. "%p" is a token of eight upper-case hex digits; an
// exact half of "%f" is rounded away from zero; an exponent is widened before the width's
// padding, which gives up a place.
void appendPrintedHere(std::string& out, const Conversion& c, va_list& ap) {
    const Layout l = takeLayout(c, ap);
    const bool padHere = c.kind == Kind::Exponent;
    std::string spec = "%";
    for (const char flag : c.flags) {
        if (!padHere || (flag != '-' && flag != '0')) spec += flag;
    }
    if (!padHere && l.width > 0) {
        if (l.leftAligned) spec += '-';
        spec += std::to_string(l.width);
    }
    const size_t start = out.size();
    if (c.kind == Kind::Pointer) {
        spec += ".8X";
        return appendOne(out, spec, QvPointerToken(va_arg(ap, const void*)));
    }
    const Floating f = takeFloating(c, l, ap);
    spec += '.' + std::to_string(fixedPrecision(l)) + 'L' + c.type;
    if (!padHere) {
        const RoundingOutward outward(f.exactHalf, std::signbit(f.value));
        return appendOne(out, spec, f.value);
    }
    appendOne(out, spec, f.value);
    widenExponent(out, start);
    padTo(out, start, l, l.zeroPadded && std::isfinite(f.value));
}

// A stretch of the format without conversions printed here, printed in one call; its
// arguments are then taken off ap.
void appendRun(std::string& out, std::string_view run, va_list& ap) {
    const std::string format = cFormOf(run);
    appendPrinted(out, format.c_str(), [&](char* buffer, size_t size, const char* spec) {
        va_list copy;
        va_copy(copy, ap);
        const int n = std::vsnprintf(buffer, size, spec, copy);
        va_end(copy);
        return n;
    });
    forEachConversion(
        run, [&](const char*, const char*, const Conversion& c) { skipStarsAndArgument(c, ap); });
}

// A format printed stretch by stretch between the conversions printed here.
void formatInParts(std::string& out, const char* format, va_list& ap) {
    const char* runStart = format;
    forEachConversion(format, nullptr,
                      [&](const char* start, const char* end, const Conversion& c) {
                          if (!printedHere(c)) return;
                          if (start > runStart)
                              appendRun(out, std::string_view(runStart, start - runStart), ap);
                          appendPrintedHere(out, c, ap);
                          runStart = end;
                      });
    if (*runStart) appendRun(out, runStart, ap);
}

// What a format tells of how to print it. Its conversions alone tell most; a "%f" needs its
// value too, since the runtime rounds an exact half otherwise.
struct FormatTraits {
    bool readable = false;
    bool msvcSizes = false;  // C spells a size otherwise
    bool inParts = false;    // a conversion is printed here
};

// What a conversion tells by itself.
void noteConversion(FormatTraits& t, const Conversion& c) {
    t.msvcSizes = t.msvcSizes || c.msvcSize;
    t.inParts = t.inParts || alwaysPrintedHere(c);
}

// One argument the check takes off the list, in order: passed over as the type it travels as
// (the first uses, in the order of Slot), the star precision of the "%f" after it, or the value
// of a "%f". One use a step, so that taking it is one choice.
struct ArgumentStep {
    enum class Use : uint8_t {
        PassInt,
        PassLongLong,
        PassSize,
        PassPointer,
        PassDouble,
        PassLongDouble,
        StarPrecision,
        FixedDouble,
        FixedLongDouble,
    };
    static constexpr int kPrecisionFromStar = -2;

    Use use = Use::PassInt;
    int precision = -1;  // of a value: as written, -1 for none, or kPrecisionFromStar
};

static_assert(static_cast<int>(ArgumentStep::Use::PassLongDouble) ==
              static_cast<int>(Slot::LongDouble));

ArgumentStep::Use passOver(Slot slot) {
    return static_cast<ArgumentStep::Use>(slot);
}

// Hands sink the steps of one conversion: its stars, then its argument.
template <typename Sink>
void stepsOf(const Conversion& c, Sink sink) {
    using Use = ArgumentStep::Use;
    const bool fixed = c.kind == Kind::Fixed;
    if (c.starWidth) sink({Use::PassInt});
    if (c.starPrecision) sink({fixed ? Use::StarPrecision : Use::PassInt});
    const Slot slot = slotOf(c);
    if (!fixed) return sink({passOver(slot)});
    sink({slot == Slot::LongDouble ? Use::FixedLongDouble : Use::FixedDouble,
          c.starPrecision ? ArgumentStep::kPrecisionFromStar : c.precision});
}

int decimalsOf(const ArgumentStep& step, int starPrecision) {
    const int precision =
        step.precision == ArgumentStep::kPrecisionFromStar ? starPrecision : step.precision;
    return precision < 0 ? 6 : precision;
}

// Takes one step's argument; true for a "%f" value that is an exact half at its precision.
[[gnu::always_inline]] inline bool takeStep(const ArgumentStep& step, va_list& ap,
                                            int& starPrecision) {
    using Use = ArgumentStep::Use;
    switch (step.use) {
        case Use::StarPrecision:
            starPrecision = std::max(va_arg(ap, int), -1);
            return false;
        case Use::FixedDouble:
            return isExactHalf(va_arg(ap, double), decimalsOf(step, starPrecision));
        case Use::FixedLongDouble:
            return isExactHalf(va_arg(ap, long double), decimalsOf(step, starPrecision));
        default:
            skipArgument(static_cast<Slot>(step.use), ap);
            return false;
    }
}

// A format's traits with its arguments walked on a copy, the format parsed as it goes.
FormatTraits traitsByWalking(const char* format, va_list args) {
    FormatTraits t;
    va_list ap;
    va_copy(ap, args);
    int starPrecision = -1;
    t.readable =
        forEachConversion(format, nullptr, [&](const char*, const char*, const Conversion& c) {
            noteConversion(t, c);
            stepsOf(c, [&](const ArgumentStep& step) {
                t.inParts = takeStep(step, ap, starPrecision) || t.inParts;
            });
        });
    va_end(ap);
    return t;
}

// What a format's conversions alone tell, the steps that reach the value of each "%f" for the
// rest, and its C form where MSVC's sizes need one; for short formats with few arguments, as
// nearly all are.
class CheckedFormat {
public:
    bool IsFor(const char* format) const { return std::strcmp(format, m_text) == 0; }

    // False, the check unchanged, for a format too long or with too many arguments.
    bool Check(const char* format) {
        const size_t length = std::strlen(format);
        if (length > kMaxText) return false;
        CheckedFormat checked;
        std::memcpy(checked.m_text, format, length + 1);
        bool fits = true;
        size_t taken = 0;
        FormatTraits& t = checked.m_byConversions;
        t.readable =
            forEachConversion(format, nullptr, [&](const char*, const char*, const Conversion& c) {
                noteConversion(t, c);
                stepsOf(c, [&](const ArgumentStep& step) {
                    fits = fits && taken < kMaxSteps;
                    if (!fits) return;
                    checked.m_steps[taken++] = step;
                    if (step.use >= ArgumentStep::Use::FixedDouble) checked.m_nSteps = taken;
                });
            });
        if (!fits) return false;
        if (!t.readable || t.inParts) checked.m_nSteps = 0;  // the values change nothing
        if (t.readable && t.msvcSizes) {
            const std::string cForm = cFormOf(format);
            if (cForm.size() > kMaxCForm) return false;
            std::memcpy(checked.m_cForm, cForm.c_str(), cForm.size() + 1);
        }
        *this = checked;
        return true;
    }

    // Takes the arguments off ap. Inline, so that the thread's block is looked up once a print.
    [[gnu::always_inline]] FormatTraits TraitsWith(va_list& ap) const {
        FormatTraits t = m_byConversions;
        int starPrecision = -1;
        for (size_t i = 0; i < m_nSteps && !t.inParts; ++i)
            t.inParts = takeStep(m_steps[i], ap, starPrecision);
        return t;
    }

    // The format with C's sizes, once TraitsWith has told it has MSVC's.
    const char* CForm() const { return m_cForm; }

private:
    static constexpr size_t kMaxText = 63;
    static constexpr size_t kMaxCForm = 95;  // "%q" grows by a byte
    static constexpr size_t kMaxSteps = 16;

    // As made, the check of the empty format.
    char m_text[kMaxText + 1] = {};
    char m_cForm[kMaxCForm + 1] = {};
    FormatTraits m_byConversions{true, false, false};
    size_t m_nSteps = 0;  // up to the last "%f" value
    ArgumentStep m_steps[kMaxSteps] = {};
};

// A format checked for printing: its traits, and where it has MSVC's sizes, its C form (kept
// here, or made for it).
struct CheckedPrint {
    FormatTraits traits;
    const char* cForm = nullptr;
    std::string madeCForm;
};

// The format last checked on this thread is kept: a program prints with a few formats, again
// and again. It is known again by its text, never by its address, since formats live in
// buffers that change.
void checkPrint(const char* format, va_list args, CheckedPrint& print) {
    thread_local CheckedFormat t_last;
    // The thread's block is looked up by a call: once a print, not again where the compiler
    // would rather look it up than keep it.
    CheckedFormat* pLast = &t_last;
    asm("" : "+r"(pLast));
    CheckedFormat& last = *pLast;
    if (last.IsFor(format) || last.Check(format)) {
        va_list ap;
        va_copy(ap, args);
        print.traits = last.TraitsWith(ap);
        va_end(ap);
        if (print.traits.msvcSizes) print.cForm = last.CForm();
        return;
    }
    print.traits = traitsByWalking(format, args);
    if (print.traits.msvcSizes) {
        print.madeCForm = cFormOf(format);
        print.cForm = print.madeCForm.c_str();
    }
}

}  // namespace

extern "C" {

// The C library prints the whole format in one call, straight into the buffer, unless the
// format holds a conversion it prints otherwise than the runtime. A "%f" is such only where it
// meets an exact half, which amounts seldom do.
int QvVsnprintf(char* buffer, size_t size, const char* format, va_list args) {
    if (!buffer) size = 0;
    CheckedPrint print;
    if (format) checkPrint(format, args, print);
    if (!print.traits.readable) {
        if (size) buffer[0] = '\0';
        return -1;
    }
    va_list ap;
    va_copy(ap, args);
    int n;
    if (!print.traits.inParts) {
        n = std::vsnprintf(buffer, size, print.traits.msvcSizes ? print.cForm : format, ap);
    } else {
        std::string out;
        formatInParts(out, format, ap);
        if (size) {
            const size_t copied = std::min(out.size(), size - 1);
            std::memcpy(buffer, out.data(), copied);
            buffer[copied] = '\0';
        }
        n = static_cast<int>(out.size());
    }
    va_end(ap);
    return n;
}

int QvSnprintf(char* buffer, size_t size, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const int n = QvVsnprintf(buffer, size, format, ap);
    va_end(ap);
    return n;
}

uint32_t QvPointerToken(const void* pointer) {
    if (!pointer) return 0;
    PointerTokens& t = tokens();
    std::lock_guard<std::mutex> g(t.lock);
    auto [it, added] = t.byPointer.emplace(pointer, 0);
    if (added) {
        t.byToken.push_back(pointer);
        it->second = static_cast<uint32_t>(t.byToken.size());
    }
    return it->second;
}

void* QvPointerFromToken(uint32_t token) {
    PointerTokens& t = tokens();
    std::lock_guard<std::mutex> g(t.lock);
    if (token == 0 || token > t.byToken.size()) return nullptr;
    return const_cast<void*>(t.byToken[token - 1]);
}
}
