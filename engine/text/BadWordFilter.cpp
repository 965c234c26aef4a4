/*
 * Turns a text into code points, runs the chosen checks over them and writes the result back as
 * UTF-8. Filter keeps parallel sequences (the points, their folded form, the marks and, for
 * capitals, the lowered values) in which one index means the same character. The marking checks
 * only set marks, so they do not affect one another, and the output loop alone decides what is
 * written for a character. ParseList and Shipped supply the word lists, which the constructor
 * folds in the same way as the text.
 */
#include "engine/text/BadWordFilter.h"

#include <unicode/uchar.h>

#include <array>
#include <filesystem>
#include <mutex>

#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

constexpr const char* kListFolder = "Text/BadWords/";

// Top-level domains that mark a bare name as a web address. Two-letter ones
// that are also everyday words ("to", "me", "in") are left out: a name such
// as "Ready.To" is not an address.
constexpr std::array<std::u32string_view, 43> kTopLevelDomains = {
    U"com", U"net", U"org", U"info", U"biz", U"io",   U"co",   U"xyz",   U"online", U"site", U"app",
    U"dev", U"gg",  U"tv",  U"ly",   U"eu",  U"uk",   U"de",   U"fr",    U"pl",     U"ru",   U"cn",
    U"jp",  U"kr",  U"br",  U"es",   U"nl",  U"se",   U"fi",   U"dk",    U"tr",     U"sa",   U"ae",
    U"eg",  U"vn",  U"top", U"club", U"shop", U"store", U"vip", U"live", U"link",  U"cc"};

// start and length are the bytes the character takes in the source text, so that an untouched
// character can be copied from there: in "aé" the second point has start 1 and length 2.
struct CodePoint {
  char32_t value;
  size_t start;
  size_t length;
};

std::vector<CodePoint> Decode(std::string_view text) {
  std::vector<CodePoint> out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    const char32_t c = Utf8::Decode(text, pos);
    out.push_back({c, start, pos - start});
  }
  return out;
}

// Simple folding gives one code point for one, which keeps the folded text in step with the
// decoded one; a full folding would turn "ß" into "ss" and shift the indexes after it.
char32_t Fold(char32_t c) { return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT)); }

// Letters, digits and the marks that join them, in any script.
bool IsWordCharacter(char32_t c) {
  const auto u = static_cast<UChar32>(c);
  if (u_isUAlphabetic(u) || u_isdigit(u)) return true;
  // A combining mark continues the word it follows; otherwise an accent written as its own code
  // point would count as a word's end.
  const int8_t type = u_charType(u);
  return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK;
}

// ASCII's printable non-alphanumerics, symbols among them ("$$$"), and
// every other script's punctuation.
bool IsPunctuation(char32_t c) {
  // ICU's u_ispunct leaves out symbols such as "$" and "+", hence the separate ranges for ASCII.
  if (c < 0x80) return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
                       (c >= 0x7B && c <= 0x7E);
  return u_ispunct(static_cast<UChar32>(c));
}

bool IsSpace(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); }

bool IsHostCharacter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool StartsWith(const std::u32string& folded, size_t at, std::u32string_view prefix) {
  return folded.compare(at, prefix.size(), prefix) == 0;
}

// Whether a word match at [start, end) stands between non-letters.
bool WholeWord(const std::vector<CodePoint>& text, size_t start, size_t end) {
  // The ends of the text count as boundaries, and testing them first keeps both indexes in range.
  // "cat" is refused in "concat" because of the "n" before it, but accepted in "cat!".
  return (start == 0 || !IsWordCharacter(text[start - 1].value)) &&
         (end == text.size() || !IsWordCharacter(text[end].value));
}

size_t NextSpace(const std::vector<CodePoint>& text, size_t from) {
  while (from < text.size() && !IsSpace(text[from].value)) ++from;
  return from;
}

void Mark(std::vector<bool>& marked, size_t start, size_t end) {
  for (size_t i = start; i < end; ++i) marked[i] = true;
}

// Whether the host characters [start, end) end in a known top-level domain,
// with at least one name before it and no empty part.
bool IsDomainName(const std::u32string& folded, size_t start, size_t end) {
  // The range must not be empty. rfind looks back through the whole text, so the dot it finds can
  // lie before start; in "shop.example.org" it is at 12, which leaves "org".
  const size_t lastDot = folded.rfind(U'.', end - 1);
  if (lastDot == std::u32string::npos || lastDot < start || lastDot == start || lastDot + 1 == end) return false;
  for (size_t i = start + 1; i < end; ++i)
    if (folded[i] == U'.' && folded[i - 1] == U'.') return false;
  const std::u32string_view tld(folded.data() + lastDot + 1, end - lastDot - 1);
  for (std::u32string_view known : kTopLevelDomains)
    if (tld == known) return true;
  return false;
}

// Goes through the text once, one run of host characters at a time. A match can begin only where
// no word character stands before it, so the tail of a longer word is not taken for an address.
void MarkDomains(const std::vector<CodePoint>& text, const std::u32string& folded, std::vector<bool>& marked) {
  for (size_t i = 0; i < text.size();) {
    const bool boundary = i == 0 || !IsWordCharacter(text[i - 1].value);
    if (boundary && (StartsWith(folded, i, U"http://") || StartsWith(folded, i, U"https://") ||
                     StartsWith(folded, i, U"www."))) {
      const size_t end = NextSpace(text, i);
      Mark(marked, i, end);
      i = end;
      continue;
    }
    if (!boundary || !IsHostCharacter(text[i].value)) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && IsHostCharacter(text[end].value)) ++end;
    // Kept before trimming, because the scan resumes here and the character here decides whether
    // the name is bounded. In "(name.com.)" the run is "name.com.", which is trimmed to "name.com"
    // before the test.
    const size_t runEnd = end;
    // Dots and dashes before the name are not part of it either.
    size_t start = i;
    while (start < end && (text[start].value == '.' || text[start].value == '-')) ++start;
    // A sentence's full stop or a dash after the name is not part of it.
    while (end > start && (text[end - 1].value == '.' || text[end - 1].value == '-')) --end;
    const bool bounded = runEnd == text.size() || !IsWordCharacter(text[runEnd].value);
    if (end > start && bounded && IsDomainName(folded, start, end)) {
      // A path or a port goes with the address.
      if (end == runEnd && end < text.size() && (text[end].value == '/' || text[end].value == ':'))
        end = NextSpace(text, end);
      Mark(marked, start, end);
    }
    i = runEnd;
  }
}

void MarkPunctuationRuns(const std::vector<CodePoint>& text, std::vector<bool>& marked) {
  constexpr size_t kLongestRun = 2;
  for (size_t i = 0; i < text.size();) {
    size_t end = i;
    while (end < text.size() && IsPunctuation(text[end].value)) ++end;
    if (end - i > kLongestRun) Mark(marked, i, end);
    i = end > i ? end : i + 1;
  }
}

// Lowers all but the first letter of each word written all in capitals.
void LowerShouting(std::vector<char32_t>& values) {
  constexpr size_t kShortestShout = 3;
  for (size_t i = 0; i < values.size();) {
    if (!IsWordCharacter(values[i])) {
      ++i;
      continue;
    }
    // Digits, marks and letters without case belong to the word but count neither way; a titlecase
    // letter counts as lower case and so spares the word.
    size_t end = i, upper = 0;
    bool lower = false;
    for (; end < values.size() && IsWordCharacter(values[end]); ++end) {
      const auto u = static_cast<UChar32>(values[end]);
      if (u_isupper(u)) ++upper;
      if (u_islower(u) || u_istitle(u)) lower = true;
    }
    if (!lower && upper >= kShortestShout) {
      bool first = true;
      for (size_t k = i; k < end; ++k) {
        // Passing over what is not a capital makes the first capital, not the first character, the
        // one that is kept: "1ABC" becomes "1Abc".
        if (!u_isupper(static_cast<UChar32>(values[k]))) continue;
        if (!first) values[k] = static_cast<char32_t>(u_tolower(static_cast<UChar32>(values[k])));
        first = false;
      }
    }
    i = end;
  }
}

}  // namespace

BadWordFilter::BadWordFilter(const std::vector<WordList>& lists) {
  for (const WordList& list : lists) {
    for (const std::string& word : list.words) {
      Entry entry{{}, list.matching};
      for (const CodePoint& c : Decode(word)) entry.folded.push_back(Fold(c.value));
      // An empty entry would be found at every position, so it is dropped here.
      if (!entry.folded.empty()) entries_.push_back(std::move(entry));
    }
  }
}

std::optional<BadWordFilter::WordList> BadWordFilter::ParseList(std::string_view json, std::string* error) {
  const auto fail = [&](std::string reason) -> std::optional<WordList> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  JsonReadResult read = JsonReader::Parse(json);
  if (!read) return fail(read.error);
  const JsonValue& root = read.value;
  if (!root.IsObject()) return fail("the list is not an object");
  WordList list;
  list.language = root["language"].AsString();
  if (const JsonValue* matching = root.Find("matching")) {
    // A value that is not a string becomes "" and is refused below; a list with no "matching"
    // keeps WordList's default, whole words.
    const std::string_view how = matching->GetString().value_or("");
    if (how == "words")
      list.matching = Matching::Words;
    else if (how == "substrings")
      list.matching = Matching::Substrings;
    else
      return fail("\"matching\" is neither \"words\" nor \"substrings\"");
  }
  const JsonValue* words = root.Find("words");
  if (!words || !words->IsArray()) return fail("\"words\" is not an array");
  for (const JsonValue& word : words->Items()) {
    if (!word.IsString()) return fail("a word is not a string");
    list.words.emplace_back(*word.GetString());
  }
  return list;
}

const std::vector<std::string>& BadWordFilter::ShippedLanguages() {
  static const std::vector<std::string> languages = {"English", "Polish", "Arabic", "ChineseSimplified"};
  return languages;
}

std::shared_ptr<const BadWordFilter> BadWordFilter::Shipped() {
  static std::mutex lock;
  static std::filesystem::path loadedFrom;
  static std::shared_ptr<const BadWordFilter> shipped;
  // Held through the loading, so threads that ask at the same time wait for one load instead of
  // each reading the lists.
  std::lock_guard guard(lock);
  const std::filesystem::path root = Resources::Root();
  if (shipped && root == loadedFrom) return shipped;
  std::vector<WordList> lists;
  for (const std::string& language : ShippedLanguages()) {
    const std::string path = kListFolder + language;
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
      Debug::LogError("The bad-word list " + path + " is missing: its words are not filtered.");
      continue;
    }
    std::string error;
    if (std::optional<WordList> list = ParseList(*text, &error))
      lists.push_back(std::move(*list));
    else
      Debug::LogError("The bad-word list " + path + " is unreadable (" + error + "): its words are not filtered.");
  }
  // The filter is kept even when some lists were left out, so these are not tried or logged again
  // until the root changes. Callers that hold the earlier filter keep it alive through their
  // shared_ptr.
  shipped = std::make_shared<const BadWordFilter>(lists);
  loadedFrom = root;
  return shipped;
}

std::string BadWordFilter::Filter(std::string_view text, uint32_t checks) const {
  const std::vector<CodePoint> points = Decode(text);
  std::u32string folded;
  folded.reserve(points.size());
  for (const CodePoint& c : points) folded.push_back(Fold(c.value));
  std::vector<bool> marked(points.size(), false);

  if (checks & Domains) MarkDomains(points, folded, marked);
  if (checks & BadWords) {
    for (const Entry& entry : entries_) {
      // The search steps on by one, not by the word's length, to find overlapping matches: "aba"
      // is in "ababa" at 0 and at 2.
      for (size_t at = folded.find(entry.folded); at != std::u32string::npos;
           at = folded.find(entry.folded, at + 1)) {
        const size_t end = at + entry.folded.size();
        if (entry.matching == Matching::Substrings || WholeWord(points, at, end)) Mark(marked, at, end);
      }
    }
  }
  if (checks & Punctuation) MarkPunctuationRuns(points, marked);

  std::vector<char32_t> values;
  // values stays empty when this check is off, which is what the output loop tests. Lowering is
  // one to one as well, so the indexes still agree.
  if (checks & Capitalisation) {
    values.reserve(points.size());
    for (const CodePoint& c : points) values.push_back(c.value);
    LowerShouting(values);
  }

  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < points.size(); ++i) {
    // A mark wins over lowering, and a character that neither touched is copied as its source
    // bytes: with Domains and Capitalisation, "SEE name.com" gives "See ********".
    if (marked[i])
      out += Replacement;
    else if (!values.empty() && values[i] != points[i].value)
      Utf8::Append(out, values[i]);
    else
      out += text.substr(points[i].start, points[i].length);
  }
  return out;
}

}  // namespace Engine
