// An agreed-repurchase contract record: field 1227 of a contract row, its fields separated by
// the byte 0x01 (the initial deal number is field 4, the term in days field 6, the initial
// trade date field 9). The raw text goes back unchanged in the requests about the contract;
// its fields are read as the combo and the form show them.
#pragma once

#include <afxwin.h>

// What of a record is read: longer records are cut before their fields are taken.
constexpr int kContractRecordReadLength = 1023;
// What of a field is read.
constexpr int kContractFieldLength = 255;

// Field n (counted from 1) of the record: every 0x01 read as ",", the first
// kContractRecordReadLength characters kept, the field cut to kContractFieldLength characters;
// empty when the record has fewer fields.
CString ContractRecordField(const char* record, int n);
