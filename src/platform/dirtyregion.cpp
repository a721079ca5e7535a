#include "platform/dirtyregion.h"

#include <algorithm>

bool isEmpty(const Rect &r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

Rect intersection(const Rect &a, const Rect &b)
{
    const Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    return isEmpty(r) ? Rect{} : r;
}

Rect boundingRect(const Rect &a, const Rect &b)
{
    if (isEmpty(a))
        return isEmpty(b) ? Rect{} : b;
    if (isEmpty(b))
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

long long area(const Rect &r)
{
    return isEmpty(r) ? 0 : 1LL * r.width() * r.height();
}

bool operator==(const Rect &a, const Rect &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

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
        m_rects[m_count++] = m_bounds;
}

void DirtyRegion::add(const Rect &added)
{
    if (m_whole)
        return;
    Rect r = intersection(added, m_bounds);
    if (::isEmpty(r))
        return;
    // Merging can make the new box worth merging with a rectangle passed over before, so the
    // search starts again after every merge; each merge removes one rectangle.
    for (int i = 0; i < m_count;) {
        const Rect &held = m_rects[std::size_t(i)];
        const Rect both = boundingRect(held, r);
        const bool meet = held.left <= r.right && r.left <= held.right && held.top <= r.bottom &&
                          r.top <= held.bottom;
        if (meet && area(both) <= area(held) + area(r)) {
            r = both;
            m_rects[std::size_t(i)] = m_rects[std::size_t(--m_count)];
            i = 0;
            continue;
        }
        ++i;
    }
    if (r == m_bounds || m_count == Capacity) {
        addWhole();
        return;
    }
    m_rects[std::size_t(m_count++)] = r;
}

long long DirtyRegion::totalArea() const
{
    long long sum = 0;
    for (const Rect &r : *this)
        sum += area(r);
    return sum;
}
