#include "platform/widgets/regionbands.h"
#include "platform/dirtyregion.h"
#include <algorithm>
#include <array>

namespace
{
struct Span {
    int left, right;
};

// A generous bound for a frame's pieces; a region that needs more is built by unions.
constexpr int MaxPieces = 1024;

QRegion unionOf(const DirtyRegion &changed)
{
    QRegion region;
    for (const Rect &r : changed)
        region += QRect(r.left, r.top, r.width(), r.height());
    return region;
}
} // namespace

QRegion qRegionOf(const DirtyRegion &changed)
{
    // The rectangles by their tops, and every top and bottom once, in order.
    std::array<Rect, DirtyRegion::Capacity> byTop;
    std::array<int, 2 * DirtyRegion::Capacity> edges;
    int rectCount = 0, edgeCount = 0;
    for (const Rect &r : changed) {
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        byTop[rectCount++] = r;
        edges[edgeCount++] = r.top;
        edges[edgeCount++] = r.bottom;
    }
    std::sort(byTop.begin(), byTop.begin() + rectCount,
              [](const Rect &a, const Rect &b) { return a.top < b.top; });
    std::sort(edges.begin(), edges.begin() + edgeCount);
    edgeCount = int(std::unique(edges.begin(), edges.begin() + edgeCount) - edges.begin());

    // Going down from edge to edge, the rectangles that cover the band below the edge are
    // kept in the order of their left sides, so a band's pieces come out of one pass.
    std::array<Rect, DirtyRegion::Capacity> active;
    int activeCount = 0, nextByTop = 0;
    std::array<Span, DirtyRegion::Capacity> spans;
    // Kept between calls, so its rectangles are not constructed anew for every frame (the
    // region is built on the GUI thread only).
    static std::array<QRect, MaxPieces> pieces;
    int count = 0;
    int aboveStart = 0, aboveCount = 0; // the band just above, while it touches this one
    for (int e = 0; e + 1 < edgeCount; ++e) {
        const int top = edges[e], bottom = edges[e + 1];
        int kept = 0;
        for (int i = 0; i < activeCount; ++i)
            if (active[i].bottom > top)
                active[kept++] = active[i];
        activeCount = kept;
        for (; nextByTop < rectCount && byTop[nextByTop].top == top; ++nextByTop) {
            const Rect &r = byTop[nextByTop];
            int at = activeCount++;
            for (; at > 0 && active[at - 1].left > r.left; --at)
                active[at] = active[at - 1];
            active[at] = r;
        }
        int joined = 0;
        for (int i = 0; i < activeCount; ++i) {
            if (joined > 0 && active[i].left <= spans[joined - 1].right)
                spans[joined - 1].right = std::max(spans[joined - 1].right, active[i].right);
            else
                spans[joined++] = Span{active[i].left, active[i].right};
        }
        if (joined == 0) {
            aboveCount = 0;
            continue;
        }
        const bool continuesAbove =
            aboveCount == joined && std::equal(spans.begin(), spans.begin() + joined,
                                               pieces.begin() + aboveStart,
                                               [](const Span &s, const QRect &p) {
                                                   return s.left == p.left() &&
                                                          s.right == p.left() + p.width();
                                               });
        if (continuesAbove) {
            for (int i = aboveStart; i < aboveStart + aboveCount; ++i)
                pieces[i].setBottom(bottom - 1);
            continue;
        }
        if (count + joined > MaxPieces)
            return unionOf(changed);
        aboveStart = count;
        aboveCount = joined;
        for (int i = 0; i < joined; ++i)
            pieces[count++] = QRect(spans[i].left, top, spans[i].right - spans[i].left,
                                    bottom - top);
    }
    QRegion region;
    region.setRects(pieces.data(), count);
    return region;
}
