/*
 * Defines the configuration globals, which start as zero, empty or null before any loader runs.
 */
#include "core/settings.h"

int g_nFontSize;
int g_nQSID;
int g_nErrorGo;
int g_nUkeyPwdType;
int g_nUkeyPwdMaxLength;
int g_nNewPwdMinLength;
char g_szLumoraURL[256];
char g_szMainHolderSH[32];
char g_szMainHolderSZ[32];
int g_nLoginValue1243;

SettingsBlock g_Settings;
SettingsObject* g_pSettings;
