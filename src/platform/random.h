#pragma once

#include <cstdint>

// The program's one random generator: a 32-bit linear congruential generator, seeded
// from the clock once at start-up. A draw below n is uniform over 0..n-1.
namespace Random {
void randomize();                  // seed from the clock
void setSeed(std::uint32_t seed);  // for tests
std::uint32_t seed();
int below(int n);                  // n > 0; 0 when n <= 0
} // namespace Random
