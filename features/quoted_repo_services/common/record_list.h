// The report list of the service windows whose back end answers each row as one record of
// fixed-width fields (field 149: consecutive pieces of 32 bytes, blank-padded): its columns
// titled from consecutive strings, each as wide as its widest text, and its fill from an answer.
#pragma once

#include <afxwin.h>

#include "host/kx_job.h"
#include "ui/report_list_ctrl.h"

class CRecordList {
public:
    static constexpr int kMaxColumns = 9;
    static constexpr int kPieceLength = 32;
    static constexpr COLORREF kTextColor = 0xFF0000;
    static constexpr COLORREF kBackColor = 0xFAFAFA;

    explicit CRecordList(CReportListCtrl& list) : m_list(list) {}

    // Grey header, pale rows, check boxes and full-row selection, kept cell texts; one centred
    // column per title (strings firstTitle onward), as wide as its title and sorted as text.
    void SetUp(CWnd& owner, UINT firstTitle, int columns);

    // Refills the list from field 149 of the answer's rows: a blank record ends the fill, a
    // record shorter than one piece still makes an (empty) row; leading blanks go before the
    // record is cut. Each column ends 20 pixels
    // wider than its widest text; the cells of ownColumn show ownText in place of the record's
    // piece. Returns the answer's row count.
    int Fill(IKxJob& answer, int ownColumn = -1, const char* ownText = "");

private:
    CReportListCtrl& m_list;
    int m_columns = 0;
    int m_titleWidths[kMaxColumns] = {};
};
