#pragma once

#include "platform/bitmap.h"
#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Rectangle arithmetic for the frame path (right and bottom edges exclusive). A rectangle
// with no width or no height is empty and holds no pixel.
inline bool isEmpty(const Rect &r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

inline bool operator==(const Rect &a, const Rect &b) // the same four edges
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The frame path tests every changed rectangle against every other and every sprite, so the
// two tests below are made without a branch per edge: where the comparisons are evenly
// split, mispredicted branches cost more than the rest of the work together.
#if defined(__SSE2__)
namespace rectsimd
{
static_assert(sizeof(Rect) == 4 * sizeof(int));
inline __m128i load(const Rect &r) // left, top, right, bottom
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(&r));
}
} // namespace rectsimd
#endif

// Whether the two share a pixel.
inline bool overlap(const Rect &a, const Rect &b)
{
#if defined(__SSE2__)
    const __m128i ra = rectsimd::load(a), rb = rectsimd::load(b);
    const __m128i starts = _mm_unpacklo_epi64(ra, rb); // a.left a.top b.left b.top
    const __m128i others = _mm_unpackhi_epi64(rb, ra); // b.right b.bottom a.right a.bottom
    const __m128i owns = _mm_unpackhi_epi64(ra, rb);   // a.right a.bottom b.right b.bottom
    const __m128i all =
        _mm_and_si128(_mm_cmplt_epi32(starts, others), _mm_cmplt_epi32(starts, owns));
    return _mm_movemask_epi8(all) == 0xffff;
#else
    return (a.left < b.right) & (b.left < a.right) & (a.top < b.bottom) & (b.top < a.bottom) &
           !isEmpty(a) & !isEmpty(b);
#endif
}

// Whether the two overlap or touch: no gap lies between them.
inline bool meet(const Rect &a, const Rect &b)
{
#if defined(__SSE2__)
    const __m128i ra = rectsimd::load(a), rb = rectsimd::load(b);
    const __m128i starts = _mm_unpacklo_epi64(ra, rb); // a.left a.top b.left b.top
    const __m128i others = _mm_unpackhi_epi64(rb, ra); // b.right b.bottom a.right a.bottom
    return _mm_movemask_epi8(_mm_cmpgt_epi32(starts, others)) == 0;
#else
    return (a.left <= b.right) & (b.left <= a.right) & (a.top <= b.bottom) & (b.top <= a.bottom);
#endif
}

inline Rect intersection(const Rect &a, const Rect &b)
{
    const Rect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
                 a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    return isEmpty(r) ? Rect{} : r;
}

// The smallest rectangle holding both; an empty one adds nothing.
inline Rect boundingRect(const Rect &a, const Rect &b)
{
    if (isEmpty(a))
        return isEmpty(b) ? Rect{} : b;
    if (isEmpty(b))
        return a;
    return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
            a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

inline long long area(const Rect &r)
{
    return isEmpty(r) ? 0 : 1LL * r.width() * r.height();
}

// The part of a picture that changed in one frame, held as a short list of rectangles inside
// the picture's bounds without ever allocating. A rectangle that overlaps or touches one
// already held is merged with it when the box round both is no larger than the two apart,
// so a body that moved a little costs one rectangle and a crowd of them one box; when the
// list would overflow, the region becomes the whole picture.
class DirtyRegion
{
public:
    static constexpr int Capacity = 128;

    // Empties the region and sets the picture's extent; every rectangle added is clipped to it.
    void reset(const Rect &bounds);
    void clear() { reset(m_bounds); }

    // Adds r, clipped to the bounds; an empty rectangle changes nothing.
    void add(const Rect &r);
    // Adds the places a thing covered before and covers now: one rectangle round both when
    // that is no larger than the two apart.
    void addMove(const Rect &before, const Rect &now);
    // The whole picture.
    void addWhole();
    // Merges the rectangles that later additions made worth merging (adding looks at each
    // held rectangle once) and orders them by their tops; call it once everything is added.
    void tidy();

    bool isEmpty() const { return m_count == 0; }
    bool isWhole() const { return m_whole; }
    const Rect &bounds() const { return m_bounds; }

    // The rectangles (disjoint or not); one rectangle, the bounds, when the region is whole.
    int size() const { return m_count; }
    const Rect *begin() const { return m_rects.data(); }
    const Rect *end() const { return m_rects.data() + m_count; }
    // The number of pixels the rectangles hold, counting overlaps twice.
    long long totalArea() const;

private:
    // Bit k - low set when held rectangle k, low <= k < to (at most 64 of them), meets r.
    std::uint64_t meeting(const Rect &r, int low, int to) const;
    // The same for those that meet r with the box round both no larger than the two apart.
    std::uint64_t worthMerging(const Rect &r, int low, int to) const;
    // Merges into r, from the highest index down, each held rectangle in [from, to) that
    // meets it when the box round both is no larger than the two apart; a merged one leaves
    // the list, the last one taking its place. Returns whether any was merged.
    bool mergeMeeting(Rect &r, int from, int to);

    // Holds r as rectangle i.
    void put(int i, const Rect &r);

    static constexpr int Padded = Capacity + 7; // up to eight edges are read at a time
    Rect m_bounds;
    std::array<Rect, Capacity> m_rects{};
    // Their edges again, edge by edge, for testing several rectangles at a time.
    std::array<int, Padded> m_lefts{}, m_tops{}, m_rights{}, m_bottoms{};
    int m_count = 0;
    bool m_whole = false;
    // Whether any box inside the bounds holds fewer than 2^30 pixels, so two areas add up
    // within an int.
    bool m_smallAreas = false;
};
