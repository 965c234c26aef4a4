#pragma once
// The bad-word filter for texts a player writes for others to read, such as
// a nickname. What a check finds is replaced by "*", one per character
// replaced (counted in code points, so a UTF-8 character is never split);
// everything else comes back as it was. Each check is a flag:
//  - BadWords: the words of every loaded list, compared case-insensitively
//    (simple case folding). A list that matches words finds a word only
//    whole, between non-letters, so a name that merely contains one
//    ("Scunthorpe") stays whole; a list of a language written without
//    spaces (simplified Chinese) matches anywhere in the text.
//  - Domains: a web address: "http://", "https://" or "www." and what
//    follows up to the next space, or a name ending in a known top-level
//    domain ("name.com", "shop.example.org/sale").
//  - Punctuation: a run of three or more punctuation characters.
//  - Capitalisation: a word of three or more letters written all in
//    capitals keeps its first letter and has the rest lowered.
// The shipped lists are the resources "Text/BadWords/<language>" (format in
// resources/Text/BadWords/README.md), read on first use. Filtering changes
// nothing, so one filter serves any thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class BadWordFilter {
 public:
  // The checks, combined as flags.
  enum Check : uint32_t { BadWords = 1u << 0, Domains = 1u << 1, Punctuation = 1u << 2, Capitalisation = 1u << 3 };
  static constexpr std::string_view Replacement = "*";

  enum class Matching { Words, Substrings };
  struct WordList {
    std::string language;
    Matching matching = Matching::Words;
    std::vector<std::string> words;
  };

  explicit BadWordFilter(const std::vector<WordList>& lists);

  // A list resource's text as a list; nothing, with the reason in error,
  // when it is not one.
  static std::optional<WordList> ParseList(std::string_view json, std::string* error = nullptr);
  // The languages whose lists ship with the game.
  static const std::vector<std::string>& ShippedLanguages();
  // The filter over the shipped lists of the current resource folder, read
  // once (again only when the resource folder changes). A list that is
  // missing or malformed is logged and left out.
  static std::shared_ptr<const BadWordFilter> Shipped();

  std::string Filter(std::string_view text, uint32_t checks) const;

 private:
  struct Entry {
    std::u32string folded;
    Matching matching;
  };
  std::vector<Entry> entries_;
};

}  // namespace Engine
