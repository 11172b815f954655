#pragma once
// Whole numbers typed into fields: optional leading blanks, an optional sign, decimal digits,
// nothing after them.
#include <string>

// False when the text is not such a number or does not fit in an int.
bool ParseSignedInteger(const std::string& text, int& value);
