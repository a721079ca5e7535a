#include "platform/dirtyregion.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

#if defined(__x86_64__)
// worthMerging() eight rectangles at a time, with no branch for a rectangle that meets r but is
// not worth merging (in a crowded frame more than half of those that meet). Only the areas are
// compared: the box round two rectangles with a gap between them holds the gap's row or column
// as well, so it is always larger than the two apart, and the box test alone implies meeting.
__attribute__((target("avx2"))) std::uint64_t worthMergingAvx2(const int *lefts, const int *tops,
                                                               const int *rights,
                                                               const int *bottoms, const Rect &r,
                                                               int low, int to)
{
    const __m256i left = _mm256_set1_epi32(r.left), top = _mm256_set1_epi32(r.top);
    const __m256i right = _mm256_set1_epi32(r.right), bottom = _mm256_set1_epi32(r.bottom);
    const __m256i own = _mm256_set1_epi32(r.width() * r.height());
    std::uint64_t found = 0;
    for (int k = low; k < to; k += 8) {
        const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(lefts + k));
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(tops + k));
        const __m256i rr = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(rights + k));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bottoms + k));
        const __m256i box = _mm256_mullo_epi32(
            _mm256_sub_epi32(_mm256_max_epi32(rr, right), _mm256_min_epi32(l, left)),
            _mm256_sub_epi32(_mm256_max_epi32(b, bottom), _mm256_min_epi32(t, top)));
        const __m256i apart = _mm256_add_epi32(
            own, _mm256_mullo_epi32(_mm256_sub_epi32(rr, l), _mm256_sub_epi32(b, t)));
        const auto larger =
            unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(box, apart))));
        found |= std::uint64_t(~larger & 255u) << (k - low);
    }
    return found;
}

const bool hasAvx2 = [] {
    __builtin_cpu_init(); // may run before the program's own start
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

} // namespace

void DirtyRegion::reset(const Rect &bounds)
{
    m_bounds = ::isEmpty(bounds) ? Rect{} : bounds;
    m_smallAreas = area(m_bounds) < (1LL << 30);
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
        const __m128i apart = _mm_or_si128(_mm_or_si128(_mm_cmpgt_epi32(edges(m_lefts, k), right),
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

std::uint64_t DirtyRegion::worthMerging(const Rect &r, int low, int to) const
{
#if defined(__x86_64__)
    if (hasAvx2 && m_smallAreas) {
        const std::uint64_t found = worthMergingAvx2(m_lefts.data(), m_tops.data(), m_rights.data(),
                                                     m_bottoms.data(), r, low, to);
        // The lanes from `to` on read whatever was left there.
        return to - low < 64 ? found & ((std::uint64_t(1) << (to - low)) - 1) : found;
    }
#endif
    std::uint64_t found = meeting(r, low, to);
    for (std::uint64_t left = found; left != 0; left &= left - 1) {
        const int i = low + std::countr_zero(left);
        const Rect &held = m_rects[std::size_t(i)];
        if (pixels(boxRound(held, r)) > pixels(held) + pixels(r))
            found &= ~(std::uint64_t(1) << (i - low));
    }
    return found;
}

bool DirtyRegion::mergeMeeting(Rect &r, int from, int to)
{
    bool merged = false;
    while (to > from) {
        const int low = std::max(from, to - 64);
        for (std::uint64_t found = worthMerging(r, low, to); found != 0;) {
            const int i = low + 63 - std::countl_zero(found);
            r = boxRound(m_rects[std::size_t(i)], r);
            put(i, m_rects[std::size_t(--m_count)]);
            merged = true;
            found = worthMerging(r, low, i); // the grown box may be worth merging with more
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
