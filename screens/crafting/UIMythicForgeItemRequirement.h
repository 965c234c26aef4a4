#pragma once
// The requirement view of the mythic forge: the bare legendary item of the
// entry's class and slot, and "ID_FORGE_REQUIREMENT" naming the level it
// must reach, green when it has, red when it has not. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/ItemEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class ItemIcon;

class UIMythicForgeItemRequirement final : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr const char* TextKey = "ID_FORGE_REQUIREMENT";
  static constexpr const char* HighlightOpen = "<color=#FFCA00FF>";
  static constexpr const char* ReadyOpen = "<color=#26E231FF>";
  static constexpr const char* NotReadyOpen = "<color=#E4060FFF>";
  static constexpr const char* Close = "</color>";

  // ---- Set by the template ----
  ::Engine::Handle<ItemIcon> itemIcon;
  ::Engine::Handle<Label> labelDesc;

  void Setup(EnumItemType itemType, EnumClass itemClass, int32_t lvlRequirement);
  void Show();
  void Hide();

  // The three parameters of the text for a level and whether it is met.
  static std::vector<std::string> TextParameters(int32_t lvlRequirement, bool ready);
};

}  // namespace Quenthal
