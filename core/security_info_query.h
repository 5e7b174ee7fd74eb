// The back end's information on one security code (function 178), asked synchronously and kept
// in a fixed record that the calling feature window owns. When no row comes in time the host's
// own knowledge of the code (market, type, currency) can stand in.
#pragma once

#include <cstddef>
#include <cstdint>

#include <afxwin.h>

#include "host/addin_port.h"

// Answer rows 0 and 1, byte-packed. Texts are GBK, terminated, cut to their width - 1; numbers
// are read from the answer's texts. Callers clear the record before the call.
#pragma pack(push, 1)
struct Query178Info {
    uint8_t nRows;  // rows copied, 0 to 2
    uint8_t nField100[2];
    uint8_t nMarket[2];  // field 125
    char szCode[2][21];  // field 140
    char szField141[2][41];
    int16_t nField1228[2];
    uint8_t nCurrency[2];  // field 132
    uint8_t nField958[2];  // 254 when the field is empty
    char szField960[2][10];
    double dField227[2];
    int32_t nField964[2];
    double dField226[2];
    int32_t nField963[2];  // a decimal, truncated
    char szField166[2][64];
    char szField194[2][256];
    int32_t nField962[2];  // a decimal, truncated
    int32_t nField961[2];  // a decimal, truncated
    int32_t nStatus;       // why a call failed (kQuery178...); untouched otherwise
    char szField133[2][8];
    char szField599[2][64];
    char szField598[2][32];
    char szField113[2][8];
    double dField1075[2];
    char szField149[2][256];
    char szField142[2][10];
    double dField789[2];
    double dField788[2];
    char szField250[2][256];
    char szField1095[2][128];
    uint8_t nField788State[2];  // field 788's text: 0 begins with 'N', 2 empty, 1 otherwise
};
#pragma pack(pop)

static_assert(sizeof(Query178Info) == 2439);
static_assert(
    offsetof(Query178Info, nField100) == 1 && offsetof(Query178Info, nMarket) == 3 &&
    offsetof(Query178Info, szCode) == 5 && offsetof(Query178Info, szField141) == 47 &&
    offsetof(Query178Info, nField1228) == 129 && offsetof(Query178Info, nCurrency) == 133 &&
    offsetof(Query178Info, nField958) == 135 && offsetof(Query178Info, szField960) == 137 &&
    offsetof(Query178Info, dField227) == 157 && offsetof(Query178Info, nField964) == 173 &&
    offsetof(Query178Info, dField226) == 181 && offsetof(Query178Info, nField963) == 197 &&
    offsetof(Query178Info, szField166) == 205 && offsetof(Query178Info, szField194) == 333 &&
    offsetof(Query178Info, nField962) == 845 && offsetof(Query178Info, nField961) == 853 &&
    offsetof(Query178Info, nStatus) == 861 && offsetof(Query178Info, szField133) == 865 &&
    offsetof(Query178Info, szField599) == 881 && offsetof(Query178Info, szField598) == 1009 &&
    offsetof(Query178Info, szField113) == 1073 && offsetof(Query178Info, dField1075) == 1089 &&
    offsetof(Query178Info, szField149) == 1105 && offsetof(Query178Info, szField142) == 1617 &&
    offsetof(Query178Info, dField789) == 1637 && offsetof(Query178Info, dField788) == 1653 &&
    offsetof(Query178Info, szField250) == 1669 && offsetof(Query178Info, szField1095) == 2181 &&
    offsetof(Query178Info, nField788State) == 2437);

// Query178Info::nStatus of a failed call.
constexpr int32_t kQuery178NoClient = 1;
constexpr int32_t kQuery178Refused = 2;  // the user object is not usable
constexpr int32_t kQuery178BackEndError = 3;

// Sends request 178 for the code and waits up to 30 seconds (the one request that blocks the
// user-interface thread that long). 1 when a row was copied. A back-end error returns 0; a
// time-out or an empty answer returns 0 too unless allowFallback, when the host's resolution
// fills row 0's market, type, currency and field 958, counts one row and its result is
// returned. market is not sent. The channel field 362 ("PC.<feature code>") is sent only for
// a feature code.
int QueryFunc178(IAddinPort* host, const char* securityCode, Query178Info* info, int market,
                 BOOL allowFallback, CString featureCode, int direction, CString field1217);
