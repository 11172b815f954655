#pragma once
// Builds small word graphs in the lexicon's double-array layout, for tests and fuzz seeds:
// a plain trie (every trie is a valid word graph, only less compact), its units placed first
// fit, with the guide that lets a walk list every key.
#include <cstdint>
#include <string>
#include <vector>

// The file bytes of a word graph holding the keys (no key may contain the byte 0).
std::string BuildDawg(const std::vector<std::string>& keys);

// A word entry key: the word (cp1251), byte 1, then the paradigm and form numbers, each as
// two bytes: the high bits XOR 1, then the low six bits shifted left by one with bit 0 set.
// Numbers from 64 to 127 would give a 0 byte, so fixtures stay below 64.
std::string WordKey(const std::string& word, std::uint16_t paradigm, std::uint16_t form);
