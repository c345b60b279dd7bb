#pragma once

#include <cstddef>

// Bytes the program holds on the heap, counted by the benchmark's own operator new.
std::size_t LiveHeapBytes();
std::size_t PeakHeapBytes();
void ResetPeakHeapBytes();
