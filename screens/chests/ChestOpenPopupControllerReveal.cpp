// The chest opening's reveal: the contents come out one icon at a time, in
// a fixed order (diamonds, gold, items, skin, resource, book, skip tokens),
// while the items-left card counts down; then the icons slide into one or
// two rows. Identical items (same rarity, type and class) share one icon.

#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "combat/records/SoundEffects.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "screens/chests/ChestObject.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "state/SkinsManager.h"

namespace Quenthal {
namespace {

using Tweens = ::Engine::Tweens;
using Tw = ChestOpenPopupTweens;
using ::Engine::Vector3;

// The Finish methods look for running tweens under these three ids to tell whether a gained amount
// is still being shown. An id that differs from the one the icon's tween carries would read as not
// playing, and a tap would move on early.
constexpr const char* kGainedSkinsId = "ShowGainedSkinsQuantity";
constexpr const char* kGainedResourcesId = "ShowGainedResourcesQuantity";
constexpr const char* kGainedBooksId = "ShowGainedBooksQuantity";
// The spot an icon is revealed at, above the opened chest.
constexpr float kRevealSpotY = 20;
// The reveal spot and the rows sit this much nearer than the popup.
constexpr float kRevealDepthOffset = 10;
// Smaller than the reveal offset, so an icon at the reveal spot is nearer than the rows.
constexpr float kRowDepthOffset = 2;
constexpr float kItemsLeftCardY = -28;
constexpr float kItemsLeftCardZ = -22;
// At this 4:3 aspect the rows get no extra spacing; wider screens spread them further.
constexpr float kReferenceAspect = 1.3333334f;

ItemIconManager* Pool() { return ItemIconManager::Instance(); }

void Play(const char* clip) {
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(clip);
}

// Used when an entry is cut short: a killed tween leaves the icon wherever it was, so position,
// scale and tilt are all set to their final values.
void PlaceAtSpot(::Engine::Transform* t, Vector3 spot, float scale) {
  t->SetPosition(spot);
  t->SetLocalScale({scale, scale, 1});
  t->SetLocalEulerZ(0);
}

}  // namespace

// Compares with noDuplicateList only and reads its records unchecked, so null must never be put
// in; both places that add to it test the record first.
bool ChestOpenPopupController::CheckIfItemIsOnList(const JsonEntity_Item& item) const {
  for (const auto& listed : noDuplicateList)
    if (listed->Rarity == item.Rarity && listed->Type == item.Type && listed->ItemClass == item.ItemClass)
      return true;
  return false;
}

float ChestOpenPopupController::PopupDepth() const { return GetTransform()->Position().z; }

float ChestOpenPopupController::CameraAspect() const {
  if (const ::Engine::Camera* cam = camera.Get()) return cam->Aspect();
  // Without a camera the rows are spaced as on a 16:9 screen.
  return 16.0f / 9.0f;
}

// Depends on zStart, which RevealIcon sets for each icon; asked for earlier, the depth would still
// be that of the previous icon or 0.
Vector3 ChestOpenPopupController::RevealSpot() const { return {0, kRevealSpotY, zStart}; }

// The grant comes before the reveal, so the entry's quantity already holds this chest's parts and
// they are taken off again. A level 0 entry with 5 parts, 5 of them gained, gives 0 and is brand
// new; with 8 parts, 5 gained, 3 were owned before and it is not.
bool ChestOpenPopupController::IsBrandNew(const ItemIcon& icon) const {
  const std::shared_ptr<JsonEntity_Item>& entry = icon.jsonEntity;
  if (!entry) return false;
  const std::optional<int64_t> gained = GainedParts(entry);
  return entry->ItemLevel == 0 && entry->ItemQuantity - gained.value_or(0) <= 0;
}

// ---- The reveal, one step per call ---------------------------------------------------------

void ChestOpenPopupController::SetupAndAnimateItemIcon(bool skipAnimation) {
  // The hub of the reveal: each call starts one icon, and the Finish methods come back here for
  // the next. Every kind zeroes its amount or takes its record out before showing it, so the same
  // tests then fall through to the next kind. On a skip, the calls chain until nothing is left.
  currentAnimationStep = 0;
  if (diamondsInChest >= 1) return SetupAndAnimateCurrencyIcon(EnumCurrencyType::Diamonds, skipAnimation);
  if (goldInChest >= 1) return SetupAndAnimateCurrencyIcon(EnumCurrencyType::Gold, skipAnimation);
  // noDuplicateList has to be empty when the reveal begins. SetupItemsLeftInChest leaves each
  // distinct item in it, and an item still listed there would be passed over here.
  while (!gainedItems.empty()) {
    std::shared_ptr<JsonEntity_Item> record = std::move(gainedItems.front());
    gainedItems.pop_front();
    // Its cards show on the first icon of the same entry.
    if (!record || CheckIfItemIsOnList(*record)) continue;
    // Listed before an icon is asked for, so when the pool has none, later copies of the same item
    // are passed over too.
    noDuplicateList.push_back(record);
    ItemIconManager* pool = Pool();
    ItemIcon* icon = pool ? pool->GetFreeItemIcon(transformIconContainer.Get()) : nullptr;
    if (!icon) {
      ::Orvandel::Log::Error("ChestOpenPopupController: no item icon to reveal an item with; it is skipped.");
      continue;
    }
    currentIconIsCurrency = false;
    icon->DisableButton();
    icon->Setup(*record, 1, false, false, nullptr, false, false, true, false, false, false, false, false, false);
    // Must be set before RevealIcon, which copies it into the icon's entry in allIcons and whose
    // callbacks read it.
    itemIcon = icon;
    RevealIcon(IconKind::Item, icon->GetGameObject(), Tw::ItemEntryId, Tw::ItemEntryTime, skipAnimation);
    return;
  }
  if (skinsInChest > 0) return SetupAndAnimateSkinIcon(skipAnimation);
  if (resourceInChest > 0) return SetupAndAnimateResourceIcon(skipAnimation);
  if (booksInChest > 0) return SetupAndAnimateBookIcon(skipAnimation);
  if (skipTokensInChest > 0) return SetupAndAnimateCurrencyIcon(EnumCurrencyType::SkipTokens, skipAnimation);
  // Every amount is zero and the queue is empty: the state changes before the icons go to their
  // rows.
  currentPopupState = PopupState::Opened;
  TweenShowAllIcons();
}

void ChestOpenPopupController::SetupAndAnimateCurrencyIcon(EnumCurrencyType currency, bool skipAnimation) {
  // Skip tokens are the default: any currency other than diamonds or gold empties that amount and
  // uses that icon.
  int32_t* amount = &skipTokensInChest;
  ItemIconCurrency* icon = nullptr;
  ItemIconManager* pool = Pool();
  if (currency == EnumCurrencyType::Diamonds) {
    amount = &diamondsInChest;
    if (pool) icon = pool->diamondIcon.Get();
  } else if (currency == EnumCurrencyType::Gold) {
    amount = &goldInChest;
    if (pool) icon = pool->goldIcon.Get();
  } else if (pool) {
    icon = pool->skipTokensIcon.Get();
  }
  // Zeroed before the icon is checked. If the icon is missing, the call below goes back to the
  // chooser, which would otherwise pick this currency again without end.
  const int32_t value = std::exchange(*amount, 0);
  if (!icon) return SetupAndAnimateItemIcon(skipAnimation);
  currentIconIsCurrency = true;
  icon->GetTransform()->SetParent(transformIconContainer.Get(), false);
  icon->Setup(currency, value, 1, false, true);
  icon->DisableButton();
  itemIconCurrency = icon;
  RevealIcon(IconKind::Currency, icon->GetGameObject(), Tw::CurrencyEntryId, Tw::OtherEntryTime, skipAnimation);
}

void ChestOpenPopupController::SetupAndAnimateSkinIcon(bool skipAnimation) {
  // Taken out first for the same reason as a currency's amount: without an icon the chooser must
  // find 0 and go on.
  const int32_t gained = std::exchange(skinsInChest, 0);
  ItemIconManager* pool = Pool();
  ItemIconSkin* icon = pool ? pool->GetSkinIcon(skinTypeInChest) : nullptr;
  if (!icon) return SetupAndAnimateItemIcon(skipAnimation);
  currentIconIsSkin = true;
  const SkinsManager* skins = SkinsManager::Instance();
  // The icon gets both numbers, the total owned and the part gained here. Without a SkinsManager
  // the gained number stands in for the total.
  const int32_t owned = skins ? skins->GetSkinsAmount(skinTypeInChest) : gained;
  icon->GetTransform()->SetParent(transformIconContainer.Get(), false);
  icon->Setup(skinTypeInChest, owned, 1, true, true, gained);
  itemIconSkin = icon;
  RevealIcon(IconKind::Skin, icon->GetGameObject(), Tw::SkinEntryId, Tw::OtherEntryTime, skipAnimation);
}

void ChestOpenPopupController::SetupAndAnimateResourceIcon(bool skipAnimation) {
  // Follows the skin's pattern, but the icon comes from the pool's free ones, already asked for
  // under the reveal's container.
  const int32_t amount = std::exchange(resourceInChest, 0);
  ItemIconManager* pool = Pool();
  ItemIconResource* icon = pool ? pool->GetFreeResourceIcon(transformIconContainer.Get()) : nullptr;
  if (!icon) return SetupAndAnimateItemIcon(skipAnimation);
  currentIconIsResource = true;
  icon->Setup(resourceTypeInChest, amount, 1, true, false);
  itemIconResource = icon;
  RevealIcon(IconKind::Resource, icon->GetGameObject(), Tw::ResourceEntryId, Tw::OtherEntryTime, skipAnimation);
}

void ChestOpenPopupController::SetupAndAnimateBookIcon(bool skipAnimation) {
  const int32_t amount = std::exchange(booksInChest, 0);
  ItemIconManager* pool = Pool();
  // There is a single book icon in the pool, so it is moved under the reveal's container here.
  ItemIconBook* icon = pool ? pool->booksIcon.Get() : nullptr;
  if (!icon) return SetupAndAnimateItemIcon(skipAnimation);
  currentIconIsBook = true;
  icon->GetTransform()->SetParent(transformIconContainer.Get(), false);
  icon->Setup(enchantmentBookTypeInChest, amount, 1, true, false);
  itemIconBook = icon;
  RevealIcon(IconKind::Book, icon->GetGameObject(), Tw::BookEntryId, Tw::OtherEntryTime, skipAnimation);
}

// Common to all kinds: places the icon small at the chest, records it for the rows, then either
// starts its entry or finishes it at once. The caller must already have set the icon's handle and
// its kind flag, since the callbacks tell the kinds apart by them.
void ChestOpenPopupController::RevealIcon(IconKind kind, ::Engine::GameObject* object, const char* entryId,
                                          float entryTime, bool skip) {
  zStart = PopupDepth() - kRevealDepthOffset;
  ::Engine::Transform* t = object->GetTransform();
  ChestOpenPopupTweens* tweens = tweensController.Get();
  // Out of the chest, small.
  const ::Engine::Transform* chest = tweens ? tweens->chest.Get() : nullptr;
  // The icon starts at the chest's x and y but at the reveal depth; without a chest it starts from
  // the origin.
  const Vector3 from = chest ? chest->Position() : Vector3{0, 0, 0};
  t->SetPosition({from.x, from.y, zStart});
  t->SetLocalScale({0.2f, 0.2f, 1});
  t->SetLocalEulerZ(0);
  RevealedIcon revealed{kind, object, {}};
  if (kind == IconKind::Item) revealed.item = itemIcon;
  allIcons.push_back(std::move(revealed));
  // Redone for each new icon, so allPositions holds as many spots as there are icons. SlotIn
  // indexes it by icon number without a check of its own.
  GetEndPositionsForIcons(static_cast<int32_t>(allIcons.size()));
  object->SetActive(true);
  // No entry is started here, so the Finish method finds none of its own to wait for, parks the
  // icon and asks for the next one. A missing animation object therefore runs through the reveal
  // instead of stalling it.
  if (skip || !tweens) {
    switch (kind) {
      case IconKind::Item: return FinishAnimationIcon(skip);
      case IconKind::Currency: return FinishCurrencyAnimation(skip);
      case IconKind::Skin: return FinishSkinAnimation(skip);
      case IconKind::Resource: return FinishResourceAnimation(skip);
      case IconKind::Book: return FinishBookAnimation(skip);
    }
  }
  currentAnimationStep = 1;
  ::Engine::Handle<ChestOpenPopupController> self(this);
  // Stays empty for all kinds but items, which get their new item badge only after the whole
  // entry.
  ChestOpenPopupTweens::Step end;
  if (kind == IconKind::Item)
    end = [self] {
      if (!self) return;
      if (ItemIcon* icon = self->itemIcon.Get()) icon->ShowNewItemBadge();
    };
  // The callbacks hold a handle and test it, since the popup can be gone when they run. With quick
  // chests on, the length is 0.
  tweens->IconEntry(
      entryId, t, RevealSpot(), RevealScale, tweens->T(entryTime),
      [self] {
        if (self) self->AtIconStart();
      },
      [self] {
        if (self) self->AtIconSpot();
      },
      std::move(end));
}

void ChestOpenPopupController::AtIconStart() {
  ChestOpenPopupTweens* tweens = tweensController.Get();
  // An item has no flag of its own: it is what remains when the other four are false. A flag left
  // set by an earlier icon would make the next item pass for that kind.
  const bool item = !currentIconIsCurrency && !currentIconIsSkin && !currentIconIsResource && !currentIconIsBook;
  ItemIcon* icon = item ? itemIcon.Get() : nullptr;
  if (icon) icon->TweenAlphaOuterGlow(true, true);
  // A chest model brings its own punch and sound; without one, the sound is played here and the
  // plain chest transform is punched below.
  if (ChestObject* model = tweens ? tweens->chestObject.Get() : nullptr) {
    // The chest punches, sounds and sparks for the item that leaves it.
    model->ItemSpawn();
  } else {
    Play(SoundEffects::Chest_ItemMove);
  }
  if (tweens) {
    if (auto* chest = tweens->chest.Get(); chest && !tweens->chestObject)
      Tweens::PunchScale(chest, {0.08f, 0.08f, 0}, tweens->T(0.25f), 6, 1).SetUpdate(true).SetTarget(chest);
    // Only an item shakes by its rarity at the start; the other kinds, and an item without an
    // entry, count as Common.
    tweens->ShakeCamera(icon && icon->jsonEntity ? icon->jsonEntity->Rarity : EnumItemRarity::Common);
  }
  // Tied to the start of an entry, so an icon revealed by a skip is not counted here;
  // FinishItemsLeftInChest brings the card to zero in one flip.
  DecreaseItemsLeftInChest();
}

void ChestOpenPopupController::AtIconSpot() {
  ChestOpenPopupTweens* tweens = tweensController.Get();
  ItemIconManager* pool = Pool();
  // The starting value serves skins, resources and books. Currencies lower it to Common and items
  // replace it with their own rarity, so the one shake at the end fits each kind.
  EnumItemRarity shake = EnumItemRarity::Epic;
  if (currentIconIsCurrency) {
    shake = EnumItemRarity::Common;
    if (ItemIconCurrency* icon = itemIconCurrency.Get(); icon && pool)
      pool->SetCurrencyAppearParticleSystem(icon->GetTransform(), icon->currentCurrencyType);
  } else if (currentIconIsSkin) {
    if (ItemIconSkin* icon = itemIconSkin.Get()) {
      icon->ShowGainedItemsQuantity();
      icon->TweenProgressBarToUpgrade(false, false);
    }
  } else if (currentIconIsResource) {
    if (ItemIconResource* icon = itemIconResource.Get(); icon && pool)
      pool->SetResourcesAppearParticleSystem(icon->GetTransform(), resourceTypeInChest);
  } else if (currentIconIsBook) {
    if (ItemIconBook* icon = itemIconBook.Get(); icon && pool)
      pool->SetBookAppearParticleSystem(icon->GetTransform(), enchantmentBookTypeInChest);
  } else if (ItemIcon* icon = itemIcon.Get()) {
    // The rarity picks both the particles and the shake; an icon without an entry uses Common for
    // both.
    shake = icon->jsonEntity ? icon->jsonEntity->Rarity : EnumItemRarity::Common;
    if (pool) pool->SetItemAppearParticleSystem(icon->GetTransform(), shake);
    icon->TweenProgressBarToUpgrade(false, false);
    icon->ShowGainedItemsQuantity();
    icon->EnableElectricityParticles();
  }
  if (tweens) tweens->ShakeCamera(shake);
}

void ChestOpenPopupController::ParkIcon(::Engine::Transform* icon) {
  // Only the height changes, so the icon keeps its x and depth until SlotIn places it above its
  // slot. It already takes the row scale here.
  const Vector3 at = icon->Position();
  icon->SetPosition({at.x, ParkedHeight, at.z});
  icon->SetLocalScale({scalePercentageIcon, scalePercentageIcon, 1});
  icon->SetLocalEulerZ(0);
}

// ---- Finishing the current icon ------------------------------------------------------------

void ChestOpenPopupController::FinishAnimationIcon(bool skipAnimation) {
  // A tap has one of three results: ignored, the current icon completed, or the icon parked and
  // the next one revealed. A return without a call to SetupAndAnimateItemIcon keeps the icon on
  // show for another tap.
  ItemIcon* icon = itemIcon.Get();
  if (!icon) return SetupAndAnimateItemIcon(skipAnimation);
  ::Engine::Transform* t = icon->GetTransform();
  // Read before anything below runs, because ShowGainedItemsQuantity shows the amount this test
  // looks for and must not be called twice.
  const bool gainedShows = Tweens::IsTweening(ItemIcon::ShowGainedItemsQuantityId);
  if (skipAnimation) {
    // A skip waits for nothing, not even a brand-new item, but the bar and the gained amount are
    // still set if they had not been.
    Tweens::Kill(Tw::ItemEntryId);
    if (!gainedShows) {
      icon->TweenProgressBarToUpgrade(false, true);
      icon->ShowGainedItemsQuantity();
    }
  } else if (Tweens::IsTweening(Tw::ItemEntryId) || gainedShows) {
    // A brand-new item always finishes its presentation.
    if (IsBrandNew(*icon)) return;
    // Cutting the entry also drops its remaining callbacks, so the bar and the amount that
    // AtIconSpot would have shown are shown here.
    Tweens::Kill(Tw::ItemEntryId);
    PlaceAtSpot(t, RevealSpot(), RevealScale);
    if (!gainedShows) {
      icon->TweenProgressBarToUpgrade(false, true);
      icon->ShowGainedItemsQuantity();
    }
    // This tap only completed the icon. While the gained amount is still showing, further taps end
    // here too; the next icon comes after that.
    return;
  } else if (Tweens::IsTweening(ItemIcon::NewItemBadgeShowId)) {
    // The new item badge is still coming in, so the tap is ignored.
    return;
  }
  ParkIcon(t);
  icon->DisableElectricityParticles();
  icon->DisableNewItemBadge();
  SetupAndAnimateItemIcon(skipAnimation);
}

void ChestOpenPopupController::FinishCurrencyAnimation(bool skipAnimation) {
  ItemIconCurrency* icon = itemIconCurrency.Get();
  // The first tap during the entry only puts the icon in place; the next one parks it. There is no
  // gained amount to wait for, unlike the other kinds.
  if (!skipAnimation && Tweens::IsTweening(Tw::CurrencyEntryId)) {
    Tweens::Kill(Tw::CurrencyEntryId);
    if (icon) PlaceAtSpot(icon->GetTransform(), RevealSpot(), RevealScale);
    return;
  }
  Tweens::Kill(Tw::CurrencyEntryId);
  // Cleared before the next icon is chosen, so its callbacks do not take it for a currency.
  currentIconIsCurrency = false;
  if (icon) {
    icon->EnableButton();
    ParkIcon(icon->GetTransform());
  }
  SetupAndAnimateItemIcon(skipAnimation);
}

void ChestOpenPopupController::FinishSkinAnimation(bool skipAnimation) {
  ItemIconSkin* icon = itemIconSkin.Get();
  const bool gainedShows = Tweens::IsTweening(kGainedSkinsId);
  // Holds the tap during the entry and also while the gained amount is showing, so the player sees
  // the number before the icon leaves.
  if (!skipAnimation && (Tweens::IsTweening(Tw::SkinEntryId) || gainedShows)) {
    Tweens::Kill(Tw::SkinEntryId);
    if (icon) {
      PlaceAtSpot(icon->GetTransform(), RevealSpot(), RevealScale);
      if (!gainedShows) {
        icon->ShowGainedItemsQuantity();
        icon->TweenProgressBarToUpgrade(false, true);
      }
    }
    return;
  }
  Tweens::Kill(Tw::SkinEntryId);
  // Only a skip can arrive here with the amount not yet shown by the entry or a tap, so it is
  // shown now, before parking.
  if (skipAnimation && icon && !gainedShows) {
    icon->ShowGainedItemsQuantity();
    icon->TweenProgressBarToUpgrade(false, true);
  }
  currentIconIsSkin = false;
  if (icon) ParkIcon(icon->GetTransform());
  SetupAndAnimateItemIcon(skipAnimation);
}

void ChestOpenPopupController::FinishResourceAnimation(bool skipAnimation) {
  ItemIconResource* icon = itemIconResource.Get();
  // As for skins, a tap waits for both the entry and the gained amount, but it starts no amount
  // itself when it cuts the entry.
  if (!skipAnimation && (Tweens::IsTweening(Tw::ResourceEntryId) || Tweens::IsTweening(kGainedResourcesId))) {
    Tweens::Kill(Tw::ResourceEntryId);
    if (icon) PlaceAtSpot(icon->GetTransform(), RevealSpot(), RevealScale);
    return;
  }
  Tweens::Kill(Tw::ResourceEntryId);
  currentIconIsResource = false;
  if (icon) ParkIcon(icon->GetTransform());
  SetupAndAnimateItemIcon(skipAnimation);
}

void ChestOpenPopupController::FinishBookAnimation(bool skipAnimation) {
  ItemIconBook* icon = itemIconBook.Get();
  // The same two-stage tap as for resources, under the book's own ids.
  if (!skipAnimation && (Tweens::IsTweening(Tw::BookEntryId) || Tweens::IsTweening(kGainedBooksId))) {
    Tweens::Kill(Tw::BookEntryId);
    if (icon) PlaceAtSpot(icon->GetTransform(), RevealSpot(), RevealScale);
    return;
  }
  Tweens::Kill(Tw::BookEntryId);
  currentIconIsBook = false;
  if (icon) ParkIcon(icon->GetTransform());
  SetupAndAnimateItemIcon(skipAnimation);
}

// ---- The items-left card -------------------------------------------------------------------

float ChestOpenPopupController::ItemsLeftCardX(EnumChestType type) {
  using C = EnumChestType;
  // Local to the container on the opened chest, so the values only fit once the card has been put
  // under it.
  switch (type) {
    case C::Sponsor: return 130;
    case C::SmallItems:
    case C::MediumItems:
    case C::ChestForGold: return 115;
    case C::Regular:
    case C::Big: return 125;
    default: return 120;
  }
}

void ChestOpenPopupController::SetupItemsLeftInChest() {
  // noDuplicateList serves as scratch space for the count and stays filled afterwards. Each
  // distinct item counts once and each other kind once, whatever its amount: 5 records of which 2
  // are identical, with 10 diamonds and 200 gold, make 4 + 2 = 6.
  noDuplicateList.clear();
  for (const auto& record : gainedItems)
    if (record && !CheckIfItemIsOnList(*record)) noDuplicateList.push_back(record);
  int32_t count = static_cast<int32_t>(noDuplicateList.size());
  for (const int32_t amount :
       {diamondsInChest, skipTokensInChest, goldInChest, skinsInChest, resourceInChest, booksInChest})
    if (amount > 0) ++count;
  itemsLeftInChest = count;
  if (::Engine::GameObject* card = containerItemsLeftInChest.Get()) {
    ::Engine::Transform* t = card->GetTransform();
    // The parent changes first because the scale and position after it are local to that parent.
    if (auto* open = chestOpenContainer.Get()) t->SetParent(open, false);
    // Flat at first; ShowItemsLeftInChest scales the card up later.
    t->SetLocalScale({0, 0, 1});
    card->SetActive(true);
    t->SetLocalPosition({ItemsLeftCardX(currentChestType), kItemsLeftCardY, kItemsLeftCardZ});
  }
  // Written once the card is on, so the label takes it at once.
  if (Label* label = labelItemsLeftInChest.Get()) label->SetTextDirectly(std::to_string(count));
}

void ChestOpenPopupController::ShowItemsLeftInChest() {
  if (auto* tweens = tweensController.Get()) tweens->ScaleItemsLeftCard(true);
}

void ChestOpenPopupController::DecreaseItemsLeftInChest() {
  ::Engine::Handle<ChestOpenPopupController> self(this);
  auto half = [self] {
    if (!self) return;
    // Lowered halfway through the flip, not at the call, so the count and its label change
    // together.
    --self->itemsLeftInChest;
    if (Label* label = self->labelItemsLeftInChest.Get())
      label->SetTextDirectly(std::to_string(self->itemsLeftInChest));
  };
  auto end = [self] {
    // Tests the count as it is at the end of the flip, so the card leaves after the last icon and
    // not before.
    if (self && self->itemsLeftInChest <= 0) self->HideItemsLeftInChest();
  };
  if (auto* tweens = tweensController.Get()) return tweens->FlipItemsLeftCard(half, end);
  // Without animations both steps run at once, in the same order, since the second reads the count
  // the first has lowered.
  half();
  end();
}

void ChestOpenPopupController::FinishItemsLeftInChest() {
  ::Engine::Handle<ChestOpenPopupController> self(this);
  auto half = [self] {
    if (!self) return;
    // Set outright instead of counted down, so the icons not yet shown need no flip of their own,
    // and the end step hides the card without testing.
    self->itemsLeftInChest = 0;
    if (Label* label = self->labelItemsLeftInChest.Get()) label->SetTextDirectly("0");
  };
  auto end = [self] {
    if (self) self->HideItemsLeftInChest();
  };
  if (auto* tweens = tweensController.Get()) return tweens->FlipItemsLeftCard(half, end);
  half();
  end();
}

void ChestOpenPopupController::HideItemsLeftInChest() {
  if (auto* tweens = tweensController.Get()) return tweens->ScaleItemsLeftCard(false);
  if (auto* card = containerItemsLeftInChest.Get()) card->SetActive(false);
}

// ---- The rows ------------------------------------------------------------------------------

void ChestOpenPopupController::GetEndPositionsForIcons(int32_t count) {
  const float s = scalePercentageIcon;
  // The distance between neighbours grows with the aspect. At scale 1 it is 165 on a 4:3 screen;
  // at 16:9 the ratio is 4/3, which adds 80 - 60 = 20 and makes 185.
  const float d = s * 165.0f + (CameraAspect() / kReferenceAspect * 60.0f - 60.0f);
  const float z = PopupDepth() - kRowDepthOffset;
  // A negative count is treated as 0, which empties the list.
  const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
  allPositions.resize(n);
  // Up to four icons share one centred row: with three and a distance of 185, x is -185, 0 and
  // 185.
  if (n < 5) {
    const float y = s * 60.0f;
    for (size_t i = 0; i < n; ++i)
      allPositions[i] = {d * static_cast<float>(i) - d * 0.5f * static_cast<float>(n - 1), y, z};
    return;
  }
  // The rows lie 195 apart at scale 1, at heights 182.5 and -12.5.
  const float upper = s * 85.0f + s * 97.5f, lower = s * 85.0f - s * 97.5f;
  for (size_t i = 0; i < n; ++i) {
    // The first four always fill the upper row, and all others go to the lower one, centred by
    // their own number. With six icons the lower two stand at -92.5 and 92.5 for a distance of
    // 185; a fifth alone stands at 0.
    if (i < 4)
      allPositions[i] = {d * static_cast<float>(i) - d * 1.5f, upper, z};
    else
      allPositions[i] = {d * static_cast<float>(i - 4) - d * 0.5f * static_cast<float>(n - 5), lower, z};
  }
}

void ChestOpenPopupController::TweenShowAllIcons() {
  // The back key and the proceed button are both taken away while the icons move; SlotInLanded
  // gives both back, so every path from here has to reach it.
  slotInLock_ = VARNBackButtonManager::Hold("popup OpenChest: slot-in");
  SetProceedShown(false);
  // With no icon nothing would land: the closing tap may come at once.
  if (allIcons.empty()) {
    HideItemsLeftInChest();
    return SlotInLanded();
  }
  StartRoutine(SlotIn());
}

::Engine::Routine ChestOpenPopupController::SlotIn() {
  const ChestOpenPopupTweens* tweens = tweensController.Get();
  const bool quick = tweens && tweens->quickChests;
  co_await ::Engine::WaitForSecondsRealtime{quick ? 0.0 : SlotInWait};
  // An entry still running would go on moving its icon after it is placed for the drop, so all of
  // them are stopped first.
  for (const char* id : {Tw::FinishCurrencyId, Tw::FinishIconId, Tw::ItemEntryId, Tw::CurrencyEntryId,
                         Tw::SkinEntryId, Tw::ResourceEntryId, Tw::BookEntryId})
    Tweens::Kill(id);
  co_await ::Engine::WaitForSecondsRealtime{quick ? 0.0 : SlotInSecondWait};
  Play(SoundEffects::Whoosh_v1);
  // Puts each icon exactly as far above its slot as the drop will take it down: a slot at 182.5
  // starts at 632.5 and falls by 450.
  SetAllItemsInSlots(ParkedHeight, true);
  const float s = scalePercentageIcon;
  for (const RevealedIcon& icon : allIcons) {
    if (::Engine::GameObject* object = icon.object.Get()) {
      object->SetActive(true);
      object->GetTransform()->SetLocalScale({s, s, 1});
    }
  }
  // Fetched again after the waits, during which the animation object may have gone.
  ChestOpenPopupTweens* anim = tweensController.Get();
  ::Engine::Handle<ChestOpenPopupController> self(this);
  const size_t n = allIcons.size();
  bool firstDrops = false;
  for (size_t k = 0; k < n; ++k) {
    // Counts backwards, so the last icon drops first. With six icons and a stagger of 0.05 s, icon
    // 0 starts at 0.25 s and lands at 0.5 s, after all the others.
    const size_t i = n - 1 - k;
    const RevealedIcon& revealed = allIcons[i];
    ::Engine::GameObject* object = revealed.object.Get();
    if (!object) continue;
    switch (revealed.kind) {
      case IconKind::Item:
        // The rows show the items afresh: the gained amount comes back, and the effects of the
        // single reveal are turned off.
        if (ItemIcon* item = revealed.item.Get()) {
          item->Refresh();
          item->ShowGainedItemsQuantity();
          item->DisableElectricityParticles();
          item->DisableNewItemBadge();
          item->TweenArrowIndicatorUp();
          item->TweenAlphaOuterGlow(true, true);
        }
        break;
      case IconKind::Skin:
        if (auto* skin = object->GetComponent<ItemIconSkin>()) {
          skin->TweenAlphaOuterGlow();
          skin->ShowGainedItemsQuantity();
        }
        break;
      default:
        if (auto* card = object->GetComponent<ItemIconCard>()) card->TweenAlphaOuterGlow();
        break;
    }
    ChestOpenPopupTweens::Step landed;
    // Icon 0 starts last and all drops take equally long, so its landing stands for the whole
    // row's.
    if (i == 0) {
      firstDrops = true;
      landed = [self] {
        if (self) self->SlotInLanded();
      };
    }
    if (anim)
      anim->DropIcon(object->GetTransform(), -ParkedHeight, anim->T(Tw::IconDropStagger) * static_cast<float>(k),
                     anim->T(Tw::IconDropTime), std::move(landed));
    else
      object->GetTransform()->SetPosition(allPositions[i]);
  }
  // Covers the cases where no drop reports a landing: no animations, or icon 0's object is gone.
  // Without it the back key would stay held and the proceed button hidden.
  if (!anim || !firstDrops) SlotInLanded();
}

void ChestOpenPopupController::SlotInLanded() {
  // Turns the pool's buttons on only now, since the icons were made with theirs off for the
  // reveal.
  if (ItemIconManager* pool = Pool()) pool->EnableButtons();
  SetProceedShown(true);
  slotInLock_.Release();
  // Stands in for the opening tap's level when the skip came before the reveal began.
  openingLock_.Release();
}

void ChestOpenPopupController::SetAllItemsInSlots(float offset, bool instant) {
  if (!instant) {
    // Set for as long as the icons slide and cleared by the delayed call below, which has the same
    // length.
    lockSkip = true;
    const ChestOpenPopupTweens* tweens = tweensController.Get();
    const float time = tweens ? tweens->T(0.1f) : 0.0f;
    // Stops at the shorter of the two lists, so an icon without a computed spot stays where it is.
    for (size_t i = 0; i < allIcons.size() && i < allPositions.size(); ++i)
      if (auto* object = allIcons[i].object.Get())
        Tweens::Move(object->GetTransform(), allPositions[i] + Vector3{0, offset, 0}, time)
            .SetEase(::Engine::Ease::OutExpo)
            .SetUpdate(true)
            .SetTarget(object->GetTransform());
    ::Engine::Handle<ChestOpenPopupController> self(this);
    // Has the popup's transform as its target and tests the handle, since the popup may be gone
    // before the time is up.
    Tweens::DelayedCall(
        time,
        [self] {
          if (self) self->lockSkip = false;
        },
        true)
        .SetTarget(GetTransform());
    return;
  }
  // The instant way also clears any tilt left by a cut entry, which the sliding way does not.
  for (size_t i = 0; i < allIcons.size() && i < allPositions.size(); ++i) {
    if (auto* object = allIcons[i].object.Get()) {
      object->GetTransform()->SetPosition(allPositions[i] + Vector3{0, offset, 0});
      object->GetTransform()->SetLocalEulerZ(0);
    }
  }
  lockSkip = false;
}

}  // namespace Quenthal
