/*
 * Keeps what the feature entry injects, passes busy marking on to the host and compares the host's
 * client with the last one seen.
 */
#include "core/feature_impl.h"

CFeatureImpl::CFeatureImpl()
    : m_pAddin(nullptr),
      m_pEntry(nullptr),
      m_hParent(nullptr),
      m_bBusy(0),
      m_pLastClient(nullptr) {}

CFeatureImpl::~CFeatureImpl() {
    // EndBusy reaches the host through m_services, so the injected services must still be in place
    // here.
    EndBusy();
}

void CFeatureImpl::Inject(const CHostServices& services, CAddinObject* addin, IFeatureEntry* entry,
                          HWND parent) {
    m_services = services;
    m_pAddin = addin;
    m_pEntry = entry;
    m_hParent = parent;
}

void CFeatureImpl::ClearContext() {
    m_services = CHostServices{};
    m_pAddin = nullptr;
    m_pEntry = nullptr;
    m_hParent = nullptr;
}

void CFeatureImpl::BeginBusy() {
    ChangeHostBusy(m_services.m_pHost, m_bBusy, 1);
}

void CFeatureImpl::EndBusy() {
    ChangeHostBusy(m_services.m_pHost, m_bBusy, 0);
}

BOOL CFeatureImpl::CheckSessionChanged() {
    IAddinPort* host = m_services.m_pHost;
    if (!host) return TRUE;
    IKxClient* client = host->GetClient();
    // m_pLastClient starts null, so the first client seen counts as a change.
    const BOOL changed = client != m_pLastClient;
    m_pLastClient = client;
    // GetClient hands over a reference, given back here.
    if (client) client->Release();
    return changed;
}
