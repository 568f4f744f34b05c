#pragma once

#include <cstdint>

namespace quendal::test {

/// The test program that links failing_allocation.cpp replaces the global operator new: armed,
/// the `nth` allocation from now on throws std::bad_alloc, as when malloc finds no memory, and
/// every other allocation succeeds.
void failAllocation(std::uint64_t nth);
void stopFailingAllocations();
/// Allocations made since the last failAllocation or countAllocationsFromHere.
std::uint64_t allocationsCounted();
void countAllocationsFromHere();

}  // namespace quendal::test
