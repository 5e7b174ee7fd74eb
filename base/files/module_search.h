// Where modules live and how they are found: the folder of a module file, paths beside the
// program, and loading a module whose own folder joins the process's search path.
#pragma once

#include "windows.h"

// The folder of the module's file (null: the program's) with a trailing "\", every "/" as "\".
// Written into lpszDest (nSize bytes); a null lpszDest means a static 260-byte buffer, which is
// returned.
char* GetModuleFolder(HMODULE hModule, char* lpszDest, int nSize);
// The path resolved against the program's folder (CombinePathBackslash).
char* ResolveModulePath(const char* lpszRelative, char* lpszDest, int nSize);

// LoadLibrary; on failure null, and "LoadLibrary(name) failed(error code)" in the message
// buffer unless it is null.
HMODULE LoadLibraryReport(const char* lpszFile, char* lpszMessage, int nSize);
// Loads a module after adding its folder to this process's PATH, unless PATH already holds it,
// so that the modules it depends on are found beside it.
HMODULE LoadLibraryFromFolder(const char* lpszFile, char* lpszMessage, int nSize);
// Appends the folder to this process's PATH unless one of its entries names it (ASCII case
// ignored).
void AddFolderToPath(const char* lpszFolder);
