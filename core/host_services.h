// The host object and its five named services, kept together by everything that talks to
// the host, and the holders that release a host interface at the end of a scope.
#pragma once

#include "host/addin_port.h"

struct CHostServices {
    IAddinPort* m_pHost = nullptr;
    IKxSkinUtility* m_pSkin = nullptr;
    IKxGUIUtility* m_pGui = nullptr;
    IKxComm* m_pComm = nullptr;
    IKxGina* m_pGina = nullptr;
    IKxNoteUtility* m_pNote = nullptr;

    // Keeps host and looks the services up by name (null for one the host lacks); with no
    // host clears everything and returns 0. Otherwise returns the last lookup's result.
    void* Attach(IAddinPort* host);
};

// Moves a window's hold on the host's busy state to busy (0 or 1): SetBusy only when the hold
// changes, so each begin and each end takes effect once.
void ChangeHostBusy(IAddinPort* host, int32_t& held, int32_t busy);

// Each holder releases its interface on destruction; null releases nothing.
template <typename Interface>
class CKxHolder {
public:
    explicit CKxHolder(Interface* p = nullptr) : m_p(p) {}
    virtual ~CKxHolder() {
        if (m_p) m_p->Release();
    }
    CKxHolder(const CKxHolder&) = delete;
    CKxHolder& operator=(const CKxHolder&) = delete;

    Interface* operator->() const { return m_p; }
    operator Interface*() const { return m_p; }
    Interface* Get() const { return m_p; }
    // Takes p over in place of the held interface, which is released.
    void Reset(Interface* p = nullptr) {
        Interface* old = m_p;
        m_p = p;
        if (old) old->Release();
    }
    // Gives the held interface up, unreleased, to the caller.
    Interface* Detach() {
        Interface* p = m_p;
        m_p = nullptr;
        return p;
    }

private:
    Interface* m_p;
};

class CKxUserPtr : public CKxHolder<IKxUser> {
public:
    using CKxHolder::CKxHolder;
};

class CKxClientPtr : public CKxHolder<IKxClient> {
public:
    using CKxHolder::CKxHolder;
};

class CKxJobPtr : public CKxHolder<IKxJob> {
public:
    using CKxHolder::CKxHolder;
};

// The client's user, referenced for the caller to release; null without client or user.
inline IKxUser* ReferencedUser(IKxClient* client) {
    IKxUser* user = client ? client->GetUser() : nullptr;
    return user ? user->AddRef() : nullptr;
}
