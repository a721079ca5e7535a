#pragma once

#include "platform/bitmap.h"
#include <array>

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

// Whether the two share a pixel.
inline bool overlap(const Rect &a, const Rect &b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom &&
           !isEmpty(a) && !isEmpty(b);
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
    // held rectangle once); call it once everything is added.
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
    Rect m_bounds;
    std::array<Rect, Capacity> m_rects{};
    int m_count = 0;
    bool m_whole = false;
};
