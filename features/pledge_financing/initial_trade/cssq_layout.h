// How the initial-trade window turns its one template into the form of its variant and broker:
// the layout blocks applied once after the first list query, the rows every resize adds for
// brokers 40 and 76, and the term and purpose lists whose positions and item data the
// requests carry.
#pragma once

#include <afxwin.h>

#include "features/common/form_editor.h"
#include "features/pledge_financing/initial_trade/cssq_variant.h"

struct CssqLayout {
    CFormEditor& form;
    CssqWindow window;
    CComboBox& termList;      // 3207
    CComboBox& purpose;       // 3214
    CComboBox& purposeOther;  // 3215
    int accountMarket;        // of the account chosen in 3017; -1 for none
};

// The layout blocks in order; a window may meet several.
void ArrangeCssqLayout(const CssqLayout& layout);
// The maximum-amount row and the date text of the term-choice windows, at every resize.
void ArrangeCssqSizeRows(CFormEditor& form, const CssqWindow& window);
// Broker 122: list 3214 for a Shenzhen A account (market 0), else 3215.
void ShowCssqPurposeListOf(CFormEditor& form, int market);
// "请选择选项", "182天", "365天", the first selected; item data the positions.
void FillCssqTermList(CComboBox& termList);
