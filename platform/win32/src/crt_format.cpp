#include "win32/crt_format.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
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

// One conversion of a format, in C99 form.
struct Conversion {
    std::string flags;
    std::string width;      // digits, or "*"
    std::string precision;  // "", ".", ".digits" or ".*"
    Length length = Length::None;
    char type = 0;
};

// Reads one conversion after its '%'; MSVC's I64, I32 and I prefixes become C99 lengths.
bool parseConversion(const char*& p, Conversion& c) {
    while (*p && std::strchr("-+ #0", *p)) c.flags += *p++;
    if (*p == '*') {
        c.width = *p++;
    } else {
        while (*p >= '0' && *p <= '9') c.width += *p++;
    }
    if (*p == '.') {
        c.precision = *p++;
        if (*p == '*') {
            c.precision += *p++;
        } else {
            while (*p >= '0' && *p <= '9') c.precision += *p++;
        }
    }
    if (std::strncmp(p, "I64", 3) == 0) {
        c.length = Length::LongLong, p += 3;
    } else if (std::strncmp(p, "I32", 3) == 0) {
        p += 3;
    } else if (*p == 'I') {
        c.length = Length::Size, ++p;
    } else if (*p == 'h') {
        c.length = (*++p == 'h') ? (++p, Length::Char) : Length::Short;
    } else if (*p == 'l') {
        c.length = (*++p == 'l') ? (++p, Length::LongLong) : Length::Long;
    } else if (*p == 'L' || *p == 'q') {
        c.length = (*p == 'L') ? Length::LongDouble : Length::LongLong, ++p;
    } else if (*p == 'z') {
        c.length = Length::Size, ++p;
    } else if (*p == 'j') {
        c.length = Length::Max, ++p;
    } else if (*p == 't') {
        c.length = Length::PtrDiff, ++p;
    }
    if (!*p || !std::strchr("diouxXcseEfFgGaAp", *p)) return false;  // "%n" included
    c.type = *p++;
    return true;
}

std::string lengthText(Length length) {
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

template <typename... Value>
void appendFormatted(std::string& out, const std::string& spec, Value... value) {
    char small[128];
    const int n = std::snprintf(small, sizeof small, spec.c_str(), value...);
    if (n < 0) return;
    if (static_cast<size_t>(n) < sizeof small) {
        out.append(small, static_cast<size_t>(n));
        return;
    }
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), spec.c_str(), value...);
    out.append(big.data(), static_cast<size_t>(n));
}

// Takes the conversion's argument with its C type and prints it with the given star values.
template <typename... Star>
void appendArgument(std::string& out, const Conversion& c, const std::string& spec, va_list& ap,
                    Star... star) {
    const bool isSigned = c.type == 'd' || c.type == 'i';
    switch (c.type) {
        case 's':
            appendFormatted(out, spec, star..., va_arg(ap, const char*));
            return;
        case 'c':
            appendFormatted(out, spec, star..., va_arg(ap, int));
            return;
        case 'p':
            appendFormatted(out, spec, star..., QvPointerToken(va_arg(ap, const void*)));
            return;
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            if (c.length == Length::LongDouble)
                appendFormatted(out, spec, star..., va_arg(ap, long double));
            else
                appendFormatted(out, spec, star..., va_arg(ap, double));
            return;
        default:
            break;
    }
    switch (c.length) {
        case Length::Long:
            if (isSigned)
                appendFormatted(out, spec, star..., va_arg(ap, long));
            else
                appendFormatted(out, spec, star..., va_arg(ap, unsigned long));
            return;
        case Length::LongLong:
        case Length::Max:
            if (isSigned)
                appendFormatted(out, spec, star..., va_arg(ap, long long));
            else
                appendFormatted(out, spec, star..., va_arg(ap, unsigned long long));
            return;
        case Length::Size:
        case Length::PtrDiff:
            if (isSigned)
                appendFormatted(out, spec, star..., va_arg(ap, ssize_t));
            else
                appendFormatted(out, spec, star..., va_arg(ap, size_t));
            return;
        default:  // char and short arrive promoted to int
            if (isSigned)
                appendFormatted(out, spec, star..., va_arg(ap, int));
            else
                appendFormatted(out, spec, star..., va_arg(ap, unsigned));
            return;
    }
}

bool formatInto(std::string& out, const char* format, va_list& ap) {
    for (const char* p = format; *p;) {
        const char* percent = std::strchr(p, '%');
        if (!percent) {
            out += p;
            break;
        }
        out.append(p, static_cast<size_t>(percent - p));
        p = percent + 1;
        if (*p == '%') {
            out += '%', ++p;
            continue;
        }
        Conversion c;
        if (!parseConversion(p, c)) return false;
        std::string spec = "%" + c.flags + c.width + c.precision;
        if (c.type == 'p')  // the original's pointer form: eight upper-case hex digits
            spec = "%" + c.flags + (c.width.empty() ? "08" : c.width) + "X";
        else
            spec += lengthText(c.length) + c.type;
        const bool starWidth = c.width == "*", starPrecision = c.precision == ".*";
        if (starWidth && starPrecision) {
            const int w = va_arg(ap, int), pr = va_arg(ap, int);
            appendArgument(out, c, spec, ap, w, pr);
        } else if (starWidth || starPrecision) {
            appendArgument(out, c, spec, ap, va_arg(ap, int));
        } else {
            appendArgument(out, c, spec, ap);
        }
    }
    return true;
}

}  // namespace

extern "C" {

int QvVsnprintf(char* buffer, size_t size, const char* format, va_list args) {
    std::string out;
    va_list ap;
    va_copy(ap, args);
    const bool ok = format && formatInto(out, format, ap);
    va_end(ap);
    if (buffer && size) {
        const size_t n = ok ? std::min(out.size(), size - 1) : 0;
        std::memcpy(buffer, out.data(), n);
        buffer[n] = '\0';
    }
    return ok ? static_cast<int>(out.size()) : -1;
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
