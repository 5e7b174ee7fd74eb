/*
 * Carries one request from a window to a client's job and takes its answer back. Send and
 * SendAndWait both get their job from createJob and fill it through WriteTo; the first returns at
 * once and the second blocks until the answer or the time limit. SendOrder is Send behind m_order,
 * which TakeAnswer informs of each answer's tag. TakeAnswer starts the handling of an answer, and
 * Failed and FirstRowMessage then read the job it returned.
 */
#include "features/common/feature_road.h"

#include "host/list_messages.h"
#include "xml/res_string_table.h"

const RoadTexts kDefaultRoadTexts = {
    {}, {}, {10013, 10014, MB_ICONSTOP}, {0, 10000, MB_ICONINFORMATION}, false,
};

namespace {

constexpr int kAnswerMessageField = 149;
constexpr int kAnswerMessageSize = 256;

}  // namespace

// Writes result only on failure, so each caller first sets it to the value that means success for
// that caller.
IKxJob* CFeatureRoad::createJob(CKxClientPtr& client, SendResult& result) {
    if (!client) {
        result = SendResult::NoClient;
        Show(m_texts.noClient);
        return nullptr;
    }
    IKxJob* job = client->CreateJob(0, 0);
    if (!job) {
        result = SendResult::NoJob;
        Show(m_texts.noJob);
    }
    return job;
}

SendResult CFeatureRoad::Send(const CFeatureRequest& request, WPARAM tag,
                              const SendOptions& options) {
    // A request that cannot go out still supersedes the outstanding one.
    if (options.latest) options.latest->Forget();
    IAddinPort* host = Host();
    // A missing host returns NoClient with no box, whereas a missing client goes through createJob
    // and its noClient text.
    if (!host) return SendResult::NoClient;
    CKxClientPtr client(host->GetClient());
    SendResult result = SendResult::Sent;
    CKxJobPtr job(createJob(client, result));
    if (!job) return result;
    request.WriteTo(*job, *host);
    // SendMessage returns only after the list has handled both messages, so the list knows the job
    // before any answer can arrive. The pointer is lent; job still owns the reference here.
    if (options.pendingList) {
        ::SendMessage(options.pendingList, NLM_SETMODE, options.pendingMode, 1);
        ::SendMessage(options.pendingList, NLM_SHOWJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
    }
    // Busy begins only once a client and a job exist. An earlier return would otherwise leave a
    // busy mark that no answer comes to end.
    if (options.busy) m_feature.BeginBusy();
    job->Send(window(), UM_JOBANSWER, tag, 0);
    // Detach passes the job's reference on to the tracker, and latest wins when both are set. With
    // neither, job releases its reference on return.
    if (options.latest)
        options.latest->Sent(job.Detach());
    else if (options.newest)
        options.newest->Sent(job.Detach());
    return SendResult::Sent;
}

SendResult CFeatureRoad::SendOrder(const CFeatureRequest& request, WPARAM tag,
                                   const SendOptions& options) {
    if (m_order.Armed()) return SendResult::OrderPending;
    const SendResult result = Send(request, tag, options);
    // Armed only for a request that went out, so a missing client or job does not block the next
    // order.
    if (result == SendResult::Sent) m_order.Arm(static_cast<LPARAM>(tag));
    return result;
}

SendResult CFeatureRoad::SendAndWait(const CFeatureRequest& request, DWORD ms,
                                     const BoxText& timeOut,
                                     const std::function<void(IKxJob&)>& reader) {
    IAddinPort* host = Host();
    if (!host) return SendResult::NoClient;
    CKxClientPtr client(host->GetClient());
    SendResult result = SendResult::Answered;
    CKxJobPtr job(createJob(client, result));
    if (!job) return result;
    request.WriteTo(*job, *host);
    // No window and no message are given, because the answer is collected by Wait below.
    job->Send(nullptr, 0, 0, 0);
    // Any nonzero result counts as a time-out, and reader is then not called.
    if (job->Wait(ms, 1) != 0) {
        Show(timeOut);
        return SendResult::TimedOut;
    }
    if (reader) reader(*job);
    return SendResult::Answered;
}

IKxJob* CFeatureRoad::TakeAnswer(WPARAM wParam, LPARAM tag) {
    if (!m_bHoldBusy) m_feature.EndBusy();
    m_order.OnAnswer(tag);
    IAddinPort* host = Host();
    IKxJob* job = host ? host->GetAnsweredJob(wParam) : nullptr;
    if (!job) {
        // Ends busy even while it is held: Dispatch runs no handler without a job, so nothing
        // later would end the batch.
        m_feature.EndBusy();
        Show(m_texts.noAnswerJob);
    }
    return job;
}

BOOL CFeatureRoad::Failed(IKxJob& job, UINT format) {
    if (job.GetErrorCode() == 0) return FALSE;
    // The format string must hold exactly one "%s", which takes the error text; with format 0 the
    // error text is shown as it is.
    if (format) {
        CString text;
        text.Format(GetResString(nullptr, format), job.GetErrorText());
        Show(text, m_texts.failure);
    } else {
        Show(job.GetErrorText(), m_texts.failure);
    }
    return TRUE;
}

CString CFeatureRoad::FirstRowMessage(IKxJob& job, const char* fallback) {
    char text[kAnswerMessageSize] = "";
    // Starts from the first row even if a handler has already read rows. Without a row, text stays
    // empty and the fallback is used.
    job.Rewind();
    if (job.NextRow()) job.GetField(kAnswerMessageField, text, sizeof text, 0);
    return text[0] ? CString(text) : CString(fallback ? fallback : "");
}

int CFeatureRoad::Show(const char* text, const BoxText& box) {
    return ShowBoxText(m_feature.GetServices().m_pGui, window(), text, box);
}

int CFeatureRoad::Show(const BoxText& box) {
    return ShowBox(m_feature.GetServices().m_pGui, window(), box);
}
