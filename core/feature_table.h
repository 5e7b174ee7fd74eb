// The module's feature table: the 176 entries the add-in offers the host, in the order the host
// lists them. Every entry is always offered; the configuration loader decides later which ones
// the user sees.
#pragma once

#include <span>

#include "core/feature_entry.h"

// A feature class as the table refers to it. One class serves many codes: its window reads its
// own code from its entry.
struct FeatureClassRef {
    const char* name;
    const FEATURE_CLASS_RECORD* record;  // the class's own; null while the class is not built
    UINT dialogId;                       // the template its windows are made from; 0 for none
};

struct FeatureTableRow {
    int kind;
    DWORD flags;  // handed to the host, never read by the module
    const char* code;
    UINT titleId;
    FeatureCreateCallback callback;       // replaces the standard creation (group entries)
    const FeatureClassRef* featureClass;  // null for the group entries
};

std::span<const FeatureTableRow> FeatureTable();
