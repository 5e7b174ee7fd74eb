/*
 * Runs one whole module lifetime in a freshly reset simulation, fed by two profiles cut from a
 * single buffer. The profiles are filled before LoadConfig reads them, and the windows open after
 * that. The checks come after unload, so whatever they find has outlived the module.
 */
#include "config_profiles_exercise.h"

#include <string_view>

#include "hostsim/lib/host.h"
#include "win32sim/win32sim.h"

namespace {

// Windows that read what the configuration set: the business description's text, the buy
// window's units and tips, the passphrase window's rules.
constexpr const char* kReaders[] = {"LC_YWSM", "LC_BUY", "RZKLGL"};

}  // namespace

std::string ExerciseConfigProfiles(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = bytes.find('\0');
    win32sim::Reset();
    hostsim::Host host;
    if (!host.load()) return "the module did not load";
    if (!host.initialize()) return "the module did not initialise";
    host.currentClient()->loginProfile.LoadXml(bytes.substr(0, split));
    // Without a zero byte, substr(0, npos) has already given the login profile everything and the
    // system profile stays as it was. The bytes a, b, 0, c, d give ab and cd.
    if (split != std::string_view::npos) host.systemProfile.LoadXml(bytes.substr(split + 1));
    host.addin()->LoadConfig(0);
    host.addin()->ReloadFontSize(0);
    host.pump();
    host.entries();
    for (const char* code : kReaders) {
        IFeature* feature = host.open(code);
        if (feature && IsWindow(feature->GetHwnd())) feature->Destroy();
        host.pump();
    }
    host.unload();

    std::string wrong;
    if (host.busy()) wrong += "the host is left busy; ";
    hostsim::SimClient* client = host.findClient("C1");
    if (client->refs() != 0) wrong += "the client is not released; ";
    if (client->user().refs() != 0) wrong += "the user is not released; ";
    for (const win32sim::DialogRecord& dialog : win32sim::Dialogs())
        if (dialog.modal && dialog.result == -1)
            wrong += "dialog " + std::to_string(dialog.templateId) + " left open; ";
    return wrong;
}
