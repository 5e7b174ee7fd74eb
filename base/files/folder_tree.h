// Whole-folder operations on Windows paths. File-system errors are not reported: each step
// that fails is passed over and the rest goes on.
#pragma once

// Creates every missing folder along the path (a trailing file name counts as a folder too).
void CreateFolderPath(const char* lpszPath);
// Deletes the files of the folder (ending in a separator) that match the pattern; not
// recursive, and folders stay.
void DeleteMatchingFiles(const char* lpszFolder, const char* lpszPattern);
// Deletes every file and subfolder of the folder (ending in a separator), passing over names
// that begin with "."; with bProtectRoot set, a drive root such as C:\ is left untouched, and
// a null or empty folder always is.
void DeleteFolderContents(const char* lpszFolder, int bProtectRoot);
// Copies one file, or with "*" or "?" in the source every matching file below the source's
// folder into the same places below the destination folder, creating the folders it needs.
// Names that begin with "." are passed over; bClearReadOnly clears the copies' read-only
// attribute.
void CopyFiles(const char* lpszSource, const char* lpszDest, int bFailIfExists, int bClearReadOnly);
