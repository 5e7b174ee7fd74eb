// The counter of a batch of row requests: the window sends one request per chosen row and sums
// the batch up once. It counts the requests actually sent, so a row passed over (an empty or
// unknown piece, a row the cached answer lacks) is never waited for, and the batch is complete
// when every sent request has its answer. Starting a batch clears what the last one counted.
#pragma once

#include <afxwin.h>

class CRowBatch {
public:
    // A new batch: counts and failure reasons cleared, requests may be sent.
    void Start();
    // One request of the batch went out.
    void Sent() { ++m_nSent; }
    // No more requests; true when nothing is left to wait for (the batch is complete: no
    // request went out, or all were answered already).
    bool Close();
    // An answer of the batch, failed with its reason or good; true when it completes it.
    bool Answered(bool failed, const char* reason = nullptr);

    bool Open() const { return m_bOpen; }
    int SentCount() const { return m_nSent; }
    int Answers() const { return m_nAnswers; }
    int FailedCount() const { return m_nFailed; }
    int SucceededCount() const { return m_nAnswers - m_nFailed; }
    // The failure reasons, each after "\r\n".
    const CString& Reasons() const { return m_strReasons; }

private:
    bool complete();

    bool m_bOpen = false;
    bool m_bSending = false;
    int m_nSent = 0;
    int m_nAnswers = 0;
    int m_nFailed = 0;
    CString m_strReasons;
};
