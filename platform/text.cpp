/*
 * Offers substring and replace helpers, a 32-bit binary form, lenient number parsing and number
 * formatting that ignores the process locale. Integer and real parsing share SkipBlanksAndSign,
 * then read only the leading number and ignore what follows. Values too large for the type
 * saturate. Reals too small to represent flush to zero, using MagnitudeIsLarge to tell which case
 * applies. FormatC switches the calling thread to a private "C" locale around each snprintf, so
 * the decimal point is always '.'.
 */
#include "platform/text.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <limits>
#include <locale.h>
#include <system_error>

// pos counts from 1, and a negative size means to the end; long long keeps pos + size from
// overflowing int. Mid("hello", 2, 3) gives start 1, end 4, "ell"; Mid("hello", 0, 2) gives start
// -1, end 1, clamped to "h".
std::string Mid(const std::string& text, int pos, int size) {
  const long long len = static_cast<long long>(text.size());
  long long start = static_cast<long long>(pos) - 1;
  long long end = size < 0 ? len : start + size;
  if (start < 0) start = 0;
  if (end > len) end = len;
  if (start >= end) return std::string();
  return text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

std::string Left(const std::string& text, int count) {
  if (count <= 0) return std::string();
  return text.substr(0, static_cast<size_t>(count));
}

std::string Right(const std::string& text, int count) {
  if (count <= 0) return std::string();
  // A count at or past the length returns the whole text.
  if (static_cast<size_t>(count) >= text.size()) return text;
  return text.substr(text.size() - static_cast<size_t>(count));
}

std::string Replace(const std::string& text, const std::string& find, const std::string& with) {
  // An empty find would match at the same spot forever, so the text comes back unchanged.
  if (find.empty()) return text;
  std::string out;
  size_t from = 0;
  for (;;) {
    size_t at = text.find(find, from);
    if (at == std::string::npos) break;
    out.append(text, from, at - from);
    out += with;
    // Scanning resumes after the match, so inserted text is never rescanned: Replace("aaa", "a",
    // "aa") gives "aaaaaa".
    from = at + find.size();
  }
  out.append(text, from, std::string::npos);
  return out;
}

std::string Bin(int32_t value) {
  // All 32 bits, most significant first, in two's complement: Bin(5) ends in "101", and Bin(-1) is
  // 32 ones.
  std::string out(32, '0');
  uint32_t bits = static_cast<uint32_t>(value);
  for (int i = 31; i >= 0; --i, bits >>= 1)
    if (bits & 1u) out[static_cast<size_t>(i)] = '1';
  return out;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips leading blanks and reads an optional sign; returns the index of what follows.
size_t SkipBlanksAndSign(const std::string& text, bool& negative) {
  // Only space and tab are skipped; a leading newline stops the number and gives 0.
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  return i;
}

// For a decimal number that does not fit the type: is it too large (rather than too small)?
// Estimates the decimal exponent of its first significant digit.
bool MagnitudeIsLarge(const char* p, const char* last) {
  // Integer digits count from the first nonzero one; otherwise the zeros after the point lower the
  // exponent. "1e400" gives 1 + 400 > 0, large; "1e-400" gives -399, small. Exponent digits stop
  // growing past 100000000, so the sum cannot overflow.
  long long intDigits = 0, leadingFractionZeros = 0;
  bool significant = false;
  while (p < last && IsDigit(*p)) {
    if (*p != '0') significant = true;
    if (significant) ++intDigits;
    ++p;
  }
  if (p < last && *p == '.') {
    ++p;
    while (p < last && IsDigit(*p)) {
      if (*p != '0')
        significant = true;
      else if (!significant)
        ++leadingFractionZeros;
      ++p;
    }
  }
  // A number of only zeros is never too large.
  if (!significant) return false;
  long long exponent = 0;
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    bool neg = false;
    if (q < last && (*q == '+' || *q == '-')) neg = *q++ == '-';
    for (; q < last && IsDigit(*q); ++q)
      if (exponent < 100000000) exponent = exponent * 10 + (*q - '0');
    if (neg) exponent = -exponent;
  }
  long long magnitude = intDigits > 0 ? intDigits + exponent : exponent - leadingFractionZeros;
  return magnitude > 0;
}

template <typename T>
T LeadingReal(const std::string& text) {
  bool negative;
  size_t i = SkipBlanksAndSign(text, negative);
  // Only a digit, or a point followed by a digit, starts a number ("inf" and "nan" do not).
  bool starts =
      i < text.size() &&
      (IsDigit(text[i]) || (text[i] == '.' && i + 1 < text.size() && IsDigit(text[i + 1])));
  // The sign is already consumed, so "--5" or "+.x" read as 0.
  if (!starts) return T(0);
  T value = T(0);
  const char* first = text.data() + i;
  const char* last = text.data() + text.size();
  // from_chars stops at the first character that cannot continue the number, so "3.5abc" gives
  // 3.5.
  auto res = std::from_chars(first, last, value, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large or too small to represent: saturate or flush to zero.
    value = MagnitudeIsLarge(first, last) ? std::numeric_limits<T>::max() : T(0);
  } else if (res.ec != std::errc()) {
    return T(0);
  }
  return negative ? -value : value;
}

// A "C" locale of our own so that formatting never follows setlocale().
locale_t CLocale() {
  // Created on first use and kept for the life of the process.
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

template <typename... Args>
std::string FormatC(const char* fmt, Args... args) {
  char buf[512];
  locale_t old = uselocale(CLocale());
  int n = std::snprintf(buf, sizeof buf, fmt, args...);
  uselocale(old);
  if (n < 0) return std::string();
  // If the text plus its terminator fits the 512 bytes, it is returned directly. Otherwise it is
  // formatted again into n + 1 bytes, and the terminator is dropped.
  if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
  std::string big(static_cast<size_t>(n) + 1, '\0');
  old = uselocale(CLocale());
  std::snprintf(big.data(), big.size(), fmt, args...);
  uselocale(old);
  big.resize(static_cast<size_t>(n));
  return big;
}

}  // namespace

int64_t TextToLong(const std::string& text) {
  bool negative;
  // Reads leading digits only; text without digits gives 0.
  size_t i = SkipBlanksAndSign(text, negative);
  // Accumulate as a negative number so that INT64_MIN is reachable.
  const int64_t minValue = std::numeric_limits<int64_t>::min();
  int64_t acc = 0;
  bool saturated = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    int digit = text[i] - '0';
    if (saturated) continue;
    // Guards acc * 10 - digit >= INT64_MIN; division truncates toward zero. With acc
    // -922337203685477580, digit 8 reaches INT64_MIN exactly, and digit 9 saturates.
    if (acc < (minValue + digit) / 10) {
      saturated = true;
      continue;
    }
    acc = acc * 10 - digit;
  }
  if (saturated) return negative ? minValue : std::numeric_limits<int64_t>::max();
  if (negative) return acc;
  // "9223372036854775808" accumulates to INT64_MIN, which has no positive counterpart, so it
  // becomes INT64_MAX.
  return acc == minValue ? std::numeric_limits<int64_t>::max() : -acc;
}

int TextToInt(const std::string& text) {
  int64_t v = TextToLong(text);
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

float TextToFloat(const std::string& text) { return LeadingReal<float>(text); }
double TextToDouble(const std::string& text) { return LeadingReal<double>(text); }

std::string IntToText(int64_t value) { return std::to_string(value); }

// Nine significant digits give a float back unchanged; '#' keeps the point and trailing zeros, so
// 1 becomes "1.00000000".
std::string FloatToText(float value) { return FormatC("%#.9g", static_cast<double>(value)); }

// Seventeen significant digits give a double back unchanged.
std::string DoubleToText(double value) { return FormatC("%#.17lg", value); }
