/*
 * Converts a text line by line from logical to display order, settling each line's direction from
 * its leading marks or, for the first line, from the text's first character.
 */
#include "core/localization/BidiDisplay.h"

#include "core/utility/TextUtility.h"
#include "engine/text/BidiText.h"

namespace Orvandel::Localization {

std::string BidiDisplay::Apply(std::string_view text) {
  const bool markFirst = Utility::TextUtility::IsCharacterRAndAlCat(text, 0);
  std::string out;
  out.reserve(text.size() + 8);
  bool first = true;
  // A start equal to text.size() is allowed, so an empty text, or the part after a final line
  // break, is handled as an empty line; the loop leaves through the break below.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    bool marked = first && markFirst;
    // All leading marks are removed before reordering and a single one is put back, so a first
    // line that qualifies on both grounds does not get two.
    while (line.starts_with(RightToLeftMark)) {
      marked = true;
      line.remove_prefix(RightToLeftMark.size());
    }
    if (marked) out.append(RightToLeftMark);
    out += Engine::ToVisualOrder(line, marked ? Engine::TextDirection::RightToLeft : Engine::TextDirection::Auto);
    if (end == std::string_view::npos) break;
    out += '\n';
    start = end + 1;
    // The text's first character speaks for the first line alone; later lines without a mark of
    // their own are laid out with automatic direction.
    first = false;
  }
  return out;
}

}  // namespace Orvandel::Localization
