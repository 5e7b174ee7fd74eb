// Reads of a host profile by section, item and key, as the visibility rules need them: a
// section is an element below the root element, and an item's key holds its value in the
// attribute "Val". Kept to these few reads until the property exchange is on hand.
#pragma once

#include <string>

#include "host/xml_profile.h"

namespace profile_reads {

// The root element, or null for an empty profile.
HXMLNODE Root(IXMLProfile& profile);
// The child element of that name; null when it or its parent is missing.
HXMLNODE Child(IXMLProfile& profile, HXMLNODE parent, const char* name);
// The first child element "name" whose attribute equals value; null when none.
HXMLNODE ChildByAttr(IXMLProfile& profile, HXMLNODE parent, const char* name, const char* attribute,
                     const char* value);
// The attribute of the child element "name" of the section, converted with atol.
long ReadLong(IXMLProfile& profile, HXMLNODE section, const char* name, const char* attribute,
              long fallback);
// The "Val" of section/item/key, converted with atol.
long ReadItemLong(IXMLProfile& profile, HXMLNODE section, const char* item, const char* key,
                  long fallback);
// The "Val" of section/item/key, cut to size - 1 bytes.
std::string ReadItemString(IXMLProfile& profile, HXMLNODE section, const char* item,
                           const char* key, size_t size);

}  // namespace profile_reads
