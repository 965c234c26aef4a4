/*
 * Fills the player's trophy-road card from the current values of the managers and shared state,
 * and opens the avatar picker on a tap. SetProfileInformations is the full refresh: it writes the
 * plain labels itself and calls the narrower setters for rank, favourite hero, avatar and frame.
 * OnEnable wires only the tap, so showing the card does not by itself refresh it. The card keeps
 * no copy of what it shows, and a missing manager leads to a fallback such as 0, N/A or
 * WeaponShield.
 */
#include "screens/league/UITrophyRoadProfile.h"

#include <string>

#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/icons/AvatarSpriteNames.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/VARNUtils.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "net/server/PlayerProfile.h"
#include "screens/engagement/vip/VipLooks.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/heroes/AvatarManager.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/league/UITrophyRoadSectionsController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

void SetLabel(const ::Engine::Handle<UITrophyRoadProfile::Label>& label, const std::string& text) {
  // An unset label is skipped here, so callers can pass any handle untested.
  if (auto* l = label.Get()) l->SetTextDirectly(text);
}

// A league badge: "badge" + (league + 1).
void SetLeagueBadge(const ::Engine::Handle<::Engine::Sprite>& badge, int32_t league) {
  // League 0 gives "badge1". Widening to 64 bits keeps the + 1 from overflowing at the largest
  // int32.
  if (auto* b = badge.Get()) b->SetSprite("badge" + std::to_string(int64_t{league} + 1));
}

}  // namespace

void UITrophyRoadProfile::SetProfileInformations() {
  const TrophyRoadManager* road = TrophyRoadManager::instance();
  SetLabel(labelPlayerNickname, OPLUX::PlayerProfile::myNickname());
  SetHighestRank();
  SetLabel(labelHighestTrophies, std::to_string(road ? road->TrophiesHighestAmount() : 0));
  SharedManager* shared = SharedManager::Instance();
  SetLabel(labelTeamPower, ::Engine::FormatNumber(shared ? shared->MyTeamPower() : 0.0f, "N0"));
  // The wins are widened before the losses are added, so the sum of two large counts does not
  // overflow.
  SetLabel(labelGamesPlayed,
           std::to_string(int64_t{SharedManager::realTimePvP_wins()} + SharedManager::realTimePvP_losses()));
  const int32_t position = SharedManager::previousHighestPosition();
  // The badge is set even when the position is NoPosition; only the label turns to "N/A". A
  // position of 3 is written as "3" followed by what Ordinal(3) returns.
  SetLeagueBadge(spriteHighestPosition, SharedManager::previousHighestPositionLeague());
  SetLabel(labelHighestPosition,
           position == NoPosition ? "N/A" : std::to_string(position) + VARNUtils::Ordinal(position));
  const int32_t wins = SharedManager::previousMostWins();
  SetLeagueBadge(spriteMostWins, SharedManager::previousMostWinsLeague());
  SetLabel(labelMostWins, wins < 0 ? "0" : std::to_string(wins));
  SetCharacterWithMostTrophies();
  const AvatarManager* avatars = AvatarManager::Instance();
  // Without an avatar manager the id is -1, which goes on to AvatarSpriteName like any other id.
  SetAvatar(avatars ? avatars->CurrentlySelectedAvatar() : -1);
  SetAvatarFrame();
}

TrophyRoadRank UITrophyRoadProfile::GetHighestRank(int32_t trophiesAmount,
                                                   const std::map<TrophyRoadRank, int32_t>& thresholds) {
  // The map runs in the order of its rank keys, not of the thresholds, and the loop does not stop
  // early, so a later match replaces an earlier one. With thresholds 0, 100 and 300 and 150
  // trophies, the first two match and the second rank is returned.
  TrophyRoadRank rank = TrophyRoadRank::None;
  for (const auto& [r, threshold] : thresholds)
    if (threshold <= trophiesAmount) rank = r;
  return rank;
}

TrophyRoadRank UITrophyRoadProfile::GetHighestRank(int32_t trophiesAmount) const {
  const UITrophyRoadSectionsController* strip = UITrophyRoadSectionsController::instance();
  // The thresholds live on the strip, so without it no rank can be worked out and the card falls
  // back to "N/A".
  return strip ? GetHighestRank(trophiesAmount, strip->trophyRoadRanksThresholds) : TrophyRoadRank::None;
}

void UITrophyRoadProfile::SetHighestRank() {
  const TrophyRoadManager* road = TrophyRoadManager::instance();
  const TrophyRoadRank rank = GetHighestRank(road ? road->TrophiesHighestAmount() : 0);
  // Badge and label are switched by opposite values, so one replaces the other. The sprite name is
  // built only for a real rank.
  const bool none = rank == TrophyRoadRank::None;
  if (auto* badge = spriteHighestRank.Get()) {
    badge->GetGameObject()->SetActive(!none);
    if (!none) badge->SetSprite("trophyRoadRank" + std::string(EnumName(rank)));
  }
  if (auto* label = labelHighestRank.Get()) {
    label->GetGameObject()->SetActive(none);
    if (none) label->SetTextDirectly("N/A");
  }
}

void UITrophyRoadProfile::SetCharacterWithMostTrophies() {
  EnumClass best = EnumClass::WeaponShield;
  // Starting from 0 with a strict comparison means a hero without trophies is not picked and a tie
  // keeps the earlier class: 40, 70, 70 picks the second.
  int32_t most = 0;
  if (const SharedManager* shared = SharedManager::Instance())
    for (const auto& [heroClass, trophies] : shared->trophiesPerClass)
      if (trophies > most) {
        best = heroClass;
        most = trophies;
      }
  if (auto* portrait = avatarFavoriteCharacter.Get()) portrait->SetAvatar(best);
  SetLabel(labelFavoriteCharacter, CharactersManager::GetCharacterClassName(best));
}

void UITrophyRoadProfile::SetAvatar(int32_t avatarId) {
  if (auto* avatar = spritePlayerAvatar.Get()) avatar->SetSprite(AvatarSpriteName(avatarId));
}

void UITrophyRoadProfile::SetAvatarFrame() {
  ShowOwnAvatarFrameAndVipBadge(spritePlayerAvatarFrame, vipBadge, vipLvl);
  // The nickname takes the colour the level's bonus names; white without one
  // and, past the colour table, white too.
  const VipManager* vip = VipManager::Current();
  // No VIP manager counts as level 0.
  const int32_t colour = VipNameColourId(vip ? vip->currentVipLevel : 0);
  if (auto* name = labelPlayerNickname.Get()) name->SetColor(VipNameColour(colour));
}

void UITrophyRoadProfile::ChangeAvatar() {
  // The lambda captures nothing and is given the popup manager, so it does not depend on this card
  // still existing when it runs.
  OpenHoldingBackKey("Trophy road: to the avatars", [](VARNPopupManager& popups) { popups.ShowProfileAvatarPopup(); });
}

void UITrophyRoadProfile::OnEnable() {
  if (auto* button = buttonProfileAvatar.Get())
    button->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &UITrophyRoadProfile::ChangeAvatar));
}

void UITrophyRoadProfile::OnDisable() {
  // Must name the same object and method as OnEnable, so that each hiding undoes one showing.
  if (auto* button = buttonProfileAvatar.Get())
    button->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &UITrophyRoadProfile::ChangeAvatar));
}

}  // namespace Quenthal
