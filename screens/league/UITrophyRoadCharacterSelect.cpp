/*
 * Keeps the chosen hero's summary in step with the shared PvP hero and runs the panel in which
 * another hero can be picked. SetSelectedCharacter is the one route for a change: it stores the
 * class, writes it to SharedManager and refills the summary from it. The panel is driven by two
 * flags, isAllCharactersTweening, which blocks opening and closing during a move, and
 * isAllCharactersVisible, which changes only when a move has ended. Update uses the second flag to
 * decide whether the countdown runs and the back key counts.
 */
#include "screens/league/UITrophyRoadCharacterSelect.h"

#include <string>

#include "app/popups/VARNBackButtonManager.h"
#include "app/widgets/SpriteTweens.h"
#include "app/widgets/icons/UIClassAvatarSetter.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/VARNExtensions.h"
#include "combat/records/PlayersDataController.h"
#include "config/EnumNames.h"
#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "net/server/MultiplayerState.h"
#include "screens/chests/ChestCountdownText.h"
#include "screens/chests/FreePacksManager.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/league/UITrophyRoadCharacterSelectSlot.h"
#include "state/SharedManager.h"

namespace Quenthal {

using ::Engine::Ease;
using ::Engine::Tweens;
using Self = UITrophyRoadCharacterSelect;

// ---------------------------------------------------------------- the chosen hero

void UITrophyRoadCharacterSelect::PrepareSelectedCharacter() {
  // Without a SharedManager the current hero is applied again, so the summary is still filled.
  const SharedManager* shared = SharedManager::Instance();
  SetSelectedCharacter(shared ? shared->currentPvpCharacter() : currentlySelectedCharacter, true);
}

void UITrophyRoadCharacterSelect::SetSelectedCharacter(EnumClass characterClass, bool prepare) {
  // This has to come before the assignment below, because the report names both the old hero and
  // the new one.
  if (!prepare && characterClass != currentlySelectedCharacter) {
    if (ExponeaManager* analytics = ExponeaManager::Instance())
      analytics->OnCharSwitch(std::string(EnumName(EnumLocation::trophy_road)),
                              std::string(EnumName(currentlySelectedCharacter)), std::string(EnumName(characterClass)),
                              PlayersDataController::GetPower(characterClass), 0, 0, "");
    ::Orvandel::Log::Info("Trophy road: hero " + std::string(EnumName(characterClass)) + " chosen");
  }
  // Set before SetTrophies and SetGamesLimit, which read the class from this field and would
  // otherwise show the previous hero's numbers.
  currentlySelectedCharacter = characterClass;
  if (SharedManager* shared = SharedManager::Instance()) shared->SetcurrentPvpCharacter(characterClass);
  if (auto* avatar = selectedCharacterAvatar.Get()) avatar->SetAvatar(characterClass);
  if (auto* label = labelSelectedCharacterClassName.Get())
    label->SetTextDirectly(CharactersManager::GetCharacterClassName(characterClass));
  selectedCharacterPower = PlayersDataController::GetPower(characterClass);
  if (auto* label = labelSelectedCharacterPower.Get())
    label->SetTextDirectly(VARNExtensions::KiloFormat(selectedCharacterPower));
  SetTrophies();
  if (!hideEnergy) SetGamesLimit();
  // The summary's frame is painted by the slots' own routine, in the look a slot of this class has
  // when it is not selected.
  UITrophyRoadCharacterSelectSlot::PaintDeselected(characterClass, spriteBackgroundFrame.Get(),
                                                   spriteBackgroundInside.Get());
}

// Without a TrophyRoadManager the count shows as 0. The placer is called after the text is set, so
// that it works with the new number.
void UITrophyRoadCharacterSelect::SetTrophies() {
  const TrophyRoadManager* road = TrophyRoadManager::instance();
  selectedCharacterTrophies = road ? road->TrophiesOf(currentlySelectedCharacter) : 0;
  if (auto* label = labelSelectedCharacterTrophies.Get()) label->SetTextDirectly(std::to_string(selectedCharacterTrophies));
  if (auto* placer = labelSelectedCharacterTrophiesPosToTm.Get()) placer->SetSpritePosition(false, false);
}

void UITrophyRoadCharacterSelect::SetGamesLimit() {
  // One fight left still shows the full stone with its glow; at 0 the empty stone appears and the
  // glow is switched off.
  const bool empty = CharactersManager::GetCurrentGamesLimitPerClass(currentlySelectedCharacter) < 1;
  if (auto* icon = spriteIconGameLimit.Get()) icon->SetSprite(empty ? EmptyStoneSprite : FullStoneSprite);
  if (auto* glow = psGameLimit.Get()) glow->GetGameObject()->SetActive(!empty);
}

// Re-reads only the trophies and fights of the current hero; the name, portrait and power stay as
// SetSelectedCharacter left them.
void UITrophyRoadCharacterSelect::RefreshData() {
  SetTrophies();
  if (!hideEnergy) SetGamesLimit();
}

// ---------------------------------------------------------------- the panel

void UITrophyRoadCharacterSelect::ShowAllCharacters() {
  if (isAllCharactersTweening) return;
  TooltipGameLimitPrepare();
  isAllCharactersTweening = true;
  backKey_ = VARNBackButtonManager::Hold("trophy road: hero panel");
  ::Engine::Transform* moving = containerTweenTargetAllCharacters.Get();
  // The start position and scale are set before the container is activated, so the panel is not
  // seen at its old place first.
  if (moving) {
    ::Engine::Vector3 p = moving->LocalPosition();
    p.y = PanelStartY;
    moving->SetLocalPosition(p);
    moving->SetLocalScale({PanelSmallScale, PanelSmallScale, 1});
  }
  if (auto* dimmer = spriteBackgroundDimmerAllCharacters.Get()) {
    dimmer->SetAlpha(0);
    dimmer->GetGameObject()->SetActive(true);
  }
  // The slots prepare themselves as the panel shows them.
  if (auto* all = containerAllCharacters.Get()) all->SetActive(true);
  panel_.Kill();
  // The dimmer, the move and the scaling are all inserted at 0 and run together; the appended
  // callback comes after them. The panel counts as visible only from then on, so the back key does
  // nothing during the opening.
  panel_ = Tweens::NewSequence();
  if (spriteBackgroundDimmerAllCharacters)
    panel_.Insert(0, SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(spriteBackgroundDimmerAllCharacters.Get()),
                                      DimmerAlpha, UIConstants::tweenTimeIn)
                         .SetEase(Ease::InOutSine));
  if (moving) {
    panel_.Insert(0, Tweens::LocalMoveY(moving, PanelShownY, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
    panel_.Insert(0, Tweens::Scale(moving, 1.0f, UIConstants::tweenTimeIn).SetEase(UIConstants::tweenEaseIn));
  }
  panel_.AppendCallback([self = ::Engine::Handle<Self>(this)] {
    // The handle guards against the picker being gone by the time the sequence ends.
    if (!self) return;
    self->isAllCharactersVisible = true;
    self->isAllCharactersTweening = false;
  });
  panel_.SetUpdate(true).SetTarget(this);
}

void UITrophyRoadCharacterSelect::HideAllCharacters() {
  if (isAllCharactersTweening) return;
  isAllCharactersTweening = true;
  ::Engine::Transform* moving = containerTweenTargetAllCharacters.Get();
  panel_.Kill();
  panel_ = Tweens::NewSequence();
  if (moving) {
    panel_.Insert(0, Tweens::LocalMoveY(moving, PanelGoneY, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut));
    panel_.Insert(0, Tweens::Scale(moving, PanelSmallScale, UIConstants::tweenTimeOut).SetEase(UIConstants::tweenEaseOut));
  }
  // Keeps the closing at least tweenTimeOut long even when there is no moving part to animate.
  panel_.AppendInterval(UIConstants::tweenTimeOut);
  // The dimmer starts to fade only once the panel has left. If tweenTimeOut were 0.2 s, the panel
  // would go from 0 to 0.2 s and the dimmer from 0.2 to 0.4 s.
  if (spriteBackgroundDimmerAllCharacters)
    panel_.Insert(UIConstants::tweenTimeOut,
                  SpriteAlphaTween(::Engine::Handle<::Engine::Sprite>(spriteBackgroundDimmerAllCharacters.Get()), 0,
                                   UIConstants::tweenTimeOut)
                      .SetEase(Ease::InOutSine));
  panel_.AppendCallback([self = ::Engine::Handle<Self>(this)] {
    if (!self) return;
    // The objects are switched off only here, as they must stay active to be seen moving and
    // fading. The back key is let go last, once the panel is fully closed.
    if (auto* dimmer = self->spriteBackgroundDimmerAllCharacters.Get()) dimmer->GetGameObject()->SetActive(false);
    if (auto* all = self->containerAllCharacters.Get()) all->SetActive(false);
    self->isAllCharactersVisible = false;
    self->isAllCharactersTweening = false;
    self->backKey_.Release();
  });
  panel_.SetUpdate(true).SetTarget(this);
}

// ---------------------------------------------------------------- fight limits

void UITrophyRoadCharacterSelect::UpdateTimeToGameLimitReset() {
  const int32_t left = OPLUX::MultiplayerState::remainingDayTime;
  if (left < 1) {
    // The day has ended here but not yet at the server: ask it for its time
    // once a second at most (an ask made while one waits joins it).
    const double now = ::Engine::Time::RealtimeSinceStartup();
    // If the first ask happens at 100.0 s, calls before 101.0 s return here, and the next one asks
    // again.
    if (now < dayEndQuietUntil_) return;
    dayEndQuietUntil_ = now + 1;
    if (FreePacksManager* packs = FreePacksManager::Instance()) packs->LoadLastUpdateTime(false);
    RefreshCharactersGameLimit();
    // The timer value is at least 1 whenever it is shown, so -1 matches none and forces the
    // countdown to be formatted once the timer runs again.
    lastGameLimitSecondsShown_ = -1;
    return;
  }
  // Clears the wait while the timer runs, so the next day's end is acted on at once.
  dayEndQuietUntil_ = -1;
  if (left == lastGameLimitSecondsShown_) return;
  lastGameLimitSecondsShown_ = left;
  std::string text;
  AppendChestCountdownText(text, static_cast<float>(left));
  // Different seconds can give the same text, and then neither the label nor the placer needs
  // touching.
  if (text == currentGameLimitResetTime) return;
  if (auto* label = labelTimeToGameLimitReset.Get()) label->SetTextDirectly(text);
  if (auto* placer = labelTimeToGameLimitResetPosToTm.Get()) placer->SetSpritePosition(false, false);
  currentGameLimitResetTime = std::move(text);
}

// Covers the panel's slots only; the stone in the summary is set by SetGamesLimit.
void UITrophyRoadCharacterSelect::RefreshCharactersGameLimit() {
  for (const auto& slot : characterSlots)
    if (auto* s = slot.Get()) s->SetCharacterGamesLimit();
}

// ---------------------------------------------------------------- tooltip

TooltipBubble UITrophyRoadCharacterSelect::Bubble() const {
  return {containerTooltipGameLimit, spriteTooltipGameLimitBackgroundFrame, spriteTooltipGameLimitBackgroundInside,
          spriteTooltipGameLimitArrow, labelTooltipGameLimitDesc};
}

void UITrophyRoadCharacterSelect::TooltipGameLimitPrepare() { Bubble().Prepare(); }

void UITrophyRoadCharacterSelect::TooltipGameLimitShow() {
  // The flag is set as the bubble starts to show and cleared only when hiding has ended, so a tap
  // on the info button while it is closing is ignored.
  if (tooltipGameLimitActive) return;
  tooltipGameLimitActive = true;
  Bubble().Show(ShowTooltipId, HideTooltipId, GetGameObject());
}

void UITrophyRoadCharacterSelect::TooltipGameLimitHide() {
  Bubble().Hide(ShowTooltipId, HideTooltipId, GetGameObject(), [self = ::Engine::Handle<Self>(this)] {
    if (self) self->tooltipGameLimitActive = false;
  });
}

// ---------------------------------------------------------------- life

void UITrophyRoadCharacterSelect::Bind(bool on) {
  // Pairs each button with its method once, so that adding and removing always cover the same set.
  // A new button belongs in this table, not in OnEnable.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, void (Self::*)()> bindings[] = {
      {&buttonHideAllCharacters, &Self::HideAllCharacters},
      {&buttonSelectGladiator, &Self::ShowAllCharacters},
      {&buttonGameLimitInfo, &Self::TooltipGameLimitShow}};
  for (const auto& [button, method] : bindings)
    if (auto* b = button->Get()) {
      const auto handler = ::Engine::Delegate<void()>::Bind(this, method);
      if (on)
        b->OnClick.Add(handler);
      else
        b->OnClick.Remove(handler);
    }
}

void UITrophyRoadCharacterSelect::OnEnable() { Bind(true); }
void UITrophyRoadCharacterSelect::OnDisable() { Bind(false); }

void UITrophyRoadCharacterSelect::Update() {
  // Still true while the panel is closing, but HideAllCharacters then returns because a move is
  // under way.
  const bool back = ::Engine::Input::GetKeyDown(::Engine::Input::BackKey) && isAllCharactersVisible;
  if (hideEnergy) {
    if (back) HideAllCharacters();
    return;
  }
  if (isAllCharactersVisible) UpdateTimeToGameLimitReset();
  // A press anywhere closes the bubble, including one on the bubble itself.
  if (tooltipGameLimitActive && ::Engine::Input::PrimaryPointerWentDown()) TooltipGameLimitHide();
  // One press of the back key closes both the bubble and the panel.
  if (back) {
    if (tooltipGameLimitActive) TooltipGameLimitHide();
    HideAllCharacters();
  }
}

void UITrophyRoadCharacterSelect::OnDestroy() {
  Bind(false);
  // Stops a panel move that is still running when the picker is destroyed.
  panel_.Kill();
}

}  // namespace Quenthal
