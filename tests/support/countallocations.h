#pragma once

// Include in exactly one source file of a test program: it replaces the process's malloc.
#include <cstddef>
#include <cstdlib>
// Every allocation of the process passes through here, so a test can count the ones made
// between two points (Qt's pictures use malloc directly, operator new ends up here too).
// AddressSanitizer owns the allocator itself; under it the count is not taken.
#if defined(__SANITIZE_ADDRESS__)
#define ORBIVEX_COUNTS_ALLOCATIONS 0
#else
#define ORBIVEX_COUNTS_ALLOCATIONS 1
#endif

namespace
{
// Allocations are counted while countAllocations is true.
bool countAllocations = false;
int allocations = 0;
} // namespace

#if ORBIVEX_COUNTS_ALLOCATIONS
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *pointer, std::size_t size);
}

extern "C" void *malloc(std::size_t size)
{
    allocations += countAllocations;
    return __libc_malloc(size);
}

extern "C" void *calloc(std::size_t count, std::size_t size)
{
    allocations += countAllocations;
    return __libc_calloc(count, size);
}

extern "C" void *realloc(void *pointer, std::size_t size)
{
    allocations += countAllocations;
    return __libc_realloc(pointer, size);
}
#endif

