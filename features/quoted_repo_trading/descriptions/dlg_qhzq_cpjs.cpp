/*
 * OnInitDialog loads the document into the rich edit and has its markup processed, which fills
 * m_ranges, m_formats and m_links with one entry per block at the same index. OnLink later uses
 * the ranges and links to resolve a click. The text must be in the control before the markup step,
 * because the ranges are positions in the text left once the tags are gone.
 */
#include "features/quoted_repo_trading/descriptions/dlg_qhzq_cpjs.h"

#include "core/document_text.h"
#include "core/feature_class.h"
#include "features/quoted_repo_trading/descriptions/rich_format_markup.h"
#include "ui/link_opener.h"

namespace {

constexpr UINT kText = 3292;
constexpr const char* kFileName = "cpjs.txt";

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_QhzqCPJS)

IFeature* CDlg_QhzqCPJS::CreateObject() {
    return new CDlg_QhzqCPJS;
}

CDlg_QhzqCPJS::CDlg_QhzqCPJS() = default;

void CDlg_QhzqCPJS::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kText, m_richEdit);
}

BEGIN_MESSAGE_MAP(CDlg_QhzqCPJS, CFeatureDlg)
ON_WM_SIZE()
ON_NOTIFY(EN_LINK, kText, &CDlg_QhzqCPJS::OnLink)
END_MESSAGE_MAP()

BOOL CDlg_QhzqCPJS::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    // Without ENM_LINK the control sends no EN_LINK and OnLink is never called.
    m_richEdit.SetEventMask(m_richEdit.GetEventMask() | ENM_LINK);
    // Detection is switched on before the text is set, so that it covers the document as it goes
    // in.
    m_richEdit.SendMessage(EM_AUTOURLDETECT, TRUE, 0);
    IAddinPort* host = m_services.m_pHost;
    CString path;
    // Path and name are joined without adding a separator; with no host the bare file name
    // remains.
    path.Format("%s%s", host ? host->GetDocPath() : "", kFileName);
    m_strText = ReadDocumentText(host, path);
    m_richEdit.SetWindowText(m_strText);
    ProcessRichFormatMarkup(m_richEdit, m_ranges, m_formats, m_links);
    m_bInitialised = 1;
    return TRUE;
}

void CDlg_QhzqCPJS::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    if (!m_bInitialised) return;
    CRect rect;
    m_richEdit.GetWindowRect(&rect);
    ScreenToClient(&rect);
    CRect client;
    GetClientRect(&client);
    // The top left corner stays where it is and the far edges follow the client area: with left at
    // 10 and a client width of 400, the control becomes 390 wide.
    m_richEdit.MoveWindow(rect.left, rect.top, client.right - rect.left, client.bottom - rect.top);
}

// A block's own link wins over what the control detected inside it.
void CDlg_QhzqCPJS::OnLink(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const auto* link = reinterpret_cast<const ENLINK*>(pNMHDR);
    // EN_LINK also reports mouse moves and button presses over a link; acting on the release alone
    // opens it once per click.
    if (link->msg != WM_LBUTTONUP) return;
    if (const CString* address = FindBlockLink(m_ranges, m_links, link->chrg.cpMin))
        OpenTextLink(m_hWnd, *address);
    else
        OpenRichEditLink(m_hWnd, m_richEdit, link->chrg);
}
