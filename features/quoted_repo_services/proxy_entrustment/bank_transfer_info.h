// The user's bank account as the bank-account answer (function 908) gives it, the one account
// the bank-transfer plan carries: the first row in the currency 0 (renminbi).
#pragma once

#include <cstdint>

#include "host/kx_job.h"

struct BANK_TRANSFER_INFO {
    int32_t nCount;     // 1 once an account was taken
    int32_t nCurrency;  // field 132; -1 for an empty field
    char szBankCode[30];
    char szBankAccount[64];
    char szField1103[64];
    char szFundAccount[64];
    int32_t nField1120;
    int32_t nField1121;
    int32_t nField1228;
    char szField1249[1024];
};

// Walks the answer's rows from the first and takes the first of currency 0; false, info
// zeroed, when no row is. Rows of an empty or another currency are passed over.
bool ReadBankTransferInfo(IKxJob& answer, BANK_TRANSFER_INFO& info);
