// The keys of the broker configuration ("Configs" in the login profile) that a configuration
// load reads, in the order it reads them, each with its target and default. A key "K" under
// an item "I" is the attribute "Val" of the element I/K.
#pragma once

#include <vector>

#include "core/feature_visibility.h"
#include "xml/px_section.h"

struct BrokerConfigKey {
    enum Kind { kInt, kBool, kText };
    const char* lpszItem;
    const char* lpszKey;
    Kind kind;
    int* pValue;     // kInt, kBool
    char* lpszText;  // kText: a buffer of nSize bytes
    int nSize;
    int nDefault;
    const char* lpszDefault;
};

// The table for the current broker (defaults depend on it): into the settings block, the
// process-wide values, the run's inputs and the add-in's rights-cache switch.
std::vector<BrokerConfigKey> BrokerConfigKeys(VisibilityInputs& run, int& rightsCache);

// Reads every key through the section of "Configs"; a missing key gives its default.
void ReadBrokerConfigKeys(CPXSection configs, const std::vector<BrokerConfigKey>& keys);

// The rules the broker id imposes on what was read, and the line breaks of two texts.
void ApplyBrokerConfigRules();
