/*
 * Reads and writes an integer as an attribute of an account's element under "ROOT". Reading only
 * searches and leaves the profile as it was, while writing goes through node creation first.
 */
#include "security/account_flag.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kElement = 2;
constexpr int kCreateDefault = 2;

HXMLNODE rootElement(IXMLProfile* profile) {
    return profile->CreateNode(nullptr, "ROOT", kElement, kCreateDefault);
}

}  // namespace

int ReadAccountFlag(IXMLProfile* profile, const char* account, const char* key, int defaultValue) {
    if (!profile || !account || !key) return defaultValue;
    HXMLNODE root = profile->FindChild(nullptr, "ROOT");
    HXMLNODE element = root ? profile->FindChild(root, account) : nullptr;
    const char* value = element ? profile->GetAttribValue(element, key) : nullptr;
    // An attribute that is present but not a number reads as 0, not as the default.
    return value ? std::atoi(value) : defaultValue;
}

void WriteAccountFlag(IXMLProfile* profile, const char* account, const char* key, int value) {
    if (!profile || !account || !key) return;
    HXMLNODE root = rootElement(profile);
    HXMLNODE element =
        root ? profile->CreateNode(root, account, kElement, kCreateDefault) : nullptr;
    if (!element) return;
    // The longest int, "-2147483648", takes 12 bytes with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    profile->SetAttrib(element, key, text);
}
