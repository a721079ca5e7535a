/*
 * Turns coordinates and a seed into repeatable pseudo-random values that vary smoothly. Lattice
 * corners are hashed, the eight around a point are blended, and several such layers are summed at
 * rising frequency. Nothing is stored between calls, so equal arguments give equal results.
 */
#include "noise.h"

#include <cmath>

namespace
{

uint32_t hash(int32_t x, int32_t y, int32_t z, uint32_t seed)
{
    uint32_t h = seed * 0x27d4eb2dU;
    h ^= uint32_t(x) * 0x85ebca6bU;
    h = (h << 13) | (h >> 19);
    h ^= uint32_t(y) * 0xc2b2ae35U;
    h = (h << 11) | (h >> 21);
    h ^= uint32_t(z) * 0x165667b1U;
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

double lattice(int32_t x, int32_t y, int32_t z, uint32_t seed)
{
    // Keeps the top 24 bits; 16777215 is 2^24 - 1, so both 0 and 1 can occur.
    return double(hash(x, y, z, seed) >> 8) * (1.0 / 16777215.0);
}

// Flat at 0 and 1, which hides the cell borders: 0.25 becomes 0.15625.
double fade(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

} // namespace

double Noise::value3(double x, double y, double z, uint32_t seed)
{
    // floor(), not a cast, keeps negative cells right: -0.3 lies in cell -1 at fraction 0.7.
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const auto ix = int32_t(fx), iy = int32_t(fy), iz = int32_t(fz);
    const double tx = fade(x - fx), ty = fade(y - fy), tz = fade(z - fz);
    auto plane = [&](int32_t k) {
        const double a = lerp(lattice(ix, iy, k, seed), lattice(ix + 1, iy, k, seed), tx);
        const double b = lerp(lattice(ix, iy + 1, k, seed), lattice(ix + 1, iy + 1, k, seed), tx);
        return lerp(a, b, ty);
    };
    return lerp(plane(iz), plane(iz + 1), tz);
}

double Noise::fbm3(double x, double y, double z, uint32_t seed, int octaves)
{
    double sum = 0, weight = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * value3(x, y, z, seed + uint32_t(i) * 101U);
        total += weight;
        x = x * 2.03 + 17.1;
        y = y * 2.03 - 5.3;
        z = z * 2.03 + 3.7;
        weight *= 0.5;
    }
    // Dividing by the weights used restores [0, 1]; two octaves total 0.75. `octaves` must be at
    // least 1.
    return sum / total;
}
