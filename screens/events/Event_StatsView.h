#pragma once
// The event hero's statistics: base and current damage and health, and the
// hero's eleven perk rows (damage, health, the six rotating perks of the
// week, multishot and the two rotating enchantments), each a line of text
// and an icon, yellow while the perk does something and grey otherwise.
// Computed once per call; it does not follow later perk changes. Main thread.

#include <array>

#include "combat/records/EnumPerkType.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class Sprite;
}

namespace Quenthal {

class Event_StatsView : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;
  static constexpr size_t Rows = 11;
  static constexpr ::Engine::Color ActiveColor{1, 235.0f / 255, 4.0f / 255, 1};
  static constexpr ::Engine::Color InactiveColor{0.5f, 0.5f, 0.5f, 1};

  // ---- set by the template ----
  ::Engine::Handle<Label> baseDmg, baseMaxHP, currentDmg, currentMaxHP;
  ::Engine::Handle<Label> perkPercent_Damage, perkPercent_HP, perkPercent_Perk1, perkPercent_Perk2, perkPercent_Perk3,
      perkPercent_Perk4, perkPercent_Perk5, perkPercent_Perk6, perkPercent_Multishot, perkPercent_Enchantment1,
      perkPercent_Enchantment2;
  ::Engine::Handle<::Engine::Sprite> perkPercent_Damage_Icon, perkPercent_HP_Icon, perkPercent_Perk1_Icon,
      perkPercent_Perk2_Icon, perkPercent_Perk3_Icon, perkPercent_Perk4_Icon, perkPercent_Perk5_Icon,
      perkPercent_Perk6_Icon, perkPercent_Multishot_Icon, perkPercent_Enchantment1_Icon,
      perkPercent_Enchantment2_Icon;

  void SetupStats();
  void SetupPerk(EnumPerkType type, Label* label, ::Engine::Sprite* icon);

  // A perk row's text: the title, " +", the value and its suffix, and the
  // full marker at the maximum level. Empty for a type outside the perks.
  static std::string PerkText(EnumPerkType type, int32_t heroClass);
  // The eleven rows' perks, in row order, from the hero's queues.
  static std::array<EnumPerkType, Rows> RowPerks();

 private:
  struct Row {
    Label* label;
    ::Engine::Sprite* icon;
  };
  std::array<Row, Rows> RowParts();
};

}  // namespace Quenthal
