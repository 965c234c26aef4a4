/*
 * Runs the trophy-road screen from opening to close. Setup brings the manager up to date, then
 * fills the strip, the hero picker and the labels; InPopupFinished pays a pending season reward
 * and starts listening for new ones. Closing stops the listening, plays the exit and ends in
 * HidePopup. popupIsTweening is raised through both motions and keeps SeasonResetWhileOpen from
 * starting a reset during them. Between them Update polls the time left in the season and touches
 * the labels only when their text changes.
 */
#include "screens/league/TrophyRoadPopupController.h"

#include <string>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/utils/CharactersManager.h"
#include "combat/records/SoundEffects.h"
#include "config/EnumNames.h"
#include "config/PM_RemoteParameters.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/text/StringFormat.h"
#include "engine/text/TextCase.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/UIItem.h"
#include "app/widgets/text/UIObjectPositionToTextMesh.h"
#include "net/server/Client.h"
#include "net/server/MultiplayerState.h"
#include "screens/chests/ChestCountdownText.h"
#include "screens/league/TrophyRoadManager.h"
#include "screens/league/UITrophyRoadCharacterSelect.h"
#include "screens/league/UITrophyRoadSectionsController.h"
#include "screens/modes/ModesBadgeRefresh.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"

namespace Quenthal {

using Self = TrophyRoadPopupController;
using RewardsHandler = ::Engine::Delegate<void(const std::vector<OPLUX::Reward>&)>;

// ---------------------------------------------------------------- opening

void TrophyRoadPopupController::Setup() {
  if (auto* popup = popupController.Get()) popup->AfterAddBackButtonAction = ::Engine::Delegate<void()>::Bind(this, &Self::SetupBack);
  ClaimInstance();
  // Fills the manager's slot for as long as the entry lives. OnDestroy empties it, and emplace
  // replaces an older entry should Setup run again.
  seasonResetEntry_.emplace(TrophyRoadManager::InitiateSeasonResetOnOpenScreen, [this] { SeasonResetWhileOpen(); });
  TrophyRoadPopupTweens* tweens = tweensController.Get();
  // Raised before the strip is built and lowered by InPopupFinished, so a season reset that
  // arrives in between is not started on a screen still coming in.
  if (tweens) tweens->popupIsTweening = true;
  TrophyRoadManager* road = TrophyRoadManager::instance();
  if (road) {
    // Sections fresh from a document all read NotReached, so the saved states must be copied in
    // before the strip is built.
    road->SetSectionsRewardStates();
    // Read now (the strip reads it again, alike) so that the opening is told
    // before the rewards its bars reach at once.
    road->RefreshTrophiesAmount();
    ::Orvandel::Log::Info("Trophy road: opened, " + std::to_string(road->sectionsTrophyRoad.size()) + " sections, " +
                          std::to_string(road->trophiesCollected) + " trophies");
  }
  if (auto* strip = sectionsController.Get()) strip->InstantiateSections();
  if (auto* picker = characterSelect.Get()) picker->PrepareSelectedCharacter();
  SetupSeasonEndTooltipDesc();
  if (auto* info = tweens ? tweens->labelTrophyRoadInfo.Get() : nullptr) {
    // The label shows only for a parameter of exactly 1, and its texts are filled in only then.
    const bool rule = PMBindings::PM_RemoteParameters::PATH_OF_GODS_USE_SPECIAL_RULE() == 1;
    info->GetGameObject()->SetActive(rule);
    if (rule)
      info->SetParameters(VARNPopupManager::LocalizedFormat("ID_CONSUMABLE_ITEM_DMGREDUCTION_DSC", "50%"),
                          VARNPopupManager::Localized("ID_HEALING_HAS_NO_EFFECT"));
  }
}

void TrophyRoadPopupController::SetupSeasonEndTooltipDesc() {
  // A threshold of 400 and a percentage of 50 give "400" and "50%"; without a manager both read as
  // 0.
  const TrophyRoadManager* road = TrophyRoadManager::instance();
  if (auto* label = labelTooltipSeasonEndDesc.Get())
    label->SetParameters(std::to_string(road ? road->seasonResetTrophiesResetThreshold : 0),
                         std::to_string(road ? road->seasonResetTrophiesResetPercentage : 0) + "%");
}

void TrophyRoadPopupController::SetupBack() {
  // The back key takes the same path as the close button, including its lock check.
  PopupController::AddBackActionOf(popupController.Get(), ::Engine::Delegate<void()>::Bind(this, &Self::InitiateHidePopup));
}

void TrophyRoadPopupController::InPopupFinished() {
  // Lowered first, so that from here on a season reset can start on the strip.
  if (auto* tweens = tweensController.Get()) tweens->popupIsTweening = false;
  FinishSetup();
  if (auto* strip = sectionsController.Get())
    if (strip->setWithBeforeGamesTrophies) strip->SetProgress(false);
}

void TrophyRoadPopupController::FinishSetup() {
  // Handles a reward that was already pending before listening starts; later ones come through
  // RewardReceived.
  if (TrophyRoadManager* road = TrophyRoadManager::instance()) road->ShowResetTrophiesPopup(true);
  SubscribeRewards(true);
}

void TrophyRoadPopupController::RewardReceived(const std::vector<OPLUX::Reward>&) {
  // The list passed in is not read. The manager takes the reward from RewardManager's pending
  // list, so it pays the same way here as on opening.
  if (TrophyRoadManager* road = TrophyRoadManager::instance()) road->ShowResetTrophiesPopup(false);
}

void TrophyRoadPopupController::SubscribeRewards(bool on) {
  // Makes repeated calls harmless: closing and OnDestroy both unsubscribe, and a second
  // subscription would run the handler twice for one reward.
  if (on == listening_) return;
  listening_ = on;
  const auto handler = RewardsHandler::Bind(this, &Self::RewardReceived);
  if (on)
    OPLUX::Client::RewardReceived += handler;
  else
    OPLUX::Client::RewardReceived -= handler;
}

void TrophyRoadPopupController::SeasonResetWhileOpen() {
  const TrophyRoadPopupTweens* tweens = tweensController.Get();
  // During the entrance or exit the flag waits for the strip's next check.
  if ((tweens && (tweens->popupIsTweening || tweens->isTweening)) || !sectionsController) return;
  // Reached only with a strip present and no motion running; a screen without tweens counts as
  // standing still.
  sectionsController->InitiateSeasonReset(true);
}

// ---------------------------------------------------------------- season countdown

std::string TrophyRoadPopupController::SeasonResetText(int32_t seconds) {
  // The totals are cut to whole numbers before they are compared. 176,400 s is 49 hours and gives
  // "2 " with the word for days; 174,600 s is 48.5 hours, cut to 48, and gives "2d 0h"; 108,000 s
  // is 30 hours and gives "1d 6h". At 24.5 hours, cut to 24, the chest countdown's format takes
  // over.
  const ::Engine::TimeSpan span = ::Engine::TimeSpan::FromSeconds(seconds);
  const auto hours = static_cast<int32_t>(span.TotalHours());
  const auto days = static_cast<int32_t>(span.TotalDays());
  if (hours > 48) return ::Engine::Format("{0} ", days) + ::Engine::ToUpper(VARNPopupManager::Localized(DaysKey));
  if (hours > 24) return ::Engine::Format("{0:0}d {1:0}h", days, span.Hours());
  return ChestCountdownText(static_cast<float>(seconds));
}

void TrophyRoadPopupController::UpdateSeasonResetTime() {
  const int32_t left = OPLUX::MultiplayerState::highscoreResetRemainingTime;
  if (left < 1) {
    if (auto* timer = containerSeasonResetTimer.Get()) timer->SetActive(false);
    if (auto* finished = labelSeasonFinished.Get()) finished->GetGameObject()->SetActive(true);
    // Forgotten, so a restart on the text last shown still brings the timer back.
    currentTimeToSeasonReset.clear();
    // A running time is at least 1 and cannot equal -1, so the next one is formatted afresh.
    lastSeasonSecondsShown_ = -1;
    return;
  }
  // Update calls this every frame, while the text can change only when the number of seconds does.
  if (left == lastSeasonSecondsShown_) return;
  lastSeasonSecondsShown_ = left;
  std::string text = SeasonResetText(left);
  // Many seconds share one text: 200,000 and 199,999 both show 2 days, and the label is then left
  // alone.
  if (text != currentTimeToSeasonReset) {
    if (auto* timer = containerSeasonResetTimer.Get())
      if (!timer->ActiveSelf()) {
        // The timer and the finished label swap places here, the reverse of the branch above, so
        // only one of them shows.
        timer->SetActive(true);
        if (auto* finished = labelSeasonFinished.Get()) finished->GetGameObject()->SetActive(false);
      }
    if (auto* label = labelTimeToSeasonReset.Get()) label->SetTextDirectly(text);
    if (auto* placer = labelTimeToSeasonResetPosToTm.Get()) placer->SetSpritePosition(false, false);
  }
  currentTimeToSeasonReset = std::move(text);
}

// ---------------------------------------------------------------- buttons

void TrophyRoadPopupController::OnFightButton() {
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  const EnumClass hero = shared->currentPvpCharacter();
  const std::string name(EnumName(hero));
  // Checked before any matchmaking starts; a hero with no fights left gets the mentor's notice
  // instead.
  if (!CharactersManager::CheckCharacterCanPlay(hero)) {
    ::Orvandel::Log::Info("Trophy road: no fights left for " + name);
    MentorController::ShowPvpLimitReached();
    return;
  }
  ::Orvandel::Log::Info("Trophy road: fight with " + name + ", " +
                        std::to_string(CharactersManager::GetCurrentGamesLimitPerClass(hero)) + " fights left");
  const TutorialManager* tutorial = TutorialManager::Instance();
  // The quick-fight step of the tutorial is matched against a bot. Any other step, or no tutorial
  // manager, takes the normal matchmaking.
  if (tutorial && tutorial->currentTutorialQuickFightStep == EnumTutorialQuickFightStep::QuickFight)
    shared->StartMatchmakingPvPVSBot();
  else
    shared->StartMatchmakingPvP(false, false);
}

void TrophyRoadPopupController::OnRankingsButton() {
  if (OpenHoldingBackKey("Trophy road: to the rankings", [](VARNPopupManager& popups) { popups.ShowRankingsPopup(); }))
    ::Orvandel::Log::Info("Trophy road: rankings");
}

void TrophyRoadPopupController::OnDiscordButton() { SharedManager::OpenDiscord(); }
void TrophyRoadPopupController::OnFacebookButton() { SharedManager::ClickJoinOurCommunity(); }

// ---------------------------------------------------------------- closing

void TrophyRoadPopupController::InitiateHidePopup() {
  // Also stops a second press during the exit, since the hold taken below lasts until HidePopup
  // releases it.
  if (VARNBackButtonManager::IsLockedNow()) return;
  // Done before the exit starts, so a reward that arrives meanwhile is not paid by a closing
  // screen; it stays pending for the next opening.
  SubscribeRewards(false);
  // The map shows under the road's exit: its path of gods is right already.
  RefreshModesMapBadge(ModesMapBadge::PathOfGods);
  TrophyRoadPopupTweens* tweens = tweensController.Get();
  // Raised again for the exit, so a season reset is not started on the strip while it leaves;
  // HidePopup lowers it.
  if (tweens) tweens->popupIsTweening = true;
  closeLock_ = VARNBackButtonManager::Hold("trophy road: closing");
  ::Orvandel::Log::Info("Trophy road: closed");
  // Without tweens there is no exit to wait for, so the popup is hidden at once.
  if (tweens)
    tweens->TweenScreen(TrophyRoadPopupTweens::EnumTweenDirection::Out);
  else
    HidePopup();
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
}

void TrophyRoadPopupController::HidePopup() {
  if (auto* tweens = tweensController.Get()) tweens->popupIsTweening = false;
  if (PopupController* popup = popupController.Get()) popup->Hide({}, true, ::Engine::Ease::InBack, HideSeconds, false);
  // Released after the popup has been told to hide, so the back key stays held throughout the
  // exit.
  closeLock_.Release();
}

// ---------------------------------------------------------------- life

void TrophyRoadPopupController::BindButtons(bool on) {
  TrophyRoadPopupTweens* tweens = tweensController.Get();
  // One table serves both adding and removing, so a button added here is covered in both
  // directions.
  const std::pair<const ::Engine::Handle<::Engine::UIItem>*, ::Engine::Delegate<void()>> bindings[] = {
      {&buttonClose, ::Engine::Delegate<void()>::Bind(this, &Self::InitiateHidePopup)},
      {&buttonFight, ::Engine::Delegate<void()>::Bind(this, &Self::OnFightButton)},
      {&buttonRnakings, ::Engine::Delegate<void()>::Bind(this, &Self::OnRankingsButton)},
      {&buttonFacebook, ::Engine::Delegate<void()>::Bind(this, &Self::OnFacebookButton)},
      {&buttonDiscord, ::Engine::Delegate<void()>::Bind(this, &Self::OnDiscordButton)},
      {&buttonSeasonEndInfo, tweens ? ::Engine::Delegate<void()>::Bind(tweens, &TrophyRoadPopupTweens::TooltipSeasonEndShow)
                                    : ::Engine::Delegate<void()>()}};
  for (const auto& [button, handler] : bindings) {
    auto* b = button->Get();
    // A template may lack a button, and the tooltip's handler is empty when there are no tweens;
    // either entry is skipped.
    if (!b || !handler) continue;
    if (on)
      b->OnClick.Add(handler);
    else
      b->OnClick.Remove(handler);
  }
}

void TrophyRoadPopupController::OnEnable() { BindButtons(true); }
void TrophyRoadPopupController::OnDisable() {
  BindButtons(false);
  // However the road went (its close, the popup queue, the scene), the
  // path of gods looks at its badge again.
  RefreshModesMapBadge(ModesMapBadge::PathOfGods);
}
void TrophyRoadPopupController::Update() { UpdateSeasonResetTime(); }

void TrophyRoadPopupController::OnDestroy() {
  BindButtons(false);
  // Needed for a road that is destroyed without going through InitiateHidePopup, whose handler
  // would otherwise still point at it.
  SubscribeRewards(false);
  // The entry's callback captures this, so it must leave the manager's slot before the object is
  // gone.
  seasonResetEntry_.reset();
  ReleaseInstance();
}

}  // namespace Quenthal
