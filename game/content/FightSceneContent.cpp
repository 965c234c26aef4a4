#include "game/content/FightSceneContent.h"

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "app/widgets/behaviours/OperationFade.h"
#include "balance/skills/SkillsManager.h"
#include "combat/effects/EffectsFactory.h"
#include "combat/fight/FightTeamObjects.h"
#include "combat/fight/GameManager.h"
#include "combat/presentation/StartCounterController.h"
#include "combat/fight/TimerInGameplay.h"
#include "combat/fight/WeatherManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/realtime/RealTimeInputController.h"
#include "combat/presentation/FootStepsManager.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/presentation/HUDController.h"
#include "combat/records/Enemies.h"
#include "combat/records/RecordText.h"
#include "combat/records/RosterSave.h"
#include "combat/rig/SkeletonController.h"
#include "config/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "engine/text/GeneralFormat.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/UIItem.h"
#include "game/GameContent.h"
#include "game/content/ArenaTemplates.h"
#include "game/content/AutoBattleKey.h"
#include "game/content/FightCameraContent.h"
#include "game/content/FightCornerButtons.h"
#include "game/content/FightCountdownContent.h"
#include "game/content/FightHudContent.h"
#include "game/content/FightMoveControls.h"
#include "game/content/FightSkillButtons.h"
#include "game/content/FightTutorialButtons.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/SceneTransitions.h"
#include "game/content/SkillButtonKeys.h"
#include "game/content/UIAtlases.h"
#include "game/content/UIParts.h"
#include "game/content/UITutorialElementContent.h"
#include "game/content/WeatherTemplates.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

// Footprints: the picture of the "Footprints" atlas (see-through in itself).
constexpr const char* kFootprintsCollection = "Footprints";

// A footprint: a dark print on the floor, opaque until it fades.
Engine::GameObject* BuildFootStep() {
  Engine::GameObject* root = Engine::GameObject::Create("FootStep");
  auto* sprite = root->AddComponent<Engine::Sprite>();
  if (auto atlas = Engine::SpriteCollection::Get(kFootprintsCollection)) sprite->SetSprite(atlas, "footStep");
  root->AddComponent<Operation_Sprite_RemoveWithAlpha>()->TargetSprite = sprite;
  return root;
}

// The arena: its floor, whose top edge is the fighters' rest height (as
// high as the built-in arenas' floors, which replace it), and its edges,
// which the fighters' clamp edges lie inside.
constexpr float kFloorTopY = GameManager::ArenaGroundTopY;
constexpr float kFloorHalfWidth = 2000;
constexpr float kFloorDepth = 100;
constexpr float kFighterEdge = 1000;
// The auto-battle switch's face, which its tutorial hint lights.
constexpr float kAutoBattleButtonSize = 120;

void BuildArena(GameManager& fight) {
  // The built-in floor is the arena until the fight puts its own in the
  // layer.
  Engine::GameObject* layer = Engine::GameObject::Create("EnvironmentLayer", fight.GetTransform());
  fight.EnvironmentLayer = layer->GetTransform();
  Engine::GameObject* ground = Engine::GameObject::Create("Ground", layer->GetTransform());
  ground->SetTag("Ground");
  ground->GetTransform()->SetPosition({0, kFloorTopY - kFloorDepth / 2, 0});
  ground->AddComponent<Engine::BoxCollider>()->SetSize({2 * kFloorHalfWidth, kFloorDepth});
  // Its picture goes with the floor when the fight's arena takes over.
  BuildArenaBackdrop(layer->GetTransform(), Engine::Color::FromBytes(255, 200, 180, 255));
  fight.LeftBoundary = -kFighterEdge - GameManager::CharacterBoundaryMargin;
  fight.RightBoundary = kFighterEdge + GameManager::CharacterBoundaryMargin;
  if (Engine::Runtime* runtime = Engine::Runtime::Current())
    Engine::PhysicsWorld::Install(*runtime).SetGravity({0, SkeletonController::FightGravity()});
}

Engine::UIItem* Button(const char* name, Engine::Transform* parent, bool active = true) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  object->SetActive(active);
  return object->AddComponent<Engine::UIItem>();
}

Engine::GameObject* Part(const char* name, Engine::Transform* parent, bool active = true) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  object->SetActive(active);
  return object;
}

// The fight's controls, its pause, the real-time waiting content and the
// auto-battle items, with the move controls, skill buttons and the pause,
// auto-battle and speed buttons' faces and places.
void BuildControls(GameManager& fight) {
  Engine::Transform* root = fight.GetTransform();
  Engine::GameObject* input = Part("InputContainer", root);
  fight.InputContainer = input;
  Engine::GameObject* movement = Part("InputMovementContainer", input->GetTransform());
  BuildFightMoveControls(*movement->GetTransform());
  fight.InputMovementContainer = movement;
  Engine::GameObject* jump = Part("InputJumpContainer", input->GetTransform());
  fight.InputJumpContainer = jump;
  fight.JumpButton = Button("ButtonB", jump->GetTransform());
  Engine::GameObject* attack = Part("InputAttackContainer", input->GetTransform());
  fight.InputAttackContainer = attack;
  fight.AttackButton = Button("ButtonA", attack->GetTransform());
  Engine::GameObject* skills = Part("InputSkillsContainer", input->GetTransform());
  fight.InputSkillsContainer = skills;
  BuildFightSkillButtons(fight, *skills->GetTransform());

  fight.pauseButton = Button("PauseButton", root);
  fight.PauseButton = fight.pauseButton->GetGameObject();

  Engine::GameObject* waiting = Part("RealTimePvPWaitingForOpponent", root, false);
  fight.realTimePvPWaitingForOpponentContent = waiting;
  fight.realTimePvPCancelButton = Button("CancelButton", waiting->GetTransform(), false);

  fight.autoBattleButton = Button("AutoBattleButton", root);
  Engine::Transform* autoBattle = fight.autoBattleButton->GetTransform();
  fight.autoBattleStatusOn = Part("StatusOn", autoBattle);
  fight.autoBattleStatusOff = Part("StatusOff", autoBattle, false);
  Engine::GameObject* speeds = Part("Multipliers", autoBattle, false);
  fight.autoBattleMultipliersContainer = speeds;
  fight.autoBattleX_1 = Button("X_1", speeds->GetTransform());
  fight.autoBattleX_1_2 = Button("X_1_2", speeds->GetTransform());
  fight.autoBattleX_1_5 = Button("X_1_5", speeds->GetTransform());
  fight.autoBattleX_2 = Button("X_2", speeds->GetTransform());
  fight.autoBattleX_4 = Button("X_4", speeds->GetTransform());
  DressFightCornerButtons(fight);
  AddTutorialHighlight(fight.autoBattleButton->GetGameObject(), EnumUITutorialElements::buttonAutoPlay,
                       kAutoBattleButtonSize, kAutoBattleButtonSize);
}

// The fight's screen parts stand behind every popup (0 down to -275) and the
// popups' dimmers (2 behind their root), as the hub does: a result or pause
// popup then covers the health bars and controls instead of letting the
// nearer of them show through its panel. Deep enough that the countdown,
// 20 in front of the HUD, still lies behind the popups.
constexpr float kFightUIDepth = 30;

void PlaceBehindPopups(GameManager& fight, Engine::GameObject* colosseumCounter, Engine::GameObject* towerLabels) {
  for (Engine::GameObject* part :
       {fight.HUDPlayerController->GetGameObject(), fight.HUDEnemyController->GetGameObject(),
        fight.HUDEnemy2Controller->GetGameObject(), fight.StartCounter->GetGameObject(), fight.InputContainer.Get(),
        fight.PauseButton.Get(), fight.realTimePvPWaitingForOpponentContent.Get(),
        fight.autoBattleButton->GetGameObject(), fight.SpecialGameEventUI_Container.Get(), colosseumCounter,
        towerLabels, fight.timerInGameplay ? fight.timerInGameplay->GetGameObject() : nullptr}) {
    if (!part) continue;
    Engine::Transform* t = part->GetTransform();
    Engine::Vector3 at = t->LocalPosition();
    at.z += kFightUIDepth;
    t->SetLocalPosition(at);
  }
}

// The weather and the map overlay. The weather's container rides with the
// fight camera, so rain or snow fills the view wherever it looks, in front
// of the scenery and behind the fighters; the overlay likewise, hidden until
// the background shows it on the late levels of its arena.
constexpr float kWeatherDepth = 12;
constexpr float kMapOverlayDepth = 15;
// The widest view the follow zooms out to (550 half high) on a 2.4:1 screen.
constexpr float kMapOverlayWidth = 2800;
constexpr float kMapOverlayHeight = 1200;

void BuildWeatherAndOverlay(GameManager& fight) {
  GamePlayCameraManager* cameras = GamePlayCameraManager::Instance();
  Engine::Transform* view = cameras ? cameras->GetTransform() : fight.GetTransform();
  const float viewZ = view->Position().z;

  Engine::GameObject* container = Engine::GameObject::Create("WeatherContainer", view);
  container->GetTransform()->SetLocalPosition({0, 0, kWeatherDepth - viewZ});
  auto* weather = Engine::GameObject::Create("WeatherManager", fight.GetTransform())->AddComponent<WeatherManager>();
  weather->Weather_RainPrefab = kRainTemplatePath;
  weather->Weather_SnowPrefab = kSnowTemplatePath;
  weather->WeatherContainer = container;

  Engine::GameObject* overlay = Engine::GameObject::Create("MapOverlay", view);
  overlay->GetTransform()->SetLocalPosition({0, 0, kMapOverlayDepth - viewZ});
  AddUISprite(overlay, kArenasCollection, "arenaMapOverlay", kMapOverlayWidth, kMapOverlayHeight);
  overlay->SetActive(false);
  fight.MapOverlay = overlay;
}

// A fight scene loaded first or straight from the start-up scene (the
// command line's --scene) has no starter before it: the sandbox is its
// request; a quick match's or a colosseum run's request (the command
// line's bot fight and colosseum run) is kept.
bool NoStarterWroteARequest() {
  if (GameManager::IsMatchmakingGame || GameManager::CurrentGameType == GameType::Competitive) return false;
  const VARNScenesManager* scenes = VARNScenesManager::Instance();
  return !scenes || scenes->GetPreviousScene().empty() || scenes->GetPreviousScene() == kFirstScene;
}

// The player's settings the sandbox's start needs otherwise: the boosts
// popup off and auto battle on. They are lent, not kept: once the start has
// read them (the countdown has begun), or when the fight goes first, each
// takes its stored value back, so the player's next story fight starts with
// the player's own. The story level the sandbox names stays until the fight
// goes, for the result reads it; so do the arch-draw chance that
// generating the level's opponents moved and the lent roster.
class SandboxSettingsLoan : public Engine::Behaviour {
 public:
  // The hero fights with the skill levels of its record, as the player's
  // allocation would give them; the allocation comes back with the scene.
  void LendSkills(const Engine::JsonValue& hero) {
    SkillsManager* skills = SkillsManager::Instance();
    const Engine::JsonValue* levels = hero.Find("Skills");
    const Engine::JsonValue* heroClass = hero.Find("Class");
    const std::optional<int32_t> classId = heroClass ? RecordText::Int(*heroClass) : std::nullopt;
    if (!skills || !levels || !levels->IsObject() || !classId) return;
    for (int32_t i = 0; i < static_cast<int32_t>(EnumSkillType::Count); ++i) {
      const auto type = static_cast<EnumSkillType>(i);
      const Engine::JsonValue* level = levels->Find(EnumName(type));
      const EnumSkills skill = CharacterBase::PlayerSkillFor(static_cast<EnumClass>(*classId), type);
      if (!level || skill == EnumSkills::Count || lentSkills_.contains(skill)) continue;
      auto held = skills->skillBonus.find(skill);
      lentSkills_[skill] = held == skills->skillBonus.end() ? std::nullopt : std::optional<int32_t>(held->second);
      skills->skillBonus[skill] = RecordText::Int(*level).value_or(0);
    }
  }

  // The hero's roster is lent for this fight only: the splash's first
  // tutorial fight takes the sandbox too, and a loan kept past it would take
  // every hero record the session saves (an equip, say), while the hub
  // builds its heroes from the save and showed the old pieces after a fight.
  void LendRoster(const Engine::JsonValue& roster) {
    RosterSave::LendForThisRun(roster);
    rosterLent_ = true;
  }

  void Lend(int32_t storyLevel) {
    VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
    boostsInGame_ = save.GetBoolFromCore(GameManager::BoostInGameKey, true);
    autoBattle_ = save.GetBool(GameManager::AutoBattleToggledKey, false);
    save.SetBoolFromCore(GameManager::BoostInGameKey, false);
    save.SetBool(GameManager::AutoBattleToggledKey, true);
    if (SharedManager* state = SharedManager::Instance()) {
      arenaLevel_ = state->CurrentArenaLevel();
      state->SetCurrentArenaLevel(storyLevel);
      // Generating the level's opponents moves the saved arch-draw chance.
      archDrawChance_ = state->chanceToDrowArchEnemy();
    }
  }

 protected:
  void Update() override {
    const GameManager* fight = GameManager::Instance();
    if (fight && fight->isStartCounterStarted) GiveBackSwitches();
  }
  void OnApplicationQuit() override { GiveBackAll(); }
  void OnDestroy() override { GiveBackAll(); }

 private:
  void GiveBackSwitches() {
    if (switchesBack_) return;
    switchesBack_ = true;
    VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
    save.SetBoolFromCore(GameManager::BoostInGameKey, boostsInGame_);
    save.SetBool(GameManager::AutoBattleToggledKey, autoBattle_);
  }
  void GiveBackAll() {
    GiveBackSwitches();
    if (std::exchange(rosterLent_, false)) RosterSave::EndLoan();
    if (SkillsManager* skills = SkillsManager::Instance()) {
      for (const auto& [skill, before] : lentSkills_) {
        if (before) skills->skillBonus[skill] = *before;
        else skills->skillBonus.erase(skill);
      }
    }
    lentSkills_.clear();
    if (!arenaLevel_) return;
    if (SharedManager* state = SharedManager::Instance()) {
      state->SetCurrentArenaLevel(*arenaLevel_);
      if (archDrawChance_) state->SetchanceToDrowArchEnemy(*archDrawChance_);
    }
    arenaLevel_.reset();
    archDrawChance_.reset();
  }

  std::map<EnumSkills, std::optional<int32_t>> lentSkills_;
  bool boostsInGame_ = true;
  bool autoBattle_ = false;
  bool switchesBack_ = false;
  bool rosterLent_ = false;
  std::optional<int32_t> arenaLevel_;
  std::optional<int32_t> archDrawChance_;
};

// The story level's generated opponents, each named in the log. None
// without the game state, whose arena level they are generated for.
Engine::JsonValue GenerateStoryOpponents() {
  if (!SharedManager::Instance()) return Engine::JsonValue::MakeArray();
  Engine::JsonValue opponents = GMCalculator::Enemies::Instance()->GetEnemyList();
  for (size_t i = 0; i < opponents.Size(); ++i) {
    const Engine::JsonValue& opponent = opponents[i];
    Engine::Debug::Log(fmt::format(
        "FightScene: opponent {}: {}, {}, {}, power {}", i, opponent["Name"].AsString(),
        EnumName(static_cast<EnumClass>(opponent["Class"].AsInt(-1))),
        EnumName(static_cast<GMCalculator::EnumEnemyTier>(opponent["Tier"].AsInt(-1))),
        Engine::FloatToText(opponent["Power"].AsFloat())));
  }
  return opponents;
}

// The sandbox's fight: a story arena fight on the level it names, against
// that level's generated opponents (or a list the command line names), with
// the sandbox's hero as the story team (on a roster lent to the fight, so the
// player's saved heroes stay as they are), no boosts popup, and auto battle
// on, so the computer plays both sides until B hands the hero to the
// keyboard. Without the game state, or when the level generates nobody, the
// sandbox's own opponent fights.
void WriteSandboxRequest(GameManager& fight, const Engine::JsonValue& sandbox, const Engine::JsonValue* opponents) {
  const int32_t level = sandbox["StoryLevel"].AsInt(1);
  GameManager::CurrentGameMode = GameMode::SinglePlayer;
  GameManager::CurrentGameType = GameType::ArenaBattle;
  GameManager::IsOldQuickFight = false;
  GameManager::IsMatchmakingGame = false;
  GameManager::IsBigEvent = false;
  GameManager::ForcedPlayerJSON = Engine::JsonValue();
  GameManager::ForcedEnemyJSON = Engine::JsonValue();
  GameManager::ForcedEnemiesJSON = Engine::JsonValue::MakeArray();
  Engine::JsonValue roster = Engine::JsonValue::MakeArray();
  roster.Append(sandbox["Hero"]["Character"]);
  auto* loan = fight.GetGameObject()->AddComponent<SandboxSettingsLoan>();
  loan->LendRoster(roster);
  // The level is lent first: the opponents are generated for it.
  loan->Lend(level);
  loan->LendSkills(sandbox["Hero"]["Character"]);
  if (opponents) {
    for (const Engine::JsonValue& other : opponents->Items()) GameManager::ForcedEnemiesJSON.Append(other);
  } else {
    GameManager::ForcedEnemiesJSON = GenerateStoryOpponents();
    if (GameManager::ForcedEnemiesJSON.Empty()) {
      Engine::Debug::Log("FightScene: no story opponents were generated; the sandbox's own opponent fights.");
      GameManager::ForcedEnemiesJSON.Append(sandbox["Opponent"]["Character"]);
    }
  }
  GameManager::SimulateAI = true;
}

std::string& SandboxOpponentsPath() {
  static std::string path;
  return path;
}

}  // namespace

void UseFightSandboxOpponents(std::string path) { SandboxOpponentsPath() = std::move(path); }

void RegisterFightSceneTemplates() { Engine::Templates::Register(FootStepsManager::FootStepTemplatePath, BuildFootStep); }

void BuildFightSandbox(GameManager& fight) {
  if (!NoStarterWroteARequest()) return;
  const std::optional<std::string> text = Engine::Resources::LoadText(kFightSandboxPath);
  Engine::JsonReadResult sandbox = text ? Engine::JsonReader::Parse(*text) : Engine::JsonReadResult{};
  if (!text || !sandbox || !sandbox.value["Hero"]["Character"].IsObject() ||
      !sandbox.value["Opponent"]["Character"].IsObject()) {
    Engine::Debug::LogError(fmt::format("FightScene: the sandbox \"{}\" is missing or holds no two fighters.",
                                        kFightSandboxPath));
    // Without its fighters the scene would start the hero alone, for ever.
    fight.RefuseFight({FightRefusalReason::Sandbox,
                       fmt::format("the sandbox \"{}\" is missing or holds no two fighters", kFightSandboxPath)});
    return;
  }
  Engine::JsonReadResult others;
  if (const std::string& path = SandboxOpponentsPath(); !path.empty()) {
    const std::optional<std::string> othersText = Engine::Resources::LoadText(path);
    if (othersText) others = Engine::JsonReader::Parse(*othersText);
    if (!others || !others.value["Opponents"].IsArray() || others.value["Opponents"].Empty()) {
      Engine::Debug::LogError(fmt::format("FightScene: \"{}\" is missing or lists no \"Opponents\"; the sandbox's "
                                          "own opponent fights.",
                                          path));
      others = {};
    }
  }
  WriteSandboxRequest(fight, sandbox.value, others ? &others.value["Opponents"] : nullptr);
}

void BuildFightContent(GameManager& fight) {
  Engine::Transform* root = fight.GetTransform();
  fight.HUDPlayerController = BuildFightHud("HUDPlayer", root, true, 0);
  fight.HUDEnemyController = BuildFightHud("HUDEnemy", root, false, 0);
  fight.HUDEnemy2Controller = BuildFightHud("HUDEnemy2", root, false, 1);
  BuildSpecialEventPanels(fight);
  Engine::GameObject* colosseumCounter = BuildColosseumCounter(fight);
  Engine::GameObject* towerLabels = BuildSurvivalTowerLabels(fight);
  fight.timerInGameplay = BuildWorldBossTimer(fight);
  fight.StartCounter = BuildFightCountdown(*root);
  BuildControls(fight);
  BuildFightTutorialButtons(fight);
  PlaceBehindPopups(fight, colosseumCounter, towerLabels);

  Engine::GameObject::Create("EffectsFactory", root)->AddComponent<EffectsFactory>();
  Engine::GameObject* prints = Engine::GameObject::Create("FootStepsManager", root);
  prints->AddComponent<FootStepsManager>()->FootsContainer = prints;

  // Awake only in a real-time fight: the fight's start wakes and binds it.
  Engine::GameObject* sync = Engine::GameObject::Create("RealTimeInputController", root);
  fight.RTInputController = sync->AddComponent<RealTimeInputController>();
  sync->SetActive(false);
  fight.GetGameObject()->AddComponent<AutoBattleKey>();
  fight.GetGameObject()->AddComponent<SkillButtonKeys>();
  BuildFightCamera(fight);
  BuildWeatherAndOverlay(fight);
  BuildArena(fight);
  BuildFightTeamObjects(fight);
  WireFightMoveControls(fight);
  BuildFightSandbox(fight);
}

}  // namespace Quenthal
