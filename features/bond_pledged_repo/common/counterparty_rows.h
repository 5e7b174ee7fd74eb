// The rows of a counterparty trade-information answer (function 1790) in a report list: each
// answer row's record (field 1227, read up to 511 characters) is cut at "," into the parts of
// the columns shown, each part at most 63 characters and a missing one empty, navy on pale.
#pragma once

#include "host/kx_job.h"
#include "ui/report_list_ctrl.h"

// Refills the list; the columns end 20 pixels wider than their widest text, widths (one per
// column, their titles' at the start) growing to it. Returns the answer's row count.
int FillCounterpartyRows(CReportListCtrl& list, IKxJob& answer, int columns, int* widths);
