/*
 * Builds one row of the VIP benefits list and fades it in and out. Setup clears the optional
 * parts, compares the player's level with the previewed one to choose an arrow, writes text and
 * value, then hands over to one of three state methods for background, value position and cover.
 * The order matters, since the value's colour and position are read back from the arrows. Show and
 * Hide share one sequence, so the later call replaces the earlier.
 */
#include "screens/engagement/vip/UIVipBenefitSlot.h"

#include <string>

#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TextCase.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/engagement/vip/VipBenefitsPopupController.h"
#include "screens/engagement/vip/VipManager.h"

namespace Quenthal {
namespace {

using B = BonusType;
using ::Engine::Ease;
using ::Engine::Tweens;

template <class T>
void SetShown(const ::Engine::Handle<T>& h, bool shown) {
  if (T* c = h.Get()) c->GetGameObject()->SetActive(shown);
}
// This overload is preferred to the template for a GameObject handle, which has no component to go
// through.
void SetShown(const ::Engine::Handle<::Engine::GameObject>& h, bool shown) {
  if (auto* o = h.Get()) o->SetActive(shown);
}
// Reads the object's own switch, so a container that Setup has turned off does not change the
// answer.
bool Shown(const ::Engine::Handle<::Engine::Sprite>& h) { return h && h->GetGameObject()->ActiveSelf(); }

struct IconRow {
  const char* sprite;
  float scale;
  float y;
};

// Gives the sprite name, the uniform scale and the local height for a kind. The scale evens out
// artwork of different sizes, and the height is non-zero for the gold packs and the name badge.
bool IconOf(B kind, IconRow& row) {
  switch (kind) {
    case B::DailyDiamonds:
    case B::AdditionalDiamondsFromOffersPercentage: row = {"iconCurrencyDiamond", 0.16f, 0}; return true;
    case B::DailyNormalChest:
    case B::ReductionChestTimeNormal: row = {"chestNormal", 0.11f, 0}; return true;
    case B::DailyBigChest:
    case B::ReductionChestTimeBig: row = {"chestBig", 0.11f, 0}; return true;
    case B::DailyBossChest: row = {"chestBoss", 0.11f, 0}; return true;
    case B::ReductionChestTimeBossSparkingGrand: row = {"chestGrand", 0.11f, 0}; return true;
    case B::ItemResourceMultiplier:
    case B::ItemResourceDropChance: row = {"iconResources", 0.18f, 0}; return true;
    case B::AdditionalGoldPercentage: row = {"iconCurrencyGold", 0.18f, 0}; return true;
    case B::AdditionalItemsPercentage:
    case B::AdditionalSpecialEventTicket: row = {"cardsStackAll", 0.09f, 0}; return true;
    case B::AdditionalDamageWorldAndRaidBossPercentage: row = {"iconSword", 0.15f, 0}; return true;
    case B::AdditionalGoldPurchase: row = {"shopGoldPackSmall", 0.14f, -9}; return true;
    case B::ReductionGoldChestCostPercentage: row = {"shopGoldPackMedium", 0.12f, -9}; return true;
    case B::DifferentNickNameColorOnChats: row = {"vipBadgeText", 0.2f, -2.6f}; return true;
    case B::ItemDropRateModifierRare: row = {"cardsStackRare", 0.12f, 0}; return true;
    case B::ItemDropChanceModifierEpic: row = {"cardsStackEpic", 0.12f, 0}; return true;
    case B::ItemDropChanceModifierLegendary: row = {"cardsStackLegendary", 0.12f, 0}; return true;
    case B::StoryModeDailyFightLimit: row = {"padlockElement", 0.15f, 0}; return true;
  }
  // The switch has no default, so a number outside the listed kinds ends here with the row
  // untouched.
  return false;
}

}  // namespace

std::string UIVipBenefitSlot::DescriptionKey(BonusType kind) {
  const int k = static_cast<int>(kind);
  // The number indexes the name table, so it is checked first; one outside the table yields the
  // bare prefix.
  if (k < 0 || k >= kBonusTypeCount) return "ID_VIPBENEFIT_";
  return "ID_VIPBENEFIT_" + ::Engine::ToUpperInvariant(kBonusTypeNames[k]);
}

bool UIVipBenefitSlot::ValueText(BonusType kind, float value, std::string& text) {
  // No decimals are kept, and percentages are held as whole points: 15 becomes "+15%" for
  // AdditionalGoldPercentage and "x15" for ItemResourceMultiplier, whereas 0.15 would read "+0%".
  const std::string v = ::Engine::FormatNumber(value, "F0");
  switch (kind) {
    case B::DailyDiamonds:
    case B::DailyNormalChest:
    case B::DailyBigChest:
    case B::DailyBossChest: text = v; return true;
    case B::ItemResourceMultiplier: text = "x" + v; return true;
    case B::AdditionalSpecialEventTicket:
    case B::AdditionalGoldPurchase:
    case B::StoryModeDailyFightLimit: text = "+" + v; return true;
    case B::ReductionChestTimeNormal:
    case B::ReductionChestTimeBig:
    case B::ReductionChestTimeBossSparkingGrand: text = "-" + v; return true;
    case B::ReductionGoldChestCostPercentage: text = "-" + v + "%"; return true;
    case B::ItemResourceDropChance:
    case B::AdditionalGoldPercentage:
    case B::AdditionalItemsPercentage:
    case B::AdditionalDamageWorldAndRaidBossPercentage:
    case B::AdditionalDiamondsFromOffersPercentage:
    case B::ItemDropRateModifierRare:
    case B::ItemDropChanceModifierEpic:
    case B::ItemDropChanceModifierLegendary: text = "+" + v + "%"; return true;
    case B::DifferentNickNameColorOnChats: return false;
  }
  return false;
}

void UIVipBenefitSlot::Setup(bool isEmpty, bool isFromNextLevel, int32_t currentlyPreviewdLevel, Benefit benefit,
                             bool refreshData) {
  // A slot is set up again for other benefits, so whatever an earlier setup may have shown is
  // switched off before anything is chosen.
  SetShown(labelVipLevelUnlock, false);
  SetShown(spriteDimmerLockedLevel, false);
  SetShown(containerContent, false);
  SetShown(labelTextNew, false);
  SetShown(spriteArrowDifference, false);
  SetShown(spriteArrowNew, false);
  // A refresh keeps the background of a slot already on screen; a fresh setup hides it until Show
  // turns it on.
  if (!refreshData) SetShown(spriteBackground, false);

  const VipManager* vip = VipManager::Current();
  const VipBenefitsPopupController* screen = vipBenefitsPopupController.Get();
  const int32_t current = vip ? vip->currentVipLevel : 0;
  // Here c is what the player's own level gives and d what the previewed level adds, each 0 when
  // absent. With c 10 and d 5 the benefit improves and gets the difference arrow; with c 0 and d 5
  // it is new. A slot from the next level gets no NEW mark and names its unlocking level instead.
  if (screen && current < screen->currentlyPreviewdLevel) {
    float c = 0, d = 0;
    if (const VipLevelData* mine = screen->vipLevelDataLevelCurrent)
      if (auto it = mine->bonuses.find(benefit.first); it != mine->bonuses.end()) c = it->second;
    if (auto it = screen->statDifferences.find(benefit.first); it != screen->statDifferences.end()) d = it->second;
    if (c > 0 && d > 0) {
      SetShown(spriteArrowDifference, true);
    } else if (!isFromNextLevel && c <= 0 && d > 0) {
      SetShown(spriteArrowNew, true);
      SetShown(labelTextNew, true);
    }
  }

  if (!isEmpty) {
    if (Label* desc = labelDesc.Get()) desc->SetText(DescriptionKey(benefit.first), "<color=#F6BB54FF>", "</color>");
    // Must follow the arrow choice above, because SetBenefitValue looks at which arrow is shown.
    SetBenefitValue(benefit);
    currentSlotState = SlotState::Normal;
  } else {
    currentSlotState = SlotState::Empty;
  }
  // This flag wins over isEmpty: the state set just before is overwritten and the locked look is
  // used.
  if (isFromNextLevel) {
    currentSlotState = SlotState::UnlockedAtNextLevel;
    PrepareSlotStateUnlockedAtNextLevel(currentlyPreviewdLevel, refreshData);
  } else if (currentSlotState == SlotState::Empty) {
    PrepareSlotStateEmpty(refreshData);
    // An empty slot has its content hidden, so it leaves before an icon is chosen.
    return;
  } else {
    PrepareSlotStateNormal(refreshData);
  }
  SetBenefitIcon(benefit.first);
}

void UIVipBenefitSlot::SetBenefitValue(Benefit benefit) {
  Label* value = labelValue.Get();
  if (value) {
    ::Engine::Transform* t = value->GetTransform();
    // The depth is carried over so that moving the label does not change its drawing order.
    const float z = t->LocalPosition().z;
    if (Shown(spriteArrowNew)) {
      t->SetLocalPosition({-2, -3.8f, z});
      value->SetColor(UIConstants::colorVipLabelStatNew);
    } else {
      t->SetLocalPosition({-2, 0, z});
      value->SetColor(Shown(spriteArrowDifference) ? UIConstants::colorUIGreen : UIConstants::colorVipLabelStatNormal);
    }
  }
  // Position and visibility are put back each time, because a kind without a value text moves the
  // icon to -5 and hides the label, and the same slot may show another kind next.
  if (::Engine::Sprite* icon = spriteIcon.Get()) {
    ::Engine::SetLocalX(icon->GetTransform(), 8.9f);
    icon->GetGameObject()->SetActive(true);
  }
  if (value) value->GetGameObject()->SetActive(true);
  const int k = static_cast<int>(benefit.first);
  if (k < 0 || k >= kBonusTypeCount) return;
  std::string text;
  if (ValueText(benefit.first, benefit.second, text)) {
    if (value) value->SetTextDirectly(text);
    return;
  }
  // The name colour shows as its icon alone.
  if (value) value->GetGameObject()->SetActive(false);
  if (::Engine::Sprite* icon = spriteIcon.Get()) ::Engine::SetLocalX(icon->GetTransform(), -5);
}

void UIVipBenefitSlot::SetBenefitIcon(BonusType bonusType) {
  ::Engine::Sprite* icon = spriteIcon.Get();
  if (!icon) return;
  ::Engine::SetLocalY(icon->GetTransform(), 0);
  IconRow row{};
  // A kind without a row keeps the sprite and scale it had.
  if (!IconOf(bonusType, row)) return;
  icon->SetSprite(row.sprite);
  icon->SetScale({row.scale, row.scale, 1});
  ::Engine::SetLocalY(icon->GetTransform(), row.y);
}

// A fresh setup gives the cover its blend colour, which Show then fades away. A refresh makes the
// cover transparent at once, as the slot is already revealed and no Show has to follow.
void UIVipBenefitSlot::CoverRule(bool refreshData) {
  ::Engine::SlicedSprite* cover = spriteDimmer.Get();
  if (!cover) return;
  if (!refreshData) cover->SetColor(UIConstants::colorVipSlotDimmerBgBlend);
  else cover->SetAlpha(0);
}

void UIVipBenefitSlot::PrepareSlotStateEmpty(bool refreshData) {
  SetShown(containerContent, false);
  if (auto* bg = spriteBackground.Get()) bg->SetColor(UIConstants::colorVipSlotBgEmpty);
  CoverRule(refreshData);
}

void UIVipBenefitSlot::PrepareSlotStateNormal(bool refreshData) {
  SetShown(containerContent, true);
  if (auto* bg = spriteBackground.Get()) bg->SetColor(UIConstants::colorVipSlotBgNormal);
  // The value stands at 101 here and at 67 in the locked state; both states write it, so a slot
  // can change between them.
  if (auto* value = containerValue.Get()) value->GetTransform()->SetLocalPosition({posHorizValueUnlocked, 0, 0});
  CoverRule(refreshData);
}

void UIVipBenefitSlot::PrepareSlotStateUnlockedAtNextLevel(int32_t currentlyPreviewdLevel, bool refreshData) {
  SetShown(spriteDimmerLockedLevel, true);
  SetShown(containerContent, true);
  if (auto* bg = spriteBackground.Get()) bg->SetColor(UIConstants::colorVipSlotBgNormal);
  if (auto* value = containerValue.Get()) value->GetTransform()->SetLocalPosition({posHorizValueLocked, 0, 0});
  if (Label* unlock = labelVipLevelUnlock.Get()) {
    // The benefit comes one level after the previewed one: previewing level 4 reads "VIP 5".
    unlock->SetTextDirectly("VIP " + std::to_string(currentlyPreviewdLevel + 1));
    unlock->GetGameObject()->SetActive(true);
  }
  CoverRule(refreshData);
}

void UIVipBenefitSlot::Show(float delay, Action actionOnCompelte) {
  GetGameObject()->SetActive(true);
  SetShown(spriteBackground, true);
  // Without this, a Hide still in progress would reach its end and switch off the slot just shown.
  fade_.Kill();
  fade_ = Tweens::NewSequence();
  fade_.AppendInterval(delay);
  const ::Engine::Handle<::Engine::Sprite> cover(spriteDimmer.Get());
  // Without a cover, a pause of the same length keeps the completion on time: a delay of 0.3 ends
  // at 0.5 seconds either way.
  if (cover) fade_.Append(SpriteAlphaTween(cover, 0, ShowTime).SetEase(Ease::InOutSine));
  else fade_.AppendInterval(ShowTime);
  fade_.OnComplete([done = std::move(actionOnCompelte)] { done.InvokeIfSet(); });
  fade_.SetTarget(this).SetUpdate(true);
}

void UIVipBenefitSlot::Hide(float delay, Action actionOnCompelte) {
  fade_.Kill();
  fade_ = Tweens::NewSequence();
  fade_.AppendInterval(delay);
  const ::Engine::Handle<::Engine::Sprite> cover(spriteDimmer.Get());
  if (cover) fade_.Append(SpriteAlphaTween(cover, 1, HideTime).SetEase(Ease::InOutSine));
  else fade_.AppendInterval(HideTime);
  const ::Engine::Handle<UIVipBenefitSlot> self(this);
  // The slot goes inactive before the callback runs, so the caller finds it already hidden. The
  // callback still runs if the slot itself is gone by then, which is why the handle is checked
  // separately.
  fade_.OnComplete([self, done = std::move(actionOnCompelte)] {
    if (auto* slot = self.Get()) slot->GetGameObject()->SetActive(false);
    done.InvokeIfSet();
  });
  fade_.SetTarget(this).SetUpdate(true);
}

}  // namespace Quenthal
