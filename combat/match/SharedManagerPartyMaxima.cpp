// The party's best stats, read when a fight or a special event scales a
// fighter to the player's strongest hero.

#include <algorithm>
#include <array>

#include "combat/records/MenuHero.h"
#include "state/SharedManager.h"

namespace Quenthal {

namespace {

// Starts at 0 and takes each hub model's value, in slot order, when
// greater. Without a first model the party is not set up yet: 0.
float HighestOfParty(const std::array<MenuHeroView, 3>& party, float (IMenuHero::*stat)() const) {
  if (!party[0]) return 0;
  float highest = 0;
  for (const MenuHeroView& view : party)
    if (const IMenuHero* hero = view.Get()) highest = std::max(highest, (hero->*stat)());
  return highest;
}

}  // namespace

float SharedManager::GetHighestTeamDamage() const { return HighestOfParty(PlayerUI, &IMenuHero::HeroAverageDamage); }
float SharedManager::GetHighestTeamHP() const { return HighestOfParty(PlayerUI, &IMenuHero::HeroMaxHP); }
float SharedManager::GetHighestTeamAttackSpeed() const {
  return HighestOfParty(PlayerUI, &IMenuHero::HeroIncreasedAttackSpeed);
}
float SharedManager::GetHighestTeamMovementSpeed() const {
  return HighestOfParty(PlayerUI, &IMenuHero::HeroIncreasedMovementSpeed);
}
float SharedManager::GetHighestTeamLifeSteal() const { return HighestOfParty(PlayerUI, &IMenuHero::HeroLifeSteal); }
float SharedManager::GetHighestTeamHPRegen() const {
  return HighestOfParty(PlayerUI, &IMenuHero::HeroHPRegenPercent);
}
float SharedManager::GetHighestTeamCDReduction() const {
  return HighestOfParty(PlayerUI, &IMenuHero::HeroDecreaseSkillCooldown);
}
float SharedManager::GetHighestTeamStunChance() const {
  return HighestOfParty(PlayerUI, &IMenuHero::HeroStunChance);
}

}  // namespace Quenthal
