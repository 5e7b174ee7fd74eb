/*
 * Storage for the shared host pointer and path, null and empty until assigned.
 */
#include "core/host_context.h"

IAddinPort* g_pAddinPort;
char g_szHomePath[512];
