// The one request of a kind whose answer still counts. A window that asks again (the user
// chose another product) or empties its form before the answer is in must not fill the form
// from an earlier answer: only the answer to the latest request is taken, earlier ones are
// released unread. The latest request's job stays referenced until its answer, so that the
// host cannot give the object to another request and the answering job is known by identity.
#pragma once

#include "core/host_services.h"

class CLatestRequest {
public:
    // The job just sent becomes the latest; the reference passes to this object.
    void Sent(IKxJob* job) { m_job.Reset(job); }
    // No outstanding request counts any more (the form it would fill was emptied).
    void Forget() { m_job.Reset(); }
    // True for the answer to the latest request, which is then no longer outstanding.
    bool Takes(IKxJob& answer) {
        if (m_job.Get() != &answer) return false;
        m_job.Reset();
        return true;
    }

private:
    CKxJobPtr m_job;
};
