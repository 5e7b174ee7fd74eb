/*
 * Runs a dialogue with the back end about a product and a customer and turns it into one result
 * code. runCheck sends the request; an answer with a message goes to offerDocuments, where the row
 * the user picks decides, and one without is settled by its code. Either way a further step goes
 * through furtherStep back into runCheck. The context string is the shared state: it goes out with
 * each check, so it must be updated before the next one starts. Without a job or an answer in time
 * the result is kAppropriatenessPass.
 */
#include "ui/appropriateness_check.h"

#include <cstdlib>
#include <memory>

#include "base/strings/fields.h"
#include "core/host_services.h"
#include "core/job_fields.h"
#include "core/settings.h"
#include "ui/borrowed_window.h"
#include "ui/dlg_read_agree.h"
#include "ui/link_opener.h"

namespace {

constexpr int kCheckFunction = 198;
constexpr DWORD kWaitMs = 10000;
constexpr UINT kBoxFlags = MB_ICONINFORMATION;
constexpr char kBoxCaption[] = "提示";
constexpr int kCodeSize = 32;
constexpr int kMessageSize = 40960;
constexpr int kStepTextSize = 1024;  // a further step's command and context
// A back end answering "a further step" again and again would nest checks without end.
constexpr int kMaxFurtherSteps = 8;

// Answer codes, of the first row or of the row the user chose.
constexpr int kCodeReportConsent = 2;
constexpr int kCodeOpenAndStop = 3;
constexpr int kCodeStop = 4;
constexpr int kCodeOpenTarget = 5;
constexpr int kCodeAgreed = 6;
constexpr int kCodeFurtherStep = 7;

// The char pointers are borrowed from the caller, which waits until the dialogue ends; command is
// a CString because a further step replaces it. Copies share one context through the pointer.
struct CheckRequest {
    IKxGUIUtility* gui;
    CAddinObject* addin;
    IAddinPort* host;
    HWND owner;
    const char* productCode;
    const char* text393;
    const char* text130;
    int accountType;
    const char* holderCode;
    CString command;
    const char* channel;
    int brokerId;
    CString* context;
    const char* text1227;
};

void showBox(IKxGUIUtility* gui, const char* text, HWND owner) {
    if (gui) gui->MessageBox(text, kBoxCaption, kBoxFlags, owner, nullptr);
}

int runCheck(const CheckRequest& request, int furtherSteps);

// The next step of the dialogue: the same check with the command the back end gave, the
// settings' broker id and the given owner; nothing more once the steps are used up.
int furtherStep(const CheckRequest& request, const CString& command, HWND owner, int furtherSteps) {
    // The first check runs with 0, so at 8 the ninth request has been answered and its further
    // step is dropped with a pass.
    if (furtherSteps >= kMaxFurtherSteps) return kAppropriatenessPass;
    CheckRequest next = request;
    next.command = command;
    next.brokerId = g_nQSID;
    next.owner = owner;
    return runCheck(next, furtherSteps + 1);
}

// The user's consent goes back to the back end with the chosen row's context and command.
void reportConsent(const CheckRequest& request, const ReadAgreeData& data, int row, HWND main) {
    IAddinPort* host = request.host;
    CKxClientPtr client(host ? host->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (!job) return;
    job->Reset(0);
    job->SetFunction(kCheckFunction);
    // Fields 1284 and 1217 have the same roles as in runCheck: the row's text is the context, its
    // key the command.
    job->SetField(1284, data.szReportText[row], 0);
    job->SetField(1217, data.szReportKey[row], 0);
    job->SetField(362, request.channel, 0);
    job->Send(nullptr, 0, 0, 0);
    if (job->Wait(kWaitMs, 1)) {
        showBox(request.gui, "198报错", main);
        return;
    }
    if (job->GetErrorCode()) return;
    job->Rewind();
    job->NextRow();
    const CString answer = ReadField(*job, 149, kMessageSize);
    if (!answer.IsEmpty()) showBox(request.gui, answer, main);
}

// A page (a text starting with "@" whose second "@"-separated field is the address) or a
// feature of the host, with the chosen row handed over to it.
void openTarget(const CheckRequest& request, const ReadAgreeData& data, int row, HWND main) {
    const char* target = data.szTag[row];
    if (target[0] == '@') {
        char address[sizeof data.szTag[row]];
        // In "@page" the field before the "@" is empty and the second is "page"; the buffer is as
        // long as the tag, so the address fits.
        GetFieldByChar(target, address, sizeof address, 2, '@');
        if (!OpenWebAddress(main, address))
            ::OutputDebugStringA("CheckAppropriateness: the target is no web address; not opened");
        return;
    }
    CString handover;
    handover.Format("%s|%s|%s|%s|%s|%s", data.szReportKey[row], data.szReportText[row],
                    request.channel, request.text393, request.productCode, "");
    IAddinPort* host = request.host;
    // The parameters are set before OpenFeature so that they are in place when the feature starts;
    // without a parameter object it opens without them.
    if (IFeatureParams* params = host->GetFeatureParams()) {
        params->SetCommand("FORWENBUSE", "FORWENBUSE");
        params->SetParam(1227, handover);
    }
    host->OpenFeature(target, 1);
}

// The back end's documents and choices; acts on the row the user chose.
int offerDocuments(const CheckRequest& request, CKxJobPtr& answer, int furtherSteps) {
    // Not null here: runCheck gets a job, and so an answer to act on, only through a host.
    IAddinPort* host = request.host;
    const HWND main = host->GetMainHwnd();
    if (!main) return kAppropriatenessNoMainWindow;
    const CBorrowedWindow parent(main);
    if (!parent.Get()) return kAppropriatenessNoWindowObject;

    // Declared outside the dialog's block because the chosen row is read after the dialog is gone.
    auto data = std::make_unique<ReadAgreeData>();
    {
        // Makes MFC look up the dialog's resources in this module; the end of the block restores
        // the previous state before the choice is acted on.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        CDlgReadAgree dialog(request.addin, parent.Get());
        dialog.m_pJob = &answer;
        dialog.m_pData = data.get();
        if (dialog.DoModal() != IDOK) return kAppropriatenessPass;
    }
    const int row = data->nPressed;
    // The row indexes the arrays below, so a value outside them passes with the context unchanged.
    if (row < 0 || row >= kReadAgreeButtons) return kAppropriatenessPass;
    const int code = data->nAction[row];
    switch (code) {
        case kCodeReportConsent:
            *request.context = data->szReportText[row];
            reportConsent(request, *data, row, main);
            return kAppropriatenessPass;
        case kCodeOpenAndStop:
        case kCodeOpenTarget:
            // Codes 3 and 5 open the target alike and differ only in the result; neither changes
            // the context.
            openTarget(request, *data, row, main);
            return code == kCodeOpenAndStop ? kAppropriatenessRedirected : kAppropriatenessStop;
        case kCodeFurtherStep:
            *request.context = data->szReportText[row];
            return furtherStep(request, data->szReportKey[row], main, furtherSteps);
        // 0 and 1 pass like an unknown code, but store the row's text as the context first.
        case 0:
        case 1:
        case kCodeStop:
        case kCodeAgreed:
            *request.context = data->szReportText[row];
            if (code == kCodeStop) return kAppropriatenessStop;
            return code == kCodeAgreed ? kAppropriatenessAgreed : kAppropriatenessPass;
        default:
            return kAppropriatenessPass;
    }
}

int runCheck(const CheckRequest& request, int furtherSteps) {
    IAddinPort* host = request.host;
    CKxClientPtr client(host ? host->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (!job) return kAppropriatenessPass;
    job->Reset(0);
    job->SetFunction(kCheckFunction);
    job->SetField(391, request.productCode, 0);
    job->SetField(393, request.text393, 0);
    job->SetField(123, request.holderCode, 0);
    job->SetFieldInt(125, request.accountType);
    job->SetField(362, request.channel, 0);
    job->SetField(1217, request.command, 0);
    job->SetField(130, request.text130, 0);
    job->SetField(1227, request.text1227, 0);
    job->SetField(1284, *request.context, 0);
    job->Send(nullptr, 0, 0, 0);
    if (job->Wait(kWaitMs, 1)) return kAppropriatenessPass;
    if (job->GetErrorCode()) {
        showBox(request.gui, job->GetErrorText(), request.owner);
        return kAppropriatenessFailed;
    }
    job->Rewind();
    job->NextRow();
    // Text that is empty or not a number gives 0, which passes below when there is no message.
    const int code = std::atoi(ReadField(*job, 1223, kCodeSize));
    // A message takes precedence over the first row's code: with code 4 and a message the dialog
    // is still offered and the chosen row's action decides.
    if (!ReadField(*job, 149, kMessageSize).IsEmpty())
        return offerDocuments(request, job, furtherSteps);
    if (code == kCodeStop) return kAppropriatenessStop;
    if (code == kCodeFurtherStep) {
        // Command and context are both taken from this answer before the next check: "A" in 1217
        // and "B" in 1284 go out again in the same fields.
        const CString command = ReadField(*job, 1217, kStepTextSize);
        *request.context = ReadField(*job, 1284, kStepTextSize);
        return furtherStep(request, command, request.owner, furtherSteps);
    }
    *request.context = ReadField(*job, 1284, kStepTextSize);
    return kAppropriatenessPass;
}

}  // namespace

// context is input and output: its text goes out with the first request, and on return it holds
// the last one stored, or the old text if no step stored any.
int CheckAppropriateness(IKxGUIUtility* gui, CAddinObject* addin, IAddinPort* host, HWND owner,
                         const char* productCode, const char* text393, const char* text130,
                         int accountType, const char* holderCode, const char* command,
                         const char* channel, int brokerId, CString& context,
                         const char* text1227) {
    const CheckRequest request{gui,     addin,    host,        owner,      productCode,
                               text393, text130,  accountType, holderCode, command,
                               channel, brokerId, &context,    text1227};
    return runCheck(request, 0);
}
