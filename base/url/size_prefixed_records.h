// Plain records whose first 32-bit field is their own size in bytes, so that a record of an
// older, shorter form can be copied into a newer one and back: a copy takes the source's size
// in bytes, at most the destination's own size, and leaves the rest of the destination as it
// was.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

template <typename Record>
void CopySizePrefixed(Record* pDestination, const Record& source) {
    const int32_t nSize = std::clamp<int32_t>(source.m_nSize, 0, sizeof(Record));
    memcpy(static_cast<void*>(pDestination), &source, static_cast<size_t>(nSize));
}

// Gives a record the copying rule above; a copy starts from the defaults.
#define QV_SIZE_PREFIXED_COPY(Record)                        \
    Record(const Record& source) : Record() {                \
        CopySizePrefixed(this, source);                      \
    }                                                        \
    Record& operator=(const Record& source) {                \
        if (this != &source) CopySizePrefixed(this, source); \
        return *this;                                        \
    }

struct SizedRecord160 {
    int32_t m_nSize = 160;
    int32_t m_nField2 = 1;
    int32_t m_nField3 = 102;
    int32_t m_nField4 = 0;
    int32_t m_nField5 = 15;
    int32_t m_nField6 = -1;
    int32_t m_nField7 = -1;
    int32_t m_nField8 = 0;
    uint8_t m_reserved[128] = {};

    SizedRecord160() = default;
    QV_SIZE_PREFIXED_COPY(SizedRecord160)
};

struct SizedTextRecord {
    int32_t m_nSize = 520;
    int32_t m_nField2 = 1;
    char m_szText[512] = {};

    SizedTextRecord() = default;
    // At most 511 characters of the text.
    explicit SizedTextRecord(const char* lpszText);
    QV_SIZE_PREFIXED_COPY(SizedTextRecord)
};

// The two 16-byte records differ only in their defaults.
struct SizedPairRecordA {
    int32_t m_nSize = 16;
    int32_t m_nField2 = 1;
    int32_t m_nField3 = 1;
    int32_t m_nField4 = 1;

    SizedPairRecordA() = default;
    SizedPairRecordA(int32_t nValue3, int32_t nValue4)
        : m_nField2(0), m_nField3(nValue3), m_nField4(nValue4) {}
    QV_SIZE_PREFIXED_COPY(SizedPairRecordA)
};

struct SizedPairRecordB {
    int32_t m_nSize = 16;
    int32_t m_nField2 = 1;
    int32_t m_nField3 = -1;
    int32_t m_nField4 = -1;

    SizedPairRecordB() = default;
    SizedPairRecordB(int32_t nValue3, int32_t nValue4)
        : m_nField2(0), m_nField3(nValue3), m_nField4(nValue4) {}
    QV_SIZE_PREFIXED_COPY(SizedPairRecordB)
};

#undef QV_SIZE_PREFIXED_COPY

static_assert(sizeof(SizedRecord160) == 160 && sizeof(SizedTextRecord) == 520);
static_assert(sizeof(SizedPairRecordA) == 16 && sizeof(SizedPairRecordB) == 16);
