// CharacterBase: death and ground contact (see the header's section list).
//
// A death decides, by the fight's mode and type, whether the fight goes on
// (the team's next fighter, or the run's next enemy) or ends with the death
// camera and, where the mode has one, the result screen.

#include <algorithm>
#include <cmath>

#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/behaviours/OperationFade.h"
#include "balance/constants/SpecialGameEventsManager.h"
#include "balance/constants/VARNConstants.h"
#include "combat/effects/EffectBase.h"
#include "combat/fight/GameManager.h"
#include "combat/fight/TimerInGameplay.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/presentation/FootStepsManager.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/presentation/HUDController.h"
#include "combat/records/ModeRunCounters.h"
#include "combat/rig/SkeletonController.h"
#include "combat/skills/SkillController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

constexpr int32_t kDefaultCompetitiveMaxAmountOfEnemies = 250;
constexpr int32_t kDefaultSurvivalTowerMaxAmountOfEnemies = 50;
// The Survival event ends with the death of its enemy number 20.
constexpr int32_t kSurvivalEventLastEnemyId = 19;
// How far above the feet a ClimbFast ledge's top may be and still count.
constexpr float kClimbFastLandingTolerance = 20;

// What a death leaves for the rest of the fight to do.
struct DeathFlags {
  bool doResultScreen = true;
  bool doZoomAndFlash = true;
  bool goOnCheck = true;
};
constexpr DeathFlags kFightEnds{true, true, true};
// The run goes on with its next enemy.
constexpr DeathFlags kRunGoesOn{false, true, false};

bool IsAliveTeamMember(const CharacterBase* fighter) {
  if (!fighter || fighter->HP <= 0) return false;
  const SkeletonController* rig = fighter->Skeleton.Get();
  return !rig || !rig->IsWhileDying;
}

// Index of the first team member with HP left whose rig is not dying; -1
// where none is.
int32_t FirstAliveIndex(const std::vector<Engine::Handle<CharacterBase>>& team) {
  for (size_t i = 0; i < team.size(); ++i)
    if (IsAliveTeamMember(team[i].Get())) return static_cast<int32_t>(i);
  return -1;
}

int32_t ActiveEnemies(const GameManager& fight, const CharacterBase* dying) {
  int32_t count = 0;
  for (const auto& e : fight.Enemies)
    if (e.Get() != dying && IsAliveTeamMember(e.Get()) && e->GetGameObject()->ActiveInHierarchy()) ++count;
  return count;
}

void KeepMultiPlayerCounters(bool computerDied) {
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  if (computerDied) {
    const int32_t streak = save.GetInt(CharacterBase::PvpCurrentWinStreakKey, 0) + 1;
    save.SetInt(CharacterBase::PvpCurrentWinStreakKey, streak);
    if (streak > save.GetInt(CharacterBase::PvpLongestWinStreakKey, 0))
      save.SetInt(CharacterBase::PvpLongestWinStreakKey, streak);
    save.SetInt(CharacterBase::PvpWinsKey, save.GetInt(CharacterBase::PvpWinsKey, 0) + 1);
  } else {
    save.SetInt(CharacterBase::PvpCurrentWinStreakKey, 0);
    save.SetInt(CharacterBase::PvpLosesKey, save.GetInt(CharacterBase::PvpLosesKey, 0) + 1);
  }
}

// A run's enemy died: the run ends after its last enemy, else it goes on.
DeathFlags RunEnemyDied(GameManager* fight, bool lastEnemy) {
  if (lastEnemy) return kFightEnds;
  if (fight) fight->IsGameFinished = false;
  return kRunGoesOn;
}

DeathFlags ChooseDeathFlags(CharacterBase& dying, GameManager* fight) {
  const GameMode mode = GameManager::CurrentGameMode;
  const GameType type = GameManager::CurrentGameType;
  if (mode == GameMode::SurvivalTower || mode == GameMode::ClanFights) {
    if (mode == GameMode::SurvivalTower && dying.IsAI) ++SurvivalTowerGameplayCounters::WIN;
    return {false, !dying.IsAI, true};
  }
  if (type == GameType::Competitive) {
    if (!dying.IsEnemy) return kFightEnds;
    FighterNeighbours::CompetitiveSetValue.IfPresent(CompetitiveGameplayCounters::enemyId);
    FighterNeighbours::CompetitiveOnEnemyDie.IfPresent(&dying);
    const int32_t maximum = FighterNeighbours::CompetitiveMaxAmountOfEnemies
                                ? FighterNeighbours::CompetitiveMaxAmountOfEnemies()
                                : kDefaultCompetitiveMaxAmountOfEnemies;
    // The run may have ended in that call: its last victory, or a next
    // opponent that did not come.
    return RunEnemyDied(fight, CompetitiveGameplayCounters::enemyId >= maximum || (fight && fight->IsResultPopupShown));
  }
  if (type == GameType::SurvivalTower) {
    if (!dying.IsEnemy) return kFightEnds;
    FighterNeighbours::SurvivalTowerReleaseZOrder.IfPresent(dying.GetTransform()->LocalPosition().z);
    ++SurvivalTowerGameplayCounters::WIN;
    FighterNeighbours::SurvivalTowerSetValue.IfPresent(SurvivalTowerGameplayCounters::WIN);
    SurvivalTowerGameplayCounters::amountOfEnemiesOnBattlefield = fight ? ActiveEnemies(*fight, &dying) : 0;
    FighterNeighbours::SurvivalTowerOnEnemyDie.IfPresent(&dying);
    const int32_t maximum = FighterNeighbours::SurvivalTowerMaxAmountOfEnemies
                                ? FighterNeighbours::SurvivalTowerMaxAmountOfEnemies()
                                : kDefaultSurvivalTowerMaxAmountOfEnemies;
    return RunEnemyDied(fight, SurvivalTowerGameplayCounters::enemyId >= maximum &&
                                   SurvivalTowerGameplayCounters::amountOfEnemiesOnBattlefield == 0);
  }
  if (CurrentFight::IsSpecialEvent(SpecialGameEventType::Survival)) {
    if (!dying.IsEnemy) return kFightEnds;
    const int32_t enemyId = SpecialGameEventsManager::CurrentSpecialGameEvent_Survival_EnemyId;
    FighterNeighbours::SurvivalChallengeSetValue.IfPresent(enemyId);
    if (enemyId > kSurvivalEventLastEnemyId) return kFightEnds;
    // Without a next enemy the event cannot go on.
    if (!fight || !fight->InitEnemy(false)) return kFightEnds;
    return RunEnemyDied(fight, false);
  }
  return kFightEnds;
}

// The next fighter of the dying one's team steps in; true when one did.
bool SwitchToNextFighter(CharacterBase& dying, GameManager* fight, const DeathFlags& flags) {
  if (GameManager::IsRealTimePvP()) {
    if (fight) fight->IsGameFinished = true;
    return false;
  }
  if (!fight) return !flags.goOnCheck;
  const bool survivalRun = CurrentFight::IsSpecialEvent(SpecialGameEventType::Survival) ||
                           GameManager::CurrentGameType == GameType::SurvivalTower;
  if (!survivalRun && !dying.IsPlayerSide()) {
    const int32_t next = FirstAliveIndex(fight->Enemies);
    if (next >= 0) {
      fight->SetAsCurrentEnemy(next, true);
      fight->IsGameFinished = false;
      return true;
    }
  }
  if (!flags.goOnCheck) return true;
  if (dying.IsPlayerSide()) {
    const int32_t next = FirstAliveIndex(fight->Players);
    if (next >= 0) {
      fight->SetAsCurrentPlayer(next);
      fight->IsGameFinished = false;
      return true;
    }
  }
  return false;
}

// The death camera's completion: nothing to do, made once.
const std::function<void()>& EmptyDeathCameraCallback() {
  static const std::function<void()> callback = [] {};
  return callback;
}

}  // namespace

void CharacterBase::Die(float direction, bool isStrong, bool isDistance, bool /*directionForced*/) {
  if (FighterNeighbours::IsCharacterGallery && FighterNeighbours::IsCharacterGallery()) return;
  GameManager* fight = GameManager::Instance();
  SkeletonController* rig = Skeleton.Get();

  if (GameManager::CurrentGameMode == GameMode::MultiPlayer) KeepMultiPlayerCounters(IsAI);
  if (GameManager::CurrentGameType == GameType::WorldBoss && IsPlayerSide() && fight)
    if (TimerInGameplay* timer = fight->timerInGameplay.Get()) timer->StopTimer();
  if (GameManager::CurrentGameType == GameType::SpecialGameEvent && IsEnemy)
    ++GameManager::CurrentSpecialGameEventScore;

  if (fight) fight->IsGameFinished = true;
  if (GameManager::IsBigEvent) OnEnemyDie(this);

  const DeathFlags flags = ChooseDeathFlags(*this, fight);

  if (rig)
    for (auto& [type, skill] : rig->Skills)
      if (skill) skill->StopSkill();

  HP = 0;
  if (rig) {
    rig->isVulnerable = false;
    rig->IsWhileDying = true;
  }
  isControlsAvailable = false;
  CharacterBase* opponent = nullptr;
  if (fight) opponent = IsEnemy ? fight->Player.Get() : fight->Enemy.Get();
  if (opponent) ++opponent->char_kills;
  if (HUDController* hud = ReferencedHUD.Get())
    for (const auto& effect : hud->NegativeEffectsList())
      if (EffectBase* e = effect.Get()) e->EffectFinished(false, false);

  const bool skipDeathCamera = SwitchToNextFighter(*this, fight, flags);

  if (!skipDeathCamera) {
    PlayVoice(EnumCharacterVoices::DYING, false);
    VARNConstants::VARNDefaultTimeScale = 1;
    CharacterBase* shown = CurrentFight::IsSpecialEvent(SpecialGameEventType::Sumo) && opponent ? opponent : this;
    if (GamePlayCameraManager* camera = GamePlayCameraManager::Instance())
      camera->ZoomToPlayerWithDieAnimation(shown, flags.doZoomAndFlash, flags.doResultScreen,
                                           EmptyDeathCameraCallback());
  }

  if (fight) {
    Engine::Handle<CharacterBase> self(this);
    Engine::Handle<GameManager> manager(fight);
    fight->HideCharacterWithAlpha(this, HideAfterDeathDelay, [self, manager] {
      if (GameManager::CurrentGameType != GameType::SurvivalTower || !manager) return;
      std::erase_if(manager->Enemies,
                    [&](const Engine::Handle<CharacterBase>& e) { return !e || e.Get() == self.Get(); });
    });
  }
  if (rig) {
    TurnOffColliders(rig->HeadContainer.Get());
    TurnOffColliders(rig->BodyContainer.Get());
    // The rig plays its death only when it is not dying yet; the flag above
    // was for what ran in between.
    rig->IsWhileDying = false;
    rig->Die(direction, isStrong, isDistance);
  }
  if (Engine::GameObject* indicator = CharacterIndicator.Get()) indicator->SetActive(false);
  if (SharedManager* state = skipDeathCamera ? SharedManager::Instance() : nullptr) state->SlowMotionEffect(true);
}

void CharacterBase::OnEnemyDie(CharacterBase* /*fighter*/) {
  GameManager* fight = GameManager::Instance();
  CharacterBase* player = fight ? fight->Player.Get() : nullptr;
  if (!player) return;
  if (player->IS_FORCED_HEAL_AFTER_KILL) {
    const float maxHP = player->MaxHP();
    player->HP = std::min(maxHP, player->HP + maxHP * player->FORCED_HEAL_AFTER_KILL);
    player->updateLifeBar(false, true);
  }
  player->FORCED_IMMUNE_TO_HITS_RECEIVED = 0;
}

void CharacterBase::OnCollisionEnter(const Engine::Collision& collision) { GroundContact(collision.gameObject); }

void CharacterBase::GroundContact(Engine::GameObject* other) {
  if (!other) return;
  SkeletonController* rig = Skeleton.Get();
  bool counts = true;
  if (CurrentFight::IsSpecialEvent(SpecialGameEventType::ClimbFast)) {
    const Engine::BoxCollider* box = other->GetComponent<Engine::BoxCollider>();
    const Engine::BoxCollider* legs = rig ? rig->legsBoxCollider.Get() : nullptr;
    if (box && legs) {
      const float top = other->GetTransform()->Position().y + box->Center().y + box->Size().y / 2;
      // The legs box is authored in the rig's own units: its centre scales
      // with the rig as its height does.
      const Engine::Transform* legsAt = legs->GetGameObject()->GetTransform();
      const float scale = legsAt->LossyScale().y;
      const float feet = legsAt->Position().y + (legs->Center().y - legs->Size().y / 2) * scale;
      counts = top < feet + kClimbFastLandingTolerance;
    }
  }
  if (counts && other->Tag() == "Ground") {
    landOnGroundLocalY = GetTransform()->LocalPosition().y;
    // A fighter still rising leaves the ground it touched.
    const Engine::Rigidbody* body = Body();
    if (rig && rig->IsWhileJump && !(body && body->Velocity().y > 0)) rig->Land();
    isUpFoot = false;
    if (FootStepsManager* prints = FootStepsManager::Instance()) {
      const Engine::Vector3 p = GetTransform()->Position();
      for (const float dx : {-25.0f, 25.0f})
        if (Operation_Sprite_RemoveWithAlpha* print = prints->GetFootStep())
          print->GetTransform()->SetPosition({p.x + dx, p.y - 15, p.z});
    }
  }
  // A fighter already dying is not killed twice (its death's counters would
  // count it again).
  if (other->Tag() == "GroundDead" && !(rig && rig->IsWhileDying)) {
    const float x = GetTransform()->Position().x;
    const bool flipped = rig && rig->IsFlipped;
    const float d = ((x < 0 && flipped) || (x > 0 && !flipped)) ? 1.0f : -1.0f;
    Die(d, false, true, false);
  }
}

}  // namespace Quenthal
