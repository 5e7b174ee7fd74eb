/*
 * Collects a request's fields in call order and writes them to a job only when it is sent. The
 * builder methods return the request itself so that calls can be chained; SendRequestTo then
 * obtains a client and a job, has WriteTo fill the job, and sends it.
 */
#include "features/common/feature_request.h"

#include "core/host_services.h"
#include "host/host_types.h"

CFeatureRequest& CFeatureRequest::Text(int id, const char* text) {
    m_fields.push_back({id, Kind::Text, CString(text ? text : ""), 0, nullptr});
    return *this;
}

CFeatureRequest& CFeatureRequest::Int(int id, int value) {
    m_fields.push_back({id, Kind::Int, CString(), value, nullptr});
    return *this;
}

CFeatureRequest& CFeatureRequest::Secret(int id, const PROTECTED_TEXT& record) {
    // Only the record's address is kept, so the record must outlive the last WriteTo; texts are
    // copied instead.
    m_fields.push_back({id, Kind::Secret, CString(), 0, &record});
    return *this;
}

CFeatureRequest& CFeatureRequest::Channel(const char* featureCode) {
    CString tag;
    tag.Format("PC.%s", featureCode ? featureCode : "");
    return Text(kChannelField, tag);
}

void CFeatureRequest::WriteTo(IKxJob& job, IAddinPort& host) const {
    job.Reset(0);
    job.SetFunction(m_function);
    for (const Field& field : m_fields) {
        switch (field.kind) {
            case Kind::Text:
                job.SetField(field.id, field.text, 0);
                break;
            case Kind::Int:
                job.SetFieldInt(field.id, field.value);
                break;
            case Kind::Secret: {
                // Unprotecting overwrites its buffer, so it works on a local copy: the caller's
                // record stays protected and the request can be written again. The clear copy is
                // wiped once the field is set.
                PROTECTED_TEXT clear = *field.secret;
                host.UnprotectBuffer(clear.text, clear.length);
                // Bounds the string even when the unprotected bytes fill the whole array.
                clear.text[sizeof clear.text - 1] = '\0';
                job.SetField(field.id, clear.text, 1);
                WipeClearText(&clear, sizeof clear);
                break;
            }
        }
    }
}

bool SendRequestTo(IAddinPort* host, const CFeatureRequest& request, HWND window, WPARAM tag) {
    if (!host) return false;
    CKxClientPtr client(host->GetClient());
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    // False means nothing was sent: there was no host, client or job.
    if (!job) return false;
    request.WriteTo(*job, *host);
    job->Send(window, UM_JOBANSWER, tag, 0);
    return true;
}
