#include "player/leading_number.h"

#include <algorithm>
#include <limits>

namespace player {

namespace {

constexpr std::int64_t kExponentLimit = 1'000'000;  // far beyond any digit the text can hold
constexpr int kMaxIntegerDigits = 10;               // 2^31 has 10 digits

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TakeDigits(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

// The exponent that starts at `pos`, if any. An exponent letter with no
// digits after it reads as exponent 0: the number ends before it either way.
// Clamped, since only its size matters.
std::int64_t ExponentAt(std::string_view text, std::size_t pos) {
  if (pos >= text.size() || (text[pos] != 'e' && text[pos] != 'E')) return 0;
  ++pos;
  const bool negative = pos < text.size() && text[pos] == '-';
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
  std::int64_t exponent = 0;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
    exponent = std::min(exponent * 10 + (text[pos] - '0'), kExponentLimit);
  }
  return negative ? -exponent : exponent;
}

}  // namespace

std::int32_t LeadingNumberToInt32(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  const bool negative = pos < text.size() && text[pos] == '-';
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
  const std::string_view whole = TakeDigits(text, pos);
  std::string_view fraction;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    fraction = TakeDigits(text, pos);
  }
  if (whole.empty() && fraction.empty()) return 0;
  const std::int64_t exponent = ExponentAt(text, pos);

  // The number is 0.d₀d₁d₂… × 10^point, with d the digits of both parts.
  const auto count = static_cast<std::int64_t>(whole.size() + fraction.size());
  const auto digit = [&](std::int64_t k) -> int {
    if (k < 0 || k >= count) return 0;
    const auto i = static_cast<std::size_t>(k);
    return (i < whole.size() ? whole[i] : fraction[i - whole.size()]) - '0';
  };
  const std::int64_t point = static_cast<std::int64_t>(whole.size()) + exponent;
  std::int64_t first = 0;
  while (first < count && digit(first) == 0) ++first;
  if (first == count) return 0;

  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  if (point - first > kMaxIntegerDigits) return negative ? kMin : kMax;
  std::int64_t magnitude = 0;
  for (std::int64_t k = first; k < point; ++k) magnitude = magnitude * 10 + digit(k);

  const int next = digit(point);
  bool beyond_half = false;
  for (std::int64_t k = std::max<std::int64_t>(point + 1, 0); k < count && !beyond_half; ++k) {
    beyond_half = digit(k) != 0;
  }
  if (next > 5 || (next == 5 && (beyond_half || magnitude % 2 == 1))) ++magnitude;

  return static_cast<std::int32_t>(std::clamp(negative ? -magnitude : magnitude, kMin, kMax));
}

}  // namespace player
