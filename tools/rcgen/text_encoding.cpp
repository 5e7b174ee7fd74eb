/*
 * Converts UTF-8 to UTF-16 and, by way of that, to GBK with ICU. Both conversions are strict:
 * input that cannot be converted whole gives no value.
 */
#include "text_encoding.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <memory>

namespace rcgen {

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8) {
    UErrorCode error = U_ZERO_ERROR;
    int32_t length = 0;
    // With no buffer ICU still sets the length but reports an overflow, so that one error is
    // expected here.
    u_strFromUTF8(nullptr, 0, &length, utf8.data(), static_cast<int32_t>(utf8.size()), &error);
    if (error != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(error)) return std::nullopt;
    std::u16string out(static_cast<size_t>(length), u'\0');
    // ICU functions do nothing when handed a failure, so the overflow must be cleared first.
    error = U_ZERO_ERROR;
    u_strFromUTF8(out.data(), length, nullptr, utf8.data(), static_cast<int32_t>(utf8.size()),
                  &error);
    if (U_FAILURE(error)) return std::nullopt;
    return out;
}

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
    const std::optional<std::u16string> text = Utf8ToUtf16(utf8);
    if (!text) return std::nullopt;
    UErrorCode error = U_ZERO_ERROR;
    std::unique_ptr<UConverter, decltype(&ucnv_close)> gbk(ucnv_open("windows-936-2000", &error),
                                                           ucnv_close);
    if (U_FAILURE(error)) return std::nullopt;
    // Stop at the first character without a GBK form instead of writing a substitute.
    ucnv_setFromUCallBack(gbk.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    // A UTF-16 unit takes at most two GBK bytes: the two units of "中a" get 5 bytes and use 3, with
    // room for the terminator.
    std::string out(text->size() * 2 + 1, '\0');
    const int32_t length =
        ucnv_fromUChars(gbk.get(), out.data(), static_cast<int32_t>(out.size()), text->data(),
                        static_cast<int32_t>(text->size()), &error);
    if (U_FAILURE(error)) return std::nullopt;
    out.resize(static_cast<size_t>(length));
    return out;
}

}  // namespace rcgen
