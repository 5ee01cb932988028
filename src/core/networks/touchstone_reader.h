#pragma once
// Reader of Touchstone 1.x files: the one-port .s1p and the S11 column of a two-port .s2p.
// The option line ("# GHz S MA R 50" when a word is left out, any order, any case) says the
// frequency unit, the parameter (S, or Z and Y normalised to R), the number format (MA, DB,
// RI) and R. Comments ("!" to the end of a line), CR LF or LF, tabs, a UTF-8 byte-order
// mark; a second option line is ignored. The option line must come before the data, and the
// frequencies must be positive and ascend. A file that cannot be read throws TouchstoneError
// with a message naming the file and the line.
#include "core/networks/one_port_sweep.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tx {

class TouchstoneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kTouchstoneMaxPoints = 100000;
inline constexpr std::size_t kTouchstoneMaxBytes = 32u << 20;  // 32 MiB

// Reads the text of a file with `ports` ports (1 or 2); `name` is the file's name in messages.
// An |S| above 1 is not refused: the sweep records its first line in activeLoadLine.
OnePortSweep readTouchstone(std::string_view text, int ports, std::string_view name);

// Reads the file at `path`: two ports when its name ends in ".s2p" (any case), else one;
// a file over 32 MiB is refused before it is read.
OnePortSweep readTouchstoneFile(const std::string& path);

}  // namespace tx
