/*
 * Runs the hero selection screen around the carousel: hero texts, drop-rate bonus, tooltips,
 * tutorial lines and the way out. Setup picks the hero the carousel opens on and notes in
 * charactersTutorial whether the new-heroes tutorial is still running; HidePopup reads that flag
 * later to return to the hub or go to the inventory. Closing runs in two steps: InitiateHidePopup
 * may refuse, else it takes the back-key lock and saves where needed, and HidePopup hands that
 * lock to the next screen. Tooltip flags stay set until a hide animation has finished, and Update,
 * the back key and the show methods all rely on that.
 */
#include "screens/heroes/CharactersSelectionPopupController.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/UICharactersSelectionCharacterTooltip.h"
#include "balance/calculator/Items.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fighters/PlayerUIController.h"
#include "combat/records/SoundEffects.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "screens/heroes/UICharactersSelectionSkills.h"
#include "screens/heroes/UICharactersSelector.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDTweens.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/tutorial/MentorController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Color;
using ::Engine::Ease;
using ::Engine::Tweens;
using N = EnumTutorialNewCharacters;
using Self = CharactersSelectionPopupController;
using Label = Self::Label;

using TutorialProgress::NewCharactersStep;

bool OneHeroOnly() { return PMBindings::PM_RemoteParameters::USE_ONLY_ONE_CHARACTER(); }

// The slot indexes PlayerUI, so a stored value outside 0 to 2 is pulled to the nearest end: -1
// becomes 0 and 5 becomes 2.
int32_t CurrentSlot() { return std::clamp(InventoryPopupControllerNew::currentCharacterSlot, 0, 2); }

struct NameColours {
  EnumClass heroClass;
  Color main;
  Color outline;
};

// Rows are looked up by heroClass, not by position, so their order is free.
constexpr std::array<NameColours, 8> kNameColours{{
    {EnumClass::WeaponShield, UIConstants::colorLabelCharacterNameMainWarrior,
     UIConstants::colorLabelCharacterNameOutlineWarrior},
    {EnumClass::Spearman, UIConstants::colorLabelCharacterNameMainSpearman,
     UIConstants::colorLabelCharacterNameOutlineSpearman},
    {EnumClass::Reaper, UIConstants::colorLabelCharacterNameMainReaper,
     UIConstants::colorLabelCharacterNameOutlineReaper},
    {EnumClass::Assassin, UIConstants::colorLabelCharacterNameMainAssassin,
     UIConstants::colorLabelCharacterNameOutlineAssassin},
    {EnumClass::Archer, UIConstants::colorLabelCharacterNameMainArcher,
     UIConstants::colorLabelCharacterNameOutlineArcher},
    {EnumClass::Mage, UIConstants::colorLabelCharacterNameMainMage, UIConstants::colorLabelCharacterNameOutlineMage},
    {EnumClass::Paladin, UIConstants::colorLabelCharacterNameMainPaladin,
     UIConstants::colorLabelCharacterNameOutlinePaladin},
    {EnumClass::Shinobi, UIConstants::colorLabelCharacterNameMainShinobi,
     UIConstants::colorLabelCharacterNameOutlineShinobi},
}};
// Stops the build when a hero class is added without a row. It compares sizes and nothing else, so
// listing each class once is up to the editor of the table.
static_assert(kNameColours.size() == static_cast<size_t>(EnumClass::Count), "one name colour per hero class");

constexpr std::array<Self::ClassTexts, 8> kClassTexts{{
    {EnumClass::WeaponShield, "ID_CHARACTER_CLASS_WARRIOR", "ID_CHARACTER_CLASS_DESC_WARRIOR"},
    {EnumClass::Spearman, "ID_CHARACTER_CLASS_SPEARMAN", "ID_CHARACTER_CLASS_DESC_SPEARMAN"},
    {EnumClass::Reaper, "ID_CHARACTER_CLASS_REAPER", "ID_CHARACTER_CLASS_DESC_REAPER"},
    {EnumClass::Assassin, "ID_CHARACTER_CLASS_ASSASSIN", "ID_CHARACTER_CLASS_DESC_ASSASSIN"},
    {EnumClass::Archer, "ID_CHARACTER_CLASS_ARCHER", "ID_CHARACTER_CLASS_DESC_ARCHER"},
    {EnumClass::Mage, "ID_CHARACTER_CLASS_MAGE", "ID_CHARACTER_CLASS_DESC_MAGE"},
    {EnumClass::Paladin, "ID_CHARACTER_CLASS_PALADIN", "ID_CHARACTER_CLASS_DESC_PALADIN"},
    {EnumClass::Shinobi, "ID_CHARACTER_CLASS_SHINOBI", "ID_CHARACTER_CLASS_DESC_SHINOBI"},
}};
static_assert(kClassTexts.size() == static_cast<size_t>(EnumClass::Count), "one text row per hero class");

template <class T>
void Show(const ::Engine::Handle<T>& part, bool shown) {
  // An unset handle is skipped, so a layout may leave parts out. A GameObject is switched
  // directly; a component is switched through the object it sits on.
  if (!part) return;
  if constexpr (std::is_same_v<T, ::Engine::GameObject>)
    part->SetActive(shown);
  else
    part->GetGameObject()->SetActive(shown);
}

::Engine::Routine BlinkHubFigure(int32_t slot) {
  // A free routine with the slot as its own parameter, so it uses nothing of the selection screen
  // while it waits. The wait is in real time and so does not depend on the game's time scale.
  UICharactersSelector::SetHubFigureShown(slot, false);
  co_await ::Engine::WaitForSecondsRealtime{0.1f};
  UICharactersSelector::SetHubFigureShown(slot, true);
}

void ShowMentorLine(const char* key) {
  if (MentorController* mentor = MentorController::Instance())
    mentor->Show(VARNPopupManager::Localized(key), key, EnumMentorSide::Right, EnumMentorVisibility::Partial,
                 EnumSpeechBubblePosition::Up, true, true);
}

}  // namespace

// ---- Tables and rules ----------------------------------------------------------------

const Self::ClassTexts* Self::Texts(EnumClass heroClass) {
  for (const ClassTexts& row : kClassTexts)
    if (row.heroClass == heroClass) return &row;
  // Null for a value without a row, such as Count; callers must check.
  return nullptr;
}

EnumClass Self::FirstLockedClass() {
  // The order of this list is the order in which heroes are offered, and the first one with state
  // 0 wins. Count as the result means that no listed hero is locked.
  for (EnumClass candidate : {EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage, EnumClass::Assassin,
                              EnumClass::Spearman, EnumClass::Paladin, EnumClass::Shinobi})
    if (CharactersManager::GetCharacterState(candidate) == 0) return candidate;
  return EnumClass::Count;
}

bool Self::IsChoosingStep() {
  const N step = NewCharactersStep();
  // With one hero only, the second and third choosing steps do not count, so they do not keep the
  // player on this screen.
  if (OneHeroOnly()) return step == N::FirstCharacterChose;
  return step == N::FirstCharacterChose || step == N::SecondCharacterChose || step == N::ThirdCharacterChose;
}

bool Self::NewCharactersFinished() { return NewCharactersStep() == N::Finished; }

void Self::SayChoosingLine() {
  const N step = NewCharactersStep();
  if (step == N::Finished) return;
  if (OneHeroOnly()) {
    // In this mode the line speaks of choosing one gladiator, and the later steps stay silent.
    if (step == N::FirstCharacterChose) ShowMentorLine("ID_TUTORIAL_CHOOSE_ONE_GLADIATOR");
    return;
  }
  switch (step) {
    case N::FirstCharacterChose: ShowMentorLine("ID_TUTORIAL_NEW_CHARACTER_FIRST"); break;
    case N::SecondCharacterChose: ShowMentorLine("ID_TUTORIAL_NEW_CHARACTER_SECOND"); break;
    case N::ThirdCharacterChose: ShowMentorLine("ID_TUTORIAL_NEW_CHARACTER_THIRD"); break;
    default: break;
  }
}

std::string Self::StoryLevelText(int32_t levelIndex) {
  // Story levels are indexed from 0 but shown from 1: index 9 is shown as 10, followed by its
  // ordinal ending, in the gold colour tag.
  const int32_t level = levelIndex + 1;
  return "<color=#FFD053FF>" + std::to_string(level) + VARNUtils::Ordinal(level) + "</color>";
}

// ---- Life cycle ---------------------------------------------------------------------

void Self::OnEnable() {
  if (auto* b = buttonClose.Get()) b->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &Self::InitiateHidePopup));
  if (auto* b = buttonCharacterDropRate.Get())
    b->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &Self::TooltipDropRateShow));
  if (auto* b = buttonStoryModeUnlock.Get())
    b->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &Self::TooltipStoryModeUnlockShow));
  if (auto* b = buttonTryHero.Get()) b->OnClick.Add(::Engine::Delegate<void()>::Bind(this, &Self::TryHero));
  TooltipDropRatePrepare();
  TooltipStoryModeUnlockPrepare();
  // The unlock button starts at scale 0 and inactive, the state ShowStoryModeButton grows it from.
  // It stays that way until a hero with a story level is described.
  if (auto* button = buttonStoryModeUnlock.Get()) {
    button->GetTransform()->SetLocalScale({0, 0, 0});
    button->GetGameObject()->SetActive(false);
  }
}

void Self::OnDisable() {
  if (auto* b = buttonClose.Get())
    b->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &Self::InitiateHidePopup));
  if (auto* b = buttonCharacterDropRate.Get())
    b->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &Self::TooltipDropRateShow));
  if (auto* b = buttonStoryModeUnlock.Get())
    b->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &Self::TooltipStoryModeUnlockShow));
  if (auto* b = buttonTryHero.Get()) b->OnClick.Remove(::Engine::Delegate<void()>::Bind(this, &Self::TryHero));
}

void Self::OnDestroy() {
  // These ids are the ones the tooltip and story button tweens are started with. An id renamed
  // there must be renamed here too, or its tween would outlive the screen.
  for (const char* id : {"ShowDropRateTooltip", "HideDropRateTooltip", "ShowStoryModeUnlockTooltip",
                         "HideStoryModeUnlockTooltip", "ShowStoryModeButton", "HideStoryModeButton"})
    Tweens::Kill(id);
  // The tooltip hide callbacks capture this directly and are wrapped by guard_, so the guard has
  // to end with the object.
  guard_.End();
}

void Self::Update() {
  // A press anywhere closes an open tooltip, even a press on the button that opened it. The flag
  // stays set while the tooltip hides, so a click ending in that time does not open it again.
  if (!::Engine::Input::PrimaryPointerWentDown()) return;
  if (tooltipDropRateActive) TooltipDropRateHide();
  if (tooltipStoryModeUnlockActive) TooltipStoryModeUnlockHide();
}

// ---- Set-up -------------------------------------------------------------------------

void Self::SetupBack() {
  // Kept by the popup, which takes it off the stack as it hides or goes.
  PopupController::AddBackActionOf(popupController.Get(), ::Engine::Delegate<void()>::Bind(this, &Self::BackPressed));
}

void Self::BackPressed() {
  // An open tooltip goes first; the screen stays.
  if (!HideOpenTooltips()) InitiateHidePopup();
  // The key took this action off the stack: a screen that stays keeps
  // answering it, instead of the popup's plain hide underneath.
  const PopupController* popup = popupController.Get();
  // The lock alone does not tell whether a close has begun: without a tweens controller HidePopup
  // has already moved it away by now. The popup's own state is therefore asked too. A close
  // refused during a choosing step passes all these checks, and the action is put back.
  if (!closingLock_.IsHeld() && popup && !popup->IsWhileHiding && !popup->IsBeingDestroyed()) SetupBack();
}

// Goes through every group without stopping at the first hit, so one back press clears all open
// tooltips. One still animating out counts as open, because its flag drops at the end of the hide.
bool Self::HideOpenTooltips() {
  bool hid = false;
  if (tooltipDropRateActive) {
    TooltipDropRateHide();
    hid = true;
  }
  if (tooltipStoryModeUnlockActive) {
    TooltipStoryModeUnlockHide();
    hid = true;
  }
  // The two skill tooltips are reached through the carousel; with no carousel or skills part there
  // is nothing to hide here.
  if (const UICharactersSelector* carousel = charactersSelector.Get())
    if (const UICharactersSelectionSkills* skills = carousel->charactersSelectionSkills.Get())
      for (const auto& handle : {skills->skillTooltip1, skills->skillTooltip2})
        if (UICharactersSelectionSkillTooltip* tooltip = handle.Get(); tooltip && tooltip->tooltipActive) {
          tooltip->Hide();
          hid = true;
        }
  // The hero tooltips are searched for on each call instead of being kept in a list.
  for (UICharactersSelectionCharacterTooltip* tooltip :
       GetGameObject()->GetComponentsInChildren<UICharactersSelectionCharacterTooltip>())
    if (tooltip->tooltipActive) {
      tooltip->Hide();
      hid = true;
    }
  return hid;
}

void Self::Setup(EnumClass characterSelected) {
  if (!popupController) popupController = GetComponent<PopupController>();
  if (PopupController* popup = popupController.Get())
    popup->AfterAddBackButtonAction = ::Engine::Delegate<void()>::Bind(this, &Self::SetupBack);
  UICharactersSelector* carousel = charactersSelector.Get();
  // Count stands for "no hero given": the screen then looks for the first locked hero itself.
  if (characterSelected == EnumClass::Count) {
    // No unlock here: the hub's back-key level rides with the request and
    // the screen's entrance gives it back.
    characterSelectedOnStart = FirstLockedClass();
    // The fallback below changes this local alone. characterSelectedOnStart stays Count, so on
    // closing any real selected class differs from it and the hero records are saved.
    EnumClass start = characterSelectedOnStart;
    // With no hero left to unlock the carousel opens on the slot's own hero.
    if (start == EnumClass::Count)
      if (const SharedManager* shared = SharedManager::Instance())
        if (const MenuHeroView& figure = shared->PlayerUI[static_cast<size_t>(CurrentSlot())]) start = figure->HeroClass();
    if (carousel) carousel->SetStartingCharacter(start);
    StartRoutine(SetBlackOutDelayed());
  } else {
    characterSelectedOnStart = characterSelected;
    if (carousel) carousel->SetStartingCharacter(characterSelected);
  }

  ::Engine::Debug::Log(fmt::format("Hero selection: opened on {}", EnumName(characterSelectedOnStart)));
  if (NewCharactersFinished()) {
    // Remembered for HidePopup, which may run after the tutorial step has moved on.
    charactersTutorial = false;
    Show(containerCharacterBonus, true);
    // The bonus starts with the fourth hero: a list of 3 shows the text for no extra heroes, a
    // list of 4 shows the rate and its info button.
    const bool bonus = CharactersManager::GetAvailableClasses(false).size() > 3;
    if (bonus) SetItemDropRate();
    Show(labelTextItemDropRate, bonus);
    Show(labelItemDropRateBonus, bonus);
    Show(buttonCharacterDropRate, bonus);
    Show(labelTextItemDropRateNoCharacters, !bonus);
  } else {
    charactersTutorial = true;
    // Hiding the container covers the labels inside it, so they are not set one by one during the
    // tutorial.
    Show(containerCharacterBonus, false);
  }

  // With one hero only, the currencies wait for the fight and inventory tutorial instead of the
  // new-heroes one. InitiateHidePopup hides them again.
  if (OneHeroOnly() ? TutorialProgress::IsFightAndInventoryFinished() : NewCharactersFinished())
    if (TopHUDTweens* hud = TopHUDTweens::Instance()) {
      hud->ShowCurrencyRubies();
      hud->ShowCurrencySharedCurrency();
    }
}

::Engine::Routine Self::SetBlackOutDelayed() {
  // Leaves the carousel the rest of the frame to take its starting hero before the preview is set.
  // The handle is read after the wait, as the carousel may have gone meanwhile.
  co_await ::Engine::WaitForEndOfFrame{};
  if (UICharactersSelector* carousel = charactersSelector.Get()) carousel->SetCharacterPreview();
}

// ---- Description --------------------------------------------------------------------

void Self::RefreshCharacterDescription(EnumClass characterClass) {
  const int32_t level = CharactersManager::GetStoryModeLevelToUnlockCharacter(characterClass);
  // A class without a text row keeps the previous class name, description and colours; the hero's
  // name below is still updated.
  if (const ClassTexts* texts = Texts(characterClass)) {
    if (auto* label = labelCharacterClassName.Get()) label->SetText(texts->classNameKey);
    if (auto* label = labelCharacterDescription.Get()) label->SetText(texts->descriptionKey);
    for (const NameColours& colours : kNameColours)
      if (colours.heroClass == characterClass)
        if (auto* label = labelCharacterName.Get()) {
          label->SetColor(colours.main);
          label->SetOutlineColor(colours.outline);
        }
  }
  // The hero's name goes in as finished text, while the class name and description above are
  // localization keys.
  if (auto* label = labelCharacterName.Get()) label->SetTextDirectly(CharactersManager::GetCharacterName(characterClass));
  // During the tutorial the unlock button is left as OnEnable set it, hidden.
  if (!NewCharactersFinished()) return;
  // The level is a zero-based index, and 0 or less means there is no story unlock to advertise.
  // Index 4 would show the button, with level 5 in its tooltip.
  if (level < 1) {
    HideStoryModeButton();
    return;
  }
  if (auto* label = tooltipStoryModeUnlock.description.Get()) label->SetParameter(0, StoryLevelText(level));
  ShowStoryModeButton();
}

void Self::SetItemDropRate() {
  const GMCalculator::Items* items = GMCalculator::Items::Instance();
  // Without the item calculator the label reads "+0%".
  const int bonus = items ? items->GetBonusFromCharacters() : 0;
  if (auto* label = labelItemDropRateBonus.Get()) label->SetTextDirectly("+" + std::to_string(bonus) + "%");
  // The tooltip names the bonus for one new hero, whereas the label above shows the total.
  if (auto* label = tooltipItemDropRate.description.Get())
    label->SetParameter(0, std::to_string(PMBindings::PM_RemoteParameters::BONUS_ITEMS_QUANTITY_PER_NEW_CHARACTER()) +
                               "%");
}

void Self::ShowStoryModeButton() {
  ::Engine::UIItem* button = buttonStoryModeUnlock.Get();
  if (!button) return;
  // A hide still running would switch the button off at its end, so it is killed before the button
  // is made active.
  Tweens::Kill("HideStoryModeButton");
  button->GetGameObject()->SetActive(true);
  if (auto* particles = psButtonStoryMode.Get()) particles->Play();
  Tweens::NewSequence()
      .Append(Tweens::Scale(button->GetTransform(), 1, 0.2f).SetEase(Ease::OutBack))
      .SetId("ShowStoryModeButton")
      .SetUpdate(true)
      .SetTarget(button->GetGameObject());
}

void Self::HideStoryModeButton() {
  ::Engine::UIItem* button = buttonStoryModeUnlock.Get();
  if (!button) return;
  // Stops a growing button first, so that two scale tweens do not fight over it.
  Tweens::Kill("ShowStoryModeButton");
  ::Engine::Handle<::Engine::UIItem> held(button);
  // The button stays active while it shrinks over 0.15 seconds and is switched off at the end. The
  // handle is checked then, because the button may have been destroyed in between.
  Tweens::NewSequence()
      .Append(Tweens::Scale(button->GetTransform(), 0, 0.15f).SetEase(Ease::InBack))
      .SetId("HideStoryModeButton")
      .SetUpdate(true)
      .SetTarget(button->GetGameObject())
      .OnComplete([held] {
        if (held) held->GetGameObject()->SetActive(false);
      });
}

// ---- Tooltips -----------------------------------------------------------------------

void Self::TooltipDropRatePrepare() { tooltipItemDropRate.Prepare(); }
void Self::TooltipStoryModeUnlockPrepare() { tooltipStoryModeUnlock.Prepare(); }

void Self::TooltipDropRateShow() {
  // The flag is raised as the tooltip starts to open and dropped when its hide ends, so a click
  // during either animation is ignored.
  if (tooltipDropRateActive) return;
  tooltipDropRateActive = true;
  tooltipItemDropRate.Show("ShowDropRateTooltip", "HideDropRateTooltip", GetGameObject());
}

void Self::TooltipStoryModeUnlockShow() {
  if (tooltipStoryModeUnlockActive) return;
  tooltipStoryModeUnlockActive = true;
  tooltipStoryModeUnlock.Show("ShowStoryModeUnlockTooltip", "HideStoryModeUnlockTooltip", GetGameObject());
}

void Self::TooltipDropRateHide() {
  // The flag is cleared from the hide's callback and not here, so the tooltip counts as open until
  // it is gone. Hiding it again in that time is allowed.
  tooltipItemDropRate.Hide("ShowDropRateTooltip", "HideDropRateTooltip", GetGameObject(),
                           guard_.Wrap([this] { tooltipDropRateActive = false; }));
}

void Self::TooltipStoryModeUnlockHide() {
  tooltipStoryModeUnlock.Hide("ShowStoryModeUnlockTooltip", "HideStoryModeUnlockTooltip", GetGameObject(),
                              guard_.Wrap([this] { tooltipStoryModeUnlockActive = false; }));
}

// ---- Closing ------------------------------------------------------------------------

void Self::InitiateHidePopup() {
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  // The three refusals come before the lock is taken; a refusal after it would leave the back key
  // held with the screen still open.
  if (back && back->isLocked()) return;
  // A choosing step cannot be left without a hero: the mentor says so and the screen stays.
  if (IsChoosingStep()) {
    ShowMentorLine("ID_TUTORIAL_NEW_CHARACTER_DONT_LEAVE_WITHOUT");
    return;
  }
  const UICharactersSelector* carousel = charactersSelector.Get();
  // Waits for the carousel to settle, since the classes read below come from it.
  if (carousel && carousel->isCharacterPreviewBeingChanged) return;
  // The level rides on to the inventory's request or the hub's slide in;
  // neither needs the default-locking exemption.
  closingLock_ = VARNBackButtonManager::Hold("hero selection: closing");
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  const bool finished = NewCharactersFinished();
  // Runs before the save, so that the records hold the selected hero and not one that was just
  // looked at.
  if (finished) CheckIfCurrentCharacterIsSelected();
  const EnumClass selected = carousel ? carousel->currentlySelectedClass : characterSelectedOnStart;
  // During the tutorial the records are saved on every close. Later a save needs a changed hero:
  // opened on Mage and closed on Mage writes nothing, closed on Archer does. Without a carousel
  // the opening hero is used, so there is no change.
  const bool save = selected != characterSelectedOnStart || !finished;
  if (save) {
    CharactersManager::SaveCharacterInfo();
    VARNSaveLoadManager::Instance().Save();
  }
  ::Engine::Debug::Log(fmt::format("Hero selection: closed, hero records {}", save ? "saved" : "unchanged"));
  if (CharactersSelectionTweens* tweens = tweensController.Get())
    tweens->TweenScreen(CharactersSelectionTweens::EnumTweenDirection::Out);
  else
    HidePopup();
  if (TopHUDTweens* hud = TopHUDTweens::Instance()) {
    hud->HideCurrencyRubies();
    hud->HideCurrencySharedCurrency();
  }
}

void Self::CheckIfCurrentCharacterIsSelected() {
  const UICharactersSelector* carousel = charactersSelector.Get();
  // Nothing to undo when the hero on view is the selected one. Otherwise browsing has left another
  // hero in the slot, and the selected one is put back.
  if (!carousel || carousel->currentlySelectedClass == carousel->currentlyPreviewedClass) return;
  const int32_t slot = CurrentSlot();
  const EnumClass selected = carousel->currentlySelectedClass;
  // Slot 0 takes the default branch; CurrentSlot never gives more than 2.
  switch (slot) {
    case 1: CharactersManager::PreviewSecondCharacter(selected); break;
    case 2: CharactersManager::PreviewThirdCharacter(selected); break;
    default: CharactersManager::PreviewFirstCharacter(selected); break;
  }
  // The hero is set first and the figures refreshed after it, then the slot's figure is blinked
  // off and on.
  if (SharedManager* shared = SharedManager::Instance()) shared->RefreshCharacters();
  // On the hub's driver: this screen is gone before the figure comes back.
  if (SharedManager* shared = SharedManager::Instance())
    shared->StartRoutine(BlinkHubFigure(slot));
}

void Self::HidePopup() {
  if (PopupController* popup = popupController.Get())
    popup->Hide({}, true, Ease::InBack, 0.35f, false);
  // The lock leaves this object because the screen may be destroyed before the hub has slid in. It
  // is shared because the hub's callback needs a copyable capture; Release runs when that slide
  // ends.
  auto lock = std::make_shared<::Engine::LockToken>(std::move(closingLock_));
  const int32_t slot = CurrentSlot();
  // The flag from Setup decides the way out: a tutorial visit goes back to the hub with the full
  // top bar, any other visit goes on to the inventory.
  if (charactersTutorial) {
    if (MenuManager* menu = MenuManager::Instance()) menu->ToggleTopHUD(EnumTopHudState::VisibleFull);
    if (MainMenuTweens* hub = MainMenuTweens::Instance())
      hub->TweenScreen(MainMenuTweens::EnumTweenDirection::In,
                       MainMenuTweens::Callback([lock] { lock->Release(); }));
    if (MainMenuCharactersTweens* figures = MainMenuCharactersTweens::Instance()) figures->TweenCharacters(false, slot);
    return;
  }
  VARNPopupManager* popups = VARNPopupManager::Instance();
  // Without a popup manager no screen takes over the lock, and it ends with this function's shared
  // pointer.
  if (!popups) return;
  PlayerUIController* hero = nullptr;
  if (SharedManager* shared = SharedManager::Instance())
    hero = dynamic_cast<PlayerUIController*>(shared->PlayerUI[static_cast<size_t>(slot)].Get());
  // The inventory's entrance gives the closing level back.
  popups->QueueHolding(std::move(*lock), [&] { popups->ShowInventory(hero, slot); });
}

void Self::TryHero() {
  const UICharactersSelector* carousel = charactersSelector.Get();
  // Takes the hero on view, not the selected one, so a hero can be tried while browsing.
  if (carousel) SharedManager::TryHero(carousel->currentlyPreviewedClass);
}

}  // namespace Quenthal
