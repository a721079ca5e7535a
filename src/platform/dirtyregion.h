#pragma once

#include "platform/bitmap.h"
#include <array>

// Rectangle arithmetic for the frame path (right and bottom edges exclusive). A rectangle
// with no width or no height is empty and holds no pixel.
bool isEmpty(const Rect &r);
Rect intersection(const Rect &a, const Rect &b);
// The smallest rectangle holding both; an empty one adds nothing.
Rect boundingRect(const Rect &a, const Rect &b);
long long area(const Rect &r);
bool operator==(const Rect &a, const Rect &b); // the same four edges

// The part of a picture that changed in one frame, held as a short list of rectangles inside
// the picture's bounds without ever allocating. A rectangle that overlaps or touches one
// already held is merged with it when the box round both is no larger than the two apart,
// so a body that moved a little costs one rectangle; when the list would overflow, the
// region becomes the whole picture.
class DirtyRegion
{
public:
    static constexpr int Capacity = 128;

    // Empties the region and sets the picture's extent; every rectangle added is clipped to it.
    void reset(const Rect &bounds);
    void clear() { reset(m_bounds); }

    // Adds r, clipped to the bounds; an empty rectangle changes nothing.
    void add(const Rect &r);
    // The whole picture.
    void addWhole();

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
