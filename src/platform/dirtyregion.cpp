#include "platform/dirtyregion.h"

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
    // One pass, from the most recent rectangle back: a merged one goes to the end, where the
    // next addition nearby meets it first. A merge can make the grown box worth merging with
    // a rectangle the pass has left behind; tidy() catches those once all are added.
    long long rArea = area(r);
    for (int i = m_count - 1; i >= 0; --i) {
        const Rect &held = m_rects[std::size_t(i)];
        if (!meet(held, r))
            continue;
        const Rect both = boundingRect(held, r);
        const long long bothArea = area(both);
        if (bothArea <= area(held) + rArea) {
            r = both;
            rArea = bothArea;
            m_rects[std::size_t(i)] = m_rects[std::size_t(--m_count)];
        }
    }
    if (r == m_bounds || m_count == Capacity) {
        addWhole();
        return;
    }
    m_rects[std::size_t(m_count++)] = r;
}

void DirtyRegion::tidy()
{
    if (m_whole)
        return;
    for (bool merged = true; merged;) {
        merged = false;
        for (int i = 0; i < m_count; ++i) {
            for (int j = m_count - 1; j > i; --j) {
                const Rect &a = m_rects[std::size_t(i)];
                const Rect &b = m_rects[std::size_t(j)];
                if (!meet(a, b))
                    continue;
                const Rect both = boundingRect(a, b);
                if (area(both) <= area(a) + area(b)) {
                    m_rects[std::size_t(i)] = both;
                    m_rects[std::size_t(j)] = m_rects[std::size_t(--m_count)];
                    merged = true;
                }
            }
        }
    }
    if (m_count == 1 && m_rects[0] == m_bounds)
        addWhole();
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
