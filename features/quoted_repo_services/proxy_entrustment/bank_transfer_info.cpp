/*
 * Copies the first row with currency 0 into a plain struct, its texts cut to the struct's arrays
 * and its numbers read with atoi.
 */
#include "features/quoted_repo_services/proxy_entrustment/bank_transfer_info.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kCurrencyField = 132;
constexpr int kNumberSize = 32;

// N comes from the target array, so resizing a struct field needs no change here; the last byte is
// forced to zero in case the text fills the array.
template <size_t N>
void ReadText(IKxJob& row, int id, char (&text)[N]) {
    row.GetField(id, text, N, 0);
    text[N - 1] = '\0';
}

int32_t ReadNumber(IKxJob& row, int id) {
    char text[kNumberSize] = "";
    row.GetField(id, text, sizeof text, 0);
    return std::atoi(text);
}

}  // namespace

bool ReadBankTransferInfo(IKxJob& answer, BANK_TRANSFER_INFO& info) {
    std::memset(&info, 0, sizeof info);
    answer.Rewind();
    while (answer.NextRow()) {
        char currency[kNumberSize] = "";
        answer.GetField(kCurrencyField, currency, sizeof currency, 0);
        // The empty test is needed because atoi would read an empty text as 0, the wanted
        // currency.
        if (currency[0] == '\0' || std::atoi(currency) != 0) continue;
        info.nCurrency = std::atoi(currency);
        ReadText(answer, 1101, info.szBankCode);
        ReadText(answer, 1102, info.szBankAccount);
        ReadText(answer, 1103, info.szField1103);
        ReadText(answer, 121, info.szFundAccount);
        info.nField1120 = ReadNumber(answer, 1120);
        info.nField1121 = ReadNumber(answer, 1121);
        info.nField1228 = ReadNumber(answer, 1228);
        ReadText(answer, 1249, info.szField1249);
        info.nCount = 1;
        return true;
    }
    return false;
}
