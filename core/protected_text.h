// A secret typed by the user, kept scrambled in place by the host between its uses
// (IAddinPort::ProtectBuffer / UnprotectBuffer).
#pragma once

#include <cstdint>

struct PROTECTED_TEXT {
    char text[50];
    int32_t length;  // what the host's last scramble or restore returned
};
