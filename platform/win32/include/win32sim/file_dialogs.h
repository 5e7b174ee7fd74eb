// The file dialog as a test answers it: the path the user will choose (or type) in the next
// dialog, and a record of every dialog with what it was given. With no path queued the dialog
// is cancelled. Reset clears both.
#pragma once

#include <string>
#include <vector>

#include "windows.h"

namespace win32sim {

WIN32_API void QueueFileChoice(const std::string& path);

struct FileDialogRecord {
    HWND owner;
    std::string title;                // "" for the system's own
    std::string proposedName;         // lpstrFile as given
    std::vector<std::string> filter;  // the name and pattern texts, in order
    std::string defaultExtension;
    DWORD flags;
    std::string chosen;  // the full path answered; "" when cancelled or refused
};
WIN32_API const std::vector<FileDialogRecord>& FileDialogs();

}  // namespace win32sim
