/*
 * Converts a clan badge between its text and three numbers, and paints it as two tinted sprite
 * layers. Both constructors that take values end in verification, so a badge built from them
 * starts within the upper limits. Setup stores the badge and the chooser that Click later uses to
 * report the choice.
 */
#include "screens/clans/ClanBadgeEntryController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIItem.h"
#include "screens/clans/ClanChooseBadgeController.h"

namespace Quenthal {
namespace {

using Badge = ClanBadgeEntryController::Badge;

int32_t Part(std::string_view text) { return ::Engine::ParseInt(text).value_or(0); }

// Raises negatives to 0 and pads to two digits, so 7 gives "07".
std::string TwoDigits(int32_t number) { return ::Engine::FormatNumber(std::max(0, number), "00"); }

}  // namespace

Badge::Badge(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Empty parts are kept and counted: "2;0;" still has three parts and its last reads as 0, while
  // "2;0" has two and leaves all numbers at 0.
  while (true) {
    const size_t end = text.find(';', start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (!text.empty() && parts.size() == 3) {
    colorId = Part(parts[0]);
    patternId = Part(parts[1]);
    iconId = Part(parts[2]);
  }
  verification();
}

Badge::Badge(int32_t color, int32_t pattern, int32_t icon) : colorId(color), patternId(pattern), iconId(icon) {
  verification();
}

void Badge::verification() {
  // With 3 colours the last id is 2, so 5 becomes 2; -1 stays -1.
  colorId = std::min(colorId, colorCount - 1);
  patternId = std::min(patternId, patternCount - 1);
  iconId = std::min(iconId, iconCount - 1);
}

// Not const, since the cuts change the badge itself: 9, 4, 12 becomes "2;0;9".
std::string Badge::ToString() {
  verification();
  return std::to_string(colorId) + ";" + std::to_string(patternId) + ";" + std::to_string(iconId);
}

std::string ClanBadgeEntryController::PatternSprite(const Badge& badge) { return "kolory_" + TwoDigits(badge.patternId); }

std::string ClanBadgeEntryController::IconSprite(const Badge& badge) { return "ikony_" + TwoDigits(badge.iconId); }

void ClanBadgeEntryController::Setup(Badge shown, ClanChooseBadgeController* chooser) {
  badge = shown;
  clanChooseBadgeController = chooser;
  if (auto* entryLook = buttonObject.Get()) entryLook->SetActive(chooser != nullptr);
  if (auto* pattern = patternLayer.Get()) {
    pattern->SetSprite(::Engine::SpriteCollection::Get(Collection), PatternSprite(badge));
    // The clamp keeps the array index valid, as verification lets negative ids through.
    pattern->SetColor(bg_Colors[static_cast<size_t>(std::clamp(badge.colorId, 0, colorCount - 1))]);
  }
  if (auto* icon = iconLayer.Get()) {
    icon->SetSprite(::Engine::SpriteCollection::Get(Collection), IconSprite(badge));
    icon->SetColor(icon_Colors[0]);
  }
}

void ClanBadgeEntryController::Click() {
  // A badge drawn without a chooser ignores clicks.
  if (auto* chooser = clanChooseBadgeController.Get()) chooser->SelectBadge(badge.ToString());
}

void ClanBadgeEntryController::OnEnable() { Bind(true); }

void ClanBadgeEntryController::OnDisable() { Bind(false); }

void ClanBadgeEntryController::Bind(bool bind) {
  using Method = void (ClanBadgeEntryController::*)();
  const std::pair<::Engine::Handle<::Engine::UIItem>*, Method> buttons[] = {{&button, &ClanBadgeEntryController::Click}};
  ::Engine::BindClicks(this, buttons, bind);
}

}  // namespace Quenthal
