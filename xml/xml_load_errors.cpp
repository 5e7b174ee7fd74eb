/*
 * Both reports test the buffer first, so loading code can call them without checking whether its
 * caller wanted a message.
 */
#include "xml/xml_load_errors.h"

#include "base/formatting/bounded_printf.h"

void ReportLoadFailed(char* lpszError, int nErrorSize, const char* lpszPath) {
    if (lpszError) BoundedPrintf(lpszError, nErrorSize, "%s load failed", lpszPath);
}

void ReportMissingNode(char* lpszError, int nErrorSize, const char* lpszSourcePath) {
    if (lpszError)
        BoundedPrintf(lpszError, nErrorSize, "xmlnode <%s> not exist",
                      lpszSourcePath ? lpszSourcePath : "root");
}
