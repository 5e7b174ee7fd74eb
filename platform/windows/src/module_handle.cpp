/*
 * Finds the module that holds an address, without adding a reference the caller would have to
 * release; a failed lookup gives null.
 */
#include "win32/resource_table.h"

HINSTANCE QvModuleHandleOf(const void* addressInModule) {
    if (!addressInModule) return GetModuleHandleA(nullptr);
    HMODULE module = nullptr;
    GetModuleHandleExA(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        static_cast<LPCSTR>(addressInModule), &module);
    return module;
}
