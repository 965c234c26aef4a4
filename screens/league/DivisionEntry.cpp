/*
 * Fills one league row from the league configuration and the player's profile, then checks the
 * row's world height against its window every frame. Setup writes the texts and sprites;
 * LateUpdate afterwards touches only the background, and only when the row crosses an edge of the
 * window.
 */
#include "screens/league/DivisionEntry.h"

#include "balance/calculator/LeagueConfig.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/GeneralFormat.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "net/server/PlayerProfile.h"

namespace Quenthal {

// The fraction is scaled to percent before formatting, so 0.25 is passed on as 25 and reads
// "+25%".
std::string DivisionEntry::BonusText(float bonus) { return "+" + ::Engine::FloatToText(bonus * 100) + "%"; }

void DivisionEntry::Setup(int32_t id) {
  const auto config = OPLUX::LeagueCalculator::Config();
  // An id outside the configured leagues gets a default League, so the list is not read out of
  // range.
  const bool known = id >= 0 && id < static_cast<int32_t>(config->leagues.size());
  const OPLUX::LeagueConfig::League league = known ? config->leagues[static_cast<size_t>(id)] : OPLUX::LeagueConfig::League{};
  const bool mine = id == OPLUX::PlayerProfile::league();
  if (auto* label = name.Get()) label->SetText(league.LeagueNameLocaleKey);
  if (auto* label = bonus.Get()) label->SetTextDirectly(BonusText(league.Bonus));
  if (league.Bonus > 0) {
    if (auto* label = description.Get()) label->SetText("ID_LEAGUE_PERKS_DESCRIPTIONS");
  } else {
    if (auto* label = description.Get()) {
      ::Engine::Transform* t = label->GetTransform();
      const ::Engine::Vector3 at = t->LocalPosition();
      t->SetLocalPosition({0, at.y, at.z});
    }
    if (auto* object = bonusObject.Get()) object->SetActive(false);
  }
  if (auto* object = playerIndicator.Get()) object->SetActive(mine);
  if (auto* sprite = banner.Get()) sprite->SetSprite(mine ? "bannerOneSideGreen" : "bannerOneSidedOrange");
  // Sprite names count from 1 while ids count from 0, so league 0 takes "badge1".
  if (auto* sprite = badge.Get()) sprite->SetSprite("badge" + std::to_string(id + 1));
}

void DivisionEntry::LateUpdate() {
  const float y = GetTransform()->Position().y;
  // Both edges count as in view. With the default bounds of 1e9 and -1e9 the row stays drawn until
  // the screen narrows them.
  const bool inView = y <= visibleTop && y >= visibleBottom;
  // The background is switched only on a change; visible_ starts true, so a row that begins
  // outside the window is switched off by its first update.
  if (inView == visible_) return;
  if (inView)
    OnBecameVisible();
  else
    OnBecameInvisible();
}

void DivisionEntry::OnBecameVisible() {
  visible_ = true;
  if (auto* sprite = background.Get()) sprite->GetGameObject()->SetActive(true);
}

void DivisionEntry::OnBecameInvisible() {
  visible_ = false;
  if (auto* sprite = background.Get()) sprite->GetGameObject()->SetActive(false);
}

}  // namespace Quenthal
