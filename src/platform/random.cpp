/*
 * Holds one 32-bit state that seeding overwrites and each draw with a positive n advances.
 */
#include "platform/random.h"

#include <chrono>

namespace {
std::uint32_t state = 0;
}

namespace Random {

void randomize()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    state = static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void setSeed(std::uint32_t seed) { state = seed; }

std::uint32_t seed() { return state; }

int below(int n)
{
    if (n <= 0)
        return 0;
    state = state * 134775813u + 1u;
    // The state's high bits choose the result: state 0x80000000 with n = 6 gives 3.
    return static_cast<int>((static_cast<std::uint64_t>(state) * static_cast<std::uint32_t>(n)) >> 32);
}

} // namespace Random
