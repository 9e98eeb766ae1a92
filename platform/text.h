// Text and number helpers. Game text is 8-bit: a std::string holds one byte per
// character (codes 0..255).
#pragma once

#include <cstdint>
#include <string>

// 1-based substring: `size` characters from position `pos`; a negative size runs to the end.
// Positions outside the text are clipped, so the result is never longer than the text.
std::string Mid(const std::string& text, int pos, int size = -1);
std::string Left(const std::string& text, int count);
std::string Right(const std::string& text, int count);
// Every occurrence of `find` replaced by `with`; an empty `find` leaves the text as it is.
std::string Replace(const std::string& text, const std::string& find, const std::string& with);
// The 32 binary digits of a value, most significant first.
std::string Bin(int32_t value);

// Lenient text to number: leading blanks, an optional sign, then the longest number at the
// start of the text. No number gives 0. Never fails; values too large for the type saturate.
int TextToInt(const std::string& text);
int64_t TextToLong(const std::string& text);
float TextToFloat(const std::string& text);
double TextToDouble(const std::string& text);

// Number to text, always with "." as decimal point whatever the process locale.
std::string IntToText(int64_t value);
std::string FloatToText(float value);    // "%#.9g": 0.0 -> 0.00000000, 1.25 -> 1.25000000
std::string DoubleToText(double value);  // "%#.17lg": 50.0 -> 50.000000000000000
