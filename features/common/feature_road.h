// The road every feature window walks to the back end and back: a request sent to the window
// (answered as 0x1788 with its tag) or waited for, and the prologue of every answer (busy
// ended, the answered job taken from the host, the order guard cleared, dispatch to one
// handler per request). A window keeps one road with its own texts:
//
//   CFeatureRoad m_road{*this, kRoadTexts};
//   m_road.Send(CFeatureRequest(2008).Channel(code), 2008);
//   LRESULT OnJobAnswer(WPARAM w, LPARAM l) { return m_road.Dispatch(*this, w, l, kRoutes); }
//
// The client and every job are released on every path.
#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "core/feature_impl.h"
#include "core/host_services.h"
#include "features/common/box_text.h"
#include "features/common/feature_request.h"
#include "features/common/latest_request.h"
#include "features/common/newest_answer.h"
#include "features/common/order_guard.h"

// What a window says on its road; a box that is not shown says nothing.
struct RoadTexts {
    BoxText noClient;         // a request without a client object
    BoxText noJob;            // a request for which the client gives no job
    BoxText noAnswerJob;      // a 0x1788 whose job the host does not give
    BoxText failure;          // the caption and flags of the back end's error texts
    bool routeByTag = false;  // answers go to their handler by tag, else by function number
};

// The texts of most windows: "未能获得可用的工作句柄" / "信息提示" with the stop icon for a
// missing answered job, the back end's errors under "提示" with the information icon, and
// nothing said when a request finds no client or job.
extern const RoadTexts kDefaultRoadTexts;

enum class SendResult { Sent, Answered, NoClient, NoJob, TimedOut, OrderPending };

struct SendOptions {
    bool busy = true;  // mark the window busy right before the job goes out
    // A list that is handed the job before it goes out (0x2341 with pendingMode, 0x2340).
    HWND pendingList = nullptr;
    int pendingMode = 16;
    // The request replaces the latest of its kind, whose answer alone is to be taken.
    CLatestRequest* latest = nullptr;
    // The request is the newest of its kind, whose answers count unless a later one's came first.
    CNewestAnswer* newest = nullptr;
};

class CFeatureRoad {
public:
    CFeatureRoad(CFeatureImpl& feature, const RoadTexts& texts)
        : m_feature(feature), m_texts(texts) {}

    // Sends the request to the window; its answer arrives as 0x1788 with the tag.
    SendResult Send(const CFeatureRequest& request, WPARAM tag, const SendOptions& options = {});
    // Sends one order unless the last one is still unanswered (OrderPending, nothing sent).
    SendResult SendOrder(const CFeatureRequest& request, WPARAM tag,
                         const SendOptions& options = {});
    bool OrderPending() const { return m_order.Armed(); }
    COrderGuard& Order() { return m_order; }
    // While held, answers leave the busy mark alone: a window busy through a whole batch ends it
    // itself once the batch is summed up. A 0x1788 whose job is missing still ends it.
    void HoldBusy(bool hold) { m_bHoldBusy = hold; }
    // Sends the request and waits up to ms for it. Answered: reader has read the job (errors
    // included). TimedOut: the timeOut box was shown.
    SendResult SendAndWait(const CFeatureRequest& request, DWORD ms, const BoxText& timeOut,
                           const std::function<void(IKxJob&)>& reader);

    // The prologue of a 0x1788: busy ended (unless held) and the order guard cleared first; then
    // the answered job, referenced for the caller, or null once the noAnswerJob box was shown.
    IKxJob* TakeAnswer(WPARAM wParam, LPARAM tag);

    template <class W>
    struct Route {
        int key;  // function number, or the tag for a window that routes by tag
        LRESULT (W::*handler)(IKxJob& job, LPARAM tag);
    };
    // The whole answer: the prologue, then the route of the job's function (or of the tag).
    // Unrouted answers are released; a missing job returns noJobResult.
    template <class W, size_t N>
    LRESULT Dispatch(W& window, WPARAM wParam, LPARAM tag, const Route<W> (&routes)[N],
                     LRESULT noJobResult = -1) {
        return Dispatch(window, wParam, tag, std::span<const Route<W>>(routes), noJobResult);
    }
    // The same over routes made at run time (from a window's table of functions); the first
    // route of a key takes the answer.
    template <class W>
    LRESULT Dispatch(W& window, WPARAM wParam, LPARAM tag, std::span<const Route<W>> routes,
                     LRESULT noJobResult = -1);

    // 1 when the answer failed: its error text (in the format's "%s" when given) is shown
    // with the window's failure caption and flags.
    BOOL Failed(IKxJob& job, UINT format = 0);
    // Field 149 of the first row: the back end's message for the user; fallback when empty.
    CString FirstRowMessage(IKxJob& job, const char* fallback);

    // The window's box of its own text, with the caption and flags of box.
    int Show(const char* text, const BoxText& box);
    int Show(const BoxText& box);

    IAddinPort* Host() const { return m_feature.GetServices().m_pHost; }
    CAddinObject* Addin() const { return m_feature.GetAddin(); }

private:
    HWND window() const { return m_feature.GetHwnd(); }
    // The client and a fresh job for the request; a missing one is said and gives null.
    IKxJob* createJob(CKxClientPtr& client, SendResult& result);

    CFeatureImpl& m_feature;
    RoadTexts m_texts;
    COrderGuard m_order;
    bool m_bHoldBusy = false;
};

template <class W>
LRESULT CFeatureRoad::Dispatch(W& window, WPARAM wParam, LPARAM tag,
                               std::span<const Route<W>> routes, LRESULT noJobResult) {
    CKxJobPtr job(TakeAnswer(wParam, tag));
    if (!job) return noJobResult;
    const int key = m_texts.routeByTag ? static_cast<int>(tag) : (job->GetFunction() & 0xffff);
    for (const Route<W>& route : routes)
        if (route.key == key) return (window.*route.handler)(*job, tag);
    return 0;
}
