// The messaging client "Lumora": a separately installed program the module starts through COM
// from the "HD" entry, when the host's installation has it registered.
#pragma once

#include "host/host_types.h"

struct ILumoraClient : IDispatch {
    // Logs the user in with the login text the back end handed out; *result is the client's.
    virtual HRESULT STDMETHODCALLTYPE Login(BSTR account, BSTR loginText, int mode,
                                            int* result) = 0;

protected:
    ~ILumoraClient() = default;
};

// The installation's identifiers of the client's class and interface.
inline constexpr CLSID CLSID_LumoraClient = {
    0x6C3F2A51, 0x8E4D, 0x4B17, {0x9A, 0x02, 0x5D, 0x71, 0xC8, 0x3E, 0x14, 0xB6}};
inline constexpr IID IID_ILumoraClient = {
    0x6C3F2A52, 0x8E4D, 0x4B17, {0x9A, 0x02, 0x5D, 0x71, 0xC8, 0x3E, 0x14, 0xB6}};
