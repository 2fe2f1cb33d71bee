#pragma once

#include <cstdint>

// The generation step written as plainly as possible: a census of every cell
// with modulo wrap into the two masks, then the apply pass, columns outer and
// rows inner. It is the yardstick for the shipped step, in tests and benchmarks.
void ReferenceGeneration(std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death, std::uint8_t lifetime,
                         bool infinite);
