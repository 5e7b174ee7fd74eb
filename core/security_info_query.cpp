/*
 * Asks back-end function 178 about one security and copies up to two answer rows into the caller's
 * Query178Info. QueryFunc178 obtains client, user and job in turn, FillRequest sets the request,
 * and Ask sends it and waits. For each row CopyRow walks the kSlots table and StoreField converts
 * each text to its member's type. The structure holds one array per member, so a row is an index
 * into all of them. When no row arrives, the user object can resolve the security instead, if the
 * caller allows it.
 */
#include "core/security_info_query.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr int kFunction = 178;
constexpr DWORD kWaitMs = 30000;
// CopyRow indexes the arrays with this limit, so every array named in kSlots needs at least this
// many elements.
constexpr int kRowsKept = 2;

// Request fields.
constexpr int kFieldCode = 140;
constexpr int kField1217 = 1217;
constexpr int kFieldQueryKind = 361;
constexpr int kFieldChannel = 362;
constexpr int kFieldDirection = 130;

// Most fields are read into 32 bytes, the long texts into 256.
constexpr int kShortRead = 32;
// Also the size of CopyRow's buffer, so no slot may have a larger readSize.
constexpr int kLongRead = 256;

constexpr uint8_t kEmptyField958 = 254;

// The kind fixes both the conversion and the number of bytes written, so it must agree with the
// member's element type. ByteOrEmpty254 and TextState exist to tell an empty text from a zero.
enum class Store { Byte, ByteOrEmpty254, Short, Int, DecimalInt, Double, Text, TextState };

// Where a field of an answer row goes: the member's offset and the size of one row's element.
struct Slot {
    int field;
    Store store;
    size_t offset;
    // Serves as the step from one row to the next and, for texts, as the limit of the copy.
    size_t width;
    int readSize;
};

// offsetof and sizeof need the member by name.
#define QV_SLOT(field, store, member, readSize)                                                 \
    Slot {                                                                                      \
        field, store, offsetof(Query178Info, member), sizeof(Query178Info::member[0]), readSize \
    }

// Field 788 is listed twice on purpose: dField788 takes its number, while nField788State records
// whether the text was empty, began with 'N' or was something else, which a converted 0 could not
// show.
constexpr Slot kSlots[] = {
    QV_SLOT(100, Store::Byte, nField100, kShortRead),
    QV_SLOT(125, Store::Byte, nMarket, kShortRead),
    QV_SLOT(140, Store::Text, szCode, kShortRead),
    QV_SLOT(141, Store::Text, szField141, kShortRead),
    QV_SLOT(1228, Store::Short, nField1228, kShortRead),
    QV_SLOT(132, Store::Byte, nCurrency, kShortRead),
    QV_SLOT(958, Store::ByteOrEmpty254, nField958, kShortRead),
    QV_SLOT(960, Store::Text, szField960, kShortRead),
    QV_SLOT(227, Store::Double, dField227, kShortRead),
    QV_SLOT(964, Store::Int, nField964, kShortRead),
    QV_SLOT(226, Store::Double, dField226, kShortRead),
    QV_SLOT(963, Store::DecimalInt, nField963, kShortRead),
    QV_SLOT(166, Store::Text, szField166, kShortRead),
    QV_SLOT(194, Store::Text, szField194, kLongRead),
    QV_SLOT(962, Store::DecimalInt, nField962, kShortRead),
    QV_SLOT(961, Store::DecimalInt, nField961, kShortRead),
    QV_SLOT(133, Store::Text, szField133, kShortRead),
    QV_SLOT(599, Store::Text, szField599, kShortRead),
    QV_SLOT(598, Store::Text, szField598, kShortRead),
    QV_SLOT(113, Store::Text, szField113, kShortRead),
    QV_SLOT(1075, Store::Double, dField1075, kShortRead),
    QV_SLOT(149, Store::Text, szField149, kLongRead),
    QV_SLOT(142, Store::Text, szField142, kShortRead),
    QV_SLOT(789, Store::Double, dField789, kShortRead),
    QV_SLOT(788, Store::Double, dField788, kShortRead),
    QV_SLOT(250, Store::Text, szField250, kLongRead),
    QV_SLOT(1095, Store::Text, szField1095, kLongRead),
    QV_SLOT(788, Store::TextState, nField788State, kShortRead),
};

#undef QV_SLOT

// Truncates toward zero; what does not fit (or is not a number) gives the integer
// indefinite value, as the x86 conversion does.
int32_t DecimalToInt(double value) {
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    // The test is negated so that NaN, which fails every comparison, is caught as well. The limits
    // are widened by 1 because the fraction is cut off: 2147483647.5 still fits, 2147483648 does
    // not.
    if (!(value > kLow - 1.0 && value < kHigh + 1.0)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Writes exactly sizeof(T) bytes, so the casts in StoreField choose the width. Copying bytes
// avoids accessing the raw address through a typed pointer.
template <class T>
void Put(char* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

void StoreField(const Slot& slot, const char* text, char* at) {
    switch (slot.store) {
        case Store::Byte:
            // Narrowing keeps the low byte: "300" is stored as 44.
            Put(at, static_cast<uint8_t>(std::atoi(text)));
            break;
        case Store::ByteOrEmpty254:
            Put(at, *text ? static_cast<uint8_t>(std::atoi(text)) : kEmptyField958);
            break;
        case Store::Short:
            Put(at, static_cast<int16_t>(std::atoi(text)));
            break;
        case Store::Int:
            Put(at, static_cast<int32_t>(std::atoi(text)));
            break;
        case Store::DecimalInt:
            Put(at, DecimalToInt(std::atof(text)));
            break;
        case Store::Double:
            Put(at, std::atof(text));
            break;
        case Store::Text: {
            // One byte is left for the terminator: an 8-byte element takes at most 7 characters.
            // Bytes after the terminator keep their old contents.
            const size_t length = strnlen(text, slot.width - 1);
            std::memcpy(at, text, length);
            at[length] = '\0';
            break;
        }
        case Store::TextState:
            // Gives 0 for a text beginning with 'N', 1 for any other text and 2 for an empty one.
            Put(at, static_cast<uint8_t>(*text == 'N' ? 0 : (*text ? 1 : 2)));
            break;
    }
}

// The target is the member's offset plus width times row: with offset 40 and width 8, row 1 goes
// to byte 48.
void CopyRow(IKxJob* job, Query178Info* info, int row) {
    char* base = reinterpret_cast<char*>(info);
    char buffer[kLongRead];
    for (const Slot& slot : kSlots) {
        // Without this, a field that GetField leaves unwritten would take over the text of the
        // slot before it.
        buffer[0] = '\0';
        job->GetField(slot.field, buffer, slot.readSize, 0);
        buffer[sizeof buffer - 1] = '\0';
        StoreField(slot, buffer, base + slot.offset + slot.width * static_cast<size_t>(row));
    }
}

// What the call took from the host, let go of on every path.
struct HostObjects {
    IKxClient* client = nullptr;
    IKxUser* user = nullptr;
    IKxJob* job = nullptr;
    // Releases in the reverse of the order of acquisition, the job before the client that created
    // it. The null checks cover calls that end before everything was obtained.
    ~HostObjects() {
        if (job) job->Release();
        if (user) user->Release();
        if (client) client->Release();
    }
};

void FillRequest(IKxJob* job, const char* securityCode, const CString& featureCode, int direction,
                 const CString& field1217) {
    job->Reset(0);
    job->SetFunction(kFunction);
    job->SetField(kFieldCode, securityCode, 0);
    job->SetField(kField1217, field1217, 0);
    job->SetField(kFieldQueryKind, "1", 0);
    // The channel field is left unset without a feature code; a code "ABC" is sent as "PC.ABC".
    if (!featureCode.IsEmpty()) {
        CString channel;
        // Format takes variable arguments, so the CString is turned into a plain character pointer
        // explicitly.
        channel.Format("PC.%s", static_cast<const char*>(featureCode));
        job->SetField(kFieldChannel, channel, 0);
    }
    job->SetFieldInt(kFieldDirection, direction);
}

// The number of rows copied, or -1 after a back-end error.
int Ask(IKxJob* job, Query178Info* info) {
    job->Send(nullptr, 0, 0, 0);
    // A wait that does not succeed counts as zero rows, like an empty answer, so the caller may
    // still use the fallback. nRows is left as it was.
    if (job->Wait(kWaitMs, 1) != 0) return 0;
    if (job->GetErrorCode() != 0) return -1;
    int rows = 0;
    job->Rewind();
    while (rows < kRowsKept && job->NextRow()) CopyRow(job, info, rows++);
    info->nRows = static_cast<uint8_t>(rows);
    return rows;
}

}  // namespace

// Returns 1 when rows were copied, else 0 or the fallback's result. nStatus is written only for a
// missing client, a missing or unusable user and a back-end error, so a caller who wants to tell
// the other outcomes apart must set it beforehand.
int QueryFunc178(IAddinPort* host, const char* securityCode, Query178Info* info, int /*market*/,
                 BOOL allowFallback, CString featureCode, int direction, CString field1217) {
    if (!info) return 0;
    if (!securityCode) securityCode = "";
    HostObjects held;
    held.client = host ? host->GetClient() : nullptr;
    if (!held.client) {
        info->nStatus = kQuery178NoClient;
        return 0;
    }
    // AddRef gives this call its own reference, which matches the Release in HostObjects.
    if (IKxUser* user = held.client->GetUser()) held.user = user->AddRef();
    if (!held.user || !held.user->IsUsable()) {
        info->nStatus = kQuery178Refused;
        return 0;
    }
    held.job = held.client->CreateJob(0, 0);
    if (!held.job) return 0;
    FillRequest(held.job, securityCode, featureCode, direction, field1217);

    const int rows = Ask(held.job, info);
    // A back-end error ends the call here and never leads to the fallback.
    if (rows < 0) {
        info->nStatus = kQuery178BackEndError;
        return 0;
    }
    if (rows > 0) return 1;
    if (!allowFallback) return 0;
    // Fills just four members of row 0; the others keep what the caller had in them. nRows becomes
    // 1 only if the security was resolved.
    const BOOL resolved = held.user->ResolveSecurity(
        securityCode, reinterpret_cast<char*>(&info->nMarket[0]),
        reinterpret_cast<char*>(&info->nField1228[0]), reinterpret_cast<char*>(&info->nCurrency[0]),
        reinterpret_cast<char*>(&info->nField958[0]));
    if (resolved) info->nRows = 1;
    return resolved;
}
