/*
 * Builds a row of resource slots and runs their opening, closing, spending and tooltip. SetUp runs
 * once, from Start or from the first call that needs the slots, so those calls don't depend on
 * Start having come first. currentResourcesSlotsState steers the rest: a show or hide sets it to
 * Tweening, and the sequence's completion sets the final state. The tooltip has its own flag,
 * which stays set until its closing has finished. One tooltip serves all slots and is moved under
 * the slot that was tapped.
 */
#include "screens/crafting/UICollectedResources.h"

#include <string>

#include "app/widgets/SpriteTweens.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "screens/crafting/UICollectedResourceSlot.h"

namespace Quenthal {
namespace {

using ::Engine::Ease;
using ::Engine::Tweens;

// True in the frame the left button goes down or the first finger lands. Other fingers don't
// count, nor does a press that is merely held.
bool PrimaryPointerPressed() {
  if (::Engine::Input::GetMouseButtonDown(0)) return true;
  for (int i = 0; i < ::Engine::Input::TouchCount(); ++i) {
    const ::Engine::Touch touch = ::Engine::Input::GetTouch(i);
    if (touch.fingerId == 0 && touch.phase == ::Engine::TouchPhase::Began) return true;
  }
  return false;
}

}  // namespace

// Adds the object's instance id, so that killing or querying a tooltip tween by name can't reach
// another panel's: "TooltipInfoShow" on object 42 becomes "TooltipInfoShow42".
std::string UICollectedResources::Id(const char* kind) const {
  return kind + std::to_string(GetGameObject()->GetInstanceID());
}

float UICollectedResources::SlotDelay(size_t index, size_t count) {
  float delay = 0;
  // One step is added for each odd index passed, so 0 and 1 start at 0, 2 and 3 at 0.025. The step
  // at count - 2 is left out: of 15 slots, index 12 has six steps, 0.15 s, and 14 would gain a
  // seventh at j = 13 but stays at 0.15. With an even count no step is left out, as count - 2 is
  // then even.
  for (size_t j = 0; j < index; ++j)
    if (j % 2 == 1 && j + 2 != count) delay += PairStep;
  return delay;
}

// ---- Set-up ----------------------------------------------------------------------------------

void UICollectedResources::Start() { SetUp(); }

void UICollectedResources::SetUp() {
  if (setUp_) return;
  setUp_ = true;
  // Overwrites any value already in the field, and has to come before PrepareDimmer, which reads
  // it.
  dimmerActiveAlpha = currentLocation == Location::MythicForge ? 1.0f : 0.65f;
  TooltipInfoPrepare();
  InstantiateResources();
  PrepareDimmer();
}

// Sets the start values for the tooltip's first opening: no width or height and every part
// transparent. The object's active state isn't touched.
void UICollectedResources::TooltipInfoPrepare() {
  if (auto* tooltip = containerTooltipInfo.Get()) tooltip->GetTransform()->SetLocalScale({0, 0, 1});
  // The casts bring both sprite types to one pointer type, which the braced list needs.
  for (::Engine::Sprite* part : {static_cast<::Engine::Sprite*>(spriteTooltipInfoBgFrame.Get()),
                                 static_cast<::Engine::Sprite*>(spriteTooltipInfoBgInside.Get()),
                                 spriteTooltipInfoArrow.Get()})
    if (part) part->SetAlpha(0);
  if (auto* label = labelTooltipInfoDesc.Get()) label->SetAlpha(0);
}

void UICollectedResources::InstantiateResources() {
  // Destroys earlier slots first, so a second run replaces the row instead of doubling it.
  for (const auto& old : resourcesSlots)
    if (old) ::Engine::Object::Destroy(old->GetGameObject());
  resourcesSlots.clear();
  if (resourceSlotOriginal.empty()) return;
  for (const auto& spawn : resourcesSlotsSpawnPoints) {
    ::Engine::GameObject* copy = ::Engine::Templates::Instantiate(resourceSlotOriginal, spawn.Get());
    auto* slot = copy ? copy->GetComponent<UICollectedResourceSlot>() : nullptr;
    // A template that fails once would fail for the other spawn points too, so the loop stops
    // after one error. Slots made before that are kept and set up below.
    if (!slot) {
      ::Orvandel::Log::Error("UICollectedResources: the slot template \"" + resourceSlotOriginal +
                             "\" has no UICollectedResourceSlot");
      if (copy) ::Engine::Object::Destroy(copy);
      break;
    }
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    // Must be set before InitialSetup, because a slot without its panel skips Prepare and would
    // keep the template's look.
    slot->collectedResources = this;
    resourcesSlots.emplace_back(slot);
  }
  InitialSetup();
}

void UICollectedResources::InitialSetup() {
  // The slot's place decides its resource: spawn point 0 shows enum value 0, and so on. Reordering
  // the spawn points or the enum changes which resource appears where.
  for (size_t i = 0; i < resourcesSlots.size(); ++i)
    if (auto* slot = resourcesSlots[i].Get()) slot->Setup(true, static_cast<ItemResourceType>(i));
}

void UICollectedResources::PrepareDimmer() {
  const bool open = currentResourcesSlotsState == ResourcesSlotsState::Enabled;
  if (auto* dimmer = spriteResourcesDimmer.Get()) {
    dimmer->SetAlpha(open ? dimmerActiveAlpha : 0);
    dimmer->GetGameObject()->SetActive(open);
    if (auto* second = spriteResourcesDimmer2.Get(); second && currentLocation == Location::MythicForge) {
      // Copies the first dimmer's colour together with the alpha set just above, so this has to
      // follow SetAlpha.
      second->SetColor(dimmer->GetColor());
      second->GetGameObject()->SetActive(open);
    }
  }
}

// ---- Dimmer --------------------------------------------------------------------------------

void UICollectedResources::ShowDimmer() {
  for (auto* dimmer : {spriteResourcesDimmer.Get(),
                       currentLocation == Location::MythicForge ? spriteResourcesDimmer2.Get() : nullptr}) {
    // The second dimmer takes part in the forge alone; elsewhere its entry is null and is skipped
    // here.
    if (!dimmer) continue;
    dimmer->GetGameObject()->SetActive(true);
    SpriteAlphaTween(dimmer, dimmerActiveAlpha, DimmerSeconds).SetEase(Ease::InOutSine).SetUpdate(true).SetTarget(this);
  }
}

void UICollectedResources::HideDimmer() {
  for (auto* dimmer : {spriteResourcesDimmer.Get(),
                       currentLocation == Location::MythicForge ? spriteResourcesDimmer2.Get() : nullptr}) {
    if (!dimmer) continue;
    ::Engine::Handle<::Engine::Sprite> shown(dimmer);
    // The sprite is switched off after the fade and not before, or the fade wouldn't be seen. The
    // handle covers a sprite destroyed in the meantime.
    SpriteAlphaTween(dimmer, 0, DimmerSeconds).SetEase(Ease::InOutSine).SetUpdate(true).SetTarget(this).OnComplete([shown] {
      if (shown) shown->GetGameObject()->SetActive(false);
    });
  }
}

// ---- Opening and closing -------------------------------------------------------------------

void UICollectedResources::ShowResources() {
  // Comes before the state changes: slots and dimmer are prepared from the current state, and a
  // slot prepared during Tweening would be left as the template made it.
  SetUp();
  // Filled here in one go: it starts with the next tween update.
  ::Engine::Sequence open = Tweens::NewSequence().SetId(ShowSequenceId).SetUpdate(true).SetTarget(this);
  ::Engine::PlayerPrefs::SetInt(VisibilityKey, 1);
  currentResourcesSlotsState = ResourcesSlotsState::Tweening;
  ShowDimmer();
  for (size_t i = 0; i < resourcesSlots.size(); ++i)
    if (auto* slot = resourcesSlots[i].Get()) {
      // The slots were switched off while closed, so they are switched on before their tweens are
      // added.
      slot->GetGameObject()->SetActive(true);
      slot->Show(open, SlotDelay(i, resourcesSlots.size()));
    }
  ::Engine::Handle<UICollectedResources> self(this);
  open.OnComplete([self] {
    // Until this runs, toggles are ignored. With 15 slots the last badge starts at 0.15 + 0.03 s
    // and takes 0.2 s, so that is about 0.38 s.
    if (self) self->currentResourcesSlotsState = ResourcesSlotsState::Enabled;
  });
}

void UICollectedResources::HideResources(bool ignoreKeySave) {
  SetUp();
  ::Engine::Sequence close = Tweens::NewSequence().SetUpdate(true).SetTarget(this);
  if (!ignoreKeySave) ::Engine::PlayerPrefs::SetInt(VisibilityKey, 0);
  // The tooltip hangs under one of the slots, so it is sent away before they go.
  if (tooltipInfoIsActive) TooltipInfoHide();
  currentResourcesSlotsState = ResourcesSlotsState::Tweening;
  HideDimmer();
  for (size_t i = 0; i < resourcesSlots.size(); ++i)
    if (auto* slot = resourcesSlots[i].Get()) {
      slot->GetGameObject()->SetActive(true);
      slot->Hide(close, SlotDelay(i, resourcesSlots.size()));
    }
  ::Engine::Handle<UICollectedResources> self(this);
  close.OnComplete([self] {
    if (!self) return;
    // Slots are switched off together once the last has faded. For 15 slots that is 0.15 + 0.2 =
    // 0.35 s after the start.
    for (const auto& slot : self->resourcesSlots)
      if (slot) slot->GetGameObject()->SetActive(false);
    self->currentResourcesSlotsState = ResourcesSlotsState::Disabled;
  });
}

// A device with nothing stored yet reads 0, so the panel counts as closed.
bool UICollectedResources::RememberedOpen() { return ::Engine::PlayerPrefs::GetInt(VisibilityKey, 0) == 1; }

void UICollectedResources::CloseWithScreen() {
  if (currentResourcesSlotsState == ResourcesSlotsState::Disabled) return;
  // A running opening has to be stopped first: it would drive the same slots as the closing, and
  // its completion would set the state back to Enabled.
  if (currentResourcesSlotsState == ResourcesSlotsState::Tweening) Tweens::Kill(ShowSequenceId);
  HideResources(true);
}

void UICollectedResources::ToggleResourcesVisibility() {
  switch (currentResourcesSlotsState) {
    case ResourcesSlotsState::Enabled: HideResources(false); break;
    case ResourcesSlotsState::Disabled: ShowResources(); break;
    case ResourcesSlotsState::Tweening: break;
  }
}

// ---- Spending ------------------------------------------------------------------------------

void UICollectedResources::SetData(const std::vector<std::pair<ItemResourceType, int32_t>>& recipe) {
  // The temporary map selects the other overload. If a resource is listed twice, the map keeps the
  // first entry: 2 then 3 of one kind floats "-2".
  SetData(std::map<ItemResourceType, int32_t>(recipe.begin(), recipe.end()));
}

void UICollectedResources::SetData(const std::map<ItemResourceType, int32_t>& recipe) {
  SetUp();
  for (const auto& handle : resourcesSlots) {
    UICollectedResourceSlot* slot = handle.Get();
    if (!slot) continue;
    // The slot shows what the manager holds at this moment, so the caller has to have taken the
    // recipe's cost already for the new count to appear.
    slot->Setup(false, ItemResourceType::None);
    // Looked up by the slot's own resource, so recipe entries without a slot are passed over and
    // slots outside the recipe just get their count redrawn.
    if (const auto spent = recipe.find(slot->currentItemResource); spent != recipe.end())
      slot->DepleteResource(spent->second);
  }
}

// ---- The tooltip ---------------------------------------------------------------------------

void UICollectedResources::TooltipInfoShow(::Engine::Transform* slotParent, const std::string& localeKey,
                                           ::Engine::Color c1, ::Engine::Color c2, ::Engine::Color c3) {
  // The flag stays set until TooltipDeactivate, which a normal closing calls at its end, so this
  // also turns away taps during the closing.
  if (tooltipInfoIsActive) return;
  ::Engine::GameObject* tooltip = containerTooltipInfo.Get();
  if (!tooltip) return;
  ::Engine::Transform* t = tooltip->GetTransform();
  // Passing false keeps the local values rather than the world position, so the next line places
  // the tooltip relative to the tapped slot.
  t->SetParent(slotParent, false);
  t->SetLocalPosition({0, 0, -5.1f});
  if (auto* label = labelTooltipInfoDesc.Get()) {
    label->SetText(localeKey);
    label->SetColor(c3);
  }
  if (auto* frame = spriteTooltipInfoBgFrame.Get()) frame->SetColor(c1);
  if (auto* arrow = spriteTooltipInfoArrow.Get()) arrow->SetColor(c1);
  if (auto* inside = spriteTooltipInfoBgInside.Get()) inside->SetColor(c2);
  tooltipInfoIsActive = true;
  // Should TooltipDeactivate be called while a closing still runs, the flag is clear but that
  // closing's completion is pending; stopping it keeps it from switching off the tooltip opened
  // here.
  Tweens::Kill(Id(TooltipHideId));
  tooltip->SetActive(true);
  ::Engine::Sequence show = Tweens::NewSequence().SetId(Id(TooltipShowId)).SetUpdate(true).SetTarget(this);
  show.Join(Tweens::Scale(t, 1.0f, 0.2f).SetEase(Ease::OutBack));
  if (spriteTooltipInfoBgFrame)
    show.Join(SpriteAlphaTween(spriteTooltipInfoBgFrame.Get(), 1, 0.25f).SetEase(Ease::InOutSine));
  for (::Engine::Sprite* part : {static_cast<::Engine::Sprite*>(spriteTooltipInfoBgInside.Get()), spriteTooltipInfoArrow.Get()})
    if (part) show.Join(SpriteAlphaTween(part, 1, 0.2f).SetEase(Ease::InOutSine));
  if (labelTooltipInfoDesc) show.Join(LabelAlphaTween(labelTooltipInfoDesc, 1, 0.2f).SetEase(Ease::InOutSine));
}

void UICollectedResources::TooltipInfoHide() {
  // A press can come while the tooltip is still growing, so the opening is stopped before the
  // closing drives the same parts from where they stand.
  Tweens::Kill(Id(TooltipShowId));
  ::Engine::GameObject* tooltip = containerTooltipInfo.Get();
  ::Engine::Handle<UICollectedResources> self(this);
  if (!tooltip) return TooltipDeactivate();
  ::Engine::Sequence hide = Tweens::NewSequence().SetId(Id(TooltipHideId)).SetUpdate(true).SetTarget(this);
  hide.Join(Tweens::Scale(tooltip->GetTransform(), 0.0f, 0.15f).SetEase(Ease::InBack));
  if (spriteTooltipInfoBgFrame)
    hide.Join(SpriteAlphaTween(spriteTooltipInfoBgFrame.Get(), 0, 0.25f).SetEase(Ease::InOutSine));
  for (::Engine::Sprite* part : {static_cast<::Engine::Sprite*>(spriteTooltipInfoBgInside.Get()), spriteTooltipInfoArrow.Get()})
    if (part) hide.Join(SpriteAlphaTween(part, 0, 0.2f).SetEase(Ease::InOutSine));
  if (labelTooltipInfoDesc) hide.Join(LabelAlphaTween(labelTooltipInfoDesc, 0, 0.2f).SetEase(Ease::InOutSine));
  // The longest tween sets the time: the frame's fade takes 0.25 s, although the scale reaches 0
  // after 0.15 s.
  hide.OnComplete([self] {
    if (self) self->TooltipDeactivate();
  });
}

void UICollectedResources::TooltipDeactivate() {
  if (auto* tooltip = containerTooltipInfo.Get()) {
    tooltip->SetActive(false);
    // Moves the tooltip out of the slot to beside the panel, so it doesn't depend on a slot that
    // may be switched off or destroyed.
    tooltip->GetTransform()->SetParent(GetTransform()->Parent(), false);
  }
  tooltipInfoIsActive = false;
}

void UICollectedResources::Update() {
  // Without the check for a running closing, each further press would start the closing again, as
  // the flag is still set then. The flag is tested first, so input isn't polled while no tooltip
  // shows.
  if (tooltipInfoIsActive && !::Engine::Tweens::IsTweening(Id(TooltipHideId)) && PrimaryPointerPressed())
    TooltipInfoHide();
}

}  // namespace Quenthal
