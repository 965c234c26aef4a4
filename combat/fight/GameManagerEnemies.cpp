// GameManager: the opponents — who they are for each kind of fight, which
// one is active, where each stands and walks in from, the prepared pools of
// the survival runs and the colosseum, and summoned extra opponents.

#include <algorithm>

#include <fmt/format.h>

#include "app/save/OfflineGameMode.h"
#include "balance/constants/SpecialGameEventsManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightTeamObjects.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/EnemyController.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/presentation/DamageDisplayController.h"
#include "combat/presentation/HUDController.h"
#include "combat/records/ModeRunCounters.h"
#include "combat/rig/SkeletonController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/physics/Rigidbody.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using namespace FightPlacement;

// Prepares the opponents of a fight and puts the next one on the field. InitEnemy picks the source
// by the kind of fight: a pool filled ahead for the tower, the colosseum and the survival event,
// one record for real-time and tutorial fights, or the list in ForcedEnemiesJSON. The pick ends up
// in Enemies, and SetAsCurrentEnemy makes one of them Enemy, so those two and currentEnemy must
// change together. In a pool run, later InitEnemy calls bring in the next opponent by a counter.
// CreateAdditionalEnemy adds a summoned fighter without making it the active one.
constexpr float kStartDistance = VARNConstants::DefaultStartCharactersDistance();
// Story opponents after the first wait this far to the right.
constexpr float kWaitingOffset = 1100;
// A summoned opponent stands this far per opponent beside the active one.
constexpr float kAdditionalEnemyStep = 150;
// The survival event prepares this many opponents at its first call.
constexpr int32_t kSurvivalEventPool = 20;
// Where a walking-in opponent starts, inside the bounds' outer side.
constexpr float kWalkInInset = 200;
// The colosseum's batch when its manager is absent.
constexpr int32_t kDefaultCompetitiveBatch = 250;
constexpr int32_t kDefaultSurvivalTowerBatch = 50;
// The world boss's fixed place.
constexpr float kWorldBossX = 686;
constexpr float kWorldBossY = 300;




bool IsSurvivalEvent() { return CurrentFight::IsSpecialEvent(SpecialGameEventType::Survival); }
bool IsTower() { return GameManager::CurrentGameType == GameType::SurvivalTower; }
bool IsColosseum() { return GameManager::CurrentGameType == GameType::Competitive; }

void EnsureList(Engine::JsonValue& list) {
  if (!list.IsArray()) list = Engine::JsonValue::MakeArray();
}

// The tutorial's opponent record (its text parsed); null without one.
Engine::JsonValue TutorialOpponentRecord(int32_t id) {
  // No provider means no record and no message, while text that does not parse to an object is
  // logged. Both give a null value, which the tutorial branch of InitEnemy tests with IsObject.
  if (!FightNeighbours::TutorialOpponent) return {};
  Engine::JsonReadResult parsed = Engine::JsonReader::Parse(FightNeighbours::TutorialOpponent(id, false));
  if (!parsed || !parsed.value.IsObject()) {
    Engine::Debug::LogError("GameManager.InitEnemy: the tutorial's opponent is not a JSON object.");
    return {};
  }
  return std::move(parsed.value);
}

}  // namespace

// ---- one opponent ----

void GameManager::initSingleEnemy(const Engine::JsonValue& enemyJson, EnemyController* enemy) {
  if (!enemy) return;
  const SharedManager* state = SharedManager::Instance();
  // The boss flag and level are set before InitEnemy builds the fighter from its record. The level
  // is filled in for raid bosses alone, and the slots are tested first because they may be unset.
  enemy->IsBoss = (state && state->CheckBossArena()) || CurrentGameType == GameType::RaidBoss ||
                  CurrentGameType == GameType::WorldBoss ||
                  (FighterNeighbours::IsVsBoss && FighterNeighbours::IsVsBoss());
  if (CurrentGameType == GameType::RaidBoss && FighterNeighbours::ClanRaidBossLevel)
    enemy->boss_level = FighterNeighbours::ClanRaidBossLevel();
  enemy->InitEnemy(enemyJson, true, true, false, true);
  Lock(*enemy);
  if (CurrentGameType == GameType::QuickMatch || CurrentGameType == GameType::Dummy) enemy->GoOutOfScreen = true;
}

// Turns the record at that index into a hidden copy of the template at the end of the pool. A
// missing record or template returns null and adds nothing, so the pool grows by finished copies
// only.
EnemyController* GameManager::PreparePoolEnemy(int32_t id, bool setForcedFlags) {
  const Engine::JsonValue* record = ForcedEnemiesJSON.At(static_cast<size_t>(id));
  const CharacterBase* fighterTemplate = enemyTemplate_.Get();
  if (!record || !fighterTemplate) return nullptr;
  EnemyController* enemy = MakeEnemyCopy(*fighterTemplate);
  SetVisible(enemy, false);
  initSingleEnemy(*record, enemy);
  enemy->IsMainCharacter = false;
  enemy->SetupBoss(*record);
  if (setForcedFlags) enemy->ResetForcedStats(true);
  survivalChallengeEnemies.emplace_back(enemy);
  return enemy;
}

void GameManager::WalkInFromSide(CharacterBase* enemy, bool fromRight) {
  // The doubled value puts the start beyond the boundary: with bounds of -1000 and 1000 and a
  // margin of 100, it gives 2 * (1000 - 100 - 200) = 1400 on the right and -1400 on the left.
  // GoIntoScreen then marks the fighter as walking in.
  const float x = fromRight ? 2 * (RightBoundary - CharacterBoundaryMargin - kWalkInInset)
                            : 2 * (LeftBoundary + CharacterBoundaryMargin + kWalkInInset);
  SetLocalX(*enemy, x);
  enemy->GoIntoScreen = true;
}

// ---- the opponents of the fight ----

bool GameManager::InitEnemy(bool /*isTutorial*/) {
  // A live opponent is played from another device, so the computer must not steer it.
  if (CurrentGameMode == GameMode::MultiPlayerRealTime)
    if (CharacterBase* enemy = Enemy.Get()) enemy->IsAI = false;
  // Chosen once and kept, so later copies come from the same fighter even after Enemy has moved on
  // to another opponent.
  if (!enemyTemplate_) enemyTemplate_ = initialEnemyPrefab ? initialEnemyPrefab.Get() : Enemy.Get();

  // Tells the placement at the end of the method to leave a walk-in position alone.
  bool walkedIn = false;
  // A run without a next opponent cannot go on.
  bool nextFound = true;
  const CharacterBase* player = Player.Get();
  const bool playerOnLeft = player && player->X() < 0;

  // The survival tower and the colosseum take their next opponent from the
  // prepared pool.
  int32_t runWins = 0;
  if (IsTower() || IsColosseum()) {
    // A reference, so ++enemyId below moves the run's counter on; n keeps the number this call
    // works with.
    int32_t& enemyId = IsTower() ? SurvivalTowerGameplayCounters::enemyId : CompetitiveGameplayCounters::enemyId;
    runWins = IsTower() ? SurvivalTowerGameplayCounters::WIN : CompetitiveGameplayCounters::WIN;
    const int32_t n = enemyId;
    EnsureList(ForcedEnemiesJSON);
    // The first call fills the pool, and later ones load more only when the counter passes its
    // end. With a tower batch of 50, opponents 0 to 49 come from the first load and n = 50
    // triggers the next. If no record is left, next stays null and the run has no further
    // opponent.
    if (!survivalChallengeEnemiesMade_) {
      survivalChallengeEnemiesMade_ = true;
      survivalChallengeEnemies.clear();
      LoadMoreEnemies();
    } else if (n >= static_cast<int32_t>(survivalChallengeEnemies.size())) {
      LoadMoreEnemies();
    }
    CharacterBase* next = n >= 0 && n < static_cast<int32_t>(survivalChallengeEnemies.size())
                              ? survivalChallengeEnemies[static_cast<size_t>(n)].Get()
                              : nullptr;
    if (next) {
      // The first opponent is placed at the end of the method; the rest walk in. The colosseum
      // sends them from the side away from the player, the tower from either side with even
      // chance.
      if (n != 0) {
        const bool fromRight = IsTower() ? SharedManager::RandomFloat(0, 1) <= 0.5f : playerOnLeft;
        WalkInFromSide(next, fromRight);
        walkedIn = true;
      }
      SetVisible(next, true);
      if (HUDController* hud = next->ReferencedHUD.Get()) hud->GetGameObject()->SetActive(true);
      next->IsMainCharacter = true;
      const NeighbourSlot<float()>& depth =
          IsTower() ? FightNeighbours::SurvivalTowerAvailableZOrder : FightNeighbours::CompetitiveAvailableZOrder;
      Engine::Vector3 at = next->GetTransform()->LocalPosition();
      at.z = depth ? depth() : 0;
      next->GetTransform()->SetLocalPosition(at);
      // The tower's opponents come often: their skills cool down three
      // times as long, and start cooling.
      if (IsTower()) {
        if (SkeletonController* rig = next->Skeleton.Get()) rig->IncreaseCDOnSkills(3);
        next->SetFullCDOnSkills();
      }
      Enemies.emplace_back(next);
      next->UpdateFlipSide();
      if (IsColosseum()) {
        next->InitAI();
        ++enemyId;
        if (HUDController* hud = HUDEnemyController.Get()) hud->UpdateAvatar(false);
      } else {
        ++enemyId;
        SurvivalTowerGameplayCounters::amountOfEnemiesOnBattlefield = AmountOfActiveEnemies();
      }
    } else {
      nextFound = false;
      Engine::Debug::LogError(fmt::format("GameManager.InitEnemy: the run has no opponent {}.", n));
    }
  }

  // The survival event prepares its opponents ahead and brings them in one
  // at a time.
  int32_t eventIdBefore = 0;
  if (IsSurvivalEvent()) {
    EnsureList(ForcedEnemiesJSON);
    int32_t& n = SpecialGameEventsManager::CurrentSpecialGameEvent_Survival_EnemyId;
    // Kept because n has moved on by the time the code below asks whether this was the event's
    // first opponent.
    eventIdBefore = n;
    auto generate = [this](int32_t id) {
      if (!FightNeighbours::SurvivalEventEnemyJSON) return false;
      // The new record goes to the end of the list and the copy is made from that last entry,
      // whatever the list held before.
      ForcedEnemiesJSON.Append(FightNeighbours::SurvivalEventEnemyJSON(id, 0, 0));
      return PreparePoolEnemy(static_cast<int32_t>(ForcedEnemiesJSON.Size()) - 1, false) != nullptr;
    };
    if (!survivalChallengeEnemiesMade_) {
      survivalChallengeEnemiesMade_ = true;
      survivalChallengeEnemies.clear();
      for (int32_t id = 0; id < kSurvivalEventPool; ++id) generate(id);
      SetVisible(Enemy.Get(), false);
    }
    // Past the prepared 20, opponents are made one per call: n = 20 makes the twenty-first.
    if (n >= static_cast<int32_t>(survivalChallengeEnemies.size())) generate(n);
    CharacterBase* next = n >= 0 && n < static_cast<int32_t>(survivalChallengeEnemies.size())
                              ? survivalChallengeEnemies[static_cast<size_t>(n)].Get()
                              : nullptr;
    if (next) {
      if (n != 0) {
        WalkInFromSide(next, playerOnLeft);
        walkedIn = true;
      }
      SetVisible(next, true);
      next->IsMainCharacter = true;
      // One opponent at a time: the earlier one leaves the team, and the newcomer has index 0.
      Enemies.clear();
      Enemies.emplace_back(next);
      next->UpdateFlipSide();
      ++n;
    } else {
      nextFound = false;
      Engine::Debug::LogError(fmt::format("GameManager.InitEnemy: the survival event has no opponent {}.", n));
    }
  }

  const bool poolRun = IsTower() || IsColosseum() || IsSurvivalEvent();
  if (ForcedEnemyJSON.IsObject() && IsRealTimePvP()) {
    auto* enemy = dynamic_cast<EnemyController*>(Enemy.Get());
    if (enemy) {
      enemy->InitEnemy(ForcedEnemyJSON, CurrentGameMode != GameMode::MultiPlayerRealTime, true, false, true);
      if (!OfflineGameMode::IsOfflineGameMode) enemy->HPMultiplier = 1;
      enemy->HP = enemy->MaxHP();
      enemy->GlobalUpdateHPBar();
      if (CurrentGameMode == GameMode::MultiPlayerRealTime) enemy->IsRealTimePVPEnemy = true;
      Lock(*enemy);
      Enemies.emplace_back(enemy);
      SetAsCurrentEnemy(static_cast<int32_t>(Enemies.size()) - 1, true);
      if (IsRealTimePvPBot() || OfflineGameMode::IsOfflineGameMode) {
        enemy->SetupBoss(ForcedEnemyJSON);
        enemy->SetupFinished();
      }
    }
    // Used up, so a later call does not take this branch again with the same record.
    ForcedEnemyJSON = Engine::JsonValue();
  } else if (CurrentGameType == GameType::ArenaBattle && !TutorialProgress::IsFightAndInventoryFinished()) {
    auto* enemy = dynamic_cast<EnemyController*>(Enemy.Get());
    const Engine::JsonValue record = TutorialOpponentRecord(0);
    if (enemy && record.IsObject()) {
      enemy->IsAI = true;
      enemy->InitEnemy(record, true, true, false, true);
      Enemies.emplace_back(enemy);
      SetAsCurrentEnemy(static_cast<int32_t>(Enemies.size()) - 1, true);
    }
  } else if (ForcedEnemiesJSON.IsArray()) {
    if (CurrentGameType == GameType::ArenaBattle && FighterNeighbours::IsTutorialSeventhFight &&
        FighterNeighbours::IsTutorialSeventhFight()) {
      for (int32_t id = 0; id < 3; ++id) ForcedEnemiesJSON.Append(TutorialOpponentRecord(id));
    }
    const size_t records = ForcedEnemiesJSON.Size();
    // A story level without opponents is no fight: the set-up's end refuses it.
    if (records == 0 && CurrentGameType == GameType::ArenaBattle) {
      const SharedManager* state = SharedManager::Instance();
      RefuseFight({FightRefusalReason::Opponents,
                   "story level " + std::to_string(state ? state->CurrentArenaLevel() : 0) + " has no opponents"});
    }
    // At least one entry, because xs[0] is written below even when there are no records.
    std::vector<float> xs(std::max<size_t>(1, records), 0);
    const bool quickMatch = CurrentGameType == GameType::QuickMatch;
    auto bigEventTreatment = [this](CharacterBase& enemy, const Engine::JsonValue& record) {
      if (!IsBigEvent) return;
      enemy.IsMainCharacter = false;
      enemy.SetupBoss(record);
      enemy.ResetForcedStats(true);
      enemy.SetupFinished();
    };
    if (!poolRun) {
      const CharacterBase* fighterTemplate = enemyTemplate_.Get();
      // Starts at 1: record 0 belongs to the fighter already in the scene, which is set up after
      // the loop. The order matters because the template may be that same fighter, and copies made
      // later could carry over what its own record had set.
      for (size_t i = 1; i < records && fighterTemplate; ++i) {
        const Engine::JsonValue& record = *ForcedEnemiesJSON.At(i);
        EnemyController* copy = MakeEnemyCopy(*fighterTemplate);
        initSingleEnemy(record, copy);
        bigEventTreatment(*copy, record);
        Enemies.emplace_back(copy);
        Engine::Transform* t = copy->GetTransform();
        // In a quick match the second and third opponents stand in view, one and two start
        // distances further right with z raised by 1 and 2; the others wait hidden.
        if (quickMatch && i <= 2) {
          t->SetLocalPosition(t->LocalPosition() + Engine::Vector3{kStartDistance * static_cast<float>(i), 0,
                                                                   static_cast<float>(i)});
        } else {
          t->SetLocalPosition(t->LocalPosition() + Engine::Vector3{kWaitingOffset, 0, 0});
          SetVisible(copy, false);
        }
        xs[i] = t->LocalPosition().x;
      }
      if (auto* enemy = dynamic_cast<EnemyController*>(Enemy.Get()); enemy && records > 0) {
        initSingleEnemy(*ForcedEnemiesJSON.At(0), enemy);
        bigEventTreatment(*enemy, *ForcedEnemiesJSON.At(0));
        // Put in front, so the order of Enemies follows the order of the records.
        Enemies.insert(Enemies.begin(), Engine::Handle<CharacterBase>(enemy));
      }
    }
    if (const CharacterBase* enemy = Enemy.Get()) xs[0] = enemy->GetTransform()->LocalPosition().x;
    if (quickMatch) {
      // Weakest first, while the places stay in record order: powers 30, 10, 20 become 10, 20, 30
      // on xs[0], xs[1], xs[2]. Equal powers keep their order, and an empty handle counts as 0.
      std::stable_sort(Enemies.begin(), Enemies.end(), [](const auto& a, const auto& b) {
        return (a ? a->POWER() : 0) < (b ? b->POWER() : 0);
      });
      for (size_t i = 0; i < Enemies.size(); ++i)
        if (CharacterBase* e = Enemies[i].Get()) {
          Engine::Transform* t = e->GetTransform();
          Engine::Vector3 scale = t->LocalScale();
          scale.z = 0.01f;
          t->SetLocalScale(scale);
          if (i < xs.size()) SetLocalX(*e, xs[i]);
        }
    }
    if (poolRun) {
      // The newcomer is last in the team. This flag decides whether SetAsCurrentEnemy counts a
      // fallen opponent and walks the new one in; the index alone cannot tell, since the survival
      // event's team holds one fighter at index 0 each time.
      const bool first = IsSurvivalEvent() ? eventIdBefore == 0 : runWins == 0;
      if (!Enemies.empty()) SetAsCurrentEnemy(static_cast<int32_t>(Enemies.size()) - 1, first);
    } else if (!Enemies.empty()) {
      SetAsCurrentEnemy(0, true);
    }
    if (CurrentFight::IsSpecialEvent(SpecialGameEventType::Sumo) && records > 0)
      if (CharacterBase* first = Enemies.empty() ? nullptr : Enemies.front().Get())
        first->SetupBoss(*ForcedEnemiesJSON.At(0));
  }

  // Where the active opponent stands. Debt: the rig's base height comes
  // with the rig's set-up; until then the opponent keeps its y.
  CharacterBase* enemy = Enemy.Get();
  // A pool run out of opponents reports false even though Enemy may still hold the last one.
  if (!enemy || !nextFound) return false;
  if (CurrentGameMode == GameMode::ClanFights) {
    const float playerX = player ? player->X() : 0;
    // The opponent takes the side with more room: with bounds of -1000 and 1000 and the player at
    // -400, 600 is not greater than 1400, so it stands near the right bound.
    const bool fartherFromLeft = playerX - LeftBoundary > RightBoundary - playerX;
    SetLocalX(*enemy, fartherFromLeft ? LeftBoundary + 0.15f * kStartDistance : RightBoundary - 0.15f * kStartDistance);
    enemy->PreventClampOnSurvival = true;
    if (SkeletonController* rig = enemy->Skeleton.Get()) rig->isVulnerable = false;
  } else if (!walkedIn) {
    SetLocalX(*enemy, (LeftBoundary + RightBoundary) / 2 + kStartDistance);
    enemy->UpdateFlipSide();
  }
  return true;
}

// ---- the active opponent ----

void GameManager::SetAsCurrentEnemy(int32_t index, bool isFirst) {
  if (index < 0 || static_cast<size_t>(index) >= Enemies.size() || !Enemies[static_cast<size_t>(index)]) {
    Engine::Debug::LogError(fmt::format("GameManager.SetAsCurrentEnemy: no enemy {} in a team of {}.", index,
                                        Enemies.size()));
    return;
  }
  currentEnemy = index;
  Enemy = Enemies[static_cast<size_t>(index)];
  CharacterBase* enemy = Enemy.Get();
  // The computer gets its controls when the fight starts.
  TakeTheField(*enemy, false);

  // All but the opening opponent add one to the dead count and walk in. That includes index 0 with
  // isFirst false, as in the survival event.
  if (index != 0 || !isFirst) {
    ++deadEnemiesCount;
    WalkIn(*enemy);
    // The bar may still be running an earlier hit's tweens, which would
    // carry the fallen opponent's health over to the newcomer.
    if (HUDController* hud = enemy->ReferencedHUD.Get()) hud->StopHPBarAnimation();
    enemy->GlobalUpdateHPBar();
  }
  // The tower can have several opponents on the field, so there the others keep their flag.
  if (!IsTower())
    for (const auto& handle : Enemies)
      if (CharacterBase* e = handle.Get()) e->IsMainCharacter = false;
  enemy->IsMainCharacter = true;
  enemy->SetOpponentName();
  if (IsColosseum() || CurrentGameType == GameType::QuickMatch || IsRealTimePvP())
    enemy->RefreshCDOnSkills();
  else
    enemy->SetFullCDOnSkills();
  // In a real-time fight the master client alone updates the avatar here; other fights do it on
  // each change of opponent.
  if (!(IsRealTimePvP() && !RealTimePvPManager::IsMasterClient()))
    if (HUDController* hud = HUDEnemyController.Get()) hud->UpdateAvatar(IsColosseum());
}

// ---- the pools ----

void GameManager::LoadMoreEnemies() {
  int32_t batch = 0;
  if (IsColosseum())
    batch = FightNeighbours::CompetitiveMaxAmountOfEnemiesLoad ? FightNeighbours::CompetitiveMaxAmountOfEnemiesLoad()
                                                               : kDefaultCompetitiveBatch;
  else
    batch = FighterNeighbours::SurvivalTowerMaxAmountOfEnemies ? FighterNeighbours::SurvivalTowerMaxAmountOfEnemies()
                                                               : kDefaultSurvivalTowerBatch;
  // The pool's size is also the next record to read, so a batch continues where the last one
  // stopped: with 50 in the pool and a batch of 50 it reads 50 to 99, or stops at the first
  // missing record.
  const auto from = static_cast<int32_t>(survivalChallengeEnemies.size());
  for (int32_t id = from; id < from + batch; ++id) {
    if (!ForcedEnemiesJSON.At(static_cast<size_t>(id))) break;
    EnemyController* enemy = PreparePoolEnemy(id, IsColosseum() || IsBigEvent);
    if (enemy && IsBigEvent) FightNeighbours::EventSetOpponentPerks.IfPresent(enemy, id);
  }
  // The old opponent is hidden and the team emptied, so InitEnemy adds the next one at index 0.
  SetVisible(Enemy.Get(), false);
  Enemies.clear();
}

// ---- summoned opponents ----

CharacterBase* GameManager::CreateAdditionalEnemy(const Engine::JsonValue& json, CharacterBase* parentEnemy) {
  // A summoned opponent's record may name one of its own: summoning stops
  // at the first generation so a record naming itself cannot loop.
  if (creatingAdditionalEnemy_) {
    Engine::Debug::LogError("GameManager.CreateAdditionalEnemy: a summoned opponent summons no other.");
    return nullptr;
  }
  const CharacterBase* fighterTemplate = enemyTemplate_ ? enemyTemplate_.Get() : Enemy.Get();
  if (!fighterTemplate) fighterTemplate = parentEnemy;
  if (!fighterTemplate) {
    Engine::Debug::LogError("GameManager.CreateAdditionalEnemy: there is no opponent to copy.");
    return nullptr;
  }
  EnemyController* enemy = MakeEnemyCopy(*fighterTemplate);
  // Joins the team before its set-up. On failure pop_back can take it off again because nested
  // summoning is refused, so this method has put nothing behind it.
  Enemies.emplace_back(enemy);
  const SharedManager* state = SharedManager::Instance();
  enemy->isMainLevel = !state || state->IsSelectedLevelMain;
  if (const auto* parent = dynamic_cast<const EnemyController*>(parentEnemy)) enemy->enemyID = parent->enemyID;
  // Raised around InitEnemy alone, since that is where a record could ask for another summons.
  creatingAdditionalEnemy_ = true;
  const bool made = enemy->InitEnemy(json, true, true, false, true);
  creatingAdditionalEnemy_ = false;
  if (!made) {
    Engine::Debug::LogError("GameManager.CreateAdditionalEnemy: the record makes no enemy.");
    Enemies.pop_back();
    Engine::Object::Destroy(enemy->GetGameObject());
    return nullptr;
  }
  enemy->HPMultiplier = 1;
  enemy->HP = enemy->MaxHP();
  const CharacterBase* active = Enemy.Get() ? Enemy.Get() : parentEnemy;
  if (active) {
    // The count includes the newcomer: beside a single opponent c is 2, which gives an offset of
    // 300 in x and 4 in z.
    const float c = static_cast<float>(Enemies.size());
    // Parent first, since the local position set next is measured from it.
    enemy->GetTransform()->SetParent(active->GetTransform()->Parent(), false);
    enemy->GetTransform()->SetLocalPosition(active->GetTransform()->LocalPosition() +
                                            Engine::Vector3{kAdditionalEnemyStep * c, 0, 2 * c});
  }
  if (HUDController* hud = HUDEnemy2Controller.Get()) {
    hud->GetGameObject()->SetActive(true);
    // There is one extra bar, so a later summoned opponent takes the same one.
    enemy->ReferencedHUD = HUDEnemy2Controller;
  }
  return enemy;
}

int32_t GameManager::AmountOfActiveEnemies() const {
  int32_t count = 0;
  for (const auto& handle : Enemies) {
    const CharacterBase* e = handle.Get();
    // Health above zero is not enough: a fighter whose rig is dying is left out as well, while one
    // without a rig counts. Of three opponents, one at 0 HP and one dying, the result is 1.
    if (!e || e->HP <= 0) continue;
    const SkeletonController* rig = e->Skeleton.Get();
    if (rig && rig->IsWhileDying) continue;
    ++count;
  }
  return count;
}

// ---- the world boss ----

void GameManager::PlaceWorldBoss() {
  CharacterBase* boss = Enemy.Get();
  if (!boss) return;
  if (Engine::Rigidbody* body = boss->Body()) {
    // With gravity off and the body kinematic, physics no longer pulls the boss down from its
    // fixed height.
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
  }
  Engine::Transform* t = boss->GetTransform();
  t->SetLocalPosition({kWorldBossX, kWorldBossY, t->LocalPosition().z});
  if (Engine::GameObject* indicator = boss->CharacterIndicator.Get()) indicator->SetActive(false);
  if (SkeletonController* rig = boss->Skeleton.Get())
    if (DamageDisplayController* display = rig->damageDisplay.Get()) {
      display->showBloodWhileHit = false;
      display->isWorldBoss = true;
      display->GotHitAnimatedSpriteScale = 0.75f;
    }
}

}  // namespace Quenthal
