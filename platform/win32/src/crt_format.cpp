#include "win32/crt_format.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/types.h>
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

// One conversion of a format, in C99 form; the views point into the format.
struct Conversion {
    std::string_view flags;
    std::string_view width;      // digits, or "*"
    std::string_view precision;  // "", ".", ".digits" or ".*"
    std::string_view sizeText;   // the size prefix as written
    Length length = Length::None;
    char type = 0;
    bool msvcSize = false;  // I64, I32, I or q: C spells the size differently
};

bool isFlag(char ch) {
    return ch == '-' || ch == '+' || ch == ' ' || ch == '#' || ch == '0';
}

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

constexpr std::array<bool, 256> kConversionTypes = [] {
    std::array<bool, 256> table{};
    for (const char ch : std::string_view("diouxXcseEfFgGaAp"))
        table[static_cast<unsigned char>(ch)] = true;
    return table;
}();

bool isConversionType(char ch) {
    return kConversionTypes[static_cast<unsigned char>(ch)];
}

// The characters from p on that the predicate accepts; p moves past them.
template <typename Accept>
std::string_view runOf(const char*& p, Accept accept) {
    const char* start = p;
    while (accept(*p)) ++p;
    return {start, static_cast<size_t>(p - start)};
}

// Reads one conversion after its '%'; MSVC's I64, I32 and I prefixes become C99 lengths.
bool parseConversion(const char*& p, Conversion& c) {
    c.flags = runOf(p, isFlag);
    c.width = *p == '*' ? std::string_view(p++, 1) : runOf(p, isDigit);
    if (*p == '.') {
        const char* start = p++;
        if (*p == '*') {
            ++p;
        } else {
            runOf(p, isDigit);
        }
        c.precision = {start, static_cast<size_t>(p - start)};
    }
    const char* sizeStart = p;
    if (std::strncmp(p, "I64", 3) == 0) {
        c.length = Length::LongLong, p += 3, c.msvcSize = true;
    } else if (std::strncmp(p, "I32", 3) == 0) {
        p += 3, c.msvcSize = true;
    } else if (*p == 'I') {
        c.length = Length::Size, ++p, c.msvcSize = true;
    } else if (*p == 'h') {
        c.length = (*++p == 'h') ? (++p, Length::Char) : Length::Short;
    } else if (*p == 'l') {
        c.length = (*++p == 'l') ? (++p, Length::LongLong) : Length::Long;
    } else if (*p == 'L') {
        c.length = Length::LongDouble, ++p;
    } else if (*p == 'q') {
        c.length = Length::LongLong, ++p, c.msvcSize = true;
    } else if (*p == 'z') {
        c.length = Length::Size, ++p;
    } else if (*p == 'j') {
        c.length = Length::Max, ++p;
    } else if (*p == 't') {
        c.length = Length::PtrDiff, ++p;
    }
    c.sizeText = {sizeStart, static_cast<size_t>(p - sizeStart)};
    if (!*p || !isConversionType(*p)) return false;  // "%n" included
    c.type = *p++;
    return true;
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

// Takes the conversion's argument with its C type and hands it to use; stars come first.
template <typename Use>
void takeArgument(const Conversion& c, va_list& ap, Use use) {
    const bool isSigned = c.type == 'd' || c.type == 'i';
    switch (c.type) {
        case 's':
            return use(va_arg(ap, const char*));
        case 'c':
            return use(va_arg(ap, int));
        case 'p':
            return use(QvPointerToken(va_arg(ap, const void*)));
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            if (c.length == Length::LongDouble) return use(va_arg(ap, long double));
            return use(va_arg(ap, double));
        default:
            break;
    }
    switch (c.length) {
        case Length::Long:
            if (isSigned) return use(va_arg(ap, long));
            return use(va_arg(ap, unsigned long));
        case Length::LongLong:
        case Length::Max:
            if (isSigned) return use(va_arg(ap, long long));
            return use(va_arg(ap, unsigned long long));
        case Length::Size:
        case Length::PtrDiff:
            if (isSigned) return use(va_arg(ap, ssize_t));
            return use(va_arg(ap, size_t));
        default:  // char and short arrive promoted to int
            if (isSigned) return use(va_arg(ap, int));
            return use(va_arg(ap, unsigned));
    }
}

template <typename Use>
void takeStarsAndArgument(const Conversion& c, va_list& ap, Use use) {
    const bool starWidth = c.width == "*", starPrecision = c.precision == ".*";
    if (starWidth && starPrecision) {
        const int w = va_arg(ap, int), pr = va_arg(ap, int);
        takeArgument(c, ap, [&](auto value) { use(value, w, pr); });
    } else if (starWidth || starPrecision) {
        const int star = va_arg(ap, int);
        takeArgument(c, ap, [&](auto value) { use(value, star); });
    } else {
        takeArgument(c, ap, [&](auto value) { use(value); });
    }
}

// Calls visit(start, end, conversion) for each conversion of the format, start at its '%'; false
// for a format it cannot read, which is refused before anything is printed.
template <typename Visit>
bool forEachConversion(std::string_view format, Visit visit) {
    const char* const end = format.data() + format.size();
    for (const char* p = format.data();
         (p = static_cast<const char*>(std::memchr(p, '%', end - p))) != nullptr;) {
        const char* start = p++;
        if (*p == '%') {
            ++p;
            continue;
        }
        Conversion c;
        if (!parseConversion(p, c)) return false;
        visit(start, p, c);
    }
    return true;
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

// A "%p", in the original's form: a token of eight upper-case hex digits.
void appendPointer(std::string& out, const Conversion& c, va_list& ap) {
    std::string spec = "%";
    spec += c.flags;
    spec += c.width.empty() ? std::string_view("08") : c.width;
    spec += 'X';
    takeStarsAndArgument(c, ap, [&](auto... values) {
        appendPrinted(out, spec.c_str(), [&](char* buffer, size_t size, const char* format) {
            return std::snprintf(buffer, size, format, values...);
        });
    });
}

// A stretch of the format without "%p", printed in one call; its arguments are then taken
// off ap.
void appendRun(std::string& out, std::string_view run, va_list& ap) {
    const std::string format = cFormOf(run);
    appendPrinted(out, format.c_str(), [&](char* buffer, size_t size, const char* spec) {
        va_list copy;
        va_copy(copy, ap);
        const int n = std::vsnprintf(buffer, size, spec, copy);
        va_end(copy);
        return n;
    });
    forEachConversion(run, [&](const char*, const char*, const Conversion& c) {
        takeStarsAndArgument(c, ap, [](auto...) {});
    });
}

// A format with pointers, printed stretch by stretch between them.
void formatWithPointers(std::string& out, const char* format, va_list& ap) {
    const char* runStart = format;
    forEachConversion(format, [&](const char* start, const char* end, const Conversion& c) {
        if (c.type != 'p') return;
        if (start > runStart) appendRun(out, std::string_view(runStart, start - runStart), ap);
        appendPointer(out, c, ap);
        runStart = end;
    });
    if (*runStart) appendRun(out, runStart, ap);
}

}  // namespace

extern "C" {

// The C library prints the whole format in one call, straight into the buffer, unless the
// format holds pointers, which travel as tokens.
int QvVsnprintf(char* buffer, size_t size, const char* format, va_list args) {
    if (!buffer) size = 0;
    bool msvcSizes = false, pointers = false;
    const bool readable = format && forEachConversion(format, [&](auto, auto, const Conversion& c) {
                              msvcSizes = msvcSizes || c.msvcSize;
                              pointers = pointers || c.type == 'p';
                          });
    if (!readable) {
        if (size) buffer[0] = '\0';
        return -1;
    }
    va_list ap;
    va_copy(ap, args);
    int n;
    if (!pointers) {
        n = std::vsnprintf(buffer, size, msvcSizes ? cFormOf(format).c_str() : format, ap);
    } else {
        std::string out;
        formatWithPointers(out, format, ap);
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
