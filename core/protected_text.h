// A secret typed by the user, kept scrambled in place by the host between its uses
// (IAddinPort::ProtectBuffer / UnprotectBuffer), and the wiping of every buffer that held it in
// the clear.
#pragma once

#include <cstddef>
#include <cstdint>

struct PROTECTED_TEXT {
    char text[50];
    int32_t length;  // what the host's last scramble or restore returned
};

// Overwrites a buffer that held a secret in the clear, once its use is over.
void WipeClearText(void* buffer, std::size_t size);

// Tests only: told of each buffer right after WipeClearText overwrote it (null: nobody).
using ClearTextProbe = void (*)(const void* buffer, std::size_t size);
void SetClearTextProbe(ClearTextProbe probe);
