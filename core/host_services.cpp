/*
 * Fetches the host's services by name and passes changes of a window's busy hold on to the host.
 */
#include "core/host_services.h"

void* CHostServices::Attach(IAddinPort* host) {
    m_pHost = host;
    if (!host) {
        *this = CHostServices{};
        return nullptr;
    }
    void* last = host->GetService("KxSkinUtility");
    m_pSkin = static_cast<IKxSkinUtility*>(last);
    last = host->GetService("KxGUIUtility");
    m_pGui = static_cast<IKxGUIUtility*>(last);
    last = host->GetService("KxComm");
    m_pComm = static_cast<IKxComm*>(last);
    last = host->GetService("KxGina");
    m_pGina = static_cast<IKxGina*>(last);
    last = host->GetService("KxNoteUtility");
    m_pNote = static_cast<IKxNoteUtility*>(last);
    // This reflects the KxNoteUtility lookup alone; an earlier service may be null although this
    // one is not.
    return last;
}

void ChangeHostBusy(IAddinPort* host, int32_t& held, int32_t busy) {
    if (held == busy) return;
    // The hold is recorded even without a host, so a later call with the same value does nothing.
    held = busy;
    if (host) host->SetBusy(busy);
}
