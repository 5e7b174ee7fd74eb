// Small routines the feature windows of every subsystem share.
#pragma once

#include <afxwin.h>

// "ZRB_ID_QVRZKL" and the id in decimal: the key of a feature window's request.
CString FormatRequestKey(long id);

// The value in decimal.
CString IntToString(int value);

// Repaints the dialog's child with that id (its rectangle, background erased); 0 when there is
// no such child.
BOOL InvalidateDlgItem(CWnd* dialog, int id);

// 1 when the file can be opened for reading, sharing it with every other reader and writer.
BOOL FileExists(const char* path);
