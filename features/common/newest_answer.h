// Requests of one kind whose answers may come back in any order, each of which fills the same
// part of the form (a trial asked again while the last one is under way). Every answer is taken
// as it arrives, except one that arrives after the answer of a later request of the kind was
// already taken: that one is older than what the form shows, and is released unread. Unlike
// CLatestRequest, an earlier request's answer that arrives first still counts.
//
// The sent jobs stay referenced until they are answered or outdated, so that the host cannot
// give the object to another request and the answering job is known by identity.
#pragma once

#include <cstddef>
#include <deque>

#include "core/host_services.h"

class CNewestAnswer {
public:
    CNewestAnswer() = default;
    CNewestAnswer(const CNewestAnswer&) = delete;
    CNewestAnswer& operator=(const CNewestAnswer&) = delete;

    // The job just sent is the newest of the kind; the reference passes to this object.
    void Sent(IKxJob* job);
    // True for the answer of a request still outstanding; the requests sent before it are
    // outdated then, and their answers, when they come, are not taken.
    bool Takes(IKxJob& answer);
    // The requests still outstanding.
    size_t Outstanding() const { return m_sent.size(); }

private:
    // In sending order.
    std::deque<CKxJobPtr> m_sent;
};
