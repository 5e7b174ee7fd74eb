// The messages of the file, include and branch loads. They go only into a caller's buffer
// (none when it is null), cut to its size.
#pragma once

// "%s load failed" with the path of the file that could not be used.
void ReportLoadFailed(char* lpszError, int nErrorSize, const char* lpszPath);
// "xmlnode <%s> not exist" with the source path that found no node ("root" for none).
void ReportMissingNode(char* lpszError, int nErrorSize, const char* lpszSourcePath);
