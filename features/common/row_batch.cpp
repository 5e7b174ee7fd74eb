/*
 * Counts a batch from Start through the Sent calls to Close; whichever of Close and the last
 * awaited answer comes later completes it, and only once.
 */
#include "features/common/row_batch.h"

void CRowBatch::Start() {
    m_bOpen = true;
    m_bSending = true;
    m_nSent = m_nAnswers = m_nFailed = 0;
    m_strReasons.Empty();
}

bool CRowBatch::Close() {
    m_bSending = false;
    return complete();
}

bool CRowBatch::Answered(bool failed, const char* reason) {
    if (!m_bOpen) return false;
    ++m_nAnswers;
    if (failed) {
        ++m_nFailed;
        m_strReasons += "\r\n";
        m_strReasons += reason ? reason : "";
    }
    return complete();
}

bool CRowBatch::complete() {
    // While requests are still going out, early answers can equal the count sent so far, so the
    // sending flag holds completion back.
    if (!m_bOpen || m_bSending || m_nAnswers < m_nSent) return false;
    m_bOpen = false;
    return true;
}
