// GameManager: the player's team — who fights from which record, where the
// heroes stand, which one is active, the rule on team size, the balancing
// against raid bosses and live opponents, the target queries and a
// fighter's fade-out.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "app/save/OfflineGameMode.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/fight/FightNeighbours.h"
#include "combat/fight/FightTeamObjects.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/fighters/PlayerController.h"
#include "combat/presentation/AvatarsController.h"
#include "combat/presentation/HUDController.h"
#include "combat/records/Enemies.h"
#include "combat/records/RosterSave.h"
#include "combat/rig/SkeletonController.h"
#include "config/tuning/FightsTunables.h"
#include "config/tuning/ProgressionTunables.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UIItem.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"

namespace Quenthal {
namespace {

using namespace FightPlacement;

namespace Tuning = PMBindings::Tuning;

constexpr float kStartDistance = VARNConstants::DefaultStartCharactersDistance();
// Reserves wait this far left of their place; story reserves a little less.
constexpr float kReserveOffset = 1200;
constexpr float kStoryReserveOffset = 1000;
// Parked fighters stand twice this far inside the bounds' outer side.
constexpr float kParkInset = 200;
// The fight-and-inventory track's seventh fight fields the whole story team.
constexpr int32_t kSeventhFightStep = 6;

Engine::Routine CallBackAfter(float delay, std::function<void()> callback) {
  co_await Engine::WaitForSeconds{delay};
  if (callback) callback();
}

using Press = Engine::Delegate<void()>;

void BindButtons(GameManager& fight, CharacterBase* fighter, bool bind) {
  auto* hero = dynamic_cast<PlayerController*>(fighter);
  if (!hero) return;
  const Press attack = Press::Bind(hero, &PlayerController::handleButtonA);
  const Press attackRelease = Press::Bind(static_cast<CharacterBase*>(hero), &CharacterBase::ButtonARelease);
  const Press jump = Press::Bind(hero, &PlayerController::handleButtonB);
  if (Engine::UIItem* button = fight.AttackButton.Get()) {
    button->OnDown.Remove(attack);
    button->OnRelease.Remove(attackRelease);
    if (bind) {
      button->OnDown.Add(attack);
      button->OnRelease.Add(attackRelease);
    }
  }
  if (Engine::UIItem* button = fight.JumpButton.Get()) {
    button->OnDown.Remove(jump);
    if (bind) button->OnDown.Add(jump);
  }
}






bool TutorialFightAndInventoryRunning() { return !TutorialProgress::IsFightAndInventoryFinished(); }

bool IsStoryArenaFight() {
  return GameManager::CurrentGameMode == GameMode::SinglePlayer && GameManager::CurrentGameType == GameType::ArenaBattle;
}

bool IsQuickMatch() { return GameManager::CurrentGameType == GameType::QuickMatch; }

// The saved roster's records. A stored text that is not a JSON list, or a
// list without a first record, falls back to the built-in roster with one
// error line, so the fight always has a hero to copy.
Engine::JsonValue RosterRecords(std::string_view reader) {
  std::optional<Engine::JsonValue> records = RosterSave::Parse(RosterSave::StoredText(), reader);
  if (records && !records->Empty()) return std::move(*records);
  if (records)
    Engine::Debug::LogError(fmt::format("{}: the roster save holds no hero; the built-in roster is used.", reader));
  std::optional<Engine::JsonValue> builtIn = RosterSave::Parse(SharedManager::GetDefaultSaveCharactersData(), reader);
  if (builtIn && !builtIn->Empty()) return std::move(*builtIn);
  builtIn = RosterSave::Parse(RosterSave::DefaultText(), reader);
  return builtIn ? std::move(*builtIn) : Engine::JsonValue::MakeArray();
}

// The class achievements, by class number (WeaponShield 0 to Shinobi 7).
constexpr std::array<int32_t, 8> kPlayWithClassAchievement{14, 17, 19, 18, 15, 16, 20, 21};
// The daily quests of fighting with the first, second and third quest class.
constexpr std::array<int32_t, 3> kFightCharacterInPvpQuest{7, 8, 9};

void CountClassPlayed(EnumClass heroClass) {
  if (FightNeighbours::CharacterQuestClasses) {
    const std::array<EnumClass, 3> classes = FightNeighbours::CharacterQuestClasses();
    for (size_t i = 0; i < classes.size(); ++i)
      if (classes[i] == heroClass) {
        FightNeighbours::AdvanceDailyQuest.IfPresent(kFightCharacterInPvpQuest[i], 1);
        break;
      }
  }
  const auto index = static_cast<size_t>(heroClass);
  if (index >= kPlayWithClassAchievement.size()) {
    Engine::Debug::LogError("<<<<<<<< ERROR: NEW CLASS TYPE DETECTED <<<<<<<<<<<<");
    return;
  }
  SharedManagerNeighbours::AdvanceAchievement.IfPresent(kPlayWithClassAchievement[index], 1);
}

}  // namespace

// ---- the rule on team size ----

void GameManager::handlePlayerTeam() {
  _isPlayerTeamSmallerThanThree = false;
  if (!IsStoryArenaFight() || TutorialFightAndInventoryRunning()) return;
  SharedManager* state = SharedManager::Instance();
  if (!state) return;
  IMenuHero* second = state->PlayerUI[1].Get();
  IMenuHero* third = state->PlayerUI[2].Get();
  if (!second || !third) return;
  if (CharactersManager::CheckIfClassIsUnlocked(third->HeroClass()) &&
      CharactersManager::CheckIfClassIsUnlocked(second->HeroClass()))
    return;
  _isPlayerTeamSmallerThanThree = true;
  _enemiesDmgReductionWhileSmallerTeam = Tuning::Read(Tuning::Fights::REDUCED_DMG_ON_SMALLER_TEAM);
  _enemiesHPReductionWhileSmallerTeam = Tuning::Read(Tuning::Fights::REDUCED_HP_ON_SMALLER_TEAM);
}

// ---- building both sides ----

void GameManager::RemovePlayer(size_t index) {
  if (index >= Players.size()) return;
  if (CharacterBase* member = Players[index].Get()) Engine::Object::Destroy(member->GetGameObject());
  Players.erase(Players.begin() + static_cast<std::ptrdiff_t>(index));
}

bool GameManager::InitPlayerFromRecord(CharacterBase* member, const Engine::JsonValue& record) {
  auto* hero = dynamic_cast<PlayerController*>(member);
  if (!hero) {
    Engine::Debug::LogError("GameManager.initCharacters: the hero has no player controller.");
    return false;
  }
  return hero->InitPlayer(record, -1, true, false, true, false, true, false, false);
}

void GameManager::initCharacters() {
  // The roster's best, which a boosted hero's stats do not fall below.
  const SharedManager* state = SharedManager::Instance();
  highestTeamHP = state ? state->GetHighestTeamHP() : 0;
  highestTeamDamage = state ? state->GetHighestTeamDamage() : 0;
  const bool tutorial = !TutorialProgress::IsEntryFinished() || TutorialFightAndInventoryRunning();

  if (CharacterBase* player = Player.Get()) player->ReferencedHUD = HUDPlayerController;
  if (CurrentGameType != GameType::SurvivalTower)
    if (CharacterBase* enemy = Enemy.Get()) enemy->ReferencedHUD = HUDEnemyController;

  if (CurrentGameType == GameType::Dummy) {
    Engine::JsonValue first = RosterRecords("GameManager.initCharacters").Items().front();
    first.Set("Skeleton", Engine::JsonValue(0));
    ForcedEnemiesJSON = Engine::JsonValue::MakeArray();
    ForcedEnemiesJSON.Append(std::move(first));
  }

  InitPlayerSide();

  InitEnemy(false);
  if (CurrentGameType == GameType::WorldBoss) PlaceWorldBoss();

  if (Tuning::Read(Tuning::Fights::USE_AUTOBALANCE_TO_BOSS_RAIDS) && CurrentGameType == GameType::RaidBoss)
    BalanceAgainstRaidBoss();
  if (CurrentGameType == GameType::WorldBoss)
    if (CharacterBase* boss = Enemy.Get()) boss->IS_FORCED_DAMAGE = true;

  const bool master = !FightNeighbours::IsRealTimeMasterClient || FightNeighbours::IsRealTimeMasterClient();
  if (IsRealTimePvP()) {
    if (!master) {
      if (CharacterBase* player = Player.Get()) player->ReferencedHUD = HUDEnemyController;
      if (CharacterBase* enemy = Enemy.Get()) enemy->ReferencedHUD = HUDPlayerController;
    }
    if (!IsRealTimePvPBot() && Tuning::Read(Tuning::Fights::USE_AUTOBALANCE_PARAMETERS)) BalanceAgainstLiveOpponent();
  }

  CharacterBase* player = Player.Get();
  CharacterBase* enemy = Enemy.Get();
  if (enemy) {
    enemy->GlobalUpdateHPBar();
    if (CurrentFight::IsSpecialEvent(SpecialGameEventType::ClimbFast)) SetVisible(enemy, false);
  }

  // Debt: the rig's base height comes with the rig's set-up; until then the
  // hero keeps its y.
  if (player) {
    const float d = CurrentGameMode == GameMode::ClanFights ? 2.0f : 1.0f;
    SetLocalX(*player, (LeftBoundary + RightBoundary) / 2 - d * kStartDistance);
    if (CurrentGameType == GameType::WorldBoss) MoveBy(*player, {100, 0, 0});
  }
  if (tutorial && player) {
    SetLocalX(*player, -275);
    if (enemy) {
      Engine::Transform* t = enemy->GetTransform();
      t->SetLocalPosition({275, player->GetTransform()->LocalPosition().y, t->LocalPosition().z});
    }
  }

  if (IsRealTimePvP() && !master && player && enemy) {
    // Each device shows its own fighter where the host shows the opponent.
    for (CharacterBase* f : {player, enemy})
      if (SkeletonController* rig = f->Skeleton.Get()) rig->SetFlipX(!rig->IsFlipped, false);
    // The portraits swap sides with the fighters.
    for (const auto& [hud, showsPlayer] : {std::pair{HUDPlayerController, false}, std::pair{HUDEnemyController, true}})
      if (HUDController* side = hud.Get()) {
        if (AvatarsController* portraits = side->avatars.Get()) portraits->player = showsPlayer;
        side->UpdateAvatar(false);
      }
    const Engine::Vector3 playerAt = player->GetTransform()->LocalPosition();
    player->GetTransform()->SetLocalPosition(enemy->GetTransform()->LocalPosition());
    enemy->GetTransform()->SetLocalPosition(playerAt);
    for (CharacterBase* f : {player, enemy})
      if (SkeletonController* rig = f->Skeleton.Get()) rig->SetFlipX(!rig->IsFlipped, false);
    player->ReferencedHUD = HUDEnemyController;
    enemy->ReferencedHUD = HUDPlayerController;
    player->GlobalUpdateHPBar();
    enemy->GlobalUpdateHPBar();
  }

  if (IsBigEvent) {
    if (player) FightNeighbours::EventSetPerks.IfPresent(player);
    if (CurrentGameType != GameType::WorldBoss)
      for (size_t i = 0; i < Enemies.size(); ++i)
        if (CharacterBase* e = Enemies[i].Get()) {
          e->ResetForcedStats(true);
          FightNeighbours::EventSetOpponentPerks.IfPresent(e, static_cast<int32_t>(i));
        }
  }
}

void GameManager::InitPlayerSide() {
  auto removeReserves = [this] {
    RemovePlayer(2);
    RemovePlayer(1);
  };
  auto fromForcedRecord = [this] {
    InitPlayerFromRecord(Player.Get(), ForcedPlayerJSON);
    if (CharacterBase* player = Player.Get()) player->SetupBoss(ForcedPlayerJSON);
    SetAsCurrentPlayer(0);
    ForcedPlayerJSON = Engine::JsonValue();
  };
  const bool forcedPlayer = ForcedPlayerJSON.IsObject();
  const bool isEvent = CurrentGameType == GameType::SpecialGameEvent;

  if (forcedPlayer && IsRealTimePvP()) {
    removeReserves();
    InitPlayerFromRecord(Player.Get(), ForcedPlayerJSON);
    if (CharacterBase* player = Player.Get()) {
      if (OfflineGameMode::IsOfflineGameMode)
        player->SetupBoss(ForcedPlayerJSON);
      else
        player->HPMultiplier = 1;
      player->HP = player->MaxHP();
      player->GlobalUpdateHPBar();
    }
    SetAsCurrentPlayer(0);
    ForcedPlayerJSON = Engine::JsonValue();
  } else if (forcedPlayer && isEvent && CurrentSpecialGameEventType == SpecialGameEventType::BossControl) {
    removeReserves();
    if (CharacterBase* player = Player.Get()) player->IsBoss = true;
    fromForcedRecord();
  } else if (forcedPlayer && (CurrentGameType == GameType::Competitive || IsBigEvent)) {
    removeReserves();
    CharacterBase* player = Player.Get();
    InitPlayerFromRecord(player, ForcedPlayerJSON);
    if (player) {
      player->SetupBoss(ForcedPlayerJSON);
      player->ResetForcedStats(true);
    }
    SetAsCurrentPlayer(0);
    ForcedPlayerJSON = Engine::JsonValue();
    if (CurrentGameType == GameType::Competitive && !IsBigEvent && player) {
      const EnumClass heroClass = player->RigClass();
      const bool lightClass =
          heroClass == EnumClass::Reaper || heroClass == EnumClass::Archer || heroClass == EnumClass::Mage;
      const int32_t perks =
          lightClass ? Tuning::Read(Tuning::Fights::COLOSSEUM_INITIAL_HEAL_ON_KILL_ARCHER_REAPER_MAGE)
                     : Tuning::Read(Tuning::Fights::COLOSSEUM_INITIAL_HEAL_ON_KILL_OTHER);
      for (int32_t i = 0; i < perks; ++i) FightNeighbours::CompetitiveAddPerk.IfPresent(EnumPerkType::HealAfterKill);
    }
  } else if (forcedPlayer && isEvent &&
             (CurrentSpecialGameEventType == SpecialGameEventType::Sumo ||
              CurrentSpecialGameEventType == SpecialGameEventType::ClimbFast)) {
    removeReserves();
    fromForcedRecord();
  } else if (!TutorialProgress::IsEntryFinished()) {
    removeReserves();
    const Engine::JsonValue record =
        FightNeighbours::TutorialPlayerJSON ? FightNeighbours::TutorialPlayerJSON() : Engine::JsonValue();
    InitPlayerFromRecord(Player.Get(), record);
    SetAsCurrentPlayer(0);
    if (CharacterBase* player = Player.Get()) player->IsCheatImmortal = true;
  } else if (!TutorialFightAndInventoryRunning()) {
    const bool ownRecordType = CurrentGameType == GameType::WorldBoss || CurrentGameType == GameType::SurvivalTower ||
                               CurrentGameType == GameType::ClanWars;
    if (forcedPlayer && ownRecordType) {
      removeReserves();
      InitPlayerFromRecord(Player.Get(), ForcedPlayerJSON);
      SetAsCurrentPlayer(0);
      if (CurrentGameType != GameType::SurvivalTower) ForcedPlayerJSON = Engine::JsonValue();
    } else {
      InitRosterTeam();
    }
  } else {
    std::vector<float> xs;
    SetupPlayersForArenaBattle(xs);
    for (size_t i = 0; i < Players.size() && i < xs.size(); ++i)
      if (CharacterBase* member = Players[i].Get()) SetLocalX(*member, xs[i]);
    SetAsCurrentPlayer(0);
    if (!Players.empty())
      if (CharacterBase* last = Players.back().Get()) last->IsCheatImmortal = true;
  }
}

// The formation's heroes, or the story team: one start x each, reserves
// hidden and locked off the arena (in a quick match they stand in line).
void GameManager::InitRosterTeam() {
  std::vector<float> xs(Players.size(), 0);
  if (IsStoryArenaFight()) {
    SetupPlayersForArenaBattle(xs);
  } else {
    SharedManager* state = SharedManager::Instance();
    auto locked = [state](size_t slot) {
      IMenuHero* hero = state ? state->PlayerUI[slot].Get() : nullptr;
      return hero && !CharactersManager::CheckIfClassIsUnlocked(hero->HeroClass());
    };
    if (locked(2)) RemovePlayer(2);
    if (locked(1)) RemovePlayer(1);
    const std::array<int32_t, 3> saveIDs{CharactersManager::firstCharacterID(),
                                         CharactersManager::secondCharacterID(),
                                         CharactersManager::thirdCharacterID()};
    xs.assign(Players.size(), 0);
    for (size_t i = 0; i < Players.size() && i < saveIDs.size(); ++i) {
      auto* hero = dynamic_cast<PlayerController*>(Players[i].Get());
      if (!hero) continue;
      hero->InitPlayer(saveIDs[i], true);
      Lock(*hero);
      if (IsQuickMatch() || CurrentGameType == GameType::Dummy) {
        hero->GoOutOfScreen = true;
        MoveBy(*hero, {0, 0, -static_cast<float>(i)});
        SetLocalZScale(*hero, 0.01f);
      } else if (i > 0) {
        MoveBy(*hero, {-kReserveOffset, 0, 0});
      }
      xs[i] = hero->GetTransform()->LocalPosition().x;
    }
  }
  for (size_t i = 0; i < Players.size() && i < xs.size(); ++i) {
    CharacterBase* member = Players[i].Get();
    if (!member) continue;
    SetLocalX(*member, xs[i]);
    if (!IsQuickMatch()) SetVisible(member, i == 0);
  }
  SetAsCurrentPlayer(0);
  const bool quickFightTutorial =
      FightNeighbours::IsQuickFightTutorialRunning && FightNeighbours::IsQuickFightTutorialRunning();
  if (IsQuickMatch() && quickFightTutorial && !Players.empty())
    if (CharacterBase* last = Players.back().Get()) last->IsCheatImmortal = true;
}

void GameManager::BalanceAgainstRaidBoss() {
  const CharacterBase* boss = Enemy.Get();
  if (!boss) return;
  const float damageTarget = boss->MaxHP() * Tuning::Read(Tuning::Fights::BOSS_RAIDS_AUTOBALANCE_DAMAGE);
  const float hpTarget = boss->Damage() * Tuning::Read(Tuning::Fights::BOSS_RAIDS_AUTOBALANCE_HP);
  for (const auto& handle : Players) {
    CharacterBase* member = handle.Get();
    if (!member) continue;
    const float damage = member->Damage();
    if (damageTarget > damage) {
      member->IS_FORCED_DAMAGE = true;
      member->FORCED_DAMAGE =
          Engine::Mathf::Lerp(damage, damageTarget, Tuning::Read(Tuning::Fights::BOSS_RAIDS_AUTOBALANCE_LERP_DAMAGE));
    }
    const float maxHP = member->MaxHP();
    if (hpTarget > maxHP) {
      member->IS_FORCED_MAX_HP = true;
      member->FORCED_MAX_HP =
          Engine::Mathf::Lerp(maxHP, hpTarget, Tuning::Read(Tuning::Fights::BOSS_RAIDS_AUTOBALANCE_LERP_HP));
      member->HP = member->FORCED_MAX_HP;
    }
  }
}

void GameManager::BalanceAgainstLiveOpponent() {
  CharacterBase* player = Player.Get();
  CharacterBase* enemy = Enemy.Get();
  if (!player || !enemy) return;
  const float k = Tuning::Read(Tuning::Fights::MAX_DIFF_IN_PVP_POWER);
  const float playerDamage = player->Damage();
  const float enemyDamage = enemy->Damage();
  if (enemyDamage < k * playerDamage && enemyDamage > 0)
    enemy->RealTimeAutoBalanceModifier_Damage = k * playerDamage / enemyDamage;
  else if (playerDamage < k * enemyDamage && playerDamage > 0)
    player->RealTimeAutoBalanceModifier_Damage = k * enemyDamage / playerDamage;
  const float playerHP = player->MaxHP();
  const float enemyHP = enemy->MaxHP();
  if (enemyHP < k * playerHP && enemyHP > 0)
    enemy->RealTimeAutoBalanceModifier_HP = k * playerHP / enemyHP;
  else if (playerHP < k * enemyHP && playerHP > 0)
    player->RealTimeAutoBalanceModifier_HP = k * enemyHP / playerHP;
  player->HP = player->MaxHP();
  enemy->HP = enemy->MaxHP();
  player->GlobalUpdateHPBar();
}

void GameManager::SetupPlayersForArenaBattle(std::vector<float>& xPlayerPositions) {
  const Engine::JsonValue roster = RosterRecords("GameManager.SetupPlayersForArenaBattle");
  SharedManager* state = SharedManager::Instance();
  const int32_t level = state ? state->CurrentArenaLevel() : 1;
  std::vector<int32_t> heroes =
      FightNeighbours::StoryLevelHeroes ? FightNeighbours::StoryLevelHeroes(level) : std::vector<int32_t>{0};

  bool shrink = false;
  if (!TutorialFightAndInventoryRunning()) {
    const GMCalculator::Enemies::ValuesDifficultyDistribution* row =
        GMCalculator::Enemies::Instance() ? GMCalculator::Enemies::Instance()->GetDifficultyDistribution(level) : nullptr;
    const int32_t gameType = row ? static_cast<int32_t>(row->gameType) : 0;
    shrink = gameType != 0 && gameType != 5;
  } else {
    const int32_t step = SharedManagerNeighbours::TutorialFightAndInventoryStep
                             ? SharedManagerNeighbours::TutorialFightAndInventoryStep()
                             : 0;
    shrink = step != kSeventhFightStep && Tuning::Read(Tuning::Progression::USE_ONLY_ONE_CHARACTER);
  }
  if (shrink) heroes = {SharedManager::currentSelectedPlayerInFormation()};

  xPlayerPositions.assign(heroes.size(), 0);
  if (heroes.size() <= 2) RemovePlayer(2);
  if (heroes.size() <= 1) RemovePlayer(1);
  if (Players.empty() || !Players.front()) {
    Engine::Debug::LogError("GameManager.SetupPlayersForArenaBattle: the scene has no hero to field.");
    return;
  }
  const CharacterBase& memberTemplate = *Players.front().Get();
  for (size_t i = 0; i < heroes.size(); ++i) {
    CharacterBase* member = i <= 2 && i < Players.size() ? Players[i].Get() : MakePlayerCopy(memberTemplate);
    if (!member) continue;
    const Engine::JsonValue* record = roster.At(static_cast<size_t>(std::max(heroes[i], 0)));
    if (!record) {
      Engine::Debug::LogError(
          fmt::format("GameManager.SetupPlayersForArenaBattle: the roster has no hero {}.", heroes[i]));
      record = roster.At(0);
    }
    if (record) InitPlayerFromRecord(member, *record);
    Lock(*member);
    if (i > 0) MoveBy(*member, {-kStoryReserveOffset, 0, 0});
    xPlayerPositions[i] = member->GetTransform()->LocalPosition().x;
    if (i > 2) Players.emplace_back(member);
  }
}

// ---- the active hero ----

void GameManager::SetAsCurrentPlayer(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= Players.size() || !Players[static_cast<size_t>(index)]) {
    Engine::Debug::LogError(fmt::format("GameManager.SetAsCurrentPlayer: no hero {} in a team of {}.", index,
                                        Players.size()));
    return;
  }
  currentPlayer = index;
  Player = Players[static_cast<size_t>(index)];
  CharacterBase* player = Player.Get();
  TakeTheField(*player, true);
  player->used = true;

  if (index > 0) {
    ++deadPlayersCount;
    WalkIn(*player);
  }
  // The buttons leave the hero before, whoever that was.
  BindButtons(*this, currentPlayerController.Get(), false);
  currentPlayerController = dynamic_cast<PlayerController*>(player);
  BindButtons(*this, player, true);
  setupSkillButtonsForPlayer();

  player->RefreshMaxHp();
  // The bar may still be running an earlier hit's tweens, which would carry
  // the fallen hero's health over to the newcomer.
  if (HUDController* hud = player->ReferencedHUD.Get()) hud->StopHPBarAnimation();
  player->GlobalUpdateHPBar();
  for (const auto& member : Players)
    if (CharacterBase* m = member.Get()) m->IsMainCharacter = false;
  player->IsMainCharacter = true;
  player->RefreshCDOnSkills();
  ReloadButtonIcons();
  if (IsRealTimePvP() && !RealTimePvPManager::IsMasterClient())
    ShowPvPYouIndicator();
  else if (HUDController* hud = HUDPlayerController.Get())
    hud->UpdateAvatar(false);

  if (!IsRealTimePvP()) CharactersManager::ReduceGamesWithBoostByClass(player->RigClass());
  CountClassPlayed(player->RigClass());
}

// ---- depth and parking ----

void GameManager::SetSkeletonsZPosition() {
  auto place = [](const std::vector<Engine::Handle<CharacterBase>>& side, float z) {
    for (const auto& handle : side)
      if (CharacterBase* f = handle.Get()) {
        Engine::Transform* t = f->GetTransform();
        Engine::Vector3 p = t->LocalPosition();
        p.z = z;
        t->SetLocalPosition(p);
        SetLocalZScale(*f, 1);
      }
  };
  place(Players, 0);
  place(Enemies, 5);
}

void GameManager::manuallyMovePlayersOutOfScreen() {
  for (const auto& handle : Players)
    if (CharacterBase* f = handle.Get(); f && !f->IsMainCharacter)
      SetLocalX(*f, 2 * (LeftBoundary + CharacterBoundaryMargin + kParkInset));
  for (const auto& handle : Enemies)
    if (CharacterBase* f = handle.Get(); f && !f->IsMainCharacter)
      SetLocalX(*f, 2 * (RightBoundary - CharacterBoundaryMargin - kParkInset));
}

// ---- target queries ----

CharacterBase* GameManager::ClosestOpponent(const std::vector<Engine::Handle<CharacterBase>>& characters,
                                            CharacterBase* other, bool opposite, bool bypassGoIntoScreen) {
  if (characters.empty()) return other;
  float best = opposite ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
  size_t chosen = 0;
  const float x = other ? other->X() : 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    const CharacterBase* member = characters[i].Get();
    if (!member || !member->CheckAlive(bypassGoIntoScreen)) continue;
    const float distance = std::fabs(x - member->X());
    if (opposite ? distance > best : distance < best) {
      best = distance;
      chosen = i;
    }
  }
  return characters[chosen].Get();
}

CharacterBase* GameManager::ClosestPlayer(CharacterBase* other, bool opposite) const {
  return ClosestOpponent(Players, other, opposite, false);
}

CharacterBase* GameManager::ClosestEnemy(CharacterBase* other, bool opposite, bool bypassGoIntoScreen) const {
  return ClosestOpponent(Enemies, other, opposite, bypassGoIntoScreen);
}

CharacterBase* GameManager::GetClosestOpponent(CharacterBase* other, bool opposite) const {
  if (!other) return nullptr;
  return other->IsEnemy ? ClosestPlayer(other, opposite) : ClosestEnemy(other, opposite, false);
}

CharacterBase* GameManager::LowestHpOpponent(const std::vector<Engine::Handle<CharacterBase>>& characters,
                                             CharacterBase* other, bool /*opposite*/) {
  if (characters.empty()) return other;
  float lowest = std::numeric_limits<float>::max();
  size_t chosen = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    const CharacterBase* member = characters[i].Get();
    if (!member || !member->IsAlive()) continue;
    if (member->HP < lowest) {
      lowest = member->HP;
      chosen = i;
    }
  }
  return characters[chosen].Get();
}

CharacterBase* GameManager::LowestHpPlayer(CharacterBase* other, bool opposite) const {
  return LowestHpOpponent(Players, other, opposite);
}

CharacterBase* GameManager::LowestHpEnemy(CharacterBase* other, bool opposite) const {
  return LowestHpOpponent(Enemies, other, opposite);
}

// ---- fading out ----

void GameManager::HideCharacterWithAlpha(CharacterBase* fighter, float delay, std::function<void()> callback) {
  Engine::Handle<CharacterBase> target(fighter);
  StartRoutine(CallBackAfter(delay, [target, callback = std::move(callback)]() mutable {
    if (CharacterBase* f = target.Get())
      f->HideWithAlpha(std::move(callback));
    else if (callback)
      callback();
  }));
}

}  // namespace Quenthal
