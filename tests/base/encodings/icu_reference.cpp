/*
 * Converts between UTF-16 and a named ICU character set and supplies a mixed sample text. Each
 * conversion opens its own converter, lets ICU fill an output sized for the worst case and cuts it
 * to the returned length. A failure throws, so a test cannot go on with a wrong reference.
 */
#include "base/encodings/icu_reference.h"

#include <unicode/ucnv.h>

#include <stdexcept>

namespace icu_reference {
namespace {

class Converter {
public:
    explicit Converter(const char* name) {
        UErrorCode error = U_ZERO_ERROR;
        converter_ = ucnv_open(name, &error);
        if (U_FAILURE(error)) throw std::runtime_error(name);
    }
    ~Converter() { ucnv_close(converter_); }
    UConverter* get() const { return converter_; }

private:
    UConverter* converter_;
};

}  // namespace

std::u16string Decode(const char* converter, std::string_view bytes) {
    Converter c(converter);
    std::u16string out(bytes.size() * 2 + 1, u'\0');
    UErrorCode error = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(c.get(), out.data(), static_cast<int32_t>(out.size()),
                                    bytes.data(), static_cast<int32_t>(bytes.size()), &error);
    if (U_FAILURE(error)) throw std::runtime_error("ICU decode");
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string Encode(const char* converter, std::u16string_view text) {
    Converter c(converter);
    // UTF-8 takes at most three bytes per unit, so four leave slack. The extra byte has room for
    // ICU's terminator, which the returned length does not count.
    std::string out(text.size() * 4 + 1, '\0');
    UErrorCode error = U_ZERO_ERROR;
    const int32_t n = ucnv_fromUChars(c.get(), out.data(), static_cast<int32_t>(out.size()),
                                      text.data(), static_cast<int32_t>(text.size()), &error);
    if (U_FAILURE(error)) throw std::runtime_error("ICU encode");
    out.resize(static_cast<size_t>(n));
    return out;
}

// Every character here needs a form in code page 936, because the GBK test converts the text there
// and back and expects the same units.
std::u16string MixedChineseText() {
    return u"Order 0001: 委托确认，认证口令管理。【提示】ＡＢＣ１２３ "
           u"·×÷°±§¤ αβγ АБВ € \uE000\uE234\uE4C6 end\r\n";
}

}  // namespace icu_reference
