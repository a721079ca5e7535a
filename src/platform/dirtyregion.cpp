#include "platform/dirtyregion.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>

namespace
{

// The same as boundingRect() and area() for rectangles known to hold pixels, as every held
// one does, without the branches for empty ones.
Rect boxRound(const Rect &a, const Rect &b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

long long pixels(const Rect &r)
{
    return 1LL * r.width() * r.height();
}

} // namespace

void DirtyRegion::reset(const Rect &bounds)
{
    m_bounds = ::isEmpty(bounds) ? Rect{} : bounds;
    m_count = 0;
    m_whole = false;
}

void DirtyRegion::addWhole()
{
    m_whole = true;
    m_count = 0;
    if (!::isEmpty(m_bounds))
        put(m_count++, m_bounds);
}

void DirtyRegion::put(int i, const Rect &r)
{
    const auto at = std::size_t(i);
    m_rects[at] = r;
    m_lefts[at] = r.left;
    m_tops[at] = r.top;
    m_rights[at] = r.right;
    m_bottoms[at] = r.bottom;
}

// The held rectangles are tested against one rectangle four at a time, edge by edge, and
// without a branch each: with rectangles crowded together the tests go either way, and a
// mispredicted branch per test costs more than testing the whole list.
std::uint64_t DirtyRegion::meeting(const Rect &r, int low, int to) const
{
    std::uint64_t found = 0;
#if defined(__SSE2__)
    // A held rectangle meets r unless its left lies beyond r's right, its top beyond r's
    // bottom, r's left beyond its right or r's top beyond its bottom.
    const __m128i left = _mm_set1_epi32(r.left), top = _mm_set1_epi32(r.top);
    const __m128i right = _mm_set1_epi32(r.right), bottom = _mm_set1_epi32(r.bottom);
    auto edges = [](const std::array<int, Padded> &edge, int k) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i *>(edge.data() + k));
    };
    for (int k = low; k < to; k += 4) {
        const __m128i apart =
            _mm_or_si128(_mm_or_si128(_mm_cmpgt_epi32(edges(m_lefts, k), right),
                                      _mm_cmpgt_epi32(edges(m_tops, k), bottom)),
                         _mm_or_si128(_mm_cmpgt_epi32(left, edges(m_rights, k)),
                                      _mm_cmpgt_epi32(top, edges(m_bottoms, k))));
        const auto meets = unsigned(~_mm_movemask_ps(_mm_castsi128_ps(apart))) & 15u;
        found |= std::uint64_t(meets) << (k - low);
    }
    // The lanes from `to` on read whatever was left there.
    if (to - low < 64)
        found &= (std::uint64_t(1) << (to - low)) - 1;
#else
    for (int k = low; k < to; ++k)
        found |= std::uint64_t(meet(m_rects[std::size_t(k)], r)) << (k - low);
#endif
    return found;
}

bool DirtyRegion::mergeMeeting(Rect &r, int from, int to)
{
    bool merged = false;
    while (to > from) {
        const int low = std::max(from, to - 64);
        for (std::uint64_t found = meeting(r, low, to); found != 0;) {
            const int i = low + 63 - std::countl_zero(found);
            found &= (std::uint64_t(1) << (i - low)) - 1; // those below i
            const Rect &held = m_rects[std::size_t(i)];
            const Rect both = boxRound(held, r);
            if (pixels(both) > pixels(held) + pixels(r))
                continue;
            r = both;
            put(i, m_rects[std::size_t(--m_count)]);
            merged = true;
            found = meeting(r, low, i); // the grown box may meet more of them
        }
        to = low;
    }
    return merged;
}

void DirtyRegion::add(const Rect &added)
{
    if (m_whole)
        return;
    Rect r = intersection(added, m_bounds);
    if (::isEmpty(r))
        return;
    // One pass, from the most recent rectangle back: a merged one goes to the end, where the
    // next addition nearby meets it first. A merge can make the grown box worth merging with
    // a rectangle the pass has left behind; tidy() catches those once all are added.
    mergeMeeting(r, 0, m_count);
    if (r == m_bounds || m_count == Capacity) {
        addWhole();
        return;
    }
    put(m_count++, r);
}

void DirtyRegion::tidy()
{
    if (m_whole)
        return;
    for (bool merged = true; merged;) {
        merged = false;
        for (int i = 0; i < m_count; ++i) {
            Rect r = m_rects[std::size_t(i)];
            if (mergeMeeting(r, i + 1, m_count)) {
                put(i, r);
                merged = true;
            }
        }
    }
    if (m_count == 1 && m_rects[0] == m_bounds) {
        addWhole();
        return;
    }
    // From the top down: the scene is then restored in the order of its rows, and a reader
    // that cuts the region into bands (the paint box) finds each band's rectangles together.
    std::sort(m_rects.begin(), m_rects.begin() + m_count,
              [](const Rect &a, const Rect &b) { return a.top < b.top; });
    for (int i = 0; i < m_count; ++i)
        put(i, m_rects[std::size_t(i)]);
}

void DirtyRegion::addMove(const Rect &before, const Rect &now)
{
    const Rect both = boundingRect(before, now);
    if (area(both) <= area(before) + area(now)) {
        add(both);
        return;
    }
    add(before);
    add(now);
}

long long DirtyRegion::totalArea() const
{
    long long sum = 0;
    for (const Rect &r : *this)
        sum += area(r);
    return sum;
}
