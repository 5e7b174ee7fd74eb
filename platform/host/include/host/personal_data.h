// The blocks the host passes to the personal-data function ("SorelGN.FN260"): which of the
// user's data files to store at the broker's back end or fetch back, and how it went. Byte
// offsets are the host's; texts are zero-terminated GBK.
#pragma once

#include <cstddef>
#include <cstdint>

enum PersonalDataOperation {
    kPersonalDataUpload = 0,
    kPersonalDataDownload = 1,
};

// Request types that run on a connection of their own rather than on the user's login.
enum PersonalDataRequestType {
    kPersonalDataOwnConnectionA = 28,
    kPersonalDataOwnConnectionB = 29,
};

struct PERSONAL_DATA_REQUEST {
    int32_t nOperation;
    char szKey[12];    // the data's key at the back end, and its name in the prompts
    char szPath[460];  // the local file
    uint8_t bNoPrompt;
    uint8_t reserved1[9];
    uint8_t nRequestType;
    char szLoginText[41];  // the login of a connection of its own
    char szField1217[12];
    char szName[64];  // the data's display name
};
static_assert(offsetof(PERSONAL_DATA_REQUEST, szPath) == 16);
static_assert(offsetof(PERSONAL_DATA_REQUEST, bNoPrompt) == 476);
static_assert(offsetof(PERSONAL_DATA_REQUEST, nRequestType) == 486);
static_assert(offsetof(PERSONAL_DATA_REQUEST, szLoginText) == 487);
static_assert(offsetof(PERSONAL_DATA_REQUEST, szField1217) == 528);
static_assert(offsetof(PERSONAL_DATA_REQUEST, szName) == 540);

struct PERSONAL_DATA_RESULT {
    int32_t nCode;  // 1 success, 0 failure or cancelled
    char szMessage[256];
};
static_assert(sizeof(PERSONAL_DATA_RESULT) == 260);
