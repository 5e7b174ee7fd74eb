// Integer flags kept per account in the user's host profile: attribute key of the element
// named by the account under the root element "ROOT". Goes through the profile's own node
// operations until the module reads host profiles through its property exchange.
#pragma once

#include "host/xml_profile.h"

// The flag's value, or defaultValue when the profile, the element or the attribute is absent.
int ReadAccountFlag(IXMLProfile* profile, const char* account, const char* key, int defaultValue);
// Stores the value as decimal text, creating the element when missing.
void WriteAccountFlag(IXMLProfile* profile, const char* account, const char* key, int value);
