// Small routines the feature windows of every subsystem share.
#pragma once

#include <afxdisp.h>
#include <afxwin.h>

#include "host/addin.h"

// "ZRB_ID_QVRZKL" and the id in decimal: the key of a feature window's request.
CString FormatRequestKey(long id);

// The value in decimal.
CString IntToString(int value);

// Repaints the dialog's child with that id (its rectangle, background erased); 0 when there is
// no such child.
BOOL InvalidateDlgItem(CWnd* dialog, int id);

// 1 when the file can be opened for reading, sharing it with every other reader and writer.
BOOL FileExists(const char* path);

// Marks the feature busy (done 0) before a job is submitted, or idle again once its answer is
// handled, and tells the feature; returns 1.
BOOL SetFeatureBusy(IFeature* feature, BOOL done);

// 1 for broker 51's "SHZY_BJSB" feature (any case) and a security code beginning "508".
BOOL IsShzyQuoteCode(const char* featureCode, CString securityCode);

// 0 for the Shenzhen and three-board markets (0, 2, 12, 13, 14), 1 for every other code.
BOOL IsShanghaiType(int market);

// The date of a YYYYMMDD text with blanks around it, at 00:00:00; an impossible date gives the
// date type's invalid state.
COleDateTime TrimCStringBlanks(CString dateText);
