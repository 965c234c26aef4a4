#include "net/realtime/EffectRollsText.h"

#include "config/TextNumbers.h"
#include "engine/text/NumberFormat.h"

namespace Quenthal {

namespace {
constexpr char kSeparator = '@';
}

std::string EffectRollsText::Write(const Rolls& rolls, std::string_view synchronization) {
  std::string text;
  for (float roll : rolls) {
    text += Engine::FormatSingle(roll, "R");
    text += kSeparator;
  }
  text += synchronization;
  return text;
}

std::optional<EffectRollsText::Message> EffectRollsText::Read(std::string_view text) {
  Message message;
  for (float& roll : message.rolls) {
    const size_t end = text.find(kSeparator);
    if (end == std::string_view::npos) return std::nullopt;
    // A roll is compared with a chance: one outside 0..1 (or NaN) would
    // start or block an effect on this device alone.
    if (!TextNumbers::TryParseFloat(text.substr(0, end), roll) || !(roll >= 0 && roll <= 1)) return std::nullopt;
    text.remove_prefix(end + 1);
  }
  message.synchronization = std::string(text);
  return message;
}

}  // namespace Quenthal
