/*
 * Turns VIP and shop state into what is drawn for a player: a level's bonus becomes a colour id,
 * the id becomes a colour, and the own avatar gets its frame and badge; nothing is remembered
 * here, so a caller asks again after the level or subscription changes.
 */
#include "screens/engagement/vip/VipLooks.h"

#include <string>

#include "app/widgets/icons/AvatarSpriteNames.h"
#include "balance/constants/VARNConstants.h"
#include "balance/types/BonusType.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/SlicedSprite.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/ShopManager.h"

namespace Quenthal {

int32_t VipNameColourId(int32_t vipLevel) {
  const VipManager* vips = VipManager::Current();
  const VipLevelData* data = vips ? vips->GetVipLevelData(vipLevel) : nullptr;
  if (!data) return 0;
  const auto bonus = data->bonuses.find(BonusType::DifferentNickNameColorOnChats);
  // Negated so that a NaN also counts as no bonus.
  if (bonus == data->bonuses.end() || !(bonus->second > 0)) return 0;
  // Saturating: level data past an int (or infinite) finds no colour.
  const int32_t id = ::Engine::Mathf::ToInt(bonus->second);
  // A bonus of 0.5 passes the test above, is cut to 0 and gives 0 whether or not the table holds
  // that id.
  return VARNConstants::vipNameColor.count(id) ? id : 0;
}

::Engine::Color VipNameColour(int32_t colourId) {
  const auto found = VARNConstants::vipNameColor.find(colourId);
  return found == VARNConstants::vipNameColor.end() ? ::Engine::Color::white() : found->second;
}

void ShowOwnAvatarFrameAndVipBadge(const ::Engine::Handle<::Engine::SlicedSprite>& frame,
                                   const ::Engine::Handle<::Engine::GameObject>& badge,
                                   const ::Engine::Handle<::Orvandel::Localization::TextMeshOutline>& level) {
  const ShopManager* shop = ShopManager::Instance();
  const int32_t frameType = shop ? shop->subscriptionAvatarFrameType : -1;
  if (auto* f = frame.Get()) {
    f->GetGameObject()->SetActive(frameType >= 0);
    if (frameType >= 0) f->SetSprite(AvatarFrameSpriteName(frameType));
  }
  const VipManager* vip = VipManager::Current();
  // Without a manager the level counts as 0, so a remote limit of 0 or less still shows a badge
  // reading 0.
  const int32_t vipLevel = vip ? vip->currentVipLevel : 0;
  const bool badged = vipLevel >= PMBindings::PM_RemoteParameters::VIP_LEVEL_IN_AVATAR_LIMIT();
  if (auto* b = badge.Get()) b->SetActive(badged);
  if (badged)
    if (auto* label = level.Get()) label->SetTextDirectly(std::to_string(vipLevel));
}

}  // namespace Quenthal
