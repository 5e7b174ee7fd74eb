/*
 * Finds elements by name in a host XML profile and turns their attributes into numbers or strings.
 * Root gives the starting element, and the readers take a section below it and walk on through
 * Child. Child answers a null parent with null, so a missing section, item or key needs no check
 * on the way and shows only at the end, as the fallback or an empty string. No state is kept
 * between calls.
 */
#include "core/profile_reads.h"

#include <cstdlib>
#include <cstring>

namespace profile_reads {
namespace {

constexpr int kEmptyElement = 1;
constexpr int kElement = 2;

const char* ItemValue(IXMLProfile& profile, HXMLNODE section, const char* item, const char* key) {
    HXMLNODE node = Child(profile, Child(profile, section, item), key);
    return node ? profile.GetAttribValue(node, "Val") : nullptr;
}

}  // namespace

HXMLNODE Root(IXMLProfile& profile) {
    // A null parent asks for the document's top level, where nodes of other types can stand before
    // the root element.
    for (HXMLNODE node = profile.GetFirstChild(nullptr); node;
         node = profile.GetNextSibling(node)) {
        int type = profile.GetNodeType(node);
        if (type == kElement || type == kEmptyElement) return node;
    }
    return nullptr;
}

HXMLNODE Child(IXMLProfile& profile, HXMLNODE parent, const char* name) {
    return parent ? profile.FindChild(parent, name) : nullptr;
}

HXMLNODE ChildByAttr(IXMLProfile& profile, HXMLNODE parent, const char* name, const char* attribute,
                     const char* value) {
    // Child gives only the starting point. The siblings after it can have other names, so each
    // name is compared again, with regard to case.
    for (HXMLNODE node = Child(profile, parent, name); node; node = profile.GetNextSibling(node)) {
        const char* nodeName = profile.GetNodeName(node);
        if (!nodeName || std::strcmp(nodeName, name) != 0) continue;
        const char* text = profile.GetAttribValue(node, attribute);
        if (text && std::strcmp(text, value) == 0) return node;
    }
    return nullptr;
}

long ReadLong(IXMLProfile& profile, HXMLNODE section, const char* name, const char* attribute,
              long fallback) {
    HXMLNODE node = Child(profile, section, name);
    const char* text = node ? profile.GetAttribValue(node, attribute) : nullptr;
    // The fallback stands for a missing attribute only: "12ab" gives 12, and a text without a
    // leading number gives 0.
    return text ? std::atol(text) : fallback;
}

long ReadItemLong(IXMLProfile& profile, HXMLNODE section, const char* item, const char* key,
                  long fallback) {
    const char* text = ItemValue(profile, section, item, key);
    return text ? std::atol(text) : fallback;
}

std::string ReadItemString(IXMLProfile& profile, HXMLNODE section, const char* item,
                           const char* key, size_t size) {
    const char* text = ItemValue(profile, section, item, key);
    std::string value = text ? text : "";
    // A size of 32 keeps at most 31 bytes, as a char buffer of that size would; a size of 0 leaves
    // the value uncut.
    if (size > 0 && value.size() > size - 1) value.resize(size - 1);
    return value;
}

}  // namespace profile_reads
