#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace korvel {

// Whether bytes from outside are a whole PNG picture of at most `maxSide` pixels a side: the
// header is measured first, then every row is decoded (one row at a time, so the check costs
// no more memory than a row) and every checksum and the end of the file are verified. Empty
// when they are; otherwise what is wrong with them, for the log.
std::string PngProblem(std::span<const std::uint8_t> bytes, std::uint32_t maxSide);

}
