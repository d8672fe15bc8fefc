/*
 * Turns one command string into a MediaCommand. The text is split into words, the first bare word
 * picks a verb and its exact word count, the alias is taken from its fixed place, and a check for
 * that verb fills in the rest. Results go into a local command and reach `out` only when every
 * check passes.
 */
#include "platform/audio/media_command.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "platform/audio/media_errors.h"

namespace platform::audio {

namespace {

// Tracks quoting so that a quoted word never matches a keyword or serves as an alias.
struct Word {
  std::string_view text;
  bool quoted = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Splits the command into words. A quoted word runs to the next double quote,
// which must end the command or be followed by a blank; a double quote
// anywhere else makes the command malformed.
std::optional<std::vector<Word>> SplitWords(std::string_view text) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (true) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    // Text that is empty or only blanks gives an empty list.
    if (i == text.size()) return words;
    if (text[i] == '"') {
      const std::size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      const std::size_t after = close + 1;
      // For example, "a"b is malformed, while "a" b gives two words.
      if (after < text.size() && !IsBlank(text[after])) return std::nullopt;
      words.push_back({text.substr(i + 1, close - i - 1), true});
      i = after;
    } else {
      std::size_t end = i;
      for (; end < text.size() && !IsBlank(text[end]); ++end) {
        if (text[end] == '"') return std::nullopt;
      }
      words.push_back({text.substr(i, end - i), false});
      i = end;
    }
  }
}

bool Is(const Word& word, std::string_view keyword) { return !word.quoted && word.text == keyword; }

struct VerbForm {
  std::string_view name;
  MediaVerb verb;
  // Counts the verb itself; open's six are open, the path, type, sequencer, alias and the alias
  // name.
  std::size_t word_count;
};

constexpr std::array<VerbForm, 5> kVerbs = {{
    {"open", MediaVerb::kOpen, 6},
    {"play", MediaVerb::kPlay, 4},
    {"status", MediaVerb::kStatusPosition, 3},
    {"stop", MediaVerb::kStop, 2},
    {"close", MediaVerb::kClose, 2},
}};

MCIERROR ParseOpen(const std::vector<Word>& w, MediaCommand& out) {
  // The shape is checked before the type, so a quoted sequencer is malformed rather than an
  // unsupported type.
  if (!w[1].quoted || !Is(w[2], "type") || w[3].quoted || !Is(w[4], "alias")) return kMalformedCommand;
  if (w[3].text != "sequencer") return kUnsupportedDeviceType;
  out.path = w[1].text;
  return 0;
}

MCIERROR ParsePlay(const std::vector<Word>& w, MediaCommand& out) {
  if (!Is(w[2], "from") || w[3].quoted) return kMalformedCommand;
  const std::string_view digits = w[3].text;
  // from_chars takes only decimal digits here: a sign, as in -1 or +1, is malformed, and
  // 4294967296 overflows the 32 bits and is out of range.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out.from);
  if (error == std::errc::result_out_of_range) return kPositionOutOfRange;
  // Trailing characters, as in 12x, leave `end` short of the word's end.
  if (error != std::errc() || end != digits.data() + digits.size()) return kMalformedCommand;
  return 0;
}

}  // namespace

MCIERROR ParseMediaCommand(std::string_view text, MediaCommand& out) {
  const std::optional<std::vector<Word>> words = SplitWords(text);
  if (!words) return kMalformedCommand;
  if (words->empty()) return kUnrecognizedCommand;
  const Word& first = words->front();
  const VerbForm* form = nullptr;
  for (const VerbForm& candidate : kVerbs) {
    if (Is(first, candidate.name)) form = &candidate;
  }
  if (form == nullptr) return kUnrecognizedCommand;
  const std::vector<Word>& w = *words;
  if (w.size() != form->word_count) return kMalformedCommand;
  // Open names its alias last; every other verb names it second.
  const Word& alias = form->verb == MediaVerb::kOpen ? w[5] : w[1];
  if (alias.quoted) return kMalformedCommand;

  MediaCommand parsed;
  parsed.verb = form->verb;
  parsed.alias = alias.text;
  MCIERROR result = 0;
  switch (form->verb) {
    case MediaVerb::kOpen:
      result = ParseOpen(w, parsed);
      break;
    case MediaVerb::kPlay:
      result = ParsePlay(w, parsed);
      break;
    case MediaVerb::kStatusPosition:
      if (!Is(w[2], "position")) result = kMalformedCommand;
      break;
    case MediaVerb::kStop:
    case MediaVerb::kClose:
      break;
  }
  if (result == 0) out = std::move(parsed);
  return result;
}

}  // namespace platform::audio
