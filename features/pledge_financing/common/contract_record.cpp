/*
 * Takes one field out of a contract record, working on a bounded copy so that the caller's text
 * stays unchanged.
 */
#include "features/pledge_financing/common/contract_record.h"

#include <cstring>

#include "base/strings/fields.h"

namespace {

constexpr char kRecordSeparator = '\x01';
constexpr char kReadSeparator = ',';

}  // namespace

CString ContractRecordField(const char* record, int n) {
    char text[kContractRecordReadLength + 1] = "";
    // A null record leaves the copy empty; the zeroed last byte ends a cut one.
    if (record) std::strncpy(text, record, kContractRecordReadLength);
    for (char* c = text; *c; ++c)
        if (*c == kRecordSeparator) *c = kReadSeparator;
    char field[kContractFieldLength + 1];
    return GetFieldByChar(text, field, sizeof field, n, kReadSeparator);
}
