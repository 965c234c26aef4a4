/*
 * Fills the avatar cells, scrolls to the chosen one and explains locked ones through a toast. A
 * cell reads its state from AvatarManager in SetAvatar and keeps it; Select then acts on that kept
 * state. A locked cell passes its category and id to the grid, which turns them into localization
 * keys and starts the toast's run. An unlocked cell writes the choice to the options screen first,
 * then to the collection, and finally asks the open picker to close. The toast's runs are found by
 * their string ids, so no sequence object is stored in the grid.
 */
#include "screens/heroes/ProfileAvatarsGrid.h"

#include <array>
#include <cstdlib>
#include <string>

#include "app/popups/VARNPopupManager.h"
#include "balance/constants/UIConstants.h"
#include "core/logging/Log.h"
#include "engine/tween/Tweens.h"
#include "screens/heroes/ProfileAvatarPopupController.h"
#include "screens/hub/OptionsController.h"

namespace Quenthal {
namespace {

using Category = AvatarManager::AvatarCategory;
using State = AvatarManager::AvatarState;

// The scroll positions of rows 1 to 9, as the grid's layout puts them.
constexpr std::array<float, 9> kRowPositions = {0.0f,       0.05605533f, 0.2321062f, 0.4085065f, 0.5830549f,
                                                0.7597696f, 0.9354362f,  1.0f,       1.0f};

// Indexed directly by avatar id, 0 to 6, so the order is part of the meaning: id 2 gives the mage.
constexpr std::array<const char*, 7> kClassNames = {
    "ID_CHARACTER_CLASS_WARRIOR",  "ID_CHARACTER_CLASS_ARCHER",   "ID_CHARACTER_CLASS_MAGE",
    "ID_CHARACTER_CLASS_SPEARMAN", "ID_CHARACTER_CLASS_ASSASSIN", "ID_CHARACTER_CLASS_REAPER",
    "ID_CHARACTER_CLASS_PALADIN"};

// The outfits of avatars 32 to 52, in order.
constexpr int32_t kFirstOutfitAvatar = 32;
// Indexed by avatar id minus kFirstOutfitAvatar: avatar 34 gives index 2, ID_ICE_KNIGHT, and
// avatar 52 gives index 20, the last entry. A new outfit must be added at the end, with the array
// size raised to match.
constexpr std::array<const char*, 21> kOutfitNames = {
    "ID_MIGHTY_MINOTAUR",   "ID_PIE_SLICER",     "ID_ICE_KNIGHT",       "ID_KEEPER_OF_TREES",
    "ID_STEAM_ARROW",       "ID_NIGHT_AMBUSH",   "ID_WORD_KEEPER",      "ID_FROZEN_KING",
    "ID_UNDEAD_MASTER",     "ID_ANUB_OF_FIERCE", "ID_TIGERFISH",        "ID_MAN-AT-BARNS",
    "ID_SUN_IN_THE_SHADOW", "ID_NIGHT_TEMPLAR",  "ID_BLADE_OF_THE_SUN", "ID_TOMB_TRAVELER",
    "ID_THIEF_OF_DREAMS",   "ID_ANGEL_DESTROYER", "ID_PALADIN_SKIN_1",  "ID_PALADIN_SKIN_2",
    "ID_PALADIN_SKIN_3"};

// The key of the toast's text and of its parameter (empty for none).
struct UnlockText {
  const char* key;
  const char* parameter;
};

// Picks the text by category first and uses the id just for the two categories that name a class
// or an outfit. An id outside its table falls back to the default text, so a new avatar without an
// entry still gets a message.
UnlockText UnlockTextOf(Category category, int32_t avatarId) {
  switch (category) {
    case Category::Character:
      // The lower bound is tested while the id is still signed; a negative id cast to size_t would
      // become a huge index.
      if (avatarId >= 0 && avatarId < static_cast<int32_t>(kClassNames.size()))
        return {"ID_AVATAR_UNLOCK_REQUIREMENT", kClassNames[static_cast<size_t>(avatarId)]};
      return {"ID_AVATAR_UNLOCK_DEFAULT", ""};
    case Category::SkinRace:
      return {"ID_AVATAR_UNLOCK_SKIN_RACE", ""};
    case Category::SkinCharacter: {
      const int32_t outfit = avatarId - kFirstOutfitAvatar;
      if (outfit >= 0 && outfit < static_cast<int32_t>(kOutfitNames.size()))
        return {"ID_AVATAR_UNLOCK_REQUIREMENT", kOutfitNames[static_cast<size_t>(outfit)]};
      return {"ID_AVATAR_UNLOCK_DEFAULT", ""};
    }
    case Category::Boss:
      return {"ID_AVATAR_UNLOCK_BOSS", ""};
    case Category::Event:
    case Category::None:
      break;
  }
  return {"", ""};
}

// Reads the first character, so the key must not be null. An empty key skips the lookup.
std::string Localized(const char* key) { return *key ? VARNPopupManager::Localized(key) : std::string(); }

}  // namespace

// ---- The grid ------------------------------------------------------------------------------

float UIProfileAvatarsController::ScrollPositionOfRow(int32_t row) {
  // Rows count from 1 and the table from 0: row 3 reads index 2, 0.2321062. Rows 0 and 10 both
  // fall outside and give 0.
  return row >= 1 && row <= static_cast<int32_t>(kRowPositions.size()) ? kRowPositions[static_cast<size_t>(row - 1)]
                                                                       : 0.0f;
}

void UIProfileAvatarsController::OnEnable() {
  // The toast is put away before the grid is seen, whatever state the template left it in.
  if (auto* toast = containerLockedAvatarToast.Get()) toast->SetActive(false);
  SetScrollPosition();
}

void UIProfileAvatarsController::OnDestroy() {
  // The toast's run outlives its end by design; it must not outlive the grid.
  ::Engine::Tweens::Kill(ToastSequenceId);
  ::Engine::Tweens::Kill(HideToastSequenceId);
}

void UIProfileAvatarsController::SetScrollPosition() {
  auto* scroll = scrollAvatars.Get();
  if (!scroll) return;
  const AvatarManager* avatars = AvatarManager::Instance();
  // The chosen id is matched against the cells, not used as an index, so the cells may stand in
  // any order. The first match decides the row.
  const int32_t chosen = avatars ? avatars->CurrentlySelectedAvatar() : -1;
  float position = 0;
  for (const auto& cell : profileAvatars) {
    if (const UIProfileAvatar* c = cell.Get(); c && c->avatarId == chosen) {
      position = ScrollPositionOfRow(c->rowId);
      break;
    }
  }
  scroll->SetValueWithoutEvent(position);
}

void UIProfileAvatarsController::SetAvatarUnlockText(Category category, int32_t avatarId) {
  Label* label = labelAvatarUnlockText.Get();
  if (!label) return;
  const UnlockText text = UnlockTextOf(category, avatarId);
  label->SetTextDirectly(Localized(text.key));
  // The parameter is written on every call, so a class name from an earlier toast does not stay
  // behind in a text that has none.
  label->SetParameter(0, Localized(text.parameter));
}

void UIProfileAvatarsController::ShowLockedAvatarToast(Category category, int32_t avatarId) {
  using ::Engine::Tweens;
  // True for a running toast and also for one that has ended, since SetAutoKill(false) below keeps
  // it registered. Hiding kills that run, which is what lets a later tap get past this test.
  if (Tweens::IsTweening(ToastSequenceId)) {
    HideImmediatelyLockedAvatarToast();
    return;
  }
  ::Engine::GameObject* toast = containerLockedAvatarToast.Get();
  if (!toast) return;
  SetAvatarUnlockText(category, avatarId);
  // Read by the picker's exit, which then hides the toast quickly instead of leaving it to its
  // full run.
  toastLockedAvatarActive = true;
  ::Engine::Transform* t = toast->GetTransform();
  ::Engine::Vector3 at = t->LocalPosition();
  // Just the height is replaced; x and z keep the template's values. Pose and scale are set before
  // the toast is activated, so it does not appear at its old place first.
  at.y = sPosContainerLockedAvatarToast;
  t->SetLocalPosition(at);
  t->SetLocalScale({ToastHiddenScale, ToastHiddenScale, ToastHiddenScale});
  toast->SetActive(true);
  const ::Engine::Handle<UIProfileAvatarsController> self(this);
  // One run carries the whole toast: rise and grow for tweenTimeIn, stand for ToastHold (2.0),
  // then sink and shrink for tweenTimeOut. ToastHidden comes at the very end, so the toast counts
  // as active through all three parts.
  Tweens::NewSequence()
      .Append(Tweens::LocalMoveY(t, ePosContainerLockedAvatarToast, UIConstants::tweenTimeIn)
                  .SetEase(UIConstants::tweenEaseIn))
      .Join(Tweens::Scale(t, 1.0f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn))
      .AppendInterval(ToastHold)
      .Append(Tweens::LocalMoveY(t, sPosContainerLockedAvatarToast, UIConstants::tweenTimeOut)
                  .SetEase(UIConstants::tweenEaseOut))
      .Join(Tweens::Scale(t, ToastHiddenScale, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut))
      .SetId(ToastSequenceId)
      .SetAutoKill(false)
      .SetUpdate(true)
      .OnComplete([self] {
        if (auto* grid = self.Get()) grid->ToastHidden();
      });
}

void UIProfileAvatarsController::HideImmediatelyLockedAvatarToast() {
  using ::Engine::Tweens;
  // A quick hide already under way is left to finish rather than started over.
  if (Tweens::IsTweening(HideToastSequenceId, true)) return;
  // The long run must go first, or it would keep moving and scaling the same transform against the
  // quick hide.
  if (Tweens::IsTweening(ToastSequenceId)) Tweens::Kill(ToastSequenceId);
  ::Engine::GameObject* toast = containerLockedAvatarToast.Get();
  if (!toast) return;
  ::Engine::Transform* t = toast->GetTransform();
  const ::Engine::Handle<UIProfileAvatarsController> self(this);
  Tweens::NewSequence()
      .Append(Tweens::LocalMoveY(t, sPosContainerLockedAvatarToast, ToastQuickHide).SetEase(UIConstants::tweenEaseOut))
      .Join(Tweens::Scale(t, ToastHiddenScale, ToastQuickHide).SetEase(UIConstants::tweenEaseOut))
      .SetId(HideToastSequenceId)
      .SetUpdate(true)
      .OnComplete([self] {
        if (auto* grid = self.Get()) grid->ToastHidden();
      });
}

// Shared end of the full run and of the quick hide, so the object and the flag change together.
void UIProfileAvatarsController::ToastHidden() {
  if (auto* toast = containerLockedAvatarToast.Get()) toast->SetActive(false);
  toastLockedAvatarActive = false;
}

// ---- A cell --------------------------------------------------------------------------------

void UIProfileAvatar::Start() {
  // Links made beforehand are kept; the lookup only fills the gaps.
  if (!buttonAvatar) buttonAvatar = GetComponent<::Engine::UIItem>();
  if (!grayscaleAvatar && spriteAvatar) grayscaleAvatar = spriteAvatar->GetComponent<SpriteGrayscale>();
  // Must follow the grayscale lookup above, as SetAvatar skips the greying when that handle is
  // empty.
  SetAvatar(avatarId);
  // The button was found only now: wire it as OnEnable would have.
  OnDisable();
  OnEnable();
}

void UIProfileAvatar::OnEnable() {
  // On a first enable the button may not be found yet; nothing is bound then and Start does it.
  // Start calls OnDisable before OnEnable so that a button linked from the beginning is not bound
  // twice.
  if (auto* button = buttonAvatar.Get()) button->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &UIProfileAvatar::Select));
}

void UIProfileAvatar::OnDisable() {
  if (auto* button = buttonAvatar.Get())
    button->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &UIProfileAvatar::Select));
}

// Sets id, picture, state and frame together, so a cell can be reused for another avatar by
// calling this again.
void UIProfileAvatar::SetAvatar(int32_t id) {
  avatarId = id;
  ::Engine::Sprite* sprite = spriteAvatar.Get();
  ::Engine::SlicedSprite* frame = spriteAvatarBackground.Get();
  if (simpleAvatar) {
    // The sprite name carries the id without its sign: -3 gives playerAvatarSimple3. Widening to
    // 64 bits first keeps abs defined for the lowest int32 value as well.
    if (sprite) sprite->SetSprite("playerAvatarSimple" + std::to_string(std::abs(static_cast<int64_t>(id))));
    currentAvatarState = State::Unlocked;
    if (frame) frame->SetColor(UIConstants::colorProfileAvatarFrameNormal);
    return;
  }
  if (sprite) sprite->SetSprite("playerAvatar" + std::to_string(id));
  const AvatarManager* avatars = AvatarManager::Instance();
  // Without the collection the avatar counts as locked, so a tap leads to the toast and not to a
  // stored choice.
  currentAvatarState = avatars ? avatars->GetAvatarState(id) : State::Locked;
  const bool unlocked = currentAvatarState == State::Unlocked;
  if (auto* grey = grayscaleAvatar.Get()) grey->SetGrayscaleAmount(unlocked ? 0.0f : 1.0f);
  if (frame)
    frame->SetColor(unlocked ? UIConstants::colorProfileAvatarFrameNormal : UIConstants::colorProfileAvatarFrameLocked);
}

void UIProfileAvatar::Select() {
  AvatarManager* avatars = AvatarManager::Instance();
  if (currentAvatarState != State::Unlocked) {
    if (auto* grid = avatarsController.Get()) {
      // With no collection to ask, the category is None and the toast opens without an unlock
      // rule.
      const Category category = avatars ? avatars->GetAvatarCategory(static_cast<AvatarManager::AvatarType>(avatarId))
                                        : Category::None;
      grid->ShowLockedAvatarToast(category, avatarId);
    }
    return;
  }
  // The trophy road's player card joins here once it is built.
  OptionsController* options = OptionsController::Instance();
  // Leaves before anything is stored, so the options screen and the collection do not end up with
  // different avatars.
  if (!options) return;
  options->SetAvatar(avatarId);
  ::Orvandel::Log::Info("Avatar chosen: " + std::to_string(avatarId));
  if (avatars) avatars->SetCurrentlySelectedAvatar(avatarId);
  if (ProfileAvatarPopupController* picker = ProfileAvatarPopupController::instance) picker->InitiateHidePopup();
}

}  // namespace Quenthal
