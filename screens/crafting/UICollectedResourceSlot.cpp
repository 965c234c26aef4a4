/*
 * Draws one resource with its count, and adds its fades and scalings to a sequence the panel
 * passes in. The first Setup binds the type, picks the colours and takes on the panel's state
 * through Prepare; later calls redraw the count alone. The panel handle has to be set before that
 * first call, since Prepare and ShowTooltip return without it. Show and Hide move between the two
 * resting looks that PrepareAsEnabled and PrepareAsDisabled set at once; switching the object on
 * and off around that motion is left to the panel.
 */
#include "screens/crafting/UICollectedResourceSlot.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "app/widgets/SpriteTweens.h"
#include "balance/constants/UIConstants.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/UICollectedResources.h"
#include "state/ItemResourcesManager.h"

namespace Quenthal {
namespace {

using ::Engine::Color;
using ::Engine::Ease;
using ::Engine::Tweens;

// outer goes to the badge's background and the tooltip's frame and arrow, inner to the inside of
// both, text to the tooltip's description.
struct TierColours {
  Color outer, inner, text;
};

// The progress map's tier colours, one tier per pair of resources (the three world bosses share the last).
constexpr std::array<TierColours, 7> kTiers = {{
    {UIConstants::colorProgressMapTier1Secondary, UIConstants::colorProgressMapTier1Primary,
     UIConstants::colorProgressMapTier1Quaternary},
    {UIConstants::colorProgressMapTier2Secondary, UIConstants::colorProgressMapTier2Primary,
     UIConstants::colorProgressMapTier2Quaternary},
    {UIConstants::colorProgressMapTier3Secondary, UIConstants::colorProgressMapTier3Primary,
     UIConstants::colorProgressMapTier3Quaternary},
    {UIConstants::colorProgressMapTier4Secondary, UIConstants::colorProgressMapTier4Primary,
     UIConstants::colorProgressMapTier4Quaternary},
    {UIConstants::colorProgressMapTier5Secondary, UIConstants::colorProgressMapTier5Primary,
     UIConstants::colorProgressMapTier5Quaternary},
    {UIConstants::colorProgressMapTier6Secondary, UIConstants::colorProgressMapTier6Primary,
     UIConstants::colorProgressMapTier6Quaternary},
    {UIConstants::colorProgressMapTier7Secondary, UIConstants::colorProgressMapTier7Primary,
     UIConstants::colorProgressMapTier7Quaternary},
}};

// Local start of the floating text. The tween moves y alone, from -15 to 30, so x and z hold for
// the whole rise.
constexpr float kFloatFrom[3] = {14, -15, -5};

// Leaves the floating "-n" label out, because DepleteResource drives that one's alpha itself.
void SetAlphas(UICollectedResourceSlot& slot, float alpha) {
  for (auto* sprite : {slot.spriteResource.Get(), slot.spriteQuantityBg.Get(), slot.spriteQuantityInside.Get()})
    if (sprite) sprite->SetAlpha(alpha);
  if (auto* label = slot.labelQuantity.Get()) label->SetAlpha(alpha);
}

void SetScales(UICollectedResourceSlot& slot, float scale) {
  if (auto* sprite = slot.spriteResource.Get()) sprite->GetTransform()->SetLocalScale({scale, scale, 1});
  if (auto* badge = slot.containerQuantity.Get()) badge->GetTransform()->SetLocalScale({scale, scale, 1});
}

}  // namespace

void UICollectedResourceSlot::OnEnable() {
  // The same table with true binds the tap and in OnDisable with false unbinds it, so a change to
  // one table has to be made in the other.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UICollectedResourceSlot::*)()> buttons[] = {
      {&buttonResource, &UICollectedResourceSlot::ShowTooltip}};
  ::Engine::BindClicks(this, buttons, true);
}

void UICollectedResourceSlot::OnDisable() {
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (UICollectedResourceSlot::*)()> buttons[] = {
      {&buttonResource, &UICollectedResourceSlot::ShowTooltip}};
  ::Engine::BindClicks(this, buttons, false);
}

void UICollectedResourceSlot::Setup(bool isInitialSetup, ItemResourceType type) {
  // With false, `type` is ignored and the slot keeps the resource it was first bound to, which is
  // why SetData can pass None.
  if (isInitialSetup) {
    currentItemResource = type;
    if (auto* sprite = spriteResource.Get()) sprite->SetSprite(ItemResourcesManager::GetItemResourceSpriteName(type));
    const int index = static_cast<int>(type);
    // A type outside this range skips the table and keeps the colours already in the fields, so
    // the index below can't be negative.
    if (index >= 0 && index <= static_cast<int>(ItemResourceType::WorldBoss3)) {
      // Integer halving pairs the types: 4 and 5 both give tier 2. The cap holds the odd one out
      // at the end: 14 / 2 is 7, past the table, and becomes 6.
      const TierColours& tier = kTiers[static_cast<size_t>(std::min(index / 2, 6))];
      color1 = tier.outer;
      color2 = tier.inner;
      color3 = tier.text;
    }
    if (auto* sprite = spriteQuantityBg.Get()) sprite->SetColor(color1);
    if (auto* sprite = spriteQuantityInside.Get()) sprite->SetColor(color2);
    // Comes after the colours, because a colour carries its own alpha and Prepare then sets the
    // alpha that fits the panel's state.
    Prepare();
  }
  // The count is read afresh from the manager at each call, and shows 0 when there is no manager.
  const ItemResourcesManager* resources = ItemResourcesManager::Instance();
  if (auto* label = labelQuantity.Get())
    label->SetTextDirectly(std::to_string(resources ? resources->GetItemResource(currentItemResource) : 0));
}

void UICollectedResourceSlot::Prepare() {
  const UICollectedResources* panel = collectedResources.Get();
  if (!panel) return;
  switch (panel->currentResourcesSlotsState) {
    case UICollectedResources::ResourcesSlotsState::Enabled: PrepareAsEnabled(); break;
    case UICollectedResources::ResourcesSlotsState::Disabled: PrepareAsDisabled(); break;
    // While the panel is moving, the running tweens own alpha and scale, so nothing is set here.
    case UICollectedResources::ResourcesSlotsState::Tweening: break;
  }
}

void UICollectedResourceSlot::PrepareAsEnabled() {
  SetAlphas(*this, 1);
  SetScales(*this, 1);
  GetGameObject()->SetActive(true);
}

// Leaves the slot at alpha 0 and HiddenScale, the values Hide ends on, so Show starts from the
// same look whichever way the slot was hidden.
void UICollectedResourceSlot::PrepareAsDisabled() {
  GetGameObject()->SetActive(false);
  SetAlphas(*this, 0);
  SetScales(*this, HiddenScale);
}

// Gives target values only, so the motion starts from whatever alpha and scale the slot has then.
// The caller must have switched the object on and owns the sequence.
void UICollectedResourceSlot::Show(::Engine::Sequence& sequence, float delay) {
  if (auto* sprite = spriteResource.Get()) {
    sequence.Insert(delay, SpriteAlphaTween(sprite, 1, 0.1f).SetEase(Ease::InOutSine));
    sequence.Insert(delay, Tweens::Scale(sprite->GetTransform(), 1.0f, 0.2f).SetEase(Ease::OutBack));
  }
  // The badge follows the picture by 0.03 s. With a delay of 0.025 the picture starts at 0.025,
  // the badge at 0.055, and the slot is done at 0.255.
  const float badgeAt = delay + 0.03f;
  for (auto* sprite : {spriteQuantityBg.Get(), spriteQuantityInside.Get()})
    if (sprite) sequence.Insert(badgeAt, SpriteAlphaTween(sprite, 1, 0.1f).SetEase(Ease::InOutSine));
  if (labelQuantity) sequence.Insert(badgeAt, LabelAlphaTween(labelQuantity, 1, 0.1f).SetEase(Ease::InOutSine));
  if (auto* badge = containerQuantity.Get())
    sequence.Insert(badgeAt, Tweens::Scale(badge->GetTransform(), 1.0f, 0.2f).SetEase(Ease::OutBack));
}

// Unlike Show, picture and badge leave together, so the slot is done 0.2 s after its delay. The
// object stays active; the panel switches it off when its whole sequence completes.
void UICollectedResourceSlot::Hide(::Engine::Sequence& sequence, float delay) {
  if (auto* sprite = spriteResource.Get()) {
    sequence.Insert(delay, SpriteAlphaTween(sprite, 0, 0.1f).SetEase(Ease::InOutSine));
    sequence.Insert(delay, Tweens::Scale(sprite->GetTransform(), HiddenScale, 0.2f).SetEase(Ease::OutCirc));
  }
  for (auto* sprite : {spriteQuantityBg.Get(), spriteQuantityInside.Get()})
    if (sprite) sequence.Insert(delay, SpriteAlphaTween(sprite, 0, 0.1f).SetEase(Ease::InOutSine));
  if (labelQuantity) sequence.Insert(delay, LabelAlphaTween(labelQuantity, 0, 0.1f).SetEase(Ease::InOutSine));
  if (auto* badge = containerQuantity.Get())
    sequence.Insert(delay, Tweens::Scale(badge->GetTransform(), HiddenScale, 0.2f).SetEase(Ease::OutCirc));
}

void UICollectedResourceSlot::DepleteResource(int32_t depleteBy) {
  // Runs before the label check, so a slot without a floating label still bumps its badge.
  BumpContainerQuantity();
  Label* floating = labelQuantityFloating.Get();
  if (!floating) return;
  // One label serves all spends, so a float still running is stopped before the label is reset;
  // otherwise two sequences would drive the same position and alpha.
  floating_.Kill();
  floating->SetTextDirectly("-" + std::to_string(depleteBy));
  floating->SetAlpha(0);
  // The previous float left the label at its end height, so it has to go back to the start each
  // time.
  floating->GetTransform()->SetLocalPosition({kFloatFrom[0], kFloatFrom[1], kFloatFrom[2]});
  floating->GetGameObject()->SetActive(true);
  ::Engine::Handle<Label> handle(floating);
  // Over one second the label rises throughout, fades in from 0 to 0.2 s, stays full until 0.6 s
  // and is gone by 0.95 s, just before the completion switches it off.
  floating_ = Tweens::NewSequence()
                  .Join(Tweens::LocalMoveY(floating->GetTransform(), 30, 1).SetEase(Ease::OutQuart))
                  .Join(LabelAlphaTween(handle, 1, 0.2f).SetEase(Ease::InOutSine))
                  .Insert(0.6f, LabelAlphaTween(handle, 0, 0.35f).SetEase(Ease::InOutSine))
                  .SetUpdate(true)
                  .SetTarget(this)
                  .OnComplete([handle] {
                    // The callback holds a handle and checks it, since the label may be destroyed
                    // before the sequence ends.
                    if (handle) handle->GetGameObject()->SetActive(false);
                  });
}

void UICollectedResourceSlot::BumpContainerQuantity() {
  if (auto* particles = psFloatingResource.Get()) particles->Play();
  // A punch swings out and returns to the scale it started from, so nothing resets the badge
  // afterwards. The zero leaves z alone.
  if (auto* badge = containerQuantity.Get())
    Tweens::PunchScale(badge->GetTransform(), {0.5f, 0.5f, 0}, 0.5f, 6, 3).SetEase(Ease::OutSine).SetUpdate(true);
}

void UICollectedResourceSlot::ShowTooltip() {
  UICollectedResources* panel = collectedResources.Get();
  if (!panel) return;
  // Builds the locale key from the enum's name in capitals: "Beast" gives "ID_RESOURCE_BEAST".
  // Renaming an enum entry therefore changes the key that is looked up.
  std::string name(EnumName(currentItemResource));
  // Taking the character as unsigned matters: toupper is undefined for negative values other than
  // EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  // The colours go over with alpha 0 because the panel applies them as they are and then fades the
  // tooltip's parts up to 1.
  panel->TooltipInfoShow(GetTransform(), "ID_RESOURCE_" + name, color1.WithAlpha(0), color2.WithAlpha(0),
                         color3.WithAlpha(0));
}

}  // namespace Quenthal
