// The host's client and user objects. A test switches the current client (and with it the
// user) on the host; reference counts show whether the module released what it took.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/kx_job.h"
#include "hostsim/lib/profile.h"

namespace hostsim {

class Backend;

class SimUser final : public IKxUser {
public:
    SimUser(std::string userId, std::string account)
        : m_userId(std::move(userId)), m_account(std::move(account)) {}

    int refs() const { return m_refs; }
    // The user's own profile; starts as an empty "ROOT".
    SimProfile profile;
    void SetUsable(bool usable) { m_usable = usable; }
    void SetPassphraseMode(bool on) { m_passphraseMode = on; }
    void SetTimeOffset(int seconds) { m_timeOffset = seconds; }
    // The passphrase the user object holds ("" for none) and the account's trading password.
    void SetAuthPassphrase(std::string passphrase) { m_authPassphrase = std::move(passphrase); }
    void SetTradingPassword(std::string password) { m_tradingPassword = std::move(password); }
    // The customer's name the host holds for the account ("" until set).
    void SetCustomerName(std::string name) { m_customerName = std::move(name); }
    // What the host knows of a security code, handed out by ResolveSecurity.
    struct SecurityFacts {
        uint8_t market = 0;
        int16_t type = 0;
        uint8_t currency = 0;
        uint8_t field958 = 0;
    };
    void KnowSecurity(std::string code, SecurityFacts facts) { m_securities[code] = facts; }
    // How often the module asked ResolveSecurity.
    int resolveCalls() const { return m_resolveCalls; }

    IKxUser* AddRef() override;
    void Release() override { --m_refs; }
    BOOL IsUsable() override { return m_usable; }
    BYTE IsPassphraseMode() override { return m_passphraseMode ? 1 : 0; }
    const char* GetUserId() override { return m_userId.c_str(); }
    int GetTimeOffset() override { return m_timeOffset; }
    const char* GetAccount() override { return m_account.c_str(); }
    IXMLProfile* GetProfile() override { return &profile; }
    BOOL ResolveSecurity(const char* code, char* market, char* type, char* currency,
                         char* field958) override;
    BOOL HasAuthPassphrase() override { return !m_authPassphrase.empty(); }
    void GetAuthPassphrase(char* buffer, int size) override;
    BOOL IsTradingPassword(const char* text) override;
    const char* GetCustomerName() override { return m_customerName.c_str(); }

private:
    std::string m_userId;
    std::string m_account;
    bool m_usable = true;
    bool m_passphraseMode = false;
    int m_timeOffset = 0;
    std::string m_authPassphrase;
    std::string m_tradingPassword;
    std::string m_customerName;
    std::map<std::string, SecurityFacts> m_securities;
    int m_resolveCalls = 0;
    int m_refs = 0;
};

class SimClient final : public IKxClient {
public:
    SimClient(Backend& backend, std::string clientId, std::string userId, std::string account)
        : m_backend(backend),
          m_clientId(std::move(clientId)),
          m_user(std::move(userId), std::move(account)) {}

    SimUser& user() { return m_user; }
    int refs() const { return m_refs; }
    void AddRef() { ++m_refs; }
    void SetLoginInt(int fieldId, int value) { m_loginInts[fieldId] = value; }
    // A client that refuses gives no job (CreateJob returns null), as one cut off would.
    void SetRefusesJobs(bool refuses) { m_refusesJobs = refuses; }
    // A client between logins reports no user.
    void SetWithoutUser(bool without) { m_withoutUser = without; }

    void Release() override { --m_refs; }
    IKxUser* GetUser() override { return m_withoutUser ? nullptr : &m_user; }
    const char* GetClientId() override { return m_clientId.c_str(); }
    IKxJob* CreateJob(int reserved1, int reserved2) override;
    int GetLoginInt(int fieldId) override;
    IXMLProfile* GetLoginProfile() override { return &loginProfile; }

    // What the host learnt at the client's login: the broker, the user's accounts and the
    // broker's configuration.
    SimProfile loginProfile;

private:
    Backend& m_backend;
    std::string m_clientId;
    SimUser m_user;
    std::map<int, int> m_loginInts;
    bool m_refusesJobs = false;
    bool m_withoutUser = false;
    int m_refs = 0;
};

}  // namespace hostsim
