/*
 * Opens a product row's page text in a modal dialog once the clicked link matches the row's key.
 */
#include "features/quoted_repo_trading/element_statement.h"

#include "features/common/answer_rows.h"
#include "ui/dlg_trade_web.h"

namespace {

constexpr int kRowFieldSize = 256;

}  // namespace

void ShowElementStatement(CWnd& window, CAddinObject* addin, IKxJob& row, LPARAM link) {
    if (ReadFieldInt(row, 1227, kRowFieldSize) != link || !::IsWindow(window.m_hWnd)) return;
    // Makes the dialog template load from this module's resources, not the host's.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CDlgTradeWeb page(addin, &window);
    page.m_strInfo = ReadField(row, 250, kRowFieldSize);
    page.m_strTitle = "要素说明书";
    page.DoModal();
}
