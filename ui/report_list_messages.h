// The messages the report list and its header exchange with each other and with their owner.
#pragma once

// Header -> list (posted): sort by the header's state; lParam 1 after a double click.
#define UM_LISTSORT 0x2365
// List -> owner (sent): a click on a cell of the first click list (row, column) ...
#define UM_LISTCELLCLICK 0x5552
// ... preceded by this one (0, 0), which also comes alone for a click beside every row.
#define UM_LISTCLICK 0x5553
// List -> owner (sent): a row's check box changed (row, 0).
#define UM_LISTCHECKCHANGED 0x5554
// List -> owner (sent): a click on a cell of the second click list (row, column).
#define UM_LISTCELLCLICK2 0x5600
// List -> parent (posted): the rows were sorted after a double click on the header.
#define UM_LISTSORTED 0x5571
// List -> owner (posted): the context menu's summary command.
#define UM_LISTSUMMARY 0x5562
// List -> parent (posted): the context menu's command 30570.
#define UM_LISTPARENTCOMMAND 0x5588
// Header -> owner (posted): the header menu's command.
#define UM_HEADERMENU 0x5580
