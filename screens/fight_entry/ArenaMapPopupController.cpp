/*
 * Runs the story map screen: it chooses the map and tier, loads the map template and its buttons,
 * fills the boxes around them and moves the frontier marker. Setup makes the choice on opening;
 * after that the arrow, selector and tier handlers go through StartMapChange, which hands the
 * change to the tweens or calls ChangeMap itself. The viewed map, the tier and the last seen
 * frontier live in SharedManager, so they outlast the screen. Tap handlers do nothing while the
 * back key is locked. Where the tweens component is missing, the methods make the same change at
 * once.
 */
#include "screens/fight_entry/ArenaMapPopupController.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/CameraShake.h"
#include "balance/utils/TutorialProgress.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/SoundEffects.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformAxes.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/clans/RequestManager.h"
#include "screens/fight_entry/ArenaMapController.h"
#include "screens/fight_entry/ArenaMapPopupTweens.h"
#include "screens/fight_entry/ArenaMapSelector.h"
#include "screens/hub/MainMenuTweens.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Step = EnumTutorialFightAndInventoryStep;
using Remote = PMBindings::PM_RemoteParameters;
using Label = ArenaMapPopupController::Label;
using TierLabel = ArenaMapPopupController::Ref<Label>;
using Slide = ArenaMapPopupTweens::Slide;
using ::Engine::Ease;

// The frontier marker: rises into place, bobs, sinks away.
constexpr float kMarkerRise = 55, kMarkerBob = 15, kMarkerBobScale = 0.9f, kMarkerBobSeconds = 0.6f;
// Smaller values are nearer the viewer. Buttons rest at -5, so the marker stands in front of them
// at -10, just behind them at -4.9 and well behind at 0.1.
constexpr float kMarkerFrontDepth = -10, kMarkerRestDepth = -4.9f, kMarkerHiddenDepth = 0.1f;
// Scales at which the marker changes sides: to the front once it has grown to 0.7, to the back
// once it has shrunk to 0.6.
constexpr float kMarkerFrontFromScale = 0.7f, kMarkerBackFromScale = 0.6f;
// A landing button's nudge of the camera.
constexpr CameraShakeSpec kLandingShake{0.025f, 1, 1, 40, 0.025f, 2, 1, 35, true};

// Serves both as the progress count and as the 0-based index of the level to be fought next.
int32_t Frontier() { return StoryManager::LastPassedLevelMain(); }
bool TutorialFinished() { return TutorialProgress::FightAndInventoryStep() == Step::Finished; }

// The common gate of the tap handlers. A transition holds the back key, so a locked key means that
// a tap would start a second change on top of the first. Without a manager nothing counts as
// locked.
bool BackLocked() {
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  return back && back->isLocked();
}

void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
  // Only a real change is passed on, so refreshing a box that already looks right doesn't touch
  // the object.
  if (auto* o = object.Get(); o && o->ActiveSelf() != active) o->SetActive(active);
}

void SetActive(const ::Engine::Handle<::Engine::UIItem>& button, bool active) {
  if (auto* b = button.Get(); b && b->GetGameObject()->ActiveSelf() != active) b->GetGameObject()->SetActive(active);
}

void SetText(const TierLabel& label, const std::string& text) {
  if (auto* l = label.Get()) l->SetTextDirectly(text);
}

// A number label, written only when its number changes.
void SetNumber(const TierLabel& label, int32_t number, int32_t& shown) {
  // The caller keeps the last number in shown, which is updated even when the label is missing.
  // Anything else that writes the label must go through here too, or the next equal number is
  // skipped.
  if (number == shown) return;
  shown = number;
  SetText(label, std::to_string(number));
}

// A reset count, empty at 0.
void SetCount(const TierLabel& label, int32_t count, int32_t& shown) {
  if (count == shown) return;
  shown = count;
  SetText(label, count == 0 ? std::string() : std::to_string(count));
}

// A box or tier button comes and goes by its animation when the screen's
// animations know it, else at once.
template <class C>
void ShowBox(ArenaMapPopupTweens* tweens, Slide slide, const ::Engine::Handle<C>& element, bool shown) {
  // An animated box must not also be switched on or off directly, so the two ways exclude each
  // other.
  if (tweens && tweens->Animates(slide)) {
    if (shown) tweens->ShowSlide(slide);
    else tweens->HideSlide(slide);
    return;
  }
  SetActive(element, shown);
}

void SetBar(const ::Engine::Handle<::Engine::UIProgressBar>& bar, float value) {
  if (auto* b = bar.Get(); b && b->Value() != value) b->SetValue(value);
}

// (value − start) / (target − start), 1 when the target is not above the start.
float Progress(int32_t value, int32_t start, int32_t target) {
  // Also keeps the division away from zero. With start 100 and target 160, a value of 130 gives 30
  // / 60 = 0.5. The result isn't limited to 0..1 here; the callers deal with values past the
  // target.
  if (target <= start) return 1;
  return static_cast<float>(value - start) / static_cast<float>(target - start);
}

// The popup manager, with the refusal logged when there is none.
VARNPopupManager* Popups(const char* what) {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) ::Engine::Debug::LogError(std::string("ArenaMapPopupController.") + what + ": there is no popup manager.");
  return popups;
}

void OpenStoryReset(const std::string& category) {
  // Its request holds the input switch and a back-key level, given back by
  // the screen's entrance (or a dropped request).
  QueueHoldingBackKeyAndInputOff("Story map: " + category,
                                 [&](VARNPopupManager& queue) { queue.ShowStoryResetInfo(category); });
}

// Reads the story level again at the time of the second sending, and passes no failure handler of
// its own, so this function asks for no further repeat.
void ReportMasterLevelAgain() { RequestManager::ReportMasterStoryLevel(StoryManager::StoryLevel()); }

// One failure handler for every report: a failed report is sent once more
// after 3 s of real time, on the central game state, which outlives the map.
void MasterLevelReportFailed(OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) {
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  // The wait belongs to the shared state and calls a free function, so closing the story map
  // doesn't cancel the repeat.
  VARNUtils::WaitForSecondsGlobalReal(shared, 3, ::Engine::Delegate<void()>(&ReportMasterLevelAgain));
}

}  // namespace

// Makes this screen the current source of IStoryMapMode for as long as it exists; the destructor
// takes exactly this object out again.
ArenaMapPopupController::ArenaMapPopupController() { CurrentSource<IStoryMapMode>::Set(*this); }

ArenaMapPopupController::~ArenaMapPopupController() { CurrentSource<IStoryMapMode>::Clear(*this); }

// ---- life cycle --------------------------------------------------------------------------------

void ArenaMapPopupController::Awake() {
  if (!camera) camera = ::Engine::Camera::Main();
  // Second fallback: when there is no main camera, the one that draws this object's layer is used.
  if (!camera) camera = ::Engine::Camera::ForLayer(GetGameObject()->Layer());
  if (::Engine::Camera* cam = camera.Get()) {
    // The rest pose is read once, before any shake has moved the camera. ShakeCamera returns to
    // this pose, so it must not be read again in the middle of a shake.
    cameraRestPosition_ = cam->GetTransform()->LocalPosition();
    cameraRestRotation_ = cam->GetTransform()->LocalEulerZ();
  }
  if (!tweensController) tweensController = GetComponent<ArenaMapPopupTweens>();
  // A screen without the component gets one here. The later checks for a missing one cover calls
  // made before Awake has run or after the component has gone.
  if (!tweensController) tweensController = GetGameObject()->AddComponent<ArenaMapPopupTweens>();
  if (ArenaMapPopupTweens* tweens = tweensController.Get()) {
    // The back reference has to be in place before PrepareScreen runs.
    tweens->arenaMapPopupController = this;
    tweens->PrepareScreen();
  }
}

void ArenaMapPopupController::OnEnable() {
  BindButtons(true);
  // Registered on each enable. Close takes the action off again when it was started by the close
  // button.
  if (auto* back = VARNBackButtonManager::Instance())
    back->AddBackAction(Action::Bind(this, &ArenaMapPopupController::InitiateHidePopupFromBack));
  // The marker starts at nothing, because ShowPartyIndicator grows it from its current scale.
  if (auto* marker = tPartyIndicator.Get()) marker->SetLocalScale({0, 0, 0});
}

// Besides the clicks this stops the marker's tweens. The bob loops without end, so nothing else
// would stop it on a hidden screen.
void ArenaMapPopupController::OnDisable() {
  BindButtons(false);
  ::Engine::Tweens::Kill(HighlightTweenId);
}

void ArenaMapPopupController::OnDestroy() {
  // A shake still running would go on moving the camera after its screen is gone.
  shake_.Kill();
  ReleaseInstance();
}

void ArenaMapPopupController::BindButtons(bool bind) {
  using Method = void (ArenaMapPopupController::*)();
  // One table serves both binding and unbinding, so a new button needs a single row and can't be
  // bound without being unbound as well.
  const std::pair<Ref<::Engine::UIItem>*, Method> buttons[] = {
      {&buttonClose, &ArenaMapPopupController::InitiateHidePopup},
      {&buttonMapChangePrevious, &ArenaMapPopupController::ChangeMapPrevious},
      {&buttonMapChangeNext, &ArenaMapPopupController::ChangeMapNext},
      {&buttonTierDecrease, &ArenaMapPopupController::DecreaseTier},
      {&buttonTierIncrease, &ArenaMapPopupController::IncreaseTier},
      {&buttonTierDecreaseX5, &ArenaMapPopupController::DecreaseTierX5},
      {&buttonTierIncreaseX5, &ArenaMapPopupController::IncreaseTierX5},
      {&buttonOpenChest, &ArenaMapPopupController::OpenMapChest},
      {&buttonToggleDifficultyMode, &ArenaMapPopupController::ToggleDifficultyMode},
      {&buttonRanking, &ArenaMapPopupController::RankingButton},
      {&buttonAdvance, &ArenaMapPopupController::AdvanceButton},
      {&buttonSmallAdvance, &ArenaMapPopupController::SmallAdvanceButton},
      {&buttonResetInfo, &ArenaMapPopupController::ResetInfoButton},
      {&buttonSmallResetInfo, &ArenaMapPopupController::SmallResetInfoButton},
  };
  ::Engine::BindClicks(this, buttons, bind);
}

// ---- opening and set-up ------------------------------------------------------------------------

void ArenaMapPopupController::Show() { Show({}); }

void ArenaMapPopupController::Show(::Engine::LockToken entranceLock) {
  // A second show replaces the first entrance: its level goes back now.
  entranceLock_ = std::move(entranceLock);
  // Reopening while a close is still under way gives back the lock that the close took.
  closeLock_.Release();
  // Done before the object is activated, so the map and its buttons are already there when the
  // screen appears.
  Setup();
  GetGameObject()->SetActive(true);
  isTweening = true;
  if (ArenaMapPopupTweens* tweens = tweensController.Get()) {
    // With the component the entrance is its job, and isTweening and entranceLock_ are left as
    // they are. Without it there is nothing to wait for, and both are cleared at once.
    tweens->TweenScreen(ArenaMapPopupTweens::EnumTweenDirection::In);
  } else {
    isTweening = false;
    entranceLock_.Release();
  }
}

int32_t ArenaMapPopupController::AscendLevel() const {
  // The tier lives in the shared state, so it is kept when the screen closes. The member only
  // stands in while there is no shared state, and SetAscendLevel follows the same rule.
  SharedManager* shared = SharedManager::Instance();
  return shared ? shared->currentAscendLevel() : ascendLevelWithoutState_;
}

void ArenaMapPopupController::SetAscendLevel(int32_t level) {
  if (SharedManager* shared = SharedManager::Instance()) {
    shared->SetcurrentAscendLevel(level);
  } else {
    ascendLevelWithoutState_ = level;
  }
}

void ArenaMapPopupController::Setup() {
  SharedManager* shared = SharedManager::Instance();
  const int32_t frontier = Frontier();
  int32_t map = shared ? shared->currentArenaMap : currentArenaMap;
  // Map 0 is the training grounds, so the story maps of a tier count from 1. With ten levels a map
  // and six story maps a tier, frontier 75 gives 7 % 6 + 1 = 2, and 75 / 60 gives tier 1.
  const int32_t frontierMap = (frontier / LevelsPerMap) % (arenaMapsCount - 1) + 1;
  const int32_t frontierTier = frontier / LevelsPerTier;
  if (!TutorialFinished()) {
    // Until the tutorial is finished the screen opens on the training grounds, wherever the player
    // last looked.
    map = 0;
  } else {
    // Without a shared state the two values are equal, so the test below finds no new win.
    const int32_t lastLvl = shared ? shared->lastLvl : frontier;
    // The map the player last looked at stays while it is at or behind the
    // frontier and nothing has been won since.
    if (map == -1 || map == 0 || lastLvl != frontier || (AscendLevel() == frontierTier && map > frontierMap)) {
      SetAscendLevel(frontierTier);
      map = frontierMap;
    }
  }
  if (shared) {
    shared->currentArenaMap = map;
    // Recorded on each set-up, so the player's own choice of map holds only until the frontier
    // moves again.
    shared->lastLvl = frontier;
  }
  currentArenaMap = map;

  if (currentArenaMapObj) {
    // Set up again while open: the chosen map comes in under the map's cover.
    if (ArenaMapPopupTweens* tweens = tweensController.Get()) tweens->TweenMap(currentArenaMap);
    else ChangeMap(currentArenaMap);
  } else {
    // The order matters: the template brings the controller, the controller makes the buttons, and
    // PrepareButtons then settles the drop flag and their positions.
    LoadMap(currentArenaMap);
    if (auto* controller = currentMapController.Get()) controller->SpawnAndPrepareButtons();
    PrepareButtons();
    LogSetup();
  }
  if (auto* selector = mapSelector.Get()) selector->SetStartingPosition(currentArenaMap);
  SetupTiersInfo();
  SetupStoryResetProgress();
  SetupSmallStoryResetProgress();
  // When TweenMap was asked for above, the map may still be the old one here; ChangeMap fills the
  // tier and chest boxes again once the new map is loaded.
  SetupMapChest();
  // The tip is only ever switched on here; set-up doesn't hide it when the condition is false.
  if (SharedManager::infoPlayOnAnyLevelActive())
    ShowBox(tweensController.Get(), Slide::TipPreviousLevels, containerTipPreviousLevels, true);
}

void ArenaMapPopupController::LoadMap(int32_t mapId) {
  // The number is padded to three digits, so map 4 loads "Arena Map - 004".
  const std::string path = fmt::format("{}Arena Map - {:03}", MapTemplateFolder, mapId);
  ::Engine::Transform* parent = containerMap ? containerMap.Get() : GetTransform();
  ::Engine::GameObject* map = ::Engine::Templates::Instantiate(path, parent);
  currentArenaMapObj = map;
  currentMapController = map ? map->GetComponent<ArenaMapController>() : nullptr;
  // A failed load leaves both handles empty. Users of the controller check for that, and the next
  // Setup finds no map object and tries to load again.
  if (!map) return;
  map->GetTransform()->SetLocalPosition({0, 0, 0});
  if (!currentMapController)
    ::Engine::Debug::LogError("ArenaMapPopupController: the map template '" + path + "' has no map controller.");
}

void ArenaMapPopupController::PrepareButtons() {
  ArenaMapController* controller = currentMapController.Get();
  // A locked map returns before its first-run flag is touched, so its drop animation is kept for
  // the first visit on which it is open.
  if (!controller || controller->isMapLocked) return;
  const std::string key = FirstRunKey + std::to_string(currentArenaMap);
  // The buttons fall in on the first visit to a map and stand in place afterwards. The key holds
  // only the map number, so map 3 of every tier shares one flag. The value must be settled before
  // a button is prepared, since ArenaMapLevelButton::PrepareButton picks its start pose by it.
  buttonsDropAnimationEnabled = ::Engine::PlayerPrefs::GetInt(key, 1) == 1;
  if (buttonsDropAnimationEnabled) ::Engine::PlayerPrefs::SetInt(key, 0);
  controller->SetButtonPositions();
}

void ArenaMapPopupController::LogSetup() const {
  ::Orvandel::Log::Info(fmt::format("Story map: map {}, ascend level {}, frontier {}", currentArenaMap, AscendLevel(),
                                    Frontier()));
}

// ---- map changes -------------------------------------------------------------------------------

void ArenaMapPopupController::ChangeMap(int32_t mapId) {
  // Number and shared copy change before anything is loaded, because PrepareButtons and the log
  // below read currentArenaMap.
  currentArenaMap = mapId;
  if (SharedManager* shared = SharedManager::Instance()) shared->currentArenaMap = mapId;
  DestoyMap();
  LoadMap(mapId);
  // The buttons hang under the screen's own container and not under the map object, so destroying
  // the map doesn't remove them. They must go before the new controller spawns its own.
  DestroyLevelButtons();
  if (auto* controller = currentMapController.Get()) controller->SpawnAndPrepareButtons();
  PrepareButtons();
  // Tier and chest boxes depend on the viewed tier and the loaded controller, so they are filled
  // after LoadMap. The two reset boxes are not refreshed here.
  SetupTiersInfo();
  SetupMapChest();
  LogSetup();
  // Without the map-change sequence, whose end shows them, the buttons show now.
  if (!tweensController && !isTweening && GetGameObject()->ActiveInHierarchy()) {
    if (auto* controller = currentMapController.Get()) controller->ShowButtons();
  }
}

void ArenaMapPopupController::StartMapChange(int32_t mapId) {
  // The map-change sequence hides the marker itself.
  if (!tweensController) HidePartyIndicator();
  // Called on the outgoing map while its controller still exists; after ChangeMap the handle
  // points to the new one.
  if (auto* controller = currentMapController.Get()) controller->ChangeButtonsZOrder();
  if (ArenaMapPopupTweens* tweens = tweensController.Get()) tweens->TweenMap(mapId);
  else ChangeMap(mapId);
}

void ArenaMapPopupController::ChangeMapPrevious() {
  if (BackLocked()) return;
  // The lowest map that can be reached this way is 1 once the tutorial is finished, and the
  // training grounds, 0, before that.
  if (currentArenaMap < (TutorialFinished() ? 2 : 1)) return;
  if (auto* selector = mapSelector.Get()) selector->MapPrevious();
  // currentArenaMap still holds the old map here; ChangeMap is what moves it on.
  StartMapChange(currentArenaMap - 1);
}

void ArenaMapPopupController::ChangeMapNext() {
  // Maps are numbered from 0, so the last one is arenaMapsCount - 1. Going further needs the tier
  // buttons.
  if (BackLocked() || currentArenaMap >= arenaMapsCount - 1) return;
  if (auto* selector = mapSelector.Get()) selector->MapNext();
  StartMapChange(currentArenaMap + 1);
}

void ArenaMapPopupController::ChangeMapSpecific(int32_t mapSlot) {
  // Accepts 0 to arenaMapsCount - 1. The map already shown is refused, so tapping its dot doesn't
  // load it again.
  if (BackLocked() || mapSlot == currentArenaMap || mapSlot < 0 || mapSlot >= arenaMapsCount) return;
  if (auto* selector = mapSelector.Get()) selector->MapSpecific(mapSlot);
  StartMapChange(mapSlot);
}

void ArenaMapPopupController::DecreaseTier() {
  if (BackLocked()) return;
  // The tier changes before the map does, since a map's first level is worked out from both. The
  // lower end is kept by SetupTiersInfo, which shows this button only when there is a tier below
  // in the current mode.
  SetAscendLevel(AscendLevel() - 1);
  MoveSelectorForTier(arenaMapsCount - 1, false);
  // Stepping down lands on the last map of the lower tier, the neighbour of the map 1 above it;
  // stepping up lands on map 1. Browsing thus follows the order of the levels.
  StartMapChange(arenaMapsCount - 1);
}

void ArenaMapPopupController::DecreaseTierX5() {
  if (BackLocked()) return;
  // SetupTiersInfo hides this button below tier index 5, so the result doesn't fall under 0.
  SetAscendLevel(AscendLevel() - 5);
  MoveSelectorForTier(arenaMapsCount - 1, false);
  StartMapChange(arenaMapsCount - 1);
}

void ArenaMapPopupController::IncreaseTier() {
  if (BackLocked()) return;
  // SetupTiersInfo shows this button only once the frontier has reached the next tier.
  SetAscendLevel(AscendLevel() + 1);
  MoveSelectorForTier(1, true);
  StartMapChange(1);
}

void ArenaMapPopupController::IncreaseTierX5() {
  if (BackLocked()) return;
  // Offered only when the tier five steps on has been reached and is still a normal one.
  SetAscendLevel(AscendLevel() + 5);
  MoveSelectorForTier(1, true);
  StartMapChange(1);
}

void ArenaMapPopupController::MoveSelectorForTier(int32_t map, bool markerMayStay) {
  ArenaMapSelector* selector = mapSelector.Get();
  // The selector is optional; the map change itself doesn't depend on it.
  if (!selector) return;
  selector->MapSpecific(map);
  // Over another tier the marker would point at a dot the frontier is not on.
  if (!markerMayStay || !ArenaMapSelector::ShowsFrontier(AscendLevel(), map, Frontier()))
    selector->HidePartyIndicator();
}

void ArenaMapPopupController::ToggleDifficultyMode() {
  if (BackLocked()) return;
  // The mode comes from the last RefreshSelector, not from a fresh look at the progress. While
  // hard mode is locked the tap does nothing.
  switch (currentStoryModeDifficulty) {
    case StoryModeDifficulty::Hard:
      return GoToNormalMode();
    case StoryModeDifficulty::Normal:
      return GoToHardMode();
    case StoryModeDifficulty::LockedHard:
      return;
  }
}

void ArenaMapPopupController::GoToHardMode() {
  // Enters hard mode at its very first map. GoToNormalMode goes to the last map of the last normal
  // tier, so the toggle crosses the border between the modes and doesn't return to the map viewed
  // before.
  SetAscendLevel(FirstHardAscendLevel);
  MoveSelectorForTier(1, true);
  StartMapChange(1);
}

void ArenaMapPopupController::GoToNormalMode() {
  SetAscendLevel(LastNormalAscendLevel);
  MoveSelectorForTier(arenaMapsCount - 1, true);
  StartMapChange(arenaMapsCount - 1);
}

// ---- the boxes ---------------------------------------------------------------------------------

void ArenaMapPopupController::SetupTiersInfo() {
  const int32_t frontier = Frontier();
  const int32_t a = AscendLevel();
  ArenaMapPopupTweens* tweens = tweensController.Get();
  // While the frontier is inside the first tier there is nothing to switch to, so all tier
  // controls are hidden, the current tier's box included.
  if (frontier <= LevelsPerTier - 1) {
    ShowBox(tweens, Slide::TierDecrease, buttonTierDecrease, false);
    ShowBox(tweens, Slide::TierIncrease, buttonTierIncrease, false);
    ShowBox(tweens, Slide::TierDecreaseX5, buttonTierDecreaseX5, false);
    ShowBox(tweens, Slide::TierIncreaseX5, buttonTierIncreaseX5, false);
    ShowBox(tweens, Slide::CurrentTier, containerCurrentTier, false);
    return;
  }
  // On the first hard tier the box is hidden as well.
  ShowBox(tweens, Slide::CurrentTier, containerCurrentTier, !(isActiveHardMode && a <= FirstHardAscendLevel));
  // A tier button shows the tier number it leads to.
  auto tierButton = [this, tweens](Slide slide, const Ref<::Engine::UIItem>& button, const TierLabel& label,
                                   size_t slot, bool show, int32_t number) {
    // The label is left alone while its button is hidden, so the number doesn't change under a
    // button that is sliding away.
    ShowBox(tweens, slide, button, show);
    if (show) SetNumber(label, number, shown_.tierLabels[slot]);
  };
  // The next tier opens when the frontier reaches its first level. With 60 levels a tier, tier
  // index 1 needs a frontier of 120.
  const bool nextOpen = frontier >= a * LevelsPerTier + LevelsPerTier;
  if (isActiveHardMode) {
    // Hard mode has no steps of five, so both of those buttons are hidden whatever the progress.
    tierButton(Slide::TierDecreaseX5, buttonTierDecreaseX5, labelTierToDecreaseX5, 2, false, 0);
    tierButton(Slide::TierIncreaseX5, buttonTierIncreaseX5, labelTierToIncreaseX5, 3, false, 0);
    // Hard tiers are numbered from 1 again, and the button disappears on the first of them: the
    // way back to normal mode is the toggle.
    tierButton(Slide::TierDecrease, buttonTierDecrease, labelTierToDecrease, 0, a > FirstHardAscendLevel,
               a - FirstHardAscendLevel);
    tierButton(Slide::TierIncrease, buttonTierIncrease, labelTierToIncrease, 1, nextOpen,
               a - (FirstHardAscendLevel - 2));
  } else {
    // Normal tiers are stored from 0 and shown from 1, so the tier below index a is shown as a
    // itself: from index 3 the button leads to index 2, shown as 3.
    tierButton(Slide::TierDecrease, buttonTierDecrease, labelTierToDecrease, 0, a >= 1 && a != FirstHardAscendLevel,
               a);
    // Hidden below index 5, where five steps down would pass the start, and also from 15 to 20.
    // From index 7 it leads to index 2 and shows 7 - 4 = 3.
    tierButton(Slide::TierDecreaseX5, buttonTierDecreaseX5, labelTierToDecreaseX5, 2,
               !(a < 5 || (a >= 15 && a <= 20)), a - 4);
    // Leads to index a + 1, shown as a + 2, and never beyond the last normal tier even when the
    // frontier is already in hard mode.
    tierButton(Slide::TierIncrease, buttonTierIncrease, labelTierToIncrease, 1,
               nextOpen && a + 1 <= LastNormalAscendLevel, a + 2);
    // With 60 levels a tier, index 2 needs a frontier of 2 × 60 + 300 = 420; the button then leads
    // to index 7 and shows 8.
    tierButton(Slide::TierIncreaseX5, buttonTierIncreaseX5, labelTierToIncreaseX5, 3,
               frontier >= a * LevelsPerTier + 5 * LevelsPerTier && a + 5 <= LastNormalAscendLevel, a + 6);
  }
  const int32_t tier = isActiveHardMode ? a - LastNormalAscendLevel : a + 1;
  // The key tells a hard tier from a normal one of the same number.
  const int32_t key = isActiveHardMode ? -tier - 1 : tier;
  if (key != shown_.tierKey) {
    shown_.tierKey = key;
    SetText(labelCurrentTier, VARNPopupManager::Localized("ID_TIER") + " " + std::to_string(tier));
  }
}

void ArenaMapPopupController::RefreshSelector() {
  if (auto* selector = mapSelector.Get()) selector->RefreshSelector();
  const int32_t frontier = Frontier();
  // Below this level the toggle is hidden and the stored mode stays as it was, which does no work
  // since its button can't be tapped.
  if (frontier < Remote::SHOWHARDMODEINFOFROMLVL()) {
    SetActive(containerDifficultyModeToggle, false);
    return;
  }
  SetActive(containerDifficultyModeToggle, true);
  // Viewing a hard map decides first. Otherwise the frontier must be above the limit and not just
  // at it: the level whose index equals the limit is the last normal one and has to be passed.
  currentStoryModeDifficulty = isActiveHardMode                               ? StoryModeDifficulty::Hard
                               : frontier > Remote::HARDCORE_MODE_FROM_LEVEL() ? StoryModeDifficulty::Normal
                                                                               : StoryModeDifficulty::LockedHard;
  RefreshDifficultyInformation();
}

void ArenaMapPopupController::RefreshDifficultyInformation() {
  const bool locked = currentStoryModeDifficulty == StoryModeDifficulty::LockedHard;
  if (locked) {
    if (auto* hint = labelTextHardModeInfo.Get()) {
      // Limit + 1 is the number shown on the last normal level's button. If the limit were 300,
      // the hint would name 301.
      hint->SetText("ID_HARD_MODE_INFO", HardColor, ColorEnd,
                    HardColor + std::to_string(Remote::HARDCORE_MODE_FROM_LEVEL() + 1) + ColorEnd);
    }
  } else if (auto* mode = labelCurrentMode.Get()) {
    const bool hard = currentStoryModeDifficulty == StoryModeDifficulty::Hard;
    mode->SetTextDirectly(std::string(hard ? HardColor : NormalColor) +
                          VARNPopupManager::Localized(hard ? "ID_DIFFICULTY_LEVEL_HARD" : "ID_DIFFICULTY_LEVEL_MEDIUM") +
                          ColorEnd);
  }
  auto show = [](const Ref<Label>& label, bool active) {
    if (auto* l = label.Get(); l && l->GetGameObject()->ActiveSelf() != active) l->GetGameObject()->SetActive(active);
  };
  // The hint and the mode switch take the same place in turn: either the hint alone, or the mode's
  // two labels with the toggle button.
  show(labelTextHardModeInfo, locked);
  show(labelTextCurrentMode, !locked);
  show(labelCurrentMode, !locked);
  SetActive(buttonToggleDifficultyMode, !locked);
}

void ArenaMapPopupController::SetupStoryResetProgress() {
  const int32_t frontier = Frontier();
  // The box belongs to hard mode: it needs both a frontier at the limit or beyond and a hard map
  // in view.
  if (frontier < Remote::HARDCORE_MODE_FROM_LEVEL() || !isActiveHardMode) {
    ShowBox(tweensController.Get(), Slide::StoryReset, containerStoryReset, false);
    return;
  }
  ShowBox(tweensController.Get(), Slide::StoryReset, containerStoryReset, true);
  const int32_t target = StoryManager::ResetValue();
  const bool reached = frontier >= target;
  // Once the target is reached the bar is simply full, however far the frontier has gone past it.
  SetBar(labelStoryLevelProgressBar, reached ? 1.0f : Progress(frontier, StoryManager::ResetPoint(), target));
  SetActive(containerAdvance, reached);
  // Frontier and target are packed into one number, so a change in either rewrites the text. The
  // target goes through uint32_t so that a negative one couldn't spill into the upper half.
  // Reached is -1 for all values, since the text then holds no numbers.
  const int64_t key = reached ? -1 : (static_cast<int64_t>(frontier) << 32) | static_cast<uint32_t>(target);
  if (key != shown_.resetKey) {
    shown_.resetKey = key;
    SetText(labelStoryResetProgress, reached ? VARNPopupManager::Localized("ID_ADVANCE")
                                             : std::to_string(frontier) + "/" + std::to_string(target));
  }
  SetCount(labelStoryLevel, StoryManager::StoryLevel(), shown_.storyLevel);
}

void ArenaMapPopupController::SetupSmallStoryResetProgress() {
  const int32_t rewards = StoryManager::LastPassedLevelMain_ForRewards();
  // Visibility follows the reward progress, which stays ahead of the frontier after a story reset,
  // so the box doesn't vanish when the frontier falls back. The lower bound keeps it hidden until
  // the first tier is passed.
  if (!(rewards < Remote::HARDCORE_MODE_FROM_LEVEL() && rewards > LevelsPerTier - 1 && !isActiveHardMode)) {
    ShowBox(tweensController.Get(), Slide::StorySmallReset, containerStorySmallReset, false);
    return;
  }
  ShowBox(tweensController.Get(), Slide::StorySmallReset, containerStorySmallReset, true);
  // From here on the real frontier counts, not the reward progress: bar, text and button all show
  // the way to the next small reset.
  const int32_t frontier = Frontier();
  const int32_t target = StoryManager::SmallResetValue();
  const bool reached = frontier >= target;
  // Capped at 1, since the frontier may already be past the target.
  SetBar(labelSmallStoryLevelProgressBar, std::min(Progress(frontier, StoryManager::SmallResetPoint(), target), 1.0f));
  SetActive(containerSmallAdvance, reached);
  // Unlike the large reset, the reached text also contains the numbers, so they stay in the key
  // and only the sign changes. A frontier of 130 with a target of 120 gives the localized word
  // followed by "(130/120)".
  const int64_t key = ((static_cast<int64_t>(frontier) << 32) | static_cast<uint32_t>(target)) * (reached ? -1 : 1);
  if (key != shown_.smallResetKey) {
    shown_.smallResetKey = key;
    const std::string progress = std::to_string(frontier) + "/" + std::to_string(target);
    SetText(labelSmallStoryResetProgress,
            reached ? VARNPopupManager::Localized("ID_ADVANCE") + " (" + progress + ")" : progress);
  }
  SetCount(labelSmallStoryLevel, StoryManager::SmallStoryLevel(), shown_.smallStoryLevel);
}

int32_t ArenaMapPopupController::MapChestTier() const {
  const ArenaMapController* controller = currentMapController.Get();
  // Numbers the maps through all tiers. With six story maps a tier, map 4 (arenaTier 3) of tier
  // index 2 gives 3 + 2 × 6 = 15. Without a controller -1 takes the place of arenaTier.
  return (controller ? controller->arenaTier : -1) + AscendLevel() * (arenaMapsCount - 1);
}

void ArenaMapPopupController::SetupMapChest() {
  const ArenaMapController* controller = currentMapController.Get();
  // The missing controller is tested first, because the next test reads from it. Locked maps and
  // the whole tutorial show no chest.
  if (!controller || controller->isMapLocked || !TutorialFinished()) {
    ShowBox(tweensController.Get(), Slide::MapChest, containerMapChest, false);
    return;
  }
  const int32_t tier = MapChestTier();
  const int32_t stars = SharedManager::GetStarsCountOnTier(tier);
  if (stars != shown_.chestStars) {
    shown_.chestStars = stars;
    // Both looks of the chest carry their own star label, and they are kept equal. The 30 is ten
    // levels with three stars each.
    for (const auto* label : {&labelCollectedStars, &labelCollectedStarsOpened}) {
      if (auto* l = label->Get()) l->SetTextDirectly("{0}/30", std::to_string(stars));
    }
  }
  const int32_t state = SharedManager::GetChestState(tier);
  // The three pictures follow one state value, so at most one of them is visible.
  SetActive(spriteChestMapUnavailable, state == SharedManager::TierChestLocked);
  SetActive(spriteChestMapReadyToOpen, state == SharedManager::TierChestReady);
  SetActive(spriteChestMapOpened, state == SharedManager::TierChestOpened);
  ShowBox(tweensController.Get(), Slide::MapChest, containerMapChest, true);
}

// ---- the buttons' handlers ---------------------------------------------------------------------

void ArenaMapPopupController::OpenMapChest() {
  if (BackLocked()) return;
  const int32_t tier = MapChestTier();
  // The state is read again at the tap, so a second tap after the chest was opened does nothing.
  // SetupMapChest is passed along as the callback and redraws the box.
  if (SharedManager::GetChestState(tier) != SharedManager::TierChestReady) return;
  SharedManager::OnTierChestOpen(tier, Action::Bind(this, &ArenaMapPopupController::SetupMapChest));
}

void ArenaMapPopupController::RankingButton() {
  if (BackLocked()) return;
  VARNPopupManager* popups = Popups("RankingButton");
  if (!popups) return;
  QueueHoldingBackKeyAndInputOff("Story map: ranking",
                                 [](VARNPopupManager& queue) { queue.ShowSurvivalRanking(RankingCategory); });
}

void ArenaMapPopupController::AdvanceButton() {
  if (BackLocked()) return;
  // Short of the target the button leads to the explanation instead of the reset. The check is
  // made at the tap, not taken from what the box showed.
  if (Frontier() < StoryManager::ResetValue()) return ResetInfoButton();
  VARNPopupManager* popups = Popups("AdvanceButton");
  if (!popups) return;
  OpenStoryReset("reset");
}

void ArenaMapPopupController::ResetInfoButton() {
  if (BackLocked()) return;
  VARNPopupManager* popups = Popups("ResetInfoButton");
  if (!popups) return;
  // Opening the explanation is also the moment at which the story level is reported.
  ReportMasterLevel();
  OpenStoryReset("info");
}

void ArenaMapPopupController::SmallAdvanceButton() {
  if (BackLocked()) return;
  // The same rule as in AdvanceButton, with the small reset's own target.
  if (Frontier() < StoryManager::SmallResetValue()) return SmallResetInfoButton();
  VARNPopupManager* popups = Popups("SmallAdvanceButton");
  if (!popups) return;
  OpenStoryReset("small_reset");
}

void ArenaMapPopupController::SmallResetInfoButton() {
  if (BackLocked()) return;
  // Opened directly, without the input switch and back-key level that OpenStoryReset would hold,
  // and without a report.
  if (VARNPopupManager* popups = Popups("SmallResetInfoButton")) popups->ShowStoryResetInfo("small_info");
}

void ArenaMapPopupController::ReportMasterLevel() {
  // The failure handler is a free function, so a late answer doesn't reach into a closed screen.
  RequestManager::ReportMasterStoryLevel(StoryManager::StoryLevel(), {},
                                         RequestManager::RequestFailure(&MasterLevelReportFailed));
}

// ---- the frontier marker and the camera ----------------------------------------------------------

float ArenaMapPopupController::PartyIndicatorDepth(float otherwise) {
  // In the first fight's step every depth asked for here becomes the same one, so the marker
  // doesn't change sides while it rises and bobs.
  return TutorialProgress::FightAndInventoryStep() == Step::FirstFight ? -235.0f : otherwise;
}

void ArenaMapPopupController::SetPartyIndicatorPosition(float x, float y, float z) {
  ::Engine::Tweens::Kill(HighlightTweenId);
  ::Engine::Transform* marker = tPartyIndicator.Get();
  if (!marker) return;
  // The position is given in world space, but the depth is a local one, so the local position is
  // read back afterwards and its z replaced. The z passed in therefore doesn't set the final
  // depth.
  marker->SetPosition({x, y, z});
  ::Engine::Vector3 p = marker->LocalPosition();
  p.z = PartyIndicatorDepth(kMarkerRestDepth);
  marker->SetLocalPosition(p);
}

void ArenaMapPopupController::ShowPartyIndicator() {
  // A button finishing its show during a map change must not bring up the marker for the map that
  // is leaving.
  if (isMapChanging) return;
  // The selector has its own marker, which is shown even when the map's marker is missing.
  if (auto* selector = mapSelector.Get()) selector->ShowPartyIndicator();
  ::Engine::Transform* marker = tPartyIndicator.Get();
  if (!marker) return;
  ::Engine::Tweens::Kill(HighlightTweenId);
  const float time = UIConstants::tweenTimeIn;
  const Ease ease = UIConstants::tweenEaseIn;
  ::Engine::Sequence show = ::Engine::Tweens::NewSequence();
  // The rise counts from where the marker stands, so it has to be placed low beforehand, by
  // SetPartyIndicatorPosition or by the matching sink in HidePartyIndicator.
  show.Insert(0, ::Engine::Tweens::LocalMoveY(marker, marker->LocalPosition().y + kMarkerRise, time).SetEase(ease));
  show.Insert(0, ::Engine::Tweens::Scale(marker, 1.0f, time).SetEase(ease));
  // Once it is big enough to be seen it goes in front of the buttons.
  show.OnUpdate([held = ::Engine::Handle<::Engine::Transform>(marker), inFront = false]() mutable {
    ::Engine::Transform* t = held.Get();
    // The flag makes the change of depth happen once, and the handle covers a marker destroyed in
    // the middle of the tween.
    if (inFront || !t || t->LocalScale().x < kMarkerFrontFromScale) return;
    inFront = true;
    ::Engine::SetLocalZ(t, PartyIndicatorDepth(kMarkerFrontDepth));
  });
  show.OnComplete([this] { HighlightPartyPosition(); });
  // Show, bob and hide share one id, so starting any of them can first remove whichever is
  // running, and two never pull at the marker together.
  show.SetId(HighlightTweenId).SetTarget(this);
}

void ArenaMapPopupController::HighlightPartyPosition() {
  ::Engine::Transform* marker = tPartyIndicator.Get();
  if (!marker) return;
  ::Engine::SetLocalZ(marker, PartyIndicatorDepth(kMarkerFrontDepth));
  // Read after the rise has ended, so the bob swings between this height and 15 above it.
  const float y = marker->LocalPosition().y;
  ::Engine::Sequence bob = ::Engine::Tweens::NewSequence();
  bob.Append(::Engine::Tweens::LocalMoveY(marker, y + kMarkerBob, kMarkerBobSeconds).SetEase(Ease::OutCubic));
  bob.Join(::Engine::Tweens::Scale(marker, kMarkerBobScale, kMarkerBobSeconds).SetEase(Ease::OutCubic));
  bob.Append(::Engine::Tweens::LocalMoveY(marker, y, kMarkerBobSeconds).SetEase(Ease::OutCubic));
  bob.Join(::Engine::Tweens::Scale(marker, 1.0f, kMarkerBobSeconds).SetEase(Ease::OutCubic));
  // One round takes 1.2 s and ends at the height and scale it began with, so the loop has no jump.
  // It runs until something kills the id.
  bob.SetLoops(-1).SetId(HighlightTweenId).SetTarget(this);
}

void ArenaMapPopupController::HidePartyIndicator() {
  ::Engine::Tweens::Kill(HighlightTweenId);
  ::Engine::Transform* marker = tPartyIndicator.Get();
  if (!marker) return;
  const float time = UIConstants::tweenTimeOut;
  const Ease ease = UIConstants::tweenEaseOut;
  ::Engine::Sequence hide = ::Engine::Tweens::NewSequence();
  // Sinks by the same distance the show rises, so a full show and hide bring the marker back to
  // its starting height. The kill above also keeps an unfinished show from starting the bob.
  hide.Insert(0, ::Engine::Tweens::LocalMoveY(marker, marker->LocalPosition().y - kMarkerRise, time).SetEase(ease));
  hide.Insert(0, ::Engine::Tweens::Scale(marker, 0.0f, time).SetEase(ease));
  // Once it is small it falls behind the buttons.
  hide.OnUpdate([held = ::Engine::Handle<::Engine::Transform>(marker), behind = false]() mutable {
    ::Engine::Transform* t = held.Get();
    if (behind || !t || t->LocalScale().x > kMarkerBackFromScale) return;
    behind = true;
    ::Engine::SetLocalZ(t, kMarkerHiddenDepth);
  });
  hide.SetId(HighlightTweenId).SetTarget(this);
}

void ArenaMapPopupController::ResetIndicatorPosition() {
  // Sets the depth directly and not through PartyIndicatorDepth. The first level's tap calls this
  // while the step is still the first fight, so the helper would return the raised depth again.
  if (::Engine::Transform* marker = tPartyIndicator.Get()) ::Engine::SetLocalZ(marker, kMarkerRestDepth);
}

void ArenaMapPopupController::ShakeCamera() {
  ::Engine::Camera* cam = camera.Get();
  if (!cam) return;
  // Several buttons may land in quick succession. Each restarts the shake, and since the rest pose
  // is passed in, a shake cut short doesn't leave the camera off its place.
  shake_.Kill();
  shake_ = ShakeCameraThenRest(*cam, kLandingShake, {cameraRestPosition_, cameraRestRotation_});
}

// ---- destroying and closing --------------------------------------------------------------------

void ArenaMapPopupController::DestroyLevelButtons() {
  ::Engine::Transform* container = containerLevelButtons.Get();
  if (!container) return;
  // Taken out of the tree now: a destroy waits for the frame's end, and the
  // next map's buttons take the same names.
  const std::vector<::Engine::Transform*> children = container->Children();
  for (::Engine::Transform* child : children) {
    // Deactivating first runs the button's OnDisable, which takes its click handler off at once
    // and not only when the object is destroyed.
    child->GetGameObject()->SetActive(false);
    child->SetParent(nullptr);
    ::Engine::Object::Destroy(child->GetGameObject());
  }
}

void ArenaMapPopupController::DestoyMap() {
  if (::Engine::GameObject* map = currentArenaMapObj.Get()) {
    // Hidden and detached at once, as with the buttons, so the outgoing map isn't seen beside the
    // new one until the destroy takes effect.
    map->SetActive(false);
    map->GetTransform()->SetParent(nullptr);
    ::Engine::Object::Destroy(map);
  }
  // Cleared straight away, so a Setup that follows sees that there is no map and loads one.
  currentArenaMapObj = nullptr;
  currentMapController = nullptr;
}

// The close button has to take the screen's back action off itself; the back key's handler passes
// false and leaves it alone.
void ArenaMapPopupController::InitiateHidePopup() { Close(true); }

void ArenaMapPopupController::InitiateHidePopupFromBack() { Close(false); }

void ArenaMapPopupController::Close(bool popBackAction) {
  // Checked before the closing lock is taken, which also turns away a second close while the first
  // is running.
  if (BackLocked()) return;
  closeLock_ = VARNBackButtonManager::Hold("story map: closing");
  if (popBackAction) {
    if (auto* back = VARNBackButtonManager::Instance()) back->PopAction();
  }
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  if (auto* chests = UIChestProgressMini::Instance()) {
    chests->PrepareMainModeMainMenu();
    chests->ActivateComponent();
  }
  HidePartyIndicator();
  isTweening = true;
  if (ArenaMapPopupTweens* tweens = tweensController.Get()) {
    // The rest of the closing is left to the sequence. What follows is the direct way, which does
    // the teardown here.
    tweens->TweenScreen(ArenaMapPopupTweens::EnumTweenDirection::Out);
    return;
  }
  if (SharedManager* shared = SharedManager::Instance()) shared->RefreshCharacters();
  isTweening = false;
  DestroyLevelButtons();
  DestoyMap();
  // The lock goes back before the object is switched off, so the screen never lies inactive while
  // still blocking the back key.
  closeLock_.Release();
  GetGameObject()->SetActive(false);
}

}  // namespace Quenthal
