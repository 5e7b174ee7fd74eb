/*
 * Drives one module lifetime over a single buffer written to two files, then looks for what was
 * left behind. The files are written after initialisation and before either window opens, so they
 * are in place in time. ReadDescription clicks through the first text; AgreeAtTheGate then
 * replaces the login profile and reloads the configuration before it opens its window. The checks
 * on jobs, references and dialogs run after unload.
 */
#include "document_texts_exercise.h"

#include <filesystem>
#include <fstream>

#include "hostsim/lib/host.h"
#include "hostsim/lib/window.h"
#include "win32sim/files.h"
#include "win32sim/win32sim.h"

namespace {

constexpr UINT kDescriptionText = 3292;
constexpr UINT kAgreementDialog = 3005;
constexpr int kAgreeButton = 6185;

void WriteHostFile(const std::string& windowsPath, const uint8_t* data, size_t size) {
    const std::filesystem::path path = win32sim::HostPath(windowsPath);
    // ofstream creates a file but not the directories above it.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
}

void ReadDescription(hostsim::Host& host, size_t size) {
    IFeature* feature = host.open("CPJS_QHZQ");
    if (!feature || !IsWindow(feature->GetHwnd())) return;
    hostsim::Window window(feature->GetHwnd());
    // A click on its first characters, its middle and its end: links of the markup and those
    // the control detects.
    for (size_t at : {size_t{0}, size_t{7}, size / 2, size}) {
        // The positions are byte counts of the file and may lie beyond the text shown: 5 bytes
        // give clicks at 0, 7, 2 and 5.
        win32sim::ui::ClickRichEditText(window.item(kDescriptionText), static_cast<LONG>(at));
        host.pump();
    }
    feature->Destroy();
    host.pump();
}

void AgreeAtTheGate(hostsim::Host& host) {
    host.currentClient()->loginProfile.LoadXml(
        "<ROOT><LoginInfo QSID=\"12\" Account=\"A1\"/><Gddms><Values/></Gddms></ROOT>");
    host.addin()->LoadConfig(0);
    host.backend.on(2098, hostsim::Answer::Ok({{{1223, "1"}}}));
    host.backend.on(170, hostsim::Answer::Ok({{{149, ""}}}));
    // The answer has to be registered before open, because a modal dialog holds up the call that
    // shows it.
    host.onModal(kAgreementDialog,
                 [](HWND dialog) { hostsim::Window(dialog).click(kAgreeButton); });
    IFeature* feature = host.open("YDGH_CD");
    if (feature && IsWindow(feature->GetHwnd())) feature->Destroy();
    host.pump();
}

}  // namespace

std::string ExerciseDocumentTexts(const uint8_t* data, size_t size) {
    win32sim::Reset();
    hostsim::Host host;
    host.useTemporaryDrive();
    if (!host.load()) return "the module did not load";
    if (!host.initialize()) return "the module did not initialise";
    WriteHostFile(std::string(host.GetDocPath()) + "cpjs.txt", data, size);
    WriteHostFile(std::string(host.GetHomePath()) + "T0002\\csjyxys.txt", data, size);
    ReadDescription(host, size);
    AgreeAtTheGate(host);
    host.unload();

    std::string wrong;
    if (host.busy()) wrong += "the host is left busy; ";
    for (const hostsim::JobRecord* job : host.backend.sent())
        if (!job->released()) wrong += "job " + std::to_string(job->id) + " not released; ";
    hostsim::SimClient* client = host.findClient("C1");
    if (client->refs() != 0) wrong += "the client is not released; ";
    for (const win32sim::DialogRecord& dialog : win32sim::Dialogs())
        if (dialog.modal && dialog.result == -1)
            wrong += "dialog " + std::to_string(dialog.templateId) + " left open; ";
    return wrong;
}
