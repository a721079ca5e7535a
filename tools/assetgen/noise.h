#pragma once

#include <cstdint>

// Smooth value noise on a 3-D lattice, for the surfaces of the bodies and the stone plates.
// Sampling a body's surface in 3-D keeps a rotating texture seamless.
namespace Noise
{
// In [0, 1].
double value3(double x, double y, double z, uint32_t seed);
// Sum of octaves of value3, each twice the frequency and half the weight; in [0, 1].
double fbm3(double x, double y, double z, uint32_t seed, int octaves = 5);
} // namespace Noise
