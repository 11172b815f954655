#pragma once
// Run-length tokens: a byte other than the escape stands for itself; escape 0 stands for the
// escape byte; escape n (1..255) for n - 1 more copies of the first byte of the token before.

inline constexpr unsigned char RLEescapechar = 0x94;
