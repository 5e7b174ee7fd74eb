/*
 * Plays the messaging client as a COM object: install registers a factory that makes a new record
 * for each object and shares it with that object. The object counts its references and logs its
 * logins in the record, which therefore outlives it. The login observer is copied at creation, so
 * one set later reaches only objects created after it.
 */
#include "hostsim/lib/messaging_client.h"

#include "win32sim/com.h"

namespace hostsim {
namespace {

std::string gbkOf(BSTR text) {
    const int length = static_cast<int>(SysStringLen(text));
    if (length == 0) return {};
    // A UTF-16 unit takes at most two bytes in code page 936, so double the length is room enough;
    // resize then cuts to the bytes written.
    std::string out(static_cast<size_t>(length) * 2, '\0');
    out.resize(static_cast<size_t>(WideCharToMultiByte(
        936, 0, text, length, out.data(), static_cast<int>(out.size()), nullptr, nullptr)));
    return out;
}

class SimMessagingClient final : public ILumoraClient {
public:
    SimMessagingClient(std::shared_ptr<MessagingClientRecord> record,
                       std::function<void(const MessagingLogin&)> onLogin)
        : m_record(std::move(record)), m_onLogin(std::move(onLogin)) {
        m_record->refs = 1;
    }

    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IDispatch && iid != IID_ILumoraClient)
            return E_NOINTERFACE;
        *object = static_cast<ILumoraClient*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return static_cast<ULONG>(++m_record->refs); }
    ULONG Release() override {
        // Kept in a local because delete this also destroys m_record, and the count is still
        // needed for the return value.
        const int refs = --m_record->refs;
        if (refs == 0) delete this;
        return static_cast<ULONG>(refs < 0 ? 0 : refs);
    }

    HRESULT GetTypeInfoCount(UINT* count) override {
        if (count) *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    HRESULT Login(BSTR account, BSTR loginText, int mode, int* result) override {
        m_record->logins.push_back({gbkOf(account), gbkOf(loginText), mode});
        if (m_onLogin) m_onLogin(m_record->logins.back());
        if (result) *result = 1;
        return S_OK;
    }

private:
    ~SimMessagingClient() = default;

    std::shared_ptr<MessagingClientRecord> m_record;
    std::function<void(const MessagingLogin&)> m_onLogin;
};

}  // namespace

void MessagingClientInstall::install() {
    m_installed = true;
    // The factory holds this, so the registration must end before the object does; the destructor
    // sees to that through uninstall.
    win32sim::RegisterComClass(CLSID_LumoraClient, [this]() -> IUnknown* {
        m_objects.push_back(std::make_shared<MessagingClientRecord>());
        return new SimMessagingClient(m_objects.back(), m_onLogin);
    });
}

void MessagingClientInstall::uninstall() {
    if (!m_installed) return;
    m_installed = false;
    win32sim::UnregisterComClass(CLSID_LumoraClient);
}

}  // namespace hostsim
