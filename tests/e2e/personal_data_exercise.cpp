/*
 * Runs one data file through three calls of the same exchange function, against back-end answers
 * cut from the input. Failures of the setup return at once, while later ones are gathered in one
 * string, so a run can report several. The first two calls, an upload and a download, need only
 * the early setup; the third comes after the host files, host list and broker tag are in place.
 */
#include "personal_data_exercise.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "hostsim/lib/host.h"
#include "win32sim/files.h"
#include "win32sim/win32sim.h"

namespace {

// The exchange's functions and fields at the back end.
namespace pd {
constexpr int kPreQueryFunction = 350;
constexpr int kUploadFunction = 346;
constexpr int kDownloadFunction = 348;
constexpr int kSecuredFunction = 4302;
constexpr int kFieldLastUpload = 1219;
constexpr int kFieldMessage = 149;
constexpr int kFieldCompressed = 113;
constexpr int kFieldData = 1227;
}  // namespace pd

// The file writes and the path in each call share this name, so the exchange is pointed at the
// bytes the run put there.
constexpr char kDataFile[] = "C:\\qv\\T0002\\zxg.blk";

// The pieces between zero bytes; those past the end are empty.
std::vector<std::string> Pieces(const uint8_t* data, size_t size, size_t count) {
    std::vector<std::string> pieces(count);
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (size_t i = 0; i < count && !rest.empty(); ++i) {
        // The last piece takes all that remains, zero bytes included: with count 2, A\0B\0C gives
        // "A" and "B\0C".
        const size_t end = i + 1 == count ? std::string_view::npos : rest.find('\0');
        pieces[i] = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return pieces;
}

// Binary mode keeps the bytes as given, and opening truncates, so a second write replaces the
// file.
void WriteHostFile(const std::string& windowsPath, const std::string& bytes) {
    const std::filesystem::path path = win32sim::HostPath(windowsPath);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Type 0 leaves loginText as constructed; a nonzero type, as in the call on its own connection,
// fills it.
hostsim::PersonalDataCall Call(int operation, int type = 0) {
    hostsim::PersonalDataCall call;
    call.operation = operation;
    call.type = type;
    call.key = "ZXG";
    call.path = kDataFile;
    call.name = "\xd7\xd4\xd1\xa1\xb9\xc9";  // the watch list's name in GBK
    call.field1217 = "PC";
    if (type) call.loginText = "LOGIN-7F3A21";
    return call;
}

}  // namespace

std::string ExercisePersonalData(const uint8_t* data, size_t size) {
    const std::vector<std::string> piece = Pieces(data, size, 6);
    win32sim::Reset();
    hostsim::Host host;
    host.useTemporaryDrive();
    if (!host.load()) return "the module did not load";
    if (!host.initialize()) return "the module did not initialise";
    host.currentClient()->loginProfile.LoadFile("tests/fixtures/profiles/login_broker27.xml");
    host.systemProfile.LoadFile("tests/fixtures/profiles/system.xml");
    host.addin()->LoadConfig(0);
    WriteHostFile(kDataFile, piece[0]);
    host.backend.on(pd::kPreQueryFunction,
                    hostsim::Answer::Ok({{{pd::kFieldLastUpload, piece[1]}}}));
    host.backend.on(pd::kUploadFunction, hostsim::Answer::Ok({{{pd::kFieldMessage, piece[2]}}}));
    // The data is piece 5, not 4, because only the last piece can hold zero bytes.
    host.backend.on(
        pd::kDownloadFunction,
        hostsim::Answer::Ok({{{pd::kFieldCompressed, piece[3]}, {pd::kFieldData, piece[5]}}}));

    std::string wrong;
    IAddinFunction* function = host.openFunction("SorelGN.FN260");
    if (!function) return "the exchange did not open";
    for (const hostsim::PersonalDataCall& call :
         {Call(kPersonalDataUpload), Call(kPersonalDataDownload)})
        if (host.callPersonalData(function, call).returned != 1)
            wrong += "a call did not answer 1; ";

    // The download may have changed the file, so the third call starts again from the input's
    // bytes.
    WriteHostFile(kDataFile, piece[0]);
    WriteHostFile("C:\\qv\\T0002\\usercomm.ini", "[WTHOST]\r\nPrimaryHost=0\r\n");
    WriteHostFile("C:\\qv\\syscomm.ini", "[other]\r\nNLB=1\r\n");
    host.hostList.LoadFile("tests/fixtures/profiles/hostlist.xml");
    host.setBrokerTag("zxtag", 27);
    host.backend.on(pd::kSecuredFunction, hostsim::Answer::Ok({{{pd::kFieldMessage, piece[4]}}}));
    if (host.callPersonalData(function, Call(kPersonalDataUpload, kPersonalDataOwnConnectionA))
            .returned != 1)
        wrong += "the call on a connection of its own did not answer 1; ";
    // Until the unload the module may still hold jobs or the client, so what is unreleased counts
    // as left behind only from here on.
    host.unload();

    for (const hostsim::JobRecord* job : host.backend.sent())
        if (!job->released()) wrong += "job " + std::to_string(job->id) + " not released; ";
    hostsim::SimClient* client = host.findClient("C1");
    if (client->refs() != 0) wrong += "the client is not released; ";
    // A modal dialog whose result is still -1 counts as open; modeless ones are passed over.
    for (const win32sim::DialogRecord& dialog : win32sim::Dialogs())
        if (dialog.modal && dialog.result == -1)
            wrong += "dialog " + std::to_string(dialog.templateId) + " left open; ";
    return wrong;
}
