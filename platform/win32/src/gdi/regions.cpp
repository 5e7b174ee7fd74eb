// Regions: rectangles in Windows' banded form, made from rectangles or region data.
#include <algorithm>
#include <cstring>
#include <set>

#include "gdi_objects.h"
#include "win32sim/gdi.h"

namespace win32impl {
namespace {

bool emptyRect(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

// The union of the rectangles as bands from the top: each band's rectangles from the left,
// touching ones joined; a band equal to the one it touches above extends it.
std::vector<RECT> normalise(const std::vector<RECT>& input) {
    // Every top and bottom is a possible band edge, so between two neighbouring edges a rectangle
    // covers the full height or nothing. {0,0,10,10} with {5,5,15,15} gives the edges 0, 5, 10, 15
    // and bands spanning x 0-10, 0-15 and 5-15.
    std::set<LONG> edges;
    for (const RECT& r : input)
        if (!emptyRect(r)) edges.insert({r.top, r.bottom});
    std::vector<RECT> out;
    // Where the last band written starts in out, and its length. The count of 0 at first keeps
    // extends from reading out while it is empty, since joined has at least one span by then.
    size_t previousBand = 0, previousCount = 0;
    for (auto it = edges.begin(); it != edges.end() && std::next(it) != edges.end(); ++it) {
        const LONG top = *it, bottom = *std::next(it);
        std::vector<std::pair<LONG, LONG>> spans;
        for (const RECT& r : input)
            if (!emptyRect(r) && r.top <= top && r.bottom >= bottom)
                spans.emplace_back(r.left, r.right);
        std::sort(spans.begin(), spans.end());
        std::vector<std::pair<LONG, LONG>> joined;
        // In order of left edge, a span can only meet the last joined one. The <= joins spans that
        // merely touch: 0-5 and 5-9 become 0-9. The maximum keeps a span from being shortened by
        // one inside it: 0-10 and 2-4 stay 0-10.
        for (const auto& span : spans) {
            if (!joined.empty() && span.first <= joined.back().second)
                joined.back().second = std::max(joined.back().second, span.second);
            else
                joined.push_back(span);
        }
        // A gap adds no band, and the next band cannot extend across it, because the last one's
        // bottom then lies above the new top.
        if (joined.empty()) continue;
        const bool extends = previousCount == joined.size() && out[previousBand].bottom == top &&
                             std::equal(joined.begin(), joined.end(), out.begin() + previousBand,
                                        [](const auto& span, const RECT& r) {
                                            return span.first == r.left && span.second == r.right;
                                        });
        if (extends) {
            // The last band runs to the end of out, so moving these bottoms stretches it whole:
            // {0,0,10,5} and {0,5,10,9} become {0,0,10,9}.
            for (size_t i = previousBand; i < out.size(); ++i) out[i].bottom = bottom;
            continue;
        }
        previousBand = out.size();
        previousCount = joined.size();
        for (const auto& span : joined) out.push_back(RECT{span.first, top, span.second, bottom});
    }
    return out;
}

HRGN addRegion(const std::vector<RECT>& rects) {
    Region region;
    region.rects = normalise(rects);
    return static_cast<HRGN>(AddGdiObject(std::move(region)));
}

RECT boundsOf(const std::vector<RECT>& rects) {
    if (rects.empty()) return RECT{0, 0, 0, 0};
    // Starting from zeros instead would pull the box of a region far from the origin out to 0,0.
    RECT box = rects.front();
    for (const RECT& r : rects) {
        box.left = std::min(box.left, r.left);
        box.top = std::min(box.top, r.top);
        box.right = std::max(box.right, r.right);
        box.bottom = std::max(box.bottom, r.bottom);
    }
    return box;
}

}  // namespace
}  // namespace win32impl

using namespace win32impl;

namespace win32sim {

// Null for a region made by CreateRectRgn. The pointer leads into the region object and is good
// only while that object exists.
const RGNDATAHEADER* RegionSource(HRGN region) {
    const Region* r = GdiObjectAs<Region>(region);
    return r && r->fromData ? &r->source : nullptr;
}

}  // namespace win32sim

extern "C" {

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    // Windows orders the corners.
    return addRegion({RECT{std::min(left, right), std::min(top, bottom), std::max(left, right),
                           std::max(top, bottom)}});
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HRGN ExtCreateRegion(const XFORM* transform, DWORD size, const RGNDATA* data) {
    // The rectangles begin dwSize bytes in, which may be more than the header's own size, and all
    // nCount of them must lie within size. A transform is refused.
    if (transform || !data || size < sizeof(RGNDATAHEADER) ||
        data->rdh.dwSize < sizeof(RGNDATAHEADER) || data->rdh.iType != RDH_RECTANGLES ||
        data->rdh.dwSize + static_cast<size_t>(data->rdh.nCount) * sizeof(RECT) > size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::vector<RECT> rects(data->rdh.nCount);
    if (!rects.empty())
        std::memcpy(rects.data(), reinterpret_cast<const BYTE*>(data) + data->rdh.dwSize,
                    rects.size() * sizeof(RECT));
    const HRGN handle = addRegion(rects);
    Region& region = *GdiObjectAs<Region>(handle);
    region.fromData = true;
    // Kept as the caller gave it; its count and bounds can differ from rects, which addRegion has
    // normalised.
    region.source = data->rdh;
    return handle;
}

// With null data it tells the size to allocate, and a second call fills the buffer. Success
// returns the caller's size, which may exceed what was written; a buffer too small gets 0 and
// stays untouched.
DWORD GetRegionData(HRGN region, DWORD size, LPRGNDATA data) {
    const Region* r = GdiObjectAs<Region>(region);
    if (!r) return 0;
    const DWORD needed = static_cast<DWORD>(sizeof(RGNDATAHEADER) + r->rects.size() * sizeof(RECT));
    if (!data) return needed;
    if (size < needed) return 0;
    data->rdh =
        RGNDATAHEADER{sizeof(RGNDATAHEADER), RDH_RECTANGLES, static_cast<DWORD>(r->rects.size()),
                      static_cast<DWORD>(r->rects.size() * sizeof(RECT)), boundsOf(r->rects)};
    if (!r->rects.empty())
        std::memcpy(data->Buffer, r->rects.data(), r->rects.size() * sizeof(RECT));
    return size;
}

// For an empty region the box is still written, as all zeros.
int GetRgnBox(HRGN region, LPRECT rect) {
    const Region* r = GdiObjectAs<Region>(region);
    if (!r || !rect) return ERROR;
    *rect = boundsOf(r->rects);
    if (r->rects.empty()) return NULLREGION;
    return r->rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

BOOL PtInRegion(HRGN region, int x, int y) {
    const Region* r = GdiObjectAs<Region>(region);
    if (!r) return FALSE;
    // Left and top edges are inside, right and bottom edges are not: for a rectangle from 0 to 10,
    // x 0 counts and x 10 does not.
    return std::any_of(r->rects.begin(), r->rects.end(), [&](const RECT& rect) {
        return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
    });
}
}
