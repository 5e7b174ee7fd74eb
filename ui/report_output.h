// Output of a report list: a text file a spreadsheet program opens (text columns kept as text)
// and A4 pages, printed or previewed. Both read the list's kept cell texts, so the list must
// keep them (SetKeepCellText), and the column titles from its header.
#pragma once

#include <afxwin.h>

class CReportListCtrl;

// The titles and then one line per row, each value followed by a tab and each line by CR LF:
// ="text" for a title or a text, the bare text in an integer or decimal column, a lone tab for
// an empty value. A list without rows gives an empty file. 0 when the file cannot be written.
BOOL ExportReportText(CReportListCtrl* list, LPCTSTR path);

// Whether the path can be written: creates (or empties) the file and closes it again.
BOOL CanCreateFile(CReportListCtrl* unused, LPCTSTR path);

// Lays the list out on A4 pages (landscape or portrait), 5-mm lines, the list's title and the
// column titles on page 1, the print date and "page p of n" at the foot of each page. With
// print set it prints pages 1 to pageCount as one document, telling the owner when the printer
// fails; else it draws the paper outline and page pageNumber onto the context. headMode 3 puts
// the list's first page-head text above the column titles, 0 nothing.
void PrintReport(CDC* pDC, int pageCount, int pageNumber, BOOL print, HWND owner,
                 CReportListCtrl* list, int headMode, BOOL landscape);
