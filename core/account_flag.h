// Integer flags kept per account in the host's user profile: the attribute of the element
// named by the account, read and written through the property exchange.
#pragma once

#include "host/xml_profile.h"

// Nonzero once the account has applied for a passphrase.
constexpr char kPassphraseAppliedFlag[] = "QSFlag";

// The flag's value, or defaultValue when the profile, the element or the attribute is absent.
int ReadAccountFlag(IXMLProfile* profile, const char* account, const char* key, int defaultValue);
// Stores the value as decimal text, creating the element when missing.
void WriteAccountFlag(IXMLProfile* profile, const char* account, const char* key, int value);
