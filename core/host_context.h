// The host as the shared helpers reach it: kept by the add-in's Initialize.
#pragma once

#include "host/addin_port.h"

extern IAddinPort* g_pAddinPort;
// The host's working directory, at most 511 characters.
extern char g_szHomePath[512];
