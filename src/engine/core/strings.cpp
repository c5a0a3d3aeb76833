/*
 * Cuts, cleans and converts text held as bytes; only the two conversion functions look at whole
 * code points. Those two share one table of the smallest code point for each sequence length:
 * decoding uses it to refuse overlong forms, encoding to choose a length. Nothing keeps state
 * between calls. Trim returns a view, which is valid only as long as the text behind it.
 */
#include "engine/core/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// The first code point that needs a sequence of each length.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

/// Takes one code point off the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits of the first byte give the length: 0xE2 is 1110 0010, so three bytes.
  // None means ASCII, and exactly one marks a continuation byte, which cannot come first.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  // Keeps the payload bits of the lead; each later byte adds six. E2 82 AC gives 2, then 130, then
  // 0x20AC.
  char32_t point = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text, so the next call starts with it: E2
    // followed by "A" gives U+FFFD and then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    point = point << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
  // A value below the first of its length is overlong: C0 80 would spell 0 in two bytes.
  return point < kFirstOfLength[length] || point > 0x10FFFF || surrogate ? kReplacement : point;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    parts.emplace_back(text.substr(0, end));
  }
  // The rest after the last separator is a part too, so "a," gives "a" and "", and an empty text
  // gives one empty part.
  parts.emplace_back(text);
  return parts;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
  std::string result;
  // An empty `what` would be found at 0 forever, hence the test.
  for (size_t at; !what.empty() && (at = text.find(what)) != text.npos;) {
    result.append(text.substr(0, at)).append(with);
    // Goes on behind the match, so inserted text is not searched again: "aaa" with "aa" replaced
    // by "a" gives "aa".
    text.remove_prefix(at + what.size());
  }
  return result.append(text);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For a text of nothing but blanks the search gives npos, which min() turns into the full size.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // In an emptied text the search gives npos, and adding 1 wraps it to 0, an empty result.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ToLower(std::string_view text) {
  std::string lowered(text);
  for (char& letter : lowered) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lowered;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string points;
  while (!text.empty()) points += TakeCodePoint(text);
  return points;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned char kLeadOfLength[] = {0, 0, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (const char32_t point : text) {
    // Ends at 1 at the latest, because no point is below the 0 stored for that length.
    int length = 4;
    while (point < kFirstOfLength[length]) --length;
    bytes += static_cast<char>(kLeadOfLength[length] | point >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) {
      bytes += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
    }
  }
  return bytes;
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  // Unsigned, so that a byte from 0x80 up prints as two hex digits: 0xC3 becomes "%C3".
  for (const unsigned char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

}  // namespace engine
