#include "platform/widgets/regionbands.h"
#include "platform/dirtyregion.h"
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

// The region is built with bit masks instead of sorted lists. The distinct left and right
// sides of the rectangles, in order, cut the width into slices, and each rectangle covers a
// run of slices: one mask of at most 256 bits. Their tops and bottoms, in order, are the
// edges of the bands; a rectangle's bit is set in the crossing mask at its top's edge and
// cleared at its bottom's. A band's slices are then the masks of the rectangles crossing it
// ORed together, and its pieces begin and end where those bits change. A frame's thirty-odd
// rectangles so cost a few word operations a band and hardly a branch that goes either way,
// where keeping and joining sorted lists band by band mispredicted one at every step.
namespace
{
using Word = std::uint64_t;
// The sides and edges are found as bits over the bounds' columns and rows.
constexpr int SideWords = 16;
constexpr int MaxSide = 64 * SideWords - 1; // a side may lie one past the last column
using SideBits = std::array<Word, SideWords>;
// At most two sides a rectangle, so at most 256 slices and the bit where the last run ends.
constexpr int SliceWords = 4;
using Slices = std::array<Word, SliceWords>;
static_assert(2 * DirtyRegion::Capacity <= 64 * SliceWords);
using Crossing = std::array<Word, (DirtyRegion::Capacity + 63) / 64>;

// A generous bound for a frame's pieces; a region that needs more is built by unions.
constexpr int MaxPieces = 1024;

QRegion unionOf(const DirtyRegion &changed)
{
    QRegion region;
    for (const Rect &r : changed)
        region += QRect(r.left, r.top, r.width(), r.height());
    return region;
}

// The bits below k, 0 <= k <= 64.
Word below(int k)
{
    return k >= 64 ? ~Word(0) : (Word(1) << k) - 1;
}

// The positions of the set bits in order, written to out; returns how many.
int positionsOf(const Word *bits, int words, int *out)
{
    int count = 0;
    for (int w = 0; w < words; ++w)
        for (Word b = bits[w]; b != 0; b &= b - 1)
            out[count++] = 64 * w + std::countr_zero(b);
    return count;
}

// Kept between calls, so they are not constructed anew for every frame (the region is built
// on the GUI thread only).
std::array<Slices, DirtyRegion::Capacity> slicesOf;
// Where each side and edge of the frame comes among the others, by column and row: only the
// places holding one are written and read, so the rest is never cleared.
std::array<std::uint8_t, MaxSide + 1> sideRank, edgeRank;
static_assert(2 * DirtyRegion::Capacity <= 256, "a rank is one byte");
std::array<QRect, MaxPieces> pieces;

// What the band cutter reads: the edges in order, the sides in order, and the rectangles'
// bits entering and leaving the crossing mask at each edge.
struct Bands {
    const Rect &bounds;
    const int *edgeAt;
    int edgeCount;
    const int *sideAt;
    const Crossing *enter, *leave;
};

// Down from edge to edge, into `pieces`; returns how many, or -1 when they would not fit. A
// band with the same slices as the one above continues its pieces; otherwise its pieces are
// the runs of its slices. W words hold every slice of the frame and C words every rectangle,
// so a frame of a few dozen rectangles works on one or two words a band.
template<int W, int C> int cutBands(const Bands &b)
{
    std::array<Word, C> crossing{};
    std::array<Word, W> above{};
    int pieceCount = 0, aboveStart = 0;
    std::array<int, 64 * W> turns;
    for (int e = 0; e + 1 < b.edgeCount; ++e) {
        const int top = b.bounds.top + b.edgeAt[e];
        const int bottom = b.bounds.top + b.edgeAt[e + 1];
        std::array<Word, W> slices{};
        for (std::size_t h = 0; h < C; ++h) {
            crossing[h] = (crossing[h] | b.enter[e][h]) & ~b.leave[e][h];
            for (Word bits = crossing[h]; bits != 0; bits &= bits - 1) {
                const Slices &of = slicesOf[64 * h + std::size_t(std::countr_zero(bits))];
                for (std::size_t w = 0; w < W; ++w)
                    slices[w] |= of[w];
            }
        }
        Word differ = 0;
        for (std::size_t w = 0; w < W; ++w)
            differ |= slices[w] ^ above[w];
        if (differ == 0) {
            for (int p = aboveStart; p < pieceCount; ++p)
                pieces[std::size_t(p)].setBottom(bottom - 1);
            continue;
        }
        above = slices;
        // Bit k is set where slice k differs from slice k - 1: runs begin and end there.
        std::array<Word, W> flips;
        Word carry = 0;
        for (std::size_t w = 0; w < W; ++w) {
            flips[w] = slices[w] ^ ((slices[w] << 1) | carry);
            carry = slices[w] >> 63;
        }
        const int turnCount = positionsOf(flips.data(), W, turns.data());
        if (pieceCount + turnCount / 2 > MaxPieces)
            return -1;
        aboveStart = pieceCount;
        for (int t = 0; t + 1 < turnCount; t += 2) {
            const int left = b.bounds.left + b.sideAt[turns[std::size_t(t)]];
            const int right = b.bounds.left + b.sideAt[turns[std::size_t(t + 1)]];
            pieces[std::size_t(pieceCount++)] = QRect(left, top, right - left, bottom - top);
        }
    }
    return pieceCount;
}
} // namespace

QRegion qRegionOf(const DirtyRegion &changed)
{
    const Rect &bounds = changed.bounds();
    if (changed.isEmpty())
        return QRegion();
    if (bounds.width() > MaxSide || bounds.height() > MaxSide)
        return unionOf(changed);

    // The sides and edges, from the bounds' top-left corner (every rectangle lies inside).
    SideBits sides{}, edges{};
    for (const Rect &r : changed) {
        const int left = r.left - bounds.left, right = r.right - bounds.left;
        const int top = r.top - bounds.top, bottom = r.bottom - bounds.top;
        sides[std::size_t(left >> 6)] |= Word(1) << (left & 63);
        sides[std::size_t(right >> 6)] |= Word(1) << (right & 63);
        edges[std::size_t(top >> 6)] |= Word(1) << (top & 63);
        edges[std::size_t(bottom >> 6)] |= Word(1) << (bottom & 63);
    }
    std::array<int, 2 * DirtyRegion::Capacity> sideAt, edgeAt;
    const int sideCount = positionsOf(sides.data(), bounds.width() / 64 + 1, sideAt.data());
    const int edgeCount = positionsOf(edges.data(), bounds.height() / 64 + 1, edgeAt.data());
    for (int k = 0; k < sideCount; ++k)
        sideRank[std::size_t(sideAt[std::size_t(k)])] = std::uint8_t(k);
    for (int k = 0; k < edgeCount; ++k)
        edgeRank[std::size_t(edgeAt[std::size_t(k)])] = std::uint8_t(k);

    // Each rectangle's slices, and its bit set at its top's edge and cleared at its bottom's.
    std::array<Crossing, 2 * DirtyRegion::Capacity> enter, leave;
    for (int e = 0; e < edgeCount; ++e)
        enter[std::size_t(e)] = leave[std::size_t(e)] = Crossing{};
    int i = 0;
    for (const Rect &r : changed) {
        const int first = sideRank[std::size_t(r.left - bounds.left)];
        const int end = sideRank[std::size_t(r.right - bounds.left)];
        Slices &slices = slicesOf[std::size_t(i)];
        for (int w = 0; w < SliceWords; ++w)
            slices[std::size_t(w)] =
                below(std::clamp(end - 64 * w, 0, 64)) & ~below(std::clamp(first - 64 * w, 0, 64));
        const Word bit = Word(1) << (i & 63);
        enter[edgeRank[std::size_t(r.top - bounds.top)]][std::size_t(i >> 6)] |= bit;
        leave[edgeRank[std::size_t(r.bottom - bounds.top)]][std::size_t(i >> 6)] |= bit;
        ++i;
    }

    const Bands bands{bounds, edgeAt.data(), edgeCount, sideAt.data(), enter.data(), leave.data()};
    const int crossingWords = i > 64 ? 2 : 1;
    const int sliceWords = sideCount > 128 ? 4 : sideCount > 64 ? 2 : 1;
    int pieceCount = 0;
    // More than 64 rectangles take two words for the crossing mask; 64 or fewer have at most
    // 128 sides.
    if (crossingWords == 1)
        pieceCount = sliceWords == 1 ? cutBands<1, 1>(bands) : cutBands<2, 1>(bands);
    else
        pieceCount = sliceWords == 1   ? cutBands<1, 2>(bands)
                     : sliceWords == 2 ? cutBands<2, 2>(bands)
                                       : cutBands<4, 2>(bands);
    if (pieceCount < 0)
        return unionOf(changed);
    QRegion region;
    region.setRects(pieces.data(), pieceCount);
    return region;
}
