/*
 * Fills the statistics screen from the event hero's settings, the player's skill bonuses and the
 * perk levels. SetupStats writes the base and current totals first, then pairs the perks of
 * RowPerks with the widgets of RowParts by index, so the two arrays must keep the same order.
 * SetupPerk writes a row's text and icon, and a second pass sets the colours. Titles, values and
 * icon names come from Event_PerkController, which keeps both screens' wording alike.
 */
#include "screens/events/Event_StatsView.h"

#include <cstdint>
#include <string>

#include "app/popups/VARNPopupManager.h"
#include "balance/skills/SkillsManager.h"
#include "balance/types/EnumSkills.h"
#include "engine/math/Mathf.h"
#include "engine/text/GeneralFormat.h"
#include "engine/ui/Sprite.h"
#include "screens/events/Event_CharacterStats.h"
#include "screens/events/Event_PerkController.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

namespace {

// The whole part of the player's skill bonus to the event hero.
int64_t SkillBonus(EnumSkills skill) {
  const SkillsManager* skills = SkillsManager::Instance();
  // Without a skills manager the bonus is 0 and the hero's own values stand alone.
  return skills ? ::Engine::Mathf::ToLong(skills->GetSkillBonus(skill)) : 0;
}

// A queue shorter than its rows gives Count, which SetupPerk takes as a row to leave alone.
EnumPerkType QueuedPerk(const std::vector<int32_t>& queue, size_t index) {
  return index < queue.size() ? static_cast<EnumPerkType>(queue[index]) : EnumPerkType::Count;
}

}  // namespace

std::array<EnumPerkType, Event_StatsView::Rows> Event_StatsView::RowPerks() {
  const CharacterSettings& hero = Event_Manager::eventData.characterSettings;
  std::array<EnumPerkType, Rows> perks{};
  perks[0] = EnumPerkType::Damage;
  perks[1] = EnumPerkType::HP;
  // The rotating perks fill rows 2 to 7, so entry 3 of the queue lands in row 5.
  for (size_t i = 0; i < 6; ++i) perks[2 + i] = QueuedPerk(hero.perksQueue, i);
  perks[8] = EnumPerkType::Multishot;
  perks[9] = QueuedPerk(hero.perksEQueue, 0);
  perks[10] = QueuedPerk(hero.perksEQueue, 1);
  return perks;
}

// Must list the widgets in the order of RowPerks, or a perk would be written into another's row. A
// widget that is not set comes out as null, which SetupPerk and the colour pass skip.
std::array<Event_StatsView::Row, Event_StatsView::Rows> Event_StatsView::RowParts() {
  return {{{perkPercent_Damage.Get(), perkPercent_Damage_Icon.Get()},
           {perkPercent_HP.Get(), perkPercent_HP_Icon.Get()},
           {perkPercent_Perk1.Get(), perkPercent_Perk1_Icon.Get()},
           {perkPercent_Perk2.Get(), perkPercent_Perk2_Icon.Get()},
           {perkPercent_Perk3.Get(), perkPercent_Perk3_Icon.Get()},
           {perkPercent_Perk4.Get(), perkPercent_Perk4_Icon.Get()},
           {perkPercent_Perk5.Get(), perkPercent_Perk5_Icon.Get()},
           {perkPercent_Perk6.Get(), perkPercent_Perk6_Icon.Get()},
           {perkPercent_Multishot.Get(), perkPercent_Multishot_Icon.Get()},
           {perkPercent_Enchantment1.Get(), perkPercent_Enchantment1_Icon.Get()},
           {perkPercent_Enchantment2.Get(), perkPercent_Enchantment2_Icon.Get()}}};
}

void Event_StatsView::SetupStats() {
  const CharacterSettings& hero = Event_Manager::eventData.characterSettings;
  const int64_t dmg = hero.DMG + SkillBonus(EnumSkills::EventDMG);
  const int64_t hp = hero.HP + SkillBonus(EnumSkills::EventHP);
  if (Label* label = baseDmg.Get()) label->SetText("ID_BASE_DAMAGE", std::to_string(dmg));
  if (Label* label = baseMaxHP.Get()) label->SetText("ID_BASE_HP", std::to_string(hp));
  // The current total is the perk's value on top of the base with its skill bonus: 100 damage, a
  // bonus of 10 and a perk worth 25 show a base of 110 and a current damage of 135.
  const float currentDamage = Event_CharacterStats::GetCurrentValue(EnumPerkType::Damage, 0) + static_cast<float>(dmg);
  const float currentHealth = Event_CharacterStats::GetCurrentValue(EnumPerkType::HP, 0) + static_cast<float>(hp);
  if (Label* label = currentDmg.Get()) label->SetText("ID_CURRENT_DAMAGE", ::Engine::FloatToText(currentDamage));
  if (Label* label = currentMaxHP.Get()) label->SetText("ID_CURRENT_HP", ::Engine::FloatToText(currentHealth));

  const std::array<EnumPerkType, Rows> perks = RowPerks();
  const std::array<Row, Rows> rows = RowParts();
  for (size_t i = 0; i < Rows; ++i) SetupPerk(perks[i], rows[i].label, rows[i].icon);
  for (size_t i = 0; i < Rows; ++i) {
    // A value of exactly 0 is grey. This pass also covers the rows SetupPerk left alone, so
    // GetCurrentValue is asked about Count too.
    const ::Engine::Color color =
        Event_CharacterStats::GetCurrentValue(perks[i], 0) > 0 ? ActiveColor : InactiveColor;
    if (rows[i].label) rows[i].label->SetColor(color);
    if (rows[i].icon) rows[i].icon->SetColor(color);
  }
}

// Builds the line from the localized title, the value and, at the top level, the marker in red. A
// perk worth 12 with the title "Damage" reads "Damage +12".
std::string Event_StatsView::PerkText(EnumPerkType type, int32_t heroClass) {
  if (type >= EnumPerkType::Count) return "";
  const float value = Event_CharacterStats::GetCurrentValue(type, 0);
  // The value's own text carries its sign and suffix, but Rage's state text
  // has no sign of its own.
  std::string text = VARNPopupManager::Localized(Event_PerkController::TitleKey(type, heroClass)) + " ";
  if (type == EnumPerkType::Rage) text += "+";
  text += Event_PerkController::ValueText(type, value);
  if (Event_CharacterStats::IsMaxLevelReached(type))
    text += " <color=red>(" + VARNPopupManager::Localized("ID_FULL_STAMINA") + ")</color>";
  return text;
}

// For Count and above it returns early, so the row keeps the text and icon it already had.
void Event_StatsView::SetupPerk(EnumPerkType type, Label* label, ::Engine::Sprite* icon) {
  if (type >= EnumPerkType::Count) return;
  if (label) label->SetTextDirectly(PerkText(type, Event_Manager::eventData.characterSettings.heroClass));
  if (icon) icon->SetSprite(Event_PerkController::IconName(type));
}

}  // namespace Quenthal
