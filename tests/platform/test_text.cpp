/*
 * Checks the string helpers: one-based substrings clipped to the string, text replacement and
 * binary text, lenient reading that takes the leading number and clamps it to the type's limits,
 * and number printing with a fixed count of significant digits and a point as separator whatever
 * the C locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cfloat>
#include <climits>

#include "platform/text.h"
#include "platform/testing.h"

TEST(Text, SubstringsAreOneBasedAndClipped) {
  struct Case {
    std::string got, want;
  };
  const std::string s = "abcdef";
  // Mid(s, start, length) counts from 1. A start below 1 still measures its length from there, so
  // Mid(s, 0, 2) covers positions 0 and 1 and yields only "a", while Mid(s, -3, 10) reaches
  // position 6.
  const Case cases[] = {
      {Mid(s, 1, 2), "ab"}, {Mid(s, 3), "cdef"}, {Mid(s, 6, 5), "f"},
      {Mid(s, 7, 1), ""},   {Mid(s, 0, 2), "a"}, {Mid(s, -3, 10), "abcdef"},
      {Mid(s, 2, 0), ""},   {Left(s, 3), "abc"}, {Left(s, 99), "abcdef"},
      {Left(s, -1), ""},    {Right(s, 2), "ef"}, {Right(s, 99), "abcdef"},
      {Right(s, 0), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Text, ReplaceAndBin) {
  EXPECT_EQ(Replace("a=b=c", "=", "::"), "a::b::c");
  // Replacement scans left to right without overlapping matches, so "aaa" with "aa" becomes "ba";
  // an empty search text changes nothing.
  EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  // Bin always gives 32 digits and shows negatives in two's complement.
  EXPECT_EQ(Bin(5), std::string(29, '0') + "101");
  EXPECT_EQ(Bin(-1), std::string(32, '1'));
}

TEST(Text, LenientIntegersReadTheLeadingNumberAndSaturate) {
  struct Case {
    const char* text;
    int want;
  };
  // Reading stops at the first character that cannot continue the number, so "33.9" gives 33 and
  // "0x1A" gives 0. Values past the int range clamp to INT_MAX or INT_MIN.
  const Case cases[] = {
      {"42", 42},
      {"  -17abc", -17},
      {"+8", 8},
      {"33.9", 33},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {" 5 6", 5},
      {"0x1A", 0},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-99999999999999999999999", INT_MIN},
      {"99999999999999999999999999999", INT_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToInt(c.text), c.want) << c.text;
  EXPECT_EQ(TextToLong("9223372036854775808"), INT64_MAX);
  EXPECT_EQ(TextToLong("-9223372036854775808"), INT64_MIN);
}

TEST(Text, LenientRealsReadTheLeadingNumberAndSaturate) {
  EXPECT_FLOAT_EQ(TextToFloat("1.25000000"), 1.25f);
  EXPECT_FLOAT_EQ(TextToFloat(" -0.5x"), -0.5f);
  EXPECT_FLOAT_EQ(TextToFloat(".5"), 0.5f);
  EXPECT_FLOAT_EQ(TextToFloat("2e3"), 2000.0f);
  // The words inf and nan are refused and read as 0, overflow clamps to the largest finite value,
  // and underflow gives 0.
  EXPECT_EQ(TextToFloat("inf"), 0.0f);
  EXPECT_EQ(TextToFloat("nan"), 0.0f);
  EXPECT_EQ(TextToFloat("abc"), 0.0f);
  EXPECT_EQ(TextToFloat("1e999"), FLT_MAX);
  EXPECT_EQ(TextToFloat("-1e999"), -FLT_MAX);
  EXPECT_EQ(TextToFloat("1e-999"), 0.0f);
  EXPECT_EQ(TextToDouble(std::string(400, '9')), DBL_MAX);
  EXPECT_EQ(TextToDouble("0." + std::string(400, '0') + "1"), 0.0);
  // Reading the printed form of 0.2f gives back exactly 0.2f.
  EXPECT_EQ(TextToFloat("0.200000003"), 0.2f);
}

TEST(Text, RealsPrintWithAllDigitsAndAPointWhateverTheLocale) {
  // A locale with a decimal comma, when the machine has one, must not change the output.
  const char* old = std::setlocale(LC_ALL, nullptr);
  std::string saved = old ? old : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  // Floats print 9 significant digits and doubles 17, padded with zeros: 0.2f prints as
  // 0.200000003 and 100.0 as 100.00000000000000.
  EXPECT_EQ(FloatToText(0.0f), "0.00000000");
  EXPECT_EQ(FloatToText(1.25f), "1.25000000");
  EXPECT_EQ(FloatToText(0.2f), "0.200000003");
  EXPECT_EQ(DoubleToText(0.0), "0.0000000000000000");
  EXPECT_EQ(DoubleToText(5.0), "5.0000000000000000");
  EXPECT_EQ(DoubleToText(50.0), "50.000000000000000");
  EXPECT_EQ(DoubleToText(100.0), "100.00000000000000");
  EXPECT_EQ(TextToFloat("1.5"), 1.5f);
  // The saved locale is restored so that later tests run in the original one.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(IntToText(-1), "-1");
}
