// The messaging client as the host's installation may have it: while installed its class is
// registered with the stand-in's COM registry. Each object counts its references as COM does
// and deletes itself at the last release; what it received stays on record with the host.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/lumora_client.h"

namespace hostsim {

struct MessagingLogin {
    std::string account;    // GBK
    std::string loginText;  // GBK
    int mode = 0;
};

// One client object the module created.
struct MessagingClientRecord {
    int refs = 0;
    std::vector<MessagingLogin> logins;

    bool released() const { return refs <= 0; }
};

class MessagingClientInstall {
public:
    MessagingClientInstall() = default;
    ~MessagingClientInstall() { uninstall(); }
    MessagingClientInstall(const MessagingClientInstall&) = delete;
    MessagingClientInstall& operator=(const MessagingClientInstall&) = delete;

    void install();
    void uninstall();
    bool installed() const { return m_installed; }
    // The objects created, in order.
    const std::vector<std::shared_ptr<MessagingClientRecord>>& objects() const { return m_objects; }
    void SetLoginObserver(std::function<void(const MessagingLogin&)> observer) {
        m_onLogin = std::move(observer);
    }

private:
    bool m_installed = false;
    std::vector<std::shared_ptr<MessagingClientRecord>> m_objects;
    std::function<void(const MessagingLogin&)> m_onLogin;
};

}  // namespace hostsim
