#include "features/common/newest_answer.h"

void CNewestAnswer::Sent(IKxJob* job) {
    if (job) m_sent.emplace_back(job);
}

bool CNewestAnswer::Takes(IKxJob& answer) {
    for (size_t i = 0; i < m_sent.size(); ++i) {
        if (m_sent[i].Get() != &answer) continue;
        // This request and every older one are released.
        for (size_t n = 0; n <= i; ++n) m_sent.pop_front();
        return true;
    }
    return false;
}
