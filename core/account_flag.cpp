/*
 * Loads or stores one integer attribute of an account's element, opening the host profile for each
 * call. Both directions use the same PX_Long call; the FALSE given to COpenedProfile is what makes
 * the write store its value instead of loading.
 */
#include "core/account_flag.h"

#include "core/opened_profile.h"
#include "xml/px_exchange.h"

int ReadAccountFlag(IXMLProfile* profile, const char* account, const char* key, int defaultValue) {
    if (!profile || !account || !key) return defaultValue;
    COpenedProfile opened(profile);
    CPXSection record = opened.Root().GetChild(account, kReadSection);
    LONG value = defaultValue;
    PX_Long(record, key, &value, defaultValue);
    return value;
}

void WriteAccountFlag(IXMLProfile* profile, const char* account, const char* key, int value) {
    if (!profile || !account || !key) return;
    COpenedProfile opened(profile, FALSE);
    CPXSection record = opened.Root().GetChild(account, kReadSection);
    LONG stored = value;
    PX_Long(record, key, &stored, 0);
}
