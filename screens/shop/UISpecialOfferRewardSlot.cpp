/*
 * Fills one reward slot of a special offer card and runs its looped motion. Every set-up records
 * the slot's content first, because the icons, the particles and the breathing motion are all
 * chosen from that field. Pictures are sized, coloured and matched to particles by lookup on the
 * sprite's name. Item, skin and resource icons, and the particle containers, are made from
 * templates when first needed and then kept for reuse. Set-ups other than the hero picture's stop
 * a running breath before they change anything. While enabled, the slot listens for VIP level
 * changes so that a diamond amount stays current.
 */
#include "screens/shop/UISpecialOfferRewardSlot.h"

#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/UITooltipChestContent.h"
#include "app/widgets/SpriteBlink.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/records/StoryManager.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/Delegate.h"
#include "engine/resources/Resources.h"
#include "engine/text/TextCase.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/shop/ShopManager.h"
#include "screens/shop/UIShopItemChest.h"
#include "screens/shop/UIShopItemSpecialOffer.h"

namespace Quenthal {
namespace {

using ::Engine::Color;
using ::Engine::Ease;
using ::Engine::Tweens;
using P = RewardSlotParticles;

Color Bytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return Color::FromBytes(r, g, b, a); }

// Changes the height alone; x and z are read back and written unchanged, so the picture keeps its
// sideways place and its depth.
void SetLocalY(::Engine::Transform* t, float y) {
  ::Engine::Vector3 p = t->LocalPosition();
  p.y = y;
  t->SetLocalPosition(p);
}


}  // namespace

// ---- Motion ---------------------------------------------------------------------------------

::Engine::Sequence UISpecialOfferRewardSlotTweens::Bump(::Engine::Transform* t, float y1, float s1, float d1,
                                                         float y2, float d2) {
  ::Engine::Sequence seq = Tweens::NewSequence();
  // The move and the scale share a start time, so each pair runs side by side: the first pair from
  // 0 to d1, the second from d1 to d1 + d2. For the rarity icon that is 0.8 s to reach y 10 at
  // scale 0.9, then 1.2 s to settle at y 0 and scale 1, a loop of 2 s.
  seq.Insert(0, Tweens::LocalMoveY(t, y1, d1).SetEase(Ease::OutCubic));
  seq.Insert(0, Tweens::Scale(t, s1, d1).SetEase(Ease::OutCubic));
  seq.Insert(d1, Tweens::LocalMoveY(t, y2, d2).SetEase(Ease::OutCubic));
  seq.Insert(d1, Tweens::Scale(t, 1.0f, d2).SetEase(Ease::OutCubic));
  // The loop count of -1 means endless, so the run lasts until a Kill; the callers keep the
  // returned sequence for that purpose.
  seq.SetLoops(-1).SetTarget(GetGameObject());
  return seq;
}

void UISpecialOfferRewardSlotTweens::BumpMaxGuaranteedRarityIcon() {
  // The earlier run is ended before a new one starts, or two sequences would drive the same
  // transform. With an empty handle the old run still ends and nothing replaces it.
  bumpRarity.Kill();
  if (::Engine::Transform* t = rarityIcon.Get()) bumpRarity = Bump(t, 10, 0.9f, 0.8f, 0, 1.2f);
}

void UISpecialOfferRewardSlotTweens::BumpCurrencyIcon() {
  bumpCurrency.Kill();
  // The second height is the icon's resting place, not an offset: this icon settles at y 2.2 after
  // rising to 8.2, so a change to its place in the layout has to be made here too.
  if (::Engine::Transform* t = currencyIcon.Get()) bumpCurrency = Bump(t, 8.2f, 0.9f, 0.8f, 2.2f, 1.2f);
}

void UISpecialOfferRewardSlotTweens::BumpQuantityBadge() {
  bumpBadge.Kill();
  // Both halves last 0.6 s, so the badge beats every 1.2 s between y 40 and its rest at y 25.
  if (::Engine::Transform* t = quantityBadge.Get()) bumpBadge = Bump(t, 40, 0.9f, 0.6f, 25, 0.6f);
}

void UISpecialOfferRewardSlotTweens::StopLoopedScale() {
  // The size is restored only while the breath is running. With no active run the remembered size
  // may be out of date, and writing it would undo a size set since then.
  if (loopedScale.IsActive())
    if (::Engine::Transform* t = loopedScaleTarget_.Get()) t->SetLocalScale(loopedScaleRest_);
  // Kill comes after the restore because the restore depends on IsActive; killing first would
  // leave the picture at whatever size the breath had reached.
  loopedScale.Kill();
  loopedScaleTarget_ = {};
}

void UISpecialOfferRewardSlotTweens::LoopedScaleRewardIcon() {
  // Stopping first matters even when the same picture breathes again: its scale is read below as
  // the resting size, and a value read mid-breath would make the picture grow with each restart.
  StopLoopedScale();
  const UISpecialOfferRewardSlot* slot = rewardSlot.Get();
  if (!slot) return;
  ::Engine::Transform* target = nullptr;
  // The picture to scale follows from the slot's recorded content, so a set-up must store the
  // content, and make the icon, before it calls this. Packs and chests share one picture; the part
  // icons each have their own.
  switch (slot->currentSlotContent) {
    case SpecialOfferSlotContentType::VirtualCurrency:
    case SpecialOfferSlotContentType::Chest: target = rewardIcon.Get(); break;
    case SpecialOfferSlotContentType::Item: target = itemIcon.Get(); break;
    case SpecialOfferSlotContentType::Skin: target = skinIcon.Get(); break;
    case SpecialOfferSlotContentType::Resource: target = resourceIcon.Get(); break;
    // The hero picture has no breath: the target stays null and the method returns with nothing
    // running.
    case SpecialOfferSlotContentType::Character: break;
  }
  if (!target) return;
  // The breath grows the picture a tenth past the size its slot gave it: a
  // chest fitted at 0.65 growing to a full 1.1 would cover its neighbours.
  const ::Engine::Vector3 rest = target->LocalScale();
  loopedScaleTarget_ = target;
  loopedScaleRest_ = rest;
  // Yoyo plays each 2 s pass forwards and then backwards, so a full breath takes 4 s. A chest
  // resting at 0.65 goes up to 0.715 and back; z keeps its value.
  loopedScale = Tweens::Scale(target, ::Engine::Vector3{rest.x * 1.1f, rest.y * 1.1f, rest.z}, 2)
                    .SetEase(Ease::InOutQuad)
                    .SetLoops(-1, ::Engine::LoopType::Yoyo)
                    .SetTarget(GetGameObject());
}

void UISpecialOfferRewardSlotTweens::RotateLightRays() {
  raysBig.Kill();
  raysSmall.Kill();
  // Each pass adds a whole turn to the angle reached so far, and linear easing keeps the speed
  // even, so there is no pause or jump where one turn meets the next.
  auto spin = [this](::Engine::Transform* t, float seconds) {
    return Tweens::BlendableRotateBy(t, -360, seconds)
        .SetEase(Ease::Linear)
        .SetLoops(-1, ::Engine::LoopType::Incremental)
        .SetTarget(GetGameObject());
  };
  // The two layers turn at different speeds, 14.4 and 12 degrees a second, so the rays keep
  // sliding over each other and line up again only every 150 s, after six turns of one and five of
  // the other.
  if (::Engine::Transform* t = lightRaysBig.Get()) raysBig = spin(t, 25);
  if (::Engine::Transform* t = lightRaysSmall.Get()) raysSmall = spin(t, 30);
}

// These runs are endless and would not finish by themselves, so each is ended with the component.
// The breath is killed without giving the size back, as StopLoopedScale would do.
void UISpecialOfferRewardSlotTweens::OnDestroy() {
  bumpRarity.Kill();
  bumpCurrency.Kill();
  bumpBadge.Kill();
  loopedScale.Kill();
  raysBig.Kill();
  raysSmall.Kill();
}

// ---- Tables ---------------------------------------------------------------------------------

std::optional<UISpecialOfferRewardSlot::PictureFit> UISpecialOfferRewardSlot::FitOf(std::string_view n) {
  // Names must match exactly. For a name not listed the result is none, and SetupPackOrChest then
  // leaves the icon's scale and height as they stand.
  if (n == "shopDiamondPackSmall") return PictureFit{0.85f, 0};
  if (n == "shopDiamondPackMedium" || n == "shopDiamondPackLarge" || n == "shopDiamondPackMonstrous")
    return PictureFit{0.8f, 0};
  if (n == "shopDiamondPackInfinite") return PictureFit{0.75f, 0};
  if (n == "shopDiamondPackWhale" || n == "shopDiamondPackBiggerWhale") return PictureFit{0.7f, 0};
  // The three smaller ruby packs are the only pictures lifted, by 40 to 50; every other entry puts
  // the picture at height 0, which also clears a lift left by an earlier ruby pack.
  if (n == "shopRubyPackSmall") return PictureFit{0.6f, 40};
  if (n == "shopRubyPackMedium") return PictureFit{0.7f, 45};
  if (n == "shopRubyPackLarge") return PictureFit{0.6f, 50};
  if (n == "shopRubyPackMonstrous") return PictureFit{0.8f, 0};
  if (n == "shopGoldPackSmall") return PictureFit{0.58f, 0};
  if (n == "shopChestSmallItems" || n == "shopChestMediumItems" || n == "shopChestBigItems")
    return PictureFit{0.48f, 0};
  if (n == "shopChestWarrior" || n == "shopChestArcher" || n == "shopChestMage" || n == "shopChestAssassin" ||
      n == "shopChestSpearman" || n == "shopChestReaper" || n == "shopChestPaladin")
    return PictureFit{0.65f, 0};
  return std::nullopt;
}

std::optional<Color> UISpecialOfferRewardSlot::ShineOf(std::string_view n) {
  if (n == "shopDiamondPackSmall") return Bytes(72, 225, 64, 80);
  if (n == "shopDiamondPackMedium") return Bytes(210, 207, 203, 80);
  if (n == "shopDiamondPackLarge" || n == "shopDiamondPackMonstrous" || n == "shopChestArcher" ||
      n == "shopChestAssassin")
    return Bytes(154, 222, 44, 80);
  if (n == "shopDiamondPackInfinite" || n == "shopDiamondPackWhale" || n == "shopDiamondPackBiggerWhale")
    return Bytes(107, 244, 26, 80);
  if (n == "shopRubyPackSmall" || n == "shopRubyPackMedium" || n == "shopRubyPackLarge" ||
      n == "shopRubyPackMonstrous")
    return Bytes(225, 64, 42, 80);
  if (n == "shopGoldPackSmall" || n == "shopChestWarrior" || n == "shopChestSpearman") return Bytes(255, 197, 45, 80);
  if (n == "shopChestSmallItems") return Bytes(250, 181, 149, 80);
  if (n == "shopChestMediumItems") return Bytes(169, 216, 186, 80);
  if (n == "shopChestBigItems") return Bytes(253, 203, 5, 80);
  if (n == "shopChestMage") return Bytes(31, 221, 196, 80);
  return std::nullopt;
}

std::optional<RewardSlotParticles> UISpecialOfferRewardSlot::ParticlesOfPicture(std::string_view n) {
  // A picture can have a size or a shine and still no entry here: the assassin, spearman, reaper
  // and paladin chests have none, so a slot showing one of them lights no particles.
  static constexpr std::pair<std::string_view, P> kTable[] = {
      {"shopDiamondPackSmall", P::DiamondSmall},       {"shopDiamondPackMedium", P::DiamondMedium},
      {"shopDiamondPackLarge", P::DiamondLarge},       {"shopDiamondPackMonstrous", P::DiamondMonstrous},
      {"shopDiamondPackInfinite", P::DiamondInfinite}, {"shopDiamondPackWhale", P::DiamondWhale},
      {"shopDiamondPackBiggerWhale", P::DiamondBiggerWhale},
      {"shopGoldPackSmall", P::GoldSmall},             {"shopGoldPackMedium", P::GoldMedium},
      {"shopGoldPackLarge", P::GoldLarge},
      {"shopRubyPackSmall", P::RubySmall},             {"shopRubyPackMedium", P::RubyMedium},
      {"shopRubyPackLarge", P::RubyLarge},             {"shopRubyPackMonstrous", P::RubyMonstrous},
      {"shopChestSmallItems", P::ChestSmallItems},     {"shopChestMediumItems", P::ChestMediumItems},
      {"shopChestBigItems", P::ChestBigItems},         {"shopChestWarrior", P::ChestClassWarrior},
      {"shopChestArcher", P::ChestClassArcher},        {"shopChestMage", P::ChestClassMage},
  };
  // A plain scan is enough for this short table, since it runs once per set-up and not per frame.
  for (const auto& [name, particles] : kTable)
    if (name == n) return particles;
  return std::nullopt;
}

std::optional<RewardSlotParticles> UISpecialOfferRewardSlot::ParticlesOfSkin(EnumSkeleton s) {
  using S = EnumSkeleton;
  // The body decides the class, not the race: the first male body of each race counts as warrior,
  // the second as mage and the female as archer. Any other skeleton gives none, and no particles
  // light.
  switch (s) {
    case S::HumanMale: case S::OrcMale: case S::DrowMale: case S::UndeadMale: case S::BeastMale: case S::DemonMale:
    case S::ChaosMale: return P::SkinWarrior;
    case S::HumanMale2: case S::OrcMale2: case S::DrowMale2: case S::UndeadMale2: case S::BeastMale2:
    case S::DemonMale2: case S::ChaosMale2: return P::SkinMage;
    case S::HumanFemale: case S::OrcFemale: case S::DrowFemale: case S::UndeadFemale: case S::BeastFemale:
    case S::DemonFemale: case S::ChaosFemale: return P::SkinArcher;
    default: return std::nullopt;
  }
}

std::pair<Color, Color> UISpecialOfferRewardSlot::LightRaysOf(std::string_view n) {
  // Rays are fully opaque, unlike the shines, which use alpha 80.
  auto c = [](uint8_t r, uint8_t g, uint8_t b) { return Bytes(r, g, b, 255); };
  if (n == "shopDiamondPackSmall") return {c(34, 247, 24), c(19, 180, 8)};
  if (n == "shopDiamondPackMedium") return {c(34, 247, 24), c(227, 193, 156)};
  if (n == "shopDiamondPackLarge" || n == "shopDiamondPackMonstrous") return {c(153, 220, 45), c(239, 233, 226)};
  if (n == "shopDiamondPackInfinite") return {c(103, 241, 30), c(226, 223, 207)};
  if (n == "shopChestSmallItems") return {c(225, 84, 255), c(232, 252, 240)};
  if (n == "shopChestMediumItems") return {c(225, 85, 254), c(255, 230, 4)};
  if (n == "shopChestBigItems") return {c(199, 33, 29), c(189, 214, 203)};
  if (n == "shopChestWarrior") return {c(255, 164, 45), c(196, 149, 168)};
  if (n == "shopChestArcher") return {c(154, 222, 44), c(199, 151, 169)};
  if (n == "shopChestMage") return {c(36, 217, 193), c(209, 178, 168)};
  // There is always a pair to return, so SetLightRaysColors recolours the rays for an unlisted
  // picture too and leaves no tint from an earlier one.
  return {Color::white(), Color::white()};
}

// ---- Set-up ---------------------------------------------------------------------------------

void UISpecialOfferRewardSlot::SetSpecialOfferController(UIShopItemSpecialOffer* card) {
  specialOfferController = card;
}

// A slot whose card is not set, or is gone, counts as outside the popup. The card therefore has to
// be set before a set-up or a chest amount, since those ask this once and do not start the popup
// motion later.
bool UISpecialOfferRewardSlot::InPopup() const {
  const UIShopItemSpecialOffer* card = specialOfferController.Get();
  return card && card->currentSpecialOfferLocation == SpecialOfferLocation::NewSpecialOfferPopup;
}

void UISpecialOfferRewardSlot::SetupCurrency(const std::string& spriteName, const std::string& key) {
  SetupPackOrChest(spriteName, key, SpecialOfferSlotContentType::VirtualCurrency);
}

void UISpecialOfferRewardSlot::SetupChests(const std::string& spriteName, const std::string& key) {
  SetupPackOrChest(spriteName, key, SpecialOfferSlotContentType::Chest);
}

void UISpecialOfferRewardSlot::SetupPackOrChest(const std::string& spriteName, const std::string& key,
                                                SpecialOfferSlotContentType content) {
  // This must precede the new size. If a chest breathing from 0.65 became a small diamond pack at
  // 0.85 first, the later stop would write 0.65 over it.
  if (UISpecialOfferRewardSlotTweens* tweens = tweensController.Get()) tweens->StopLoopedScale();
  ::Engine::Sprite* icon = spriteRewardIcon.Get();
  if (icon) icon->SetSprite(spriteName);
  if (auto* name = labelRewardName.Get()) name->SetTextDirectly(VARNPopupManager::Localized(key));
  // Stored before ShowParticles and LoopedScaleRewardIcon run, as both choose by this field.
  currentSlotContent = content;
  ShowContentIcon(content);
  if (icon) {
    // The fit goes on before the breath starts below, because the breath takes the scale it finds
    // as its resting size.
    if (const auto fit = FitOf(spriteName)) {
      ::Engine::Transform* t = icon->GetTransform();
      t->SetLocalScale({fit->scale, fit->scale, 1});
      SetLocalY(t, fit->y);
    }
  }
  if (SpriteBlink* shine = blink.Get()) {
    // The colour is written before Refresh is called; without an entry for the picture, Refresh
    // runs with the colour already there.
    if (const auto colour = ShineOf(spriteName)) shine->blinkColor = *colour;
    shine->Refresh();
  }
  ::Engine::SetActive(containerRewardName, true);
  ::Engine::SetActive(containerRewardVcQuantity, false);
  ::Engine::SetActive(containerGuaranteedItemsLabels, false);
  ::Engine::SetActive(tooltipChestContent, false);
  ::Engine::SetActive(labelItemSkinQuantity, false);
  // A chest shows its guaranteed items and tooltip, a currency pack shows its amount; the two
  // groups are never on together.
  const bool chest = content == SpecialOfferSlotContentType::Chest;
  ::Engine::SetActive(containerGuaranteedItemsLabels, chest);
  ::Engine::SetActive(tooltipChestContent, chest);
  ::Engine::SetActive(containerRewardVcQuantity, !chest);
  // This looks the particles up by the name of the sprite on the icon, so it has to follow
  // SetSprite above.
  ShowParticles();
  if (UISpecialOfferRewardSlotTweens* tweens = tweensController.Get()) {
    // The two bumps run wherever the card is shown; only the breath is kept for the popup.
    tweens->BumpMaxGuaranteedRarityIcon();
    tweens->BumpCurrencyIcon();
    if (InPopup()) tweens->LoopedScaleRewardIcon();
  }
  // Activation comes last, so the slot appears with its picture, labels and particles already
  // chosen. It also brings on OnEnable, which subscribes the slot to VIP level changes.
  GetGameObject()->SetActive(true);
}

// For a pack, a chest or a hero all three tests are false, so every part icon is hidden.
void UISpecialOfferRewardSlot::ShowContentIcon(SpecialOfferSlotContentType content) {
  // The icons wait hidden in the template; a slot shows only its own, and a
  // slot set up again leaves none of its last content behind.
  ::Engine::SetActive(containerRewardItem, content == SpecialOfferSlotContentType::Item);
  ::Engine::SetActive(containerRewardSkin, content == SpecialOfferSlotContentType::Skin);
  ::Engine::SetActive(containerRewardResource, content == SpecialOfferSlotContentType::Resource);
}

namespace {

// Makes the icon from `path` under `slot`, hidden until the slot shows it,
// unless the slot has one; `follow`, when given, takes the new icon's
// transform so the slot's motion moves it.
template <class T>
void MakeIconOnce(::Engine::Handle<T>& icon, const char* path, ::Engine::Transform* slot,
                  ::Engine::Handle<::Engine::Transform>* follow) {
  // An icon already made is kept, along with the transform handed to the motion when it was made,
  // so setting up the slot repeatedly does not pile up copies.
  if (icon.Get()) return;
  ::Engine::GameObject* object = ::Engine::Templates::Instantiate(path, slot);
  if (!object) return;
  icon = object->GetComponent<T>();
  if (!icon.Get()) {
    // Not an icon of this kind: nothing to keep, and the next set-up tries again.
    ::Engine::Object::Destroy(object);
    return;
  }
  object->SetActive(false);
  // Handed over only once the component has been found, so the motion is never pointed at an
  // object that was just destroyed.
  if (follow) *follow = object->GetTransform();
}

}  // namespace

void UISpecialOfferRewardSlot::MakeContentIcon(SpecialOfferSlotContentType content) {
  // Without a motion component the icon is still made and shown; it just has no transform recorded
  // for the breath.
  UISpecialOfferRewardSlotTweens* tweens = tweensController.Get();
  switch (content) {
    case SpecialOfferSlotContentType::Item:
      MakeIconOnce(containerRewardItem, ItemIconTemplate, GetTransform(), tweens ? &tweens->itemIcon : nullptr);
      break;
    case SpecialOfferSlotContentType::Skin:
      MakeIconOnce(containerRewardSkin, SkinIconTemplate, GetTransform(), tweens ? &tweens->skinIcon : nullptr);
      break;
    case SpecialOfferSlotContentType::Resource:
      MakeIconOnce(containerRewardResource, ResourceIconTemplate, GetTransform(),
                   tweens ? &tweens->resourceIcon : nullptr);
      break;
    // Packs, chests and heroes use the slot's own reward picture and need no icon made.
    default: break;
  }
}

// The shared first half of the item, skin and resource set-ups. The caller still has to fill the
// icon, start the popup breath, light the particles and activate the slot.
void UISpecialOfferRewardSlot::SetupPart(SpecialOfferSlotContentType content, int32_t quantity) {
  if (UISpecialOfferRewardSlotTweens* tweens = tweensController.Get()) tweens->StopLoopedScale();
  // The icon is created hidden, so it must exist before ShowContentIcon turns it on; in the other
  // order the first set-up would leave it invisible.
  MakeContentIcon(content);
  currentSlotContent = content;
  ShowContentIcon(content);
  ::Engine::SetActive(spriteRewardIcon, false);
  ::Engine::SetActive(containerRewardVcQuantity, false);
  ::Engine::SetActive(containerGuaranteedItemsLabels, false);
  ::Engine::SetActive(tooltipChestContent, false);
  ::Engine::SetActive(spriteQuantityBadge, false);
  if (auto* label = labelItemSkinQuantity.Get()) {
    label->GetGameObject()->SetActive(true);
    // The text is a bare number with a plus sign, so 12 reads +12; it needs no localization.
    label->SetTextDirectly("+" + std::to_string(quantity));
  }
}

void UISpecialOfferRewardSlot::SetupItem(EnumClass itemClass, EnumItemRarity rarity, EnumItemType itemType,
                                         int32_t quantity) {
  SetupPart(SpecialOfferSlotContentType::Item, quantity);
  // ShowParticles reads the rarity from this field, so it is stored before that call.
  itemRarity = rarity;
  const char* key = nullptr;
  switch (rarity) {
    case EnumItemRarity::Common: key = "ID_TOOLTIP_ITEM_COMMON"; break;
    case EnumItemRarity::Rare: key = "ID_TOOLTIP_ITEM_RARE"; break;
    case EnumItemRarity::Epic: key = "ID_TOOLTIP_ITEM_EPIC"; break;
    case EnumItemRarity::Legendary: key = "ID_TOOLTIP_ITEM_LEGENDARY"; break;
    case EnumItemRarity::Mythic: key = "ID_TOOLTIP_ITEM_MYTHIC"; break;
    default: break;
  }
  // A rarity outside the five above has no key, and the label keeps the text it had.
  if (key)
    if (auto* name = labelRewardName.Get()) name->SetTextDirectly(VARNPopupManager::Localized(key));
  if (ItemIcon* icon = containerRewardItem.Get()) icon->SetupSimple(itemClass, itemType, rarity, 0);
  // Comes after SetupPart, which makes the icon and gives its transform to the motion; earlier, a
  // first set-up would find nothing to scale.
  if (InPopup())
    if (UISpecialOfferRewardSlotTweens* tweens = tweensController.Get()) tweens->LoopedScaleRewardIcon();
  ShowParticles();
  GetGameObject()->SetActive(true);
}

void UISpecialOfferRewardSlot::SetupSkin(EnumSkeleton skeleton, int32_t quantity) {
  SetupPart(SpecialOfferSlotContentType::Skin, quantity);
  // Kept for ShowParticles, which maps the skeleton to a class; the name below is the same for
  // every skin.
  skinType = skeleton;
  if (ItemIconSkin* icon = containerRewardSkin.Get()) icon->SetupSimple(skeleton);
  if (auto* name = labelRewardName.Get()) name->SetTextDirectly(VARNPopupManager::Localized("ID_SKIN_PART"));
  if (InPopup())
    if (UISpecialOfferRewardSlotTweens* tweens = tweensController.Get()) tweens->LoopedScaleRewardIcon();
  ShowParticles();
  GetGameObject()->SetActive(true);
}

void UISpecialOfferRewardSlot::SetupResource(ItemResourceType type, int32_t quantity) {
  SetupPart(SpecialOfferSlotContentType::Resource, quantity);
  resourceType = type;
  if (ItemIconResource* icon = containerRewardResource.Get()) icon->SetupSimple(type);
  if (auto* name = labelRewardName.Get())
    name->SetTextDirectly(VARNPopupManager::Localized("ID_RESOURCE_" + ::Engine::ToUpper(EnumName(type))));
  if (InPopup())
    if (UISpecialOfferRewardSlotTweens* tweens = tweensController.Get()) tweens->LoopedScaleRewardIcon();
  ShowParticles();
  GetGameObject()->SetActive(true);
}

void UISpecialOfferRewardSlot::SetupCharacter(const std::string& collectionBase, const std::string& spriteName) {
  // The hero stands alone: name, amount, badge, tooltip and details are all switched off below. No
  // fit is looked up, so the picture's scale and height are not set here.
  currentSlotContent = SpecialOfferSlotContentType::Character;
  ShowContentIcon(currentSlotContent);
  if (SpriteBlink* shine = blink.Get())
    shine->SetupParameters(Color{1, 1, 1, 0}, 0, 0.2f, 1, 100000, 4, false);
  ::Engine::SetActive(containerGuaranteedItemsLabels, false);
  ::Engine::SetActive(spriteQuantityBadge, false);
  ::Engine::SetActive(containerRewardVcQuantity, false);
  ::Engine::SetActive(tooltipChestContent, false);
  ::Engine::SetActive(labelRewardName, false);
  ::Engine::SetActive(containerContentDetails, false);
  if (::Engine::Sprite* icon = spriteRewardIcon.Get()) {
    // The picture is looked for in its own collection first; if that cannot be had, the name alone
    // is set on the sprite as it is.
    if (auto collection = ::Engine::SpriteCollection::Get(collectionBase)) icon->SetSprite(collection, spriteName);
    else icon->SetSprite(spriteName);
  }
  // The hero picture has no particles: every container stays as it was.
  GetGameObject()->SetActive(true);
}

// ---- Amounts --------------------------------------------------------------------------------

void UISpecialOfferRewardSlot::SetVirtualCurrencyQuantity(EnumCurrencyType currency, int32_t quantity) {
  currentCurrencyType = currency;
  int32_t shown = quantity;
  if (currency == EnumCurrencyType::Diamonds) {
    // Only diamonds store their amount. If the bonus were 10 percent, 500 would be kept and 550
    // shown; working from 550 at the next level change would add the bonus twice and give 605.
    vcQuantity = quantity;
    shown = ShopManager::DiamondsWithVipBonus(quantity);
  }
  ::Engine::SetActive(spriteQuantityBadge, false);
  if (auto* label = lableVcQuantity.Get()) label->SetTextDirectly(VARNExtensions::KiloFormat(shown));
  if (::Engine::Sprite* icon = spriteVcIcon.Get()) {
    // A currency other than these three leaves the icon as it was.
    if (currency == EnumCurrencyType::Gold) icon->SetSprite("iconCurrencyGold");
    else if (currency == EnumCurrencyType::Rubies) icon->SetSprite("iconCurrencyRuby");
    else if (currency == EnumCurrencyType::Diamonds) icon->SetSprite("iconCurrencyDiamond");
  }
}

void UISpecialOfferRewardSlot::RefreshOnVipLevelChange() {
  // Both tests are needed: a slot that once showed diamonds and now holds an item still has
  // Diamonds as its currency, and without the first test a level change would rewrite the hidden
  // amount and switch off the badge.
  if (currentSlotContent == SpecialOfferSlotContentType::VirtualCurrency &&
      currentCurrencyType == EnumCurrencyType::Diamonds)
    SetVirtualCurrencyQuantity(EnumCurrencyType::Diamonds, vcQuantity);
}

void UISpecialOfferRewardSlot::SetChestsQuantity(int32_t quantity) {
  ::Engine::Sprite* badge = spriteQuantityBadge.Get();
  // A single chest needs no count, and 6 or more hides the badge as well. The range is checked
  // first, so a badge left from an earlier amount is turned off.
  if (quantity < 2 || quantity > 5) {
    ::Engine::SetActive(spriteQuantityBadge, false);
    return;
  }
  if (!badge) return;
  badge->GetGameObject()->SetActive(true);
  // The number is part of the sprite's name: 3 chests show quantityBadge3. Widening the range
  // above needs a sprite for each added number.
  badge->SetSprite("quantityBadge" + std::to_string(quantity));
  if (InPopup())
    if (UISpecialOfferRewardSlotTweens* tweens = tweensController.Get()) tweens->BumpQuantityBadge();
}

void UISpecialOfferRewardSlot::SetGuaranteedItemsQuantity(EnumChestType chestType) {
  // Guarantees are worked out for the level after the last one passed: with level 14 passed, the
  // chest is rated for level 15.
  const UIShopItemChest::Guarantees g =
      UIShopItemChest::GuaranteesOf(chestType, StoryManager::LastPassedLevelMain_ForRewards() + 1);
  if (UITooltipChestContent* tooltip = tooltipChestContent.Get()) tooltip->SetInformations(g.rare, g.epic, g.legendary);
  const EnumItemRarity best = UIShopItemChest::MaxGuaranteed(g);
  // Rare is the starting choice, so anything MaxGuaranteed reports other than legendary or epic is
  // shown as rare. Picture, key and both colours must change together in each branch.
  const char* stack = "cardsStackRare";
  const char* key = "ID_TOOLTIP_ITEM_RARE";
  Color normal = UIConstants::colorUIRarityNormalRare, dark = UIConstants::colorUIRarityDarkRare;
  if (best == EnumItemRarity::Legendary) {
    stack = "cardsStackLegendary";
    key = "ID_TOOLTIP_ITEM_LEGENDARY";
    normal = UIConstants::colorUIRarityNormalLegendary;
    dark = UIConstants::colorUIRarityDarkLegendary;
  } else if (best == EnumItemRarity::Epic) {
    stack = "cardsStackEpic";
    key = "ID_TOOLTIP_ITEM_EPIC";
    normal = UIConstants::colorUIRarityNormalEpic;
    dark = UIConstants::colorUIRarityDarkEpic;
  }
  if (::Engine::Sprite* icon = spriteMaxGuaranteedRarity.Get()) icon->SetSprite(stack);
  if (auto* label = labelTextGuaranteed.Get()) {
    label->SetColor(normal);
    label->SetOutlineColor(dark);
  }
  // This label is given the key itself through SetText, whereas the slot's other labels get
  // finished text through SetTextDirectly.
  if (auto* label = tooltipText.Get()) label->SetText(key);
}

void UISpecialOfferRewardSlot::SetLightRaysColors(const std::string& spriteName) {
  const auto [big, small] = LightRaysOf(spriteName);
  for (auto& ray : lightRaysBig)
    if (::Engine::Sprite* s = ray.Get()) s->SetColor(big);
  for (auto& ray : lightRaysSmall)
    if (::Engine::Sprite* s = ray.Get()) s->SetColor(small);
}

void UISpecialOfferRewardSlot::ShowParticles() {
  // All containers go dark before the choice is made, so a reused slot does not keep its last
  // particles when the new content has none.
  for (auto& container : particles) ::Engine::SetActive(container, false);
  shownParticles.reset();
  switch (currentSlotContent) {
    case SpecialOfferSlotContentType::VirtualCurrency:
    case SpecialOfferSlotContentType::Chest:
      if (const ::Engine::Sprite* icon = spriteRewardIcon.Get()) shownParticles = ParticlesOfPicture(icon->SpriteName());
      break;
    case SpecialOfferSlotContentType::Item:
      switch (itemRarity) {
        case EnumItemRarity::Common: shownParticles = P::ItemCommon; break;
        case EnumItemRarity::Rare: shownParticles = P::ItemRare; break;
        case EnumItemRarity::Epic: shownParticles = P::ItemEpic; break;
        case EnumItemRarity::Legendary: shownParticles = P::ItemLegendary; break;
        // A mythic item ends up here: SetupItem has a name for it, but there is no container of
        // its rarity, so none lights.
        default: break;
      }
      break;
    case SpecialOfferSlotContentType::Skin: shownParticles = ParticlesOfSkin(skinType); break;
    case SpecialOfferSlotContentType::Resource: shownParticles = P::Resource; break;
    case SpecialOfferSlotContentType::Character: break;
  }
  if (!shownParticles) return;
  // The enum value is the index into the array, whose size comes from Count; a new kind must
  // therefore be added before Count.
  auto& shown = particles[static_cast<size_t>(*shownParticles)];
  // Made once per kind and only hidden afterwards, so returning to a kind reuses its container.
  // Without a parent to hold it, none is made.
  if (!shown.Get() && containerParticles.Get()) {
    if (::Engine::GameObject* made = ::Engine::Templates::Instantiate(ParticlesTemplate, containerParticles.Get())) {
      // All kinds come from one template, and the number in the name tells them apart: GoldSmall,
      // the eighth value, becomes Particles7.
      made->SetName("Particles" + std::to_string(static_cast<int32_t>(*shownParticles)));
      shown = made;
    }
  }
  ::Engine::SetActive(shown, true);
}

void UISpecialOfferRewardSlot::OnEnable() { SubscribeVip(true); }
void UISpecialOfferRewardSlot::OnDisable() { SubscribeVip(false); }

void UISpecialOfferRewardSlot::SubscribeVip(bool on) {
  using D = ::Engine::Delegate<void()>;
  // Removing before adding keeps one subscription at most, even if the slot is enabled twice in a
  // row; a second would refresh the amount twice per change. The event is static and outlives the
  // slot, so disabling has to take the binding to this slot out again.
  VipManager::OnLevelChange.Remove(D::Bind(this, &UISpecialOfferRewardSlot::RefreshOnVipLevelChange));
  if (on) VipManager::OnLevelChange.Add(D::Bind(this, &UISpecialOfferRewardSlot::RefreshOnVipLevelChange));
}

}  // namespace Quenthal
