// The messaging client that the "HD" entry starts: one process-wide object, kept from its start
// until the add-in is uninitialised.
#pragma once

#include "host/lumora_client.h"

// Null until started.
extern ILumoraClient* g_pLumoraClient;

// Releases and forgets the started client; nothing when none was started.
void ReleaseMessagingClient();
