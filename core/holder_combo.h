// The shareholder-account combo of a feature window: one line per usable account of the
// settings object's table, "深A <code>" and the like, whose item data is the account's index in
// the table, so that the window finds the account of the chosen line. The first line is
// selected. The dialog saves its controls' data into its members first.
#pragma once

#include <afxwin.h>

// Every account of a market that has a line text (not 8 or 9), up to the first without a
// holder code.
void FillHolderCombo(CWnd* dialog, CComboBox* combo);
// The same, restricted to Shenzhen A and Shenzhen B accounts.
void FillHolderComboByMarket(CWnd* dialog, CComboBox* combo);
