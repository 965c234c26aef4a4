/*
 * Drives one hero button through the states Idle, NotSelected, Selected, Swappable and Swapping.
 * Setup fills it from the row's modes and decides how it answers slotSelected: by fading out in
 * SelectHero, or by offering itself for a swap otherwise. A tap must pass MayPick and then acts by
 * state. States are written before an event is raised, because the sender is bound to it too and
 * its handler decides by state alone. A swap runs on the tapped button's tweens, in the order
 * SwapPlaces, SwapSlotPlacement, ChangeOrder, FinishSwap, and the picked button is reached through
 * a handle.
 */
#include "screens/fight_entry/UIPartyFormationMember.h"

#include <string>
#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/Converters.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/records/PlayersDataController.h"
#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/localization/LocalizedTextMesh.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/clans/ClanViewClanWarsController.h"
#include "screens/fight_entry/UIPartyFormationController.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/UITutorialElement.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Mode = EnumPartySelectionMode;
using Formation = EnumPartyFormationMode;
using State = EnumPartySlotState;
using Ease = ::Engine::Ease;
using Handler = ::Engine::Delegate<void()>;
using Color = ::Engine::Color;
using Tweens = ::Engine::Tweens;

constexpr const char* kRunTutorialSelectHeroKey = "RunTutorialSelectHero";
constexpr const char* kLoopedScaleId = "LoopedScale";
// Local z of the two buttons of a swap: the picked one sits at -10 and the tapped one at -5, so
// they keep different depths while they cross.
constexpr float kPickedZ = -10, kSwappingZ = -5;

// An empty handle is skipped, so callers can pass parts that a template leaves out.
void Show(const ::Engine::Handle<::Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
template <class T>
void Show(const ::Engine::Handle<T>& component, bool shown) {
  if (component) component->GetGameObject()->SetActive(shown);
}

void Paint(const ::Engine::Handle<::Engine::Sprite>& sprite, Color color) {
  if (sprite) sprite->SetColor(color);
}
void Paint(const ::Engine::Handle<UIPartyFormationMember::Label>& label, Color color) {
  if (label) label->SetColor(color);
}

::Engine::Tween Colour(const ::Engine::Handle<::Engine::Sprite>& sprite, Color color, float seconds) {
  return SpriteColorTween(sprite, color, seconds).SetEase(Ease::InOutSine);
}
::Engine::Tween Colour(const ::Engine::Handle<UIPartyFormationMember::Label>& label, Color color, float seconds) {
  // The label is read and written through its handle on each step, so a label that goes away
  // mid-fade turns the tween into a no-op.
  return Tweens::To([label] { return label ? label->Color() : Color::clear(); },
                    [label](Color c) {
                      if (label) label->SetColor(c);
                    },
                    color, seconds)
      .SetEase(Ease::InOutSine);
}

// Moves and scales held by handle: a swap touches two buttons, either of
// which may go while it runs.
::Engine::Tween MoveX(::Engine::Handle<::Engine::Transform> t, float x, float seconds) {
  return Tweens::To([t] { return t ? t->LocalPosition().x : 0.0f; },
                    [t](float v) { ::Engine::SetLocalX(t.Get(), v); }, x, seconds);
}
::Engine::Tween ScaleTo(::Engine::Handle<::Engine::Transform> t, float scale, float seconds) {
  return Tweens::To([t] { return t ? t->LocalScale() : ::Engine::Vector3{1, 1, 1}; },
                    [t](::Engine::Vector3 s) {
                      if (t) t->SetLocalScale(s);
                    },
                    ::Engine::Vector3{scale, scale, scale}, seconds);
}

const char* AttributeKey(EnumClassAttribute attribute) {
  switch (attribute) {
    case EnumClassAttribute::Strength: return "ID_CLASSATTRIBUTE_STRENGTH";
    case EnumClassAttribute::Dexterity: return "ID_CLASSATTRIBUTE_DEXTERITY";
    case EnumClassAttribute::Magic: return "ID_CLASSATTRIBUTE_MAGIC";
  }
  // Reached only by a value outside the enum; it falls back to the strength text.
  return "ID_CLASSATTRIBUTE_STRENGTH";
}

// Without a localization service the key itself becomes the text.
std::string Localized(const std::string& key) {
  auto* locale = ::Orvandel::Core::Locale();
  return locale ? locale->GetString(key) : key;
}

// The hero stands on a clan-wars line other than the one being filled.
bool OnAnotherClanWarsLine(EnumClass hero) {
  // A hero already placed on the current line gives false, so it can still be tapped there. With
  // the hero on line A the result is true while line B is filled and false while A is.
  const std::string line = UIPartyFormationController::CurrentClanWarsLine();
  for (const auto& [name, placed] : ClanViewClanWarsController::myHero)
    if (placed == hero && name != line) return true;
  return false;
}

}  // namespace

// Built from currentClassId, for example "LoopedScale3" for class id 3. The loop is stopped by
// this id alone, so the class id must be the same when it is started and when it is killed.
std::string UIPartyFormationMember::LoopedScaleId() const { return kLoopedScaleId + std::to_string(currentClassId); }

UIPartyFormationMember* UIPartyFormationMember::Partner() const {
  UIPartyFormationController* row = partyFormationController.Get();
  return row ? row->currentlySelectedPartyMember.Get() : nullptr;
}

// ---- set-up -------------------------------------------------------------------------------

void UIPartyFormationMember::Setup(int32_t order, int32_t classId, bool isSelectedOnStart) {
  UIPartyFormationController* row = partyFormationController.Get();
  if (!row) {
    ::Engine::Debug::LogError("UIPartyFormationMember.Setup: the button has no row.");
    return;
  }
  const Mode mode = row->currentSelectionMode;
  const int32_t listSize = static_cast<int32_t>(row->availablePartyMembers.size());
  currentClassId = classId;
  // Numbers run against the list order: in a row of 4, order 0 shows 4 and order 3 shows 1.
  orderInParty = listSize - order;
  if (labelOrderIndex) labelOrderIndex->SetTextDirectly(std::to_string(orderInParty));
  SetInformations(classId);
  // Taken as the resting place that swaps slide to and from, so the button must already stand in
  // its slot when Setup runs.
  posX = GetTransform()->LocalPosition().x;

  // Must come before the PrepareHero calls below, since the attribute colour stored here as
  // colorBackgroundOriginal is what a selected button is painted with.
  if (UIPartyFormationController::IsPickerMode(mode)) {
    const EnumClassAttribute attribute = SharedManager::GetClassAttribute(currentMemberClass);
    const Color colour = UIConstants::ClassAttributeColor(attribute);
    if (labelClassAttribute) {
      labelClassAttribute->SetTextDirectly(Localized(AttributeKey(attribute)));
      labelClassAttribute->SetColor(colour);
    }
    colorBackgroundOriginal = colour;
    const bool unlocked = CharactersManager::CheckIfClassIsUnlocked(currentMemberClass);
    Show(labelTextGladiatorLocked, !unlocked);
    Show(spriteLockIcon, !unlocked);
    const bool damageShown = unlocked && mode == Mode::WorldBoss;
    Show(labelTextDmgDealt, damageShown);
    Show(labelDmgDealt, damageShown);
    if (unlocked) {
      // Greyed out for the same reasons MayPick turns a tap down: no free world boss fights left,
      // or a place on another clan-wars line. Keep the two in step, or a button will look tappable
      // and ignore taps.
      bool inactive = false;
      if (mode == Mode::WorldBoss) {
        SharedManager* shared = SharedManager::Instance();
        const float damage = shared ? shared->worldBossData.GetBossHeroesDamage(currentMemberClass) : 0.0f;
        if (labelDmgDealt) labelDmgDealt->SetTextDirectly(::Engine::FormatNumber(damage, "N0"));
        inactive = UIPartyFormationController::WorldBossFreeFights(currentMemberClass) == 0;
      } else if (mode == Mode::ClanWars) {
        inactive = OnAnotherClanWarsLine(currentMemberClass);
      }
      Show(containerCharacterInactive, inactive);
    }
  }

  // Setup may run again on the same button. Dropping the earlier handler first keeps one
  // slotSelected from being answered twice, or by the handler of the former mode.
  UnbindSlotSelected();
  if (row->currentFormationMode == Formation::SelectHero) {
    Show(containerFormationNumber, false);
    // The flag reads as true until Select stores false, and while it is true no hero starts out
    // selected, so the first pick has to come from a tap.
    const bool tutorialPending =
        VARNSaveLoadManager::Instance().GetBoolFromCore(kRunTutorialSelectHeroKey, true);
    if (isSelectedOnStart && !tutorialPending)
      PrepareHeroSelected();
    else
      PrepareHeroNotSelected();
    BindSlotSelected(true);
  } else {
    // A row of one has no order to show, so its number stays hidden.
    Show(containerFormationNumber, listSize > 1);
    BindSlotSelected(false);
  }
  // Activation comes last, once texts, colours and the slotSelected handler are in place.
  GetGameObject()->SetActive(true);
}

void UIPartyFormationMember::SetInformations(int32_t classId) {
  currentMemberClass = SharedManager::GetClassEnumFromClassId(classId);
  UIPartyFormationController* row = partyFormationController.Get();
  if (labelPower) {
    // Events show a class name in the power label; other modes, and a button without a row, show
    // the power in short form.
    if (row && row->currentSelectionMode == Mode::Event)
      labelPower->SetTextDirectly(std::string(Converters::ClassToZuli2NameNew(currentMemberClass)));
    else
      labelPower->SetTextDirectly(VARNExtensions::KiloFormat(PlayersDataController::GetPower(currentMemberClass)));
  }
  if (labelClassName) labelClassName->SetTextDirectly(CharactersManager::GetCharacterClassName(currentMemberClass));
  if (avatarSetter) avatarSetter->SetAvatar(currentMemberClass);
}

// Paints at once, without tweens, and does not raise slotSelected: at set-up the other buttons get
// their look from their own Setup call.
void UIPartyFormationMember::PrepareHeroSelected() {
  currentSlotState = State::Selected;
  if (UIPartyFormationController* row = partyFormationController.Get()) row->Select(this);
  Paint(spriteAvatarBackground, colorBackgroundOriginal);
  Paint(spriteDataBackground, colorBackgroundOriginal);
  Paint(spriteAvatar, Color::white());
  Paint(spriteStatFlag, Color::white());
  Paint(spriteStatIcon, Color::white());
  Paint(labelPower, Color::white());
}

void UIPartyFormationMember::PrepareHeroNotSelected() {
  currentSlotState = State::NotSelected;
  Paint(spriteAvatarBackground, colorBackgroundHeroNotSelected);
  Paint(spriteDataBackground, colorBackgroundHeroNotSelected);
  Paint(spriteAvatar, colorAvatarHeroNotSelected);
  Paint(spriteStatFlag, colorFlagHeroNotSelected);
  Paint(spriteStatIcon, colorFlagIconHeroNotSelected);
  Paint(labelPower, colorFlagIconHeroNotSelected);
}

// ---- taps ---------------------------------------------------------------------------------

bool UIPartyFormationMember::MayPick() const {
  // A button without a row refuses taps. The lock is checked only in the modes listed below; the
  // rest depend on the row's blockInput and a non-empty member list.
  const UIPartyFormationController* row = partyFormationController.Get();
  if (!row) return false;
  const bool unlocked = CharactersManager::CheckIfClassIsUnlocked(currentMemberClass);
  switch (row->currentSelectionMode) {
    case Mode::WorldBoss:
      if (!unlocked || UIPartyFormationController::WorldBossFreeFights(currentMemberClass) == 0) return false;
      break;
    case Mode::ClanWars:
      if (!unlocked || OnAnotherClanWarsLine(currentMemberClass)) return false;
      break;
    case Mode::Survival:
    case Mode::Event:
      if (!unlocked) return false;
      break;
    default: break;
  }
  return !row->blockInput && !row->availablePartyMembers.empty();
}

void UIPartyFormationMember::OnClick() {
  // The gate covers taps that undo a pick as well, so a blocked row also keeps its current
  // selection.
  if (!MayPick()) return;
  UIPartyFormationController* row = partyFormationController.Get();
  switch (currentSlotState) {
    case State::Idle:
    case State::NotSelected: Select(); break;
    case State::Selected:
      // The row's pick is cleared before any event goes out, so handlers that run below no longer
      // see this button as picked.
      row->currentlySelectedPartyMember = nullptr;
      if (row->currentSelectionMode == Mode::Talisman) {
        // SetAsNotSelected ignores a Selected button unless this flag is set. It leaves the state
        // at NotSelected, so the ReturnToIdle that CancelSwap triggers passes this button by.
        forceDeselection = true;
        SetAsNotSelected();
        CancelSwap();
      } else if (row->currentSelectionMode == Mode::ClanWars) {
        forceDeselection = true;
        SetAsNotSelected();
        row->Unselect();
      } else {
        // This button is still Selected here, so its own ReturnToIdle handler puts it back to Idle
        // together with the Swappable ones.
        CancelSwap();
      }
      break;
    case State::Swappable: SwapPlaces(); break;
    // A button in the middle of a swap ignores taps until FinishSwap sets it to Idle.
    case State::Swapping: break;
  }
}

void UIPartyFormationMember::Select() {
  UIPartyFormationController* row = partyFormationController.Get();
  if (!row) return;
  if (row->currentFormationMode == Formation::SelectHero) {
    currentSlotState = State::Selected;
    // The former pick is moved off Selected by hand. Otherwise SetAsNotSelected would take it for
    // the current pick when slotSelected is raised and leave it in full colour.
    if (UIPartyFormationMember* previous = row->currentlySelectedPartyMember.Get(); previous && previous != this)
      previous->currentSlotState = State::NotSelected;
    ::Engine::Sequence colours = Tweens::NewSequence();
    colours.Join(Colour(spriteAvatarBackground, colorBackgroundOriginal, 0.3f))
        .Join(Colour(spriteDataBackground, colorBackgroundOriginal, 0.3f))
        .Join(Colour(spriteAvatar, Color::white(), 0.3f))
        .Join(Colour(spriteStatFlag, Color::white(), 0.3f))
        .Join(Colour(spriteStatIcon, Color::white(), 0.3f))
        .Join(Colour(labelPower, Color::white(), 0.3f));
    PlayColours(colours);
    VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
    // The first pick outside Talisman mode ends the tutorial step: the flag is stored as false,
    // then the tutorial element and the mentor are hidden.
    if (row->currentSelectionMode != Mode::Talisman && save.GetBoolFromCore(kRunTutorialSelectHeroKey, true)) {
      save.SetBoolFromCore(kRunTutorialSelectHeroKey, false, true);
      if (auto* elements = UITutorialElementsManager::Instance())
        if (UITutorialElement* element = elements->containerFormation.Get();
            element && element->GetGameObject()->ActiveSelf())
          element->GetGameObject()->SetActive(false);
      if (auto* mentor = MentorController::instance()) mentor->Hide();
    }
    // The row learns of the pick before the event is raised, so handlers that ask the row find the
    // new button.
    row->Select(this);
    slotSelected.Raise();
    return;
  }
  // A swap needs two members, and only one button can be picked at a time. A second tap arrives
  // through the Swappable state and SwapPlaces instead.
  if (row->availablePartyMembers.size() < 2 || row->currentlySelectedPartyMember) return;
  // Set before slotSelected is raised: PrepareForSwap acts only on Idle buttons, so the picked one
  // does not offer itself as its own partner.
  currentSlotState = State::Selected;
  ::Engine::SetLocalZ(GetTransform(), kPickedZ);
  if (particleCharacterSelected) particleCharacterSelected->Play();
  PlayScale(1.1f, 0.3f, Ease::OutSine);
  ::Engine::Sequence colours = Tweens::NewSequence();
  colours.Join(Colour(spriteMainBackground, colorBackgroundSelected, 0.3f))
      .Join(Colour(spriteAvatarBackground, colorBackgroundSelected, 0.3f))
      .Join(Colour(spriteDataBackground, colorBackgroundSelected, 0.3f));
  PlayColours(colours);
  row->EnableButtonCancelSwap();
  row->Select(this);
  slotSelected.Raise();
}

void UIPartyFormationMember::SetAsNotSelected() {
  // The button just picked receives its own slotSelected and must keep its colours. Only OnClick,
  // through forceDeselection, may take a Selected button down.
  if (currentSlotState == State::Selected && !forceDeselection) return;
  // Used up at once, so the next slotSelected finds the usual protection in place again.
  forceDeselection = false;
  currentSlotState = State::NotSelected;
  ::Engine::Sequence colours = Tweens::NewSequence();
  colours.Join(Colour(spriteAvatarBackground, colorBackgroundHeroNotSelected, 0.3f))
      .Join(Colour(spriteDataBackground, colorBackgroundHeroNotSelected, 0.3f))
      .Join(Colour(spriteAvatar, colorAvatarHeroNotSelected, 0.3f))
      .Join(Colour(spriteStatFlag, colorFlagHeroNotSelected, 0.3f))
      .Join(Colour(spriteStatIcon, colorFlagIconHeroNotSelected, 0.3f))
      .Join(Colour(labelPower, colorFlagIconHeroNotSelected, 0.3f));
  PlayColours(colours);
}

// ---- swapping -----------------------------------------------------------------------------

void UIPartyFormationMember::PrepareForSwap() {
  if (currentSlotState != State::Idle) return;
  currentSlotState = State::Swappable;
  ::Engine::Sequence colours = Tweens::NewSequence();
  colours.Join(Colour(spriteAvatarBackground, colorBackgroundSwappable, 0.1f))
      .Join(Colour(spriteDataBackground, colorBackgroundSwappable, 0.1f));
  PlayColours(colours);
  // Shrinks to 0.95 first and starts the pulse when that ends, because the loop begins and ends
  // each round at 0.95.
  PlayScale(0.95f, 0.05f, Ease::OutSine, [this] { LoopedScale(); });
}

void UIPartyFormationMember::LoopedScale() {
  // Runs 0.05 seconds after PrepareForSwap. A tap or a cancel may have changed the state by then,
  // and an endless loop started now would outlive it.
  if (currentSlotState != State::Swappable || !containerTweenContent) return;
  Tweens::Kill(LoopedScaleId());
  ::Engine::Sequence loop = Tweens::NewSequence();
  // One round goes from 0.95 to 0.85 and back in 1.6 seconds. Ending where it began lets the
  // Restart loop repeat without a jump.
  loop.Append(ScaleTo(containerTweenContent, 0.85f, 0.8f).SetEase(Ease::OutSine))
      .Append(ScaleTo(containerTweenContent, 0.95f, 0.8f).SetEase(Ease::InSine));
  // The loop is not kept in scale_, so PlayScale does not stop it. Code that leaves Swappable has
  // to kill it by id.
  loop.SetLoops(-1, ::Engine::LoopType::Restart).SetId(LoopedScaleId()).SetTarget(this);
}

void UIPartyFormationMember::ReturnToIdle() {
  // cancelSwap reaches every active button. NotSelected ones keep their dimmed look, and Swapping
  // ones are left to FinishSwap.
  if (currentSlotState != State::Selected && currentSlotState != State::Swappable) return;
  // Stopped before PlayScale, or the loop and the return to full size would both write the scale
  // of the same container.
  Tweens::Kill(LoopedScaleId());
  currentSlotState = State::Idle;
  StopSelectedParticles();
  ::Engine::Sequence colours = Tweens::NewSequence();
  colours.Join(Colour(spriteMainBackground, Color::white(), 0.2f))
      .Join(Colour(spriteAvatarBackground, colorBackgroundOriginal, 0.2f))
      .Join(Colour(spriteDataBackground, colorBackgroundOriginal, 0.2f));
  PlayColours(colours);
  PlayScale(1, 0.2f, Ease::OutSine);
}

void UIPartyFormationMember::CancelSwap() { cancelSwap.Raise(); }

void UIPartyFormationMember::SwapPlaces() {
  UIPartyFormationMember* picked = Partner();
  // The pick may be gone by the time of the tap, and a button cannot swap with itself.
  if (!picked || picked == this) return;
  // Held apart from the row's pick, so the later steps still find the partner if that field
  // changes during the animation.
  swapPartner_ = picked;
  // Both buttons become Swapping before CancelSwap is called. That way the event sends only the
  // remaining Swappable buttons to Idle and does not shrink or recolour these two.
  picked->currentSlotState = State::Swapping;
  currentSlotState = State::Swapping;
  Tweens::Kill(LoopedScaleId());
  CancelSwap();
  ::Engine::SetLocalZ(GetTransform(), kSwappingZ);
  PlayScale(0.9f, 0.1f, Ease::OutSine);
  move_.Kill();
  ::Engine::Sequence move = Tweens::NewSequence();
  // Each button slides to the other's resting x. With this one at 300 and the picked one at 100,
  // they end at 100 and 300, while both posX fields keep their old values until FinishSwap.
  move.Append(MoveX(GetTransform(), picked->posX, 0.2f).SetEase(Ease::OutQuart))
      .Join(MoveX(picked->GetTransform(), posX, 0.2f).SetEase(Ease::OutQuart));
  // The second half starts only once both buttons have arrived; the tween belongs to this button,
  // so KillTweens can stop it.
  move.OnComplete([this] { SwapSlotPlacement(); }).SetTarget(this);
  move_ = move;
}

void UIPartyFormationMember::SwapSlotPlacement() {
  // Read again through the handle, as the picked button may have been destroyed during the 0.2
  // second slide.
  UIPartyFormationMember* picked = swapPartner_.Get();
  if (!picked) {
    // The other button went mid-swap: this one stands where it landed.
    currentSlotState = State::Idle;
    return;
  }
  ::Engine::Sequence colours = Tweens::NewSequence();
  colours.Join(Colour(spriteAvatarBackground, colorBackgroundOriginal, 0.2f))
      .Join(Colour(spriteDataBackground, colorBackgroundOriginal, 0.2f))
      .Join(Colour(picked->spriteMainBackground, Color::white(), 0.2f))
      .Join(Colour(picked->spriteAvatarBackground, colorBackgroundOriginal, 0.2f))
      .Join(Colour(picked->spriteDataBackground, colorBackgroundOriginal, 0.2f));
  PlayColours(colours);

  labels_.Kill();
  ::Engine::Sequence labels = Tweens::NewSequence();
  // Both numbers fade out by 0.1 seconds, ChangeOrder rewrites them while they are invisible, and
  // they fade in again until 0.2.
  labels.Append(LabelAlphaTween(labelOrderIndex, 0, 0.1f).SetEase(Ease::InOutSine))
      .Join(LabelAlphaTween(picked->labelOrderIndex, 0, 0.1f).SetEase(Ease::InOutSine))
      .InsertCallback(0.1f, [this] { ChangeOrder(); })
      .Append(LabelAlphaTween(labelOrderIndex, 1, 0.1f))
      .Join(LabelAlphaTween(picked->labelOrderIndex, 1, 0.1f));
  labels.SetTarget(this);
  labels_ = labels;

  scale_.Kill();
  ::Engine::Sequence scale = Tweens::NewSequence();
  scale.Append(ScaleTo(containerTweenContent, 1, 0.2f).SetEase(Ease::OutSine))
      .Join(ScaleTo(picked->containerTweenContent, 1, 0.2f).SetEase(Ease::InSine));
  // The scale run lasts 0.2 seconds, so FinishSwap comes after ChangeOrder at 0.1. That order
  // matters: FinishSwap clears swapPartner_, and without it ChangeOrder would return before
  // storing anything.
  scale.OnComplete([this] { FinishSwap(); }).SetTarget(this);
  scale_ = scale;
}

void UIPartyFormationMember::ChangeOrder() {
  UIPartyFormationMember* picked = swapPartner_.Get();
  UIPartyFormationController* row = partyFormationController.Get();
  if (!picked || !row) return;
  // The row gets both numbers as they were before the exchange. For buttons 1 and 3 it is called
  // with 1 and 3, and only then do the fields and labels trade values.
  row->SetFormationOrder(orderInParty, picked->orderInParty);
  std::swap(orderInParty, picked->orderInParty);
  if (labelOrderIndex) labelOrderIndex->SetTextDirectly(std::to_string(orderInParty));
  if (picked->labelOrderIndex) picked->labelOrderIndex->SetTextDirectly(std::to_string(picked->orderInParty));
}

void UIPartyFormationMember::FinishSwap() {
  UIPartyFormationMember* picked = swapPartner_.Get();
  // Cleared after the local copy is taken; the swap is over even if the picked button no longer
  // exists.
  swapPartner_ = nullptr;
  currentSlotState = State::Idle;
  StopSelectedParticles();
  if (picked) {
    picked->currentSlotState = State::Idle;
    // The buttons have already traded places on screen. Trading posX makes each field match where
    // its button now stands, so the next swap slides to the right slot.
    std::swap(posX, picked->posX);
    ::Engine::SetLocalZ(picked->GetTransform(), 0);
    picked->StopSelectedParticles();
  }
  // Frees the row for the next pick, which Select refuses while this field is set.
  if (UIPartyFormationController* row = partyFormationController.Get()) row->currentlySelectedPartyMember = nullptr;
}

void UIPartyFormationMember::StopSelectedParticles() {
  if (particleCharacterSelected) particleCharacterSelected->Stop();
}

int32_t UIPartyFormationMember::GetSelectedClassIdCharacterSlot() const {
  SharedManager* shared = SharedManager::Instance();
  // 0 stands for the first menu hero as well as for no match or no SharedManager, so callers
  // cannot tell these apart.
  if (!shared) return 0;
  for (size_t i = 0; i < shared->PlayerUI.size(); ++i)
    if (IMenuHero* hero = shared->PlayerUI[i].Get())
      if (SharedManager::GetClassId(hero->HeroClass()) == currentClassId) return static_cast<int32_t>(i);
  return 0;
}

// ---- animation helpers ----------------------------------------------------------------------

void UIPartyFormationMember::PlayColours(::Engine::Sequence colours) {
  // Stops the earlier colour run first; two runs on the same sprites would overwrite each other's
  // colours.
  colours_.Kill();
  colours.SetTarget(this);
  colours_ = colours;
}

void UIPartyFormationMember::PlayScale(float to, float duration, Ease ease, std::function<void()> done) {
  scale_.Kill();
  if (!containerTweenContent) {
    // With nothing to scale, the follow-up step still runs, immediately instead of after the
    // duration.
    if (done) done();
    return;
  }
  ::Engine::Tween scale = ScaleTo(containerTweenContent, to, duration).SetEase(ease).SetTarget(this);
  if (done) scale.OnComplete(std::move(done));
  scale_ = scale;
}

// ---- life cycle -------------------------------------------------------------------------------

void UIPartyFormationMember::BindSlotSelected(bool selectHero) {
  // Records which handler was added, since the row's mode may differ by the time it has to be
  // removed.
  if (selectHero) {
    slotSelected += Handler::Bind(this, &UIPartyFormationMember::SetAsNotSelected);
    slotHandler_ = SlotHandler::SetAsNotSelected;
  } else {
    slotSelected += Handler::Bind(this, &UIPartyFormationMember::PrepareForSwap);
    slotHandler_ = SlotHandler::PrepareForSwap;
  }
}

void UIPartyFormationMember::UnbindSlotSelected() {
  if (slotHandler_ == SlotHandler::SetAsNotSelected)
    slotSelected -= Handler::Bind(this, &UIPartyFormationMember::SetAsNotSelected);
  else if (slotHandler_ == SlotHandler::PrepareForSwap)
    slotSelected -= Handler::Bind(this, &UIPartyFormationMember::PrepareForSwap);
  // Makes a second call do nothing, which matters because both Setup and OnDisable call this.
  slotHandler_ = SlotHandler::None;
}

void UIPartyFormationMember::KillTweens() {
  // The loop goes by id, as no field holds it. The others are stopped through the fields that
  // PlayScale, PlayColours and the swap steps fill.
  Tweens::Kill(LoopedScaleId());
  scale_.Kill();
  move_.Kill();
  labels_.Kill();
  colours_.Kill();
}

void UIPartyFormationMember::OnEnable() {
  // Only the tap and cancelSwap are bound here. The slotSelected handler depends on the row's mode
  // and comes from Setup, so a button that was disabled needs Setup again to answer picks.
  if (auto* button = buttonSelect.Get()) button->OnClick += Handler::Bind(this, &UIPartyFormationMember::OnClick);
  cancelSwap += Handler::Bind(this, &UIPartyFormationMember::ReturnToIdle);
  Show(labelClassName, false);
}

void UIPartyFormationMember::OnDisable() {
  if (auto* button = buttonSelect.Get()) button->OnClick -= Handler::Bind(this, &UIPartyFormationMember::OnClick);
  // slotSelected and cancelSwap are static and outlive the button, so a handler left behind would
  // still be called on it.
  UnbindSlotSelected();
  cancelSwap -= Handler::Bind(this, &UIPartyFormationMember::ReturnToIdle);
}

// The tween callbacks hold a plain pointer to this button and must not run after it is destroyed.
void UIPartyFormationMember::OnDestroy() { KillTweens(); }

}  // namespace Quenthal
