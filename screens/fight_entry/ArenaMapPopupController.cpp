#include "screens/fight_entry/ArenaMapPopupController.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/utils/TutorialProgress.h"
#include "balance/utils/VARNUtils.h"
#include "combat/records/SoundEffects.h"
#include "combat/records/StoryManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ClickBindings.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/ScreenStandIn.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/clans/RequestManager.h"
#include "screens/fight_entry/ArenaMapController.h"
#include "screens/hub/MainMenuTweens.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Step = EnumTutorialFightAndInventoryStep;
using Remote = PMBindings::PM_RemoteParameters;
using Label = ArenaMapPopupController::Label;
using TierLabel = ArenaMapPopupController::Ref<Label>;

int32_t Frontier() { return StoryManager::LastPassedLevelMain(); }
bool TutorialFinished() { return TutorialProgress::FightAndInventoryStep() == Step::Finished; }

bool BackLocked() {
  const VARNBackButtonManager* back = VARNBackButtonManager::Instance();
  return back && back->isLocked();
}

void SetActive(const ::Engine::Handle<::Engine::GameObject>& object, bool active) {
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

void SetBar(const ::Engine::Handle<::Engine::UIProgressBar>& bar, float value) {
  if (auto* b = bar.Get(); b && b->Value() != value) b->SetValue(value);
}

// (value − start) / (target − start), 1 when the target is not above the start.
float Progress(int32_t value, int32_t start, int32_t target) {
  if (target <= start) return 1;
  return static_cast<float>(value - start) / static_cast<float>(target - start);
}

// The popup manager, with the refusal logged when there is none.
VARNPopupManager* Popups(const char* what) {
  VARNPopupManager* popups = VARNPopupManager::Instance();
  if (!popups) ::Engine::Debug::LogError(std::string("ArenaMapPopupController.") + what + ": there is no popup manager.");
  return popups;
}

// Input off and the back key held for the popup about to open, whose
// entrance gives both back.
void HandOverToPopup() {
  SharedManager::DisableUiInput();
  if (auto* back = VARNBackButtonManager::Instance()) back->Lock(true);
}

void ReportMasterLevelAgain() { RequestManager::ReportMasterStoryLevel(StoryManager::StoryLevel()); }

// One failure handler for every report: a failed report is sent once more
// after 3 s of real time, on the central game state, which outlives the map.
void MasterLevelReportFailed(OPLUX::ErrorType, const std::string&, const OPLUX::OPLUXRequest&) {
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  VARNUtils::WaitForSecondsGlobalReal(shared, 3, ::Engine::Delegate<void()>(&ReportMasterLevelAgain));
}

}  // namespace

ArenaMapPopupController::ArenaMapPopupController() { CurrentSource<IStoryMapMode>::Set(*this); }

ArenaMapPopupController::~ArenaMapPopupController() { CurrentSource<IStoryMapMode>::Clear(*this); }

// ---- life cycle --------------------------------------------------------------------------------

void ArenaMapPopupController::Awake() {
  if (!camera) camera = ::Engine::Camera::Main();
}

void ArenaMapPopupController::OnEnable() {
  BindButtons(true);
  if (auto* back = VARNBackButtonManager::Instance())
    back->AddBackAction(Action::Bind(this, &ArenaMapPopupController::InitiateHidePopupFromBack));
  if (auto* marker = tPartyIndicator.Get()) marker->SetLocalScale({0, 0, 0});
}

void ArenaMapPopupController::OnDisable() {
  BindButtons(false);
  ::Engine::Tweens::Kill(HighlightTweenId);
}

void ArenaMapPopupController::OnDestroy() {
  run_.Kill(false);
  ReleaseInstance();
}

void ArenaMapPopupController::BindButtons(bool bind) {
  using Method = void (ArenaMapPopupController::*)();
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
  closeLock_.Release();
  Setup();
  // The ranking opens once the first tier is behind the player.
  SetActive(containerRanking, Frontier() > LevelsPerTier);
  GetGameObject()->SetActive(true);
  isTweening = true;
  run_.Kill(false);
  run_ = ScreenTweens::StartRun(*this, ScreenTweens::EnumTweenDirection::In, [this] {
    isTweening = false;
    if (auto* map = currentMapController.Get()) map->ShowButtons();
    entranceLock_.Release();
  });
}

int32_t ArenaMapPopupController::AscendLevel() const {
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
  const int32_t frontierMap = (frontier / LevelsPerMap) % (arenaMapsCount - 1) + 1;
  const int32_t frontierTier = frontier / LevelsPerTier;
  if (!TutorialFinished()) {
    map = 0;
  } else {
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
    shared->lastLvl = frontier;
  }
  currentArenaMap = map;

  if (currentArenaMapObj) {
    // Set up again while open: the shown map is replaced by the chosen one.
    ChangeMap(currentArenaMap);
  } else {
    LoadMap(currentArenaMap);
    if (auto* controller = currentMapController.Get()) controller->SpawnAndPrepareButtons();
    PrepareButtons();
    LogSetup();
  }
  SetupTiersInfo();
  SetupStoryResetProgress();
  SetupSmallStoryResetProgress();
  SetupMapChest();
  if (SharedManager::infoPlayOnAnyLevelActive()) SetActive(containerTipPreviousLevels, true);
}

void ArenaMapPopupController::LoadMap(int32_t mapId) {
  const std::string path = fmt::format("{}Arena Map - {:03}", MapTemplateFolder, mapId);
  ::Engine::Transform* parent = containerMap ? containerMap.Get() : GetTransform();
  ::Engine::GameObject* map = ::Engine::Templates::Instantiate(path, parent);
  currentArenaMapObj = map;
  currentMapController = map ? map->GetComponent<ArenaMapController>() : nullptr;
  if (!map) return;
  map->GetTransform()->SetLocalPosition({0, 0, 0});
  if (!currentMapController)
    ::Engine::Debug::LogError("ArenaMapPopupController: the map template '" + path + "' has no map controller.");
}

void ArenaMapPopupController::PrepareButtons() {
  ArenaMapController* controller = currentMapController.Get();
  if (!controller || controller->isMapLocked) return;
  const std::string key = FirstRunKey + std::to_string(currentArenaMap);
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
  currentArenaMap = mapId;
  if (SharedManager* shared = SharedManager::Instance()) shared->currentArenaMap = mapId;
  DestoyMap();
  LoadMap(mapId);
  DestroyLevelButtons();
  if (auto* controller = currentMapController.Get()) controller->SpawnAndPrepareButtons();
  PrepareButtons();
  SetupTiersInfo();
  SetupMapChest();
  LogSetup();
  // Debt: the map-change sequence shows the buttons at its end; until then
  // they show at once, unless the entrance is still to show them.
  if (!isTweening && GetGameObject()->ActiveInHierarchy()) {
    if (auto* controller = currentMapController.Get()) controller->ShowButtons();
  }
}

void ArenaMapPopupController::StartMapChange(int32_t mapId) {
  HidePartyIndicator();
  if (auto* controller = currentMapController.Get()) controller->ChangeButtonsZOrder();
  ChangeMap(mapId);
}

void ArenaMapPopupController::ChangeMapPrevious() {
  if (BackLocked()) return;
  if (currentArenaMap < (TutorialFinished() ? 2 : 1)) return;
  StartMapChange(currentArenaMap - 1);
}

void ArenaMapPopupController::ChangeMapNext() {
  if (BackLocked() || currentArenaMap >= arenaMapsCount - 1) return;
  StartMapChange(currentArenaMap + 1);
}

void ArenaMapPopupController::ChangeMapSpecific(int32_t mapSlot) {
  if (BackLocked() || mapSlot == currentArenaMap || mapSlot < 0 || mapSlot >= arenaMapsCount) return;
  StartMapChange(mapSlot);
}

void ArenaMapPopupController::DecreaseTier() {
  if (BackLocked()) return;
  SetAscendLevel(AscendLevel() - 1);
  StartMapChange(arenaMapsCount - 1);
}

void ArenaMapPopupController::DecreaseTierX5() {
  if (BackLocked()) return;
  SetAscendLevel(AscendLevel() - 5);
  StartMapChange(arenaMapsCount - 1);
}

void ArenaMapPopupController::IncreaseTier() {
  if (BackLocked()) return;
  SetAscendLevel(AscendLevel() + 1);
  StartMapChange(1);
}

void ArenaMapPopupController::IncreaseTierX5() {
  if (BackLocked()) return;
  SetAscendLevel(AscendLevel() + 5);
  StartMapChange(1);
}

void ArenaMapPopupController::ToggleDifficultyMode() {
  if (BackLocked()) return;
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
  SetAscendLevel(FirstHardAscendLevel);
  StartMapChange(1);
}

void ArenaMapPopupController::GoToNormalMode() {
  SetAscendLevel(LastNormalAscendLevel);
  StartMapChange(arenaMapsCount - 1);
}

// ---- the boxes ---------------------------------------------------------------------------------

void ArenaMapPopupController::SetupTiersInfo() {
  const int32_t frontier = Frontier();
  const int32_t a = AscendLevel();
  if (frontier <= LevelsPerTier - 1) {
    for (const auto* button : {&buttonTierDecrease, &buttonTierIncrease, &buttonTierDecreaseX5, &buttonTierIncreaseX5})
      SetActive(*button, false);
    SetActive(containerCurrentTier, false);
    return;
  }
  SetActive(containerCurrentTier, true);
  // A tier button shows the tier number it leads to.
  auto tierButton = [this](const Ref<::Engine::UIItem>& button, const TierLabel& label, size_t slot, bool show,
                           int32_t number) {
    SetActive(button, show);
    if (show) SetNumber(label, number, shown_.tierLabels[slot]);
  };
  const bool nextOpen = frontier >= a * LevelsPerTier + LevelsPerTier;
  if (isActiveHardMode) {
    tierButton(buttonTierDecreaseX5, labelTierToDecreaseX5, 2, false, 0);
    tierButton(buttonTierIncreaseX5, labelTierToIncreaseX5, 3, false, 0);
    tierButton(buttonTierDecrease, labelTierToDecrease, 0, a > FirstHardAscendLevel, a - FirstHardAscendLevel);
    tierButton(buttonTierIncrease, labelTierToIncrease, 1, nextOpen, a - (FirstHardAscendLevel - 2));
    if (a <= FirstHardAscendLevel) SetActive(containerCurrentTier, false);
  } else {
    tierButton(buttonTierDecrease, labelTierToDecrease, 0, a >= 1 && a != FirstHardAscendLevel, a);
    tierButton(buttonTierDecreaseX5, labelTierToDecreaseX5, 2, !(a < 5 || (a >= 15 && a <= 20)), a - 4);
    tierButton(buttonTierIncrease, labelTierToIncrease, 1, nextOpen && a + 1 <= LastNormalAscendLevel, a + 2);
    tierButton(buttonTierIncreaseX5, labelTierToIncreaseX5, 3,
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
  const int32_t frontier = Frontier();
  if (frontier < Remote::SHOWHARDMODEINFOFROMLVL()) {
    SetActive(containerDifficultyModeToggle, false);
    return;
  }
  SetActive(containerDifficultyModeToggle, true);
  currentStoryModeDifficulty = isActiveHardMode                               ? StoryModeDifficulty::Hard
                               : frontier > Remote::HARDCORE_MODE_FROM_LEVEL() ? StoryModeDifficulty::Normal
                                                                               : StoryModeDifficulty::LockedHard;
  RefreshDifficultyInformation();
}

void ArenaMapPopupController::RefreshDifficultyInformation() {
  const bool locked = currentStoryModeDifficulty == StoryModeDifficulty::LockedHard;
  if (locked) {
    if (auto* hint = labelTextHardModeInfo.Get()) {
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
  show(labelTextHardModeInfo, locked);
  show(labelTextCurrentMode, !locked);
  show(labelCurrentMode, !locked);
  SetActive(buttonToggleDifficultyMode, !locked);
}

void ArenaMapPopupController::SetupStoryResetProgress() {
  const int32_t frontier = Frontier();
  if (frontier < Remote::HARDCORE_MODE_FROM_LEVEL() || !isActiveHardMode) {
    SetActive(containerStoryReset, false);
    return;
  }
  SetActive(containerStoryReset, true);
  const int32_t target = StoryManager::ResetValue();
  const bool reached = frontier >= target;
  SetBar(labelStoryLevelProgressBar, reached ? 1.0f : Progress(frontier, StoryManager::ResetPoint(), target));
  SetActive(containerAdvance, reached);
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
  if (!(rewards < Remote::HARDCORE_MODE_FROM_LEVEL() && rewards > LevelsPerTier - 1 && !isActiveHardMode)) {
    SetActive(containerStorySmallReset, false);
    return;
  }
  SetActive(containerStorySmallReset, true);
  const int32_t frontier = Frontier();
  const int32_t target = StoryManager::SmallResetValue();
  const bool reached = frontier >= target;
  SetBar(labelSmallStoryLevelProgressBar, std::min(Progress(frontier, StoryManager::SmallResetPoint(), target), 1.0f));
  SetActive(containerSmallAdvance, reached);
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
  return (controller ? controller->arenaTier : -1) + AscendLevel() * (arenaMapsCount - 1);
}

void ArenaMapPopupController::SetupMapChest() {
  const ArenaMapController* controller = currentMapController.Get();
  if (!controller || controller->isMapLocked || !TutorialFinished()) {
    SetActive(containerMapChest, false);
    return;
  }
  const int32_t tier = MapChestTier();
  const int32_t stars = SharedManager::GetStarsCountOnTier(tier);
  if (stars != shown_.chestStars) {
    shown_.chestStars = stars;
    for (const auto* label : {&labelCollectedStars, &labelCollectedStarsOpened}) {
      if (auto* l = label->Get()) l->SetTextDirectly("{0}/30", std::to_string(stars));
    }
  }
  const int32_t state = SharedManager::GetChestState(tier);
  SetActive(spriteChestMapUnavailable, state == SharedManager::TierChestLocked);
  SetActive(spriteChestMapReadyToOpen, state == SharedManager::TierChestReady);
  SetActive(spriteChestMapOpened, state == SharedManager::TierChestOpened);
  SetActive(containerMapChest, true);
}

// ---- the buttons' handlers ---------------------------------------------------------------------

void ArenaMapPopupController::OpenMapChest() {
  if (BackLocked()) return;
  const int32_t tier = MapChestTier();
  if (SharedManager::GetChestState(tier) != SharedManager::TierChestReady) return;
  SharedManager::OnTierChestOpen(tier, Action::Bind(this, &ArenaMapPopupController::SetupMapChest));
}

void ArenaMapPopupController::RankingButton() {
  if (BackLocked()) return;
  VARNPopupManager* popups = Popups("RankingButton");
  if (!popups) return;
  HandOverToPopup();
  popups->ShowSurvivalRanking(RankingCategory);
}

void ArenaMapPopupController::AdvanceButton() {
  if (BackLocked()) return;
  if (Frontier() < StoryManager::ResetValue()) return ResetInfoButton();
  VARNPopupManager* popups = Popups("AdvanceButton");
  if (!popups) return;
  HandOverToPopup();
  popups->ShowStoryResetInfo("reset");
}

void ArenaMapPopupController::ResetInfoButton() {
  if (BackLocked()) return;
  VARNPopupManager* popups = Popups("ResetInfoButton");
  if (!popups) return;
  HandOverToPopup();
  ReportMasterLevel();
  popups->ShowStoryResetInfo("info");
}

void ArenaMapPopupController::SmallAdvanceButton() {
  if (BackLocked()) return;
  if (Frontier() < StoryManager::SmallResetValue()) return SmallResetInfoButton();
  VARNPopupManager* popups = Popups("SmallAdvanceButton");
  if (!popups) return;
  HandOverToPopup();
  popups->ShowStoryResetInfo("small_reset");
}

void ArenaMapPopupController::SmallResetInfoButton() {
  if (BackLocked()) return;
  if (VARNPopupManager* popups = Popups("SmallResetInfoButton")) popups->ShowStoryResetInfo("small_info");
}

void ArenaMapPopupController::ReportMasterLevel() {
  RequestManager::ReportMasterStoryLevel(StoryManager::StoryLevel(), {},
                                         RequestManager::RequestFailure(&MasterLevelReportFailed));
}

// ---- the frontier marker and the camera ----------------------------------------------------------

float ArenaMapPopupController::PartyIndicatorDepth(float otherwise) {
  return TutorialProgress::FightAndInventoryStep() == Step::FirstFight ? -235.0f : otherwise;
}

void ArenaMapPopupController::SetPartyIndicatorPosition(float x, float y, float z) {
  ::Engine::Tweens::Kill(HighlightTweenId);
  ::Engine::Transform* marker = tPartyIndicator.Get();
  if (!marker) return;
  marker->SetPosition({x, y, z});
  ::Engine::Vector3 p = marker->LocalPosition();
  p.z = PartyIndicatorDepth(-4.9f);
  marker->SetLocalPosition(p);
}

// Debt: the marker pops in and out without its slide and its bobbing loop
// until the screen's animations come.
void ArenaMapPopupController::ShowPartyIndicator() {
  if (isMapChanging) return;
  ::Engine::Transform* marker = tPartyIndicator.Get();
  if (!marker) return;
  marker->SetLocalScale({1, 1, 1});
  HighlightPartyPosition();
}

void ArenaMapPopupController::HighlightPartyPosition() {
  ::Engine::Transform* marker = tPartyIndicator.Get();
  if (!marker) return;
  ::Engine::Vector3 p = marker->LocalPosition();
  p.z = PartyIndicatorDepth(-10.0f);
  marker->SetLocalPosition(p);
}

void ArenaMapPopupController::HidePartyIndicator() {
  ::Engine::Tweens::Kill(HighlightTweenId);
  ::Engine::Transform* marker = tPartyIndicator.Get();
  if (!marker) return;
  marker->SetLocalScale({0, 0, 0});
  ::Engine::Vector3 p = marker->LocalPosition();
  p.z = 0.1f;
  marker->SetLocalPosition(p);
}

void ArenaMapPopupController::ResetIndicatorPosition() {
  ::Engine::Transform* marker = tPartyIndicator.Get();
  if (!marker) return;
  ::Engine::Vector3 p = marker->LocalPosition();
  p.z = -4.9f;
  marker->SetLocalPosition(p);
}

// Debt: the landing shake comes with the screen's animations.
void ArenaMapPopupController::ShakeCamera() {}

// ---- destroying and closing --------------------------------------------------------------------

void ArenaMapPopupController::DestroyLevelButtons() {
  ::Engine::Transform* container = containerLevelButtons.Get();
  if (!container) return;
  // Taken out of the tree now: a destroy waits for the frame's end, and the
  // next map's buttons take the same names.
  const std::vector<::Engine::Transform*> children = container->Children();
  for (::Engine::Transform* child : children) {
    child->GetGameObject()->SetActive(false);
    child->SetParent(nullptr);
    ::Engine::Object::Destroy(child->GetGameObject());
  }
}

void ArenaMapPopupController::DestoyMap() {
  if (::Engine::GameObject* map = currentArenaMapObj.Get()) {
    map->SetActive(false);
    map->GetTransform()->SetParent(nullptr);
    ::Engine::Object::Destroy(map);
  }
  currentArenaMapObj = nullptr;
  currentMapController = nullptr;
}

void ArenaMapPopupController::InitiateHidePopup() { Close(true); }

void ArenaMapPopupController::InitiateHidePopupFromBack() { Close(false); }

void ArenaMapPopupController::Close(bool popBackAction) {
  if (BackLocked()) return;
  closeLock_ = VARNBackButtonManager::Hold("story map: closing");
  if (popBackAction) {
    if (auto* back = VARNBackButtonManager::Instance()) back->PopAction();
  }
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  if (auto* chests = UIChestProgressMini::Instance()) {
    const MainMenuTweens* hub = MainMenuTweens::Instance();
    chests->PrepareMainModeMainMenu(hub ? hub->containerChestsProgressParent.Get() : nullptr);
    chests->ActivateComponent();
  }
  HidePartyIndicator();
  if (SharedManager* shared = SharedManager::Instance()) shared->RefreshCharacters();
  isTweening = true;
  run_.Kill(false);
  run_ = ScreenTweens::StartRun(*this, ScreenTweens::EnumTweenDirection::Out, [this] {
    isTweening = false;
    DestroyLevelButtons();
    DestoyMap();
    closeLock_.Release();
    GetGameObject()->SetActive(false);
  });
}

}  // namespace Quenthal
