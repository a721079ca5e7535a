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
    std::array<int, 2 * DirtyRegion::Capacity> edges;
    int edgeCount = 0;
    for (const Rect &r : changed) {
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        edges[edgeCount++] = r.top;
        edges[edgeCount++] = r.bottom;
    }
    std::sort(edges.begin(), edges.begin() + edgeCount);
    edgeCount = int(std::unique(edges.begin(), edges.begin() + edgeCount) - edges.begin());

    std::array<QRect, MaxPieces> pieces;
    int count = 0;
    int aboveStart = 0, aboveCount = 0; // the band just above, while it touches this one
    std::array<Span, DirtyRegion::Capacity> spans;
    for (int e = 0; e + 1 < edgeCount; ++e) {
        const int top = edges[e], bottom = edges[e + 1];
        int n = 0;
        for (const Rect &r : changed)
            if (r.top <= top && r.bottom >= bottom && r.width() > 0)
                spans[n++] = Span{r.left, r.right};
        std::sort(spans.begin(), spans.begin() + n,
                  [](const Span &a, const Span &b) { return a.left < b.left; });
        int joined = 0;
        for (int i = 0; i < n; ++i) {
            if (joined > 0 && spans[i].left <= spans[joined - 1].right)
                spans[joined - 1].right = std::max(spans[joined - 1].right, spans[i].right);
            else
                spans[joined++] = spans[i];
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
