#include "features/common/field_parts.h"

#include "base/strings/fields.h"
#include "base/strings/trim.h"

CString GetFundAccount(IKxClient* client, BOOL fallbackToUser) {
    if (!client) return CString();
    CString account = client->GetClientId();
    if (account.IsEmpty() && fallbackToUser)
        if (IKxUser* user = client->GetUser()) account = user->GetAccount();
    return account;
}

CString CompositePart(const char* text, char separator, int n, int size) {
    CString part;
    if (size < 1) return part;
    CString source(text ? text : "");
    TrimSpaces(source.GetBuffer(0));
    source.ReleaseBuffer();
    GetFieldByChar(source, part.GetBuffer(size), size, n, separator);
    part.ReleaseBuffer();
    return part;
}
