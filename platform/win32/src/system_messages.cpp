// The system's texts of the error codes and COM results the stand-in reports, as Windows
// words them.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "windows.h"

namespace {

// Pairs a code with its text. The text has no line break, because FormatMessageA appends one.
struct SystemMessage {
    DWORD code;
    const char* text;
};

// FormatMessageA scans from the top and takes the first match, so the order is free but a repeated
// code would hide the later entry. COM results are signed, and the cast to DWORD keeps their bits
// so that they compare equal to messageId.
constexpr SystemMessage kMessages[] = {
    {ERROR_SUCCESS, "The operation completed successfully."},
    {ERROR_INVALID_FUNCTION, "Incorrect function."},
    {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
    {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
    {ERROR_TOO_MANY_OPEN_FILES, "The system cannot open the file."},
    {ERROR_ACCESS_DENIED, "Access is denied."},
    {ERROR_INVALID_HANDLE, "The handle is invalid."},
    {ERROR_NOT_ENOUGH_MEMORY, "Not enough memory resources are available to process this command."},
    {ERROR_INVALID_DATA, "The data is invalid."},
    {ERROR_OUTOFMEMORY, "Not enough memory resources are available to complete this operation."},
    {ERROR_NO_MORE_FILES, "There are no more files."},
    {ERROR_SHARING_VIOLATION,
     "The process cannot access the file because it is being used by another process."},
    {ERROR_FILE_EXISTS, "The file exists."},
    {ERROR_INVALID_PARAMETER, "The parameter is incorrect."},
    {ERROR_DISK_FULL, "There is not enough space on the disk."},
    {ERROR_CALL_NOT_IMPLEMENTED, "This function is not supported on this system."},
    {ERROR_INSUFFICIENT_BUFFER, "The data area passed to a system call is too small."},
    {ERROR_INVALID_NAME, "The filename, directory name, or volume label syntax is incorrect."},
    {ERROR_MOD_NOT_FOUND, "The specified module could not be found."},
    {ERROR_PROC_NOT_FOUND, "The specified procedure could not be found."},
    {ERROR_ALREADY_EXISTS, "Cannot create a file when that file already exists."},
    {ERROR_CLIPBOARD_NOT_OPEN, "Thread does not have a clipboard open."},
    {ERROR_TIMEOUT, "This operation returned because the timeout period expired."},
    {static_cast<DWORD>(E_NOTIMPL), "Not implemented"},
    {static_cast<DWORD>(E_NOINTERFACE), "No such interface supported"},
    {static_cast<DWORD>(E_POINTER), "Invalid pointer"},
    {static_cast<DWORD>(E_FAIL), "Unspecified error"},
    {static_cast<DWORD>(E_UNEXPECTED), "Catastrophic failure"},
    {static_cast<DWORD>(E_INVALIDARG), "The parameter is incorrect."},
    {static_cast<DWORD>(E_OUTOFMEMORY),
     "Not enough memory resources are available to complete this operation."},
    {static_cast<DWORD>(DISP_E_MEMBERNOTFOUND), "Member not found."},
    {static_cast<DWORD>(DISP_E_TYPEMISMATCH), "Type mismatch."},
    {static_cast<DWORD>(DISP_E_UNKNOWNNAME), "Unknown name."},
    {static_cast<DWORD>(DISP_E_EXCEPTION), "Exception occurred."},
    {static_cast<DWORD>(DISP_E_BADPARAMCOUNT), "Invalid number of parameters."},
};

}  // namespace

extern "C" {

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) {
    // A request for 0 bytes becomes 1, because malloc(0) may return null and a caller would take
    // that for lack of memory.
    return (flags & LMEM_ZEROINIT) ? std::calloc(1, bytes ? bytes : 1)
                                   : std::malloc(bytes ? bytes : 1);
}

HLOCAL LocalFree(HLOCAL block) {
    // Takes blocks from LocalAlloc, including those FormatMessageA allocates. Freeing null does
    // nothing, and the null returned below is the success value.
    std::free(block);
    return nullptr;
}

DWORD FormatMessageA(DWORD flags, LPCVOID, DWORD messageId, DWORD, LPSTR buffer, DWORD size,
                     void*) {
    // The system table must be the only source asked for. FORMAT_MESSAGE_FROM_SYSTEM combined with
    // FORMAT_MESSAGE_FROM_HMODULE is refused, as is a call without any source. Other flags pass
    // unexamined.
    const DWORD source = flags & (FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_FROM_HMODULE |
                                  FORMAT_MESSAGE_FROM_SYSTEM);
    if (source != FORMAT_MESSAGE_FROM_SYSTEM || !buffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    for (const SystemMessage& m : kMessages) {
        if (m.code != messageId) continue;
        // Windows ends its messages with a line break. "Access is denied." has 17 characters, so
        // the call returns 19 for it. The texts hold no insert sequences, so the argument list is
        // not needed.
        const std::string text = std::string(m.text) + "\r\n";
        if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
            // In this mode buffer is really the address of the caller's char pointer, and size is
            // only a minimum. For the 19-character message a size of 0 allocates 20 bytes and a
            // size of 100 allocates 100. The caller owns the block and releases it with LocalFree.
            auto* block =
                static_cast<char*>(LocalAlloc(LMEM_FIXED, std::max<SIZE_T>(size, text.size() + 1)));
            if (!block) {
                SetLastError(ERROR_NOT_ENOUGH_MEMORY);
                return 0;
            }
            *reinterpret_cast<char**>(buffer) = block;
            // From here on buffer means the new block, so both modes share the copy below.
            buffer = block;
        } else if (text.size() >= size) {
            // The terminator has to fit too: a 19-character message needs a size of at least 20.
            // The caller's buffer is left untouched.
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return 0;
        }
        // The extra byte copies the terminator, which the returned length does not count.
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        return static_cast<DWORD>(text.size());
    }
    // Reached when no entry has the code; buffer has not been written.
    SetLastError(ERROR_MR_MID_NOT_FOUND);
    return 0;
}
}
