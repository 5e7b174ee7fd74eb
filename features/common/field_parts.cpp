/*
 * Reads account, name and user id from the host's current client, and cuts single parts out of
 * joined field values. The host readers hold the client in a CKxClientPtr until they return and
 * hand back strings of their own, so callers need not keep the client alive.
 */
#include "features/common/field_parts.h"

#include "base/strings/fields.h"
#include "base/strings/trim.h"
#include "core/host_services.h"
#include "core/opened_profile.h"

CString GetFundAccount(IKxClient* client, BOOL fallbackToUser) {
    if (!client) return CString();
    CString account = client->GetClientId();
    if (account.IsEmpty() && fallbackToUser)
        if (IKxUser* user = client->GetUser()) account = user->GetAccount();
    return account;
}

CString HostFundAccount(IAddinPort* host) {
    CKxClientPtr client(host ? host->GetClient() : nullptr);
    return GetFundAccount(client.Get(), TRUE);
}

CString HostCustomerName(IAddinPort* host) {
    CKxClientPtr client(host ? host->GetClient() : nullptr);
    IKxUser* user = client ? client->GetUser() : nullptr;
    const char* name = user ? user->GetCustomerName() : nullptr;
    return name ? name : "";
}

bool ReadLoginUid(IAddinPort* host, CString& uid) {
    CKxClientPtr client(host ? host->GetClient() : nullptr);
    if (!client) return false;
    COpenedProfile login(client->GetLoginProfile());
    CPXSection item = login.Root().GetChild("UID", kReadSection);
    if (!item.IsValid()) return false;
    char text[256] = "";
    item.ReadString("UID", text, sizeof text, "");
    // Reached only when the item exists. An item without the attribute gives an empty uid and
    // still returns true.
    uid = text;
    return true;
}

CString CompositePart(const char* text, char separator, int n, int size) {
    CString part;
    if (size < 1) return part;
    CString source(text ? text : "");
    // Only the ends of the whole text are trimmed, before the split: " a ,b " with "," gives "a "
    // for part 1 and "b" for part 2.
    TrimSpaces(source.GetBuffer(0));
    source.ReleaseBuffer();
    GetFieldByChar(source, part.GetBuffer(size), size, n, separator);
    part.ReleaseBuffer();
    return part;
}
