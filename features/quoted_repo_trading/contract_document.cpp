/*
 * The answer callback only fills local variables, and whether to show anything is decided after
 * the wait has returned, from the answered flag and the host's main window. The modal dialog
 * therefore never opens inside the callback.
 */
#include "features/quoted_repo_trading/contract_document.h"

#include <cstdlib>

#include "base/strings/fields.h"
#include "features/common/answer_rows.h"
#include "ui/dlg_contract_confirm.h"

namespace {

constexpr int kFunction = 322;
constexpr DWORD kWaitMs = 10000;
constexpr int kTextSize = 4096;
constexpr int kSizeFieldSize = 32;
constexpr int kDefaultWidth = 480, kDefaultHeight = 330;
constexpr int kHtmlPageMode = 2;
constexpr BoxText kTimeOut = {0, 10000, MB_ICONINFORMATION, "通讯超时"};

}  // namespace

void ShowContractDocument(CFeatureRoad& road, const ContractDocumentRequest& request) {
    CFeatureRequest job(kFunction);
    job.Text(1227, request.contractParam)
        .Text(1262, request.contractCode)
        .Channel(request.featureCode);
    CString page;
    int width = 0, height = 0;
    bool answered = false;
    road.SendAndWait(job, kWaitMs, kTimeOut, [&](IKxJob& answer) {
        if (road.Failed(answer)) return;
        answer.Rewind();
        if (!answer.NextRow()) {
            // A failed answer has already returned with answered still false. An accepted answer
            // without a row leaves the page empty and both sizes 0, so the default size below
            // applies.
            answered = request.shownWithoutRow;
            return;
        }
        answered = true;
        page = ReadField(answer, 149, kTextSize);
        // Field 1227 carries the contract parameter in the request but the window size in the
        // answer, as "width,height": "600,400" gives 600 and 400.
        const CString size = ReadField(answer, 1227, kSizeFieldSize);
        char part[kSizeFieldSize];
        GetFieldByChar(size, part, sizeof part, 1, ',');
        width = std::atoi(part);
        GetFieldByChar(size, part, sizeof part, 2, ',');
        height = std::atoi(part);
    });
    IAddinPort* host = road.Host();
    HWND main = host ? host->GetMainHwnd() : nullptr;
    if (!answered || !main) return;
    // One zero replaces both sizes: "600,x" reads as 600 and 0, so the dialog opens at 480 x 330.
    if (width == 0 || height == 0) {
        width = kDefaultWidth;
        height = kDefaultHeight;
    }
    CDlgContractConfirm dialog(road.Addin(), CWnd::FromHandle(main));
    dialog.m_strUrl = page;
    dialog.m_bHtmlText = TRUE;
    dialog.m_rcWindow = RECT{0, 0, width, height};
    dialog.m_nMode = kHtmlPageMode;
    dialog.m_bCenter = TRUE;
    dialog.DoModal();
}
