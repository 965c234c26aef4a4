/*
 * Turns attribute texts into integers and booleans. A text that does not fit gives none, and the
 * Assign overloads then leave the member as it was.
 */
#include "sdk/radio/XmlForm.h"

#include "engine/text/Blanks.h"
#include "engine/text/NumberParse.h"

namespace BrevundMusicStreaming {

std::optional<int32_t> XmlForm::ReadInteger(std::string_view value) {
  return Engine::ParseInt(value, Engine::ParseStyle::Whitespace | Engine::ParseStyle::Sign);
}

// Case matters: " true " reads as true, "TRUE" as none.
std::optional<bool> XmlForm::ReadBoolean(std::string_view value) {
  const std::string_view word = Engine::TrimBlanks(value);
  if (word == "true" || word == "1") return true;
  if (word == "false" || word == "0") return false;
  return std::nullopt;
}

}  // namespace BrevundMusicStreaming
