// Values the requests and answers of the windows carry in pieces: the fund account of field
// 121, and the parts of a composite field (field 1227 and the like), whose values are joined
// by "," or the byte 0x01.
#pragma once

#include <afxwin.h>

#include "host/addin_port.h"
#include "host/kx_job.h"

// The client's fund account (IKxClient::GetClientId); with fallbackToUser, an empty one is
// replaced by the account of the client's user. Empty without a client.
CString GetFundAccount(IKxClient* client, BOOL fallbackToUser);

// The same for the host's current client, falling back to its user's account.
CString HostFundAccount(IAddinPort* host);

// The customer's name of the current client's user; empty without a client or user.
CString HostCustomerName(IAddinPort* host);

// The user id of the current client's login profile (attribute "UID" of its item "UID"), which
// the windows show as the fund account; false, uid untouched, without a client or that item.
bool ReadLoginUid(IAddinPort* host, CString& uid);

// The n-th part (from 1) of the text once the blanks at both of its ends are removed, split at
// separator and read with a buffer of size bytes; empty when the text has fewer parts.
CString CompositePart(const char* text, char separator, int n, int size = 256);
