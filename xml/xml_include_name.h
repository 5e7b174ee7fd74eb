// The file names of include directives come from file content, so a directive may only name a
// file inside the folder it is resolved against: nothing rooted, nothing with a drive, and no
// ".." that climbs above the folder. Separators are "\\" and "/"; a double-byte character's
// trail byte is never taken for one.
#pragma once

bool IsIncludeNameInsideFolder(const char* lpszName);
