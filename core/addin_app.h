// The module's one application object: it embeds the add-in object and the module's string
// table, and filters the messages the framework pre-translates for the module's windows so
// that the host learns of user activity and clicks are refused while the host is busy.
#pragma once

#include <afxwin.h>

#include "core/addin_object.h"
#include "xml/res_string_table.h"

class CAddinApp : public CWinApp {
public:
    CAddinApp();

    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    CAddinObject* m_pAddin;
    CResStringTable m_strings;
    CAddinObject m_addin;

    DECLARE_MESSAGE_MAP()

private:
    // The busy rules; true when the message must be swallowed.
    bool refusedWhileBusy(IAddinPort* host, const MSG* msg);
    // Offers the message to each window from its own up to the stop window.
    BOOL walkParents(IAddinPort* host, MSG* msg, CWnd* stop);
};

extern CAddinApp theApp;
