/*
 * The text is chosen once, in OnInitDialog, kept in m_strText and copied to the control by the
 * dialog's data exchange. After that the window only follows size changes.
 */
#include "features/quoted_repo_trading/descriptions/dlg_lc_ywsm.h"

#include "core/feature_class.h"
#include "core/settings.h"
#include "xml/res_string_table.h"

namespace {

constexpr UINT kText = 3013;
constexpr int kMargin = 10;
// The built-in paragraphs, in order.
constexpr UINT kParagraphs[] = {30048, 30049, 30050, 30051};

// The configured text, whose line breaks are written "\r\n" as four characters.
CString ConfiguredText(const char* text) {
    CString shown(text);
    // Only the full four-character sequence becomes a line break; a lone "\n" written in the
    // setting stays visible as typed.
    shown.Replace("\\r\\n", "\r\n");
    return shown;
}

CString BuiltInText() {
    CString text;
    for (UINT id : kParagraphs) {
        // The blank line goes in front of a paragraph only when text precedes it, so an empty
        // first resource does not leave the page starting with blank lines.
        if (!text.IsEmpty()) text += "\r\n\r\n";
        text += GetResString(nullptr, id);
    }
    return text;
}

}  // namespace

IMPLEMENT_FEATURE_CLASS(CDlg_LC_YWSM)

IFeature* CDlg_LC_YWSM::CreateObject() {
    return new CDlg_LC_YWSM;
}

CDlg_LC_YWSM::CDlg_LC_YWSM() = default;

void CDlg_LC_YWSM::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Text(pDX, kText, m_strText);
}

BEGIN_MESSAGE_MAP(CDlg_LC_YWSM, CFeatureDlg)
ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CDlg_LC_YWSM::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    m_strText = g_Settings.LC_YWSM[0] ? ConfiguredText(g_Settings.LC_YWSM) : BuiltInText();
    m_bInitialised = 1;
    // This runs DoDataExchange towards the control, so m_strText must be set before it.
    UpdateData(FALSE);
    return TRUE;
}

void CDlg_LC_YWSM::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    CWnd* text = GetDlgItem(kText);
    // WM_SIZE can arrive while the dialog is still being created, before the text control can be
    // moved.
    if (!m_bInitialised || !text) return;
    CRect client;
    GetClientRect(&client);
    text->MoveWindow(client.left + kMargin, client.top + kMargin, client.Width() - kMargin,
                     client.Height() - kMargin);
}
