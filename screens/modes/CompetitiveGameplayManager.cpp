/*
 * Turns a week number into a repeatable chain of fights and steers a run through it. SetupSeed
 * fills two number arrays, then GetPlayerJSON and after it GetEnemyJSON build character records
 * from the first one, so a draw that is added, dropped or moved changes what follows. In the
 * fight, OnEnemyDie reads the victories and shows the result, brings the next opponent or starts
 * PerkChoice, which holds that opponent until OnPerksPopupHidden. Seeds, indices and hero stats
 * are static, so previews and the fight share them.
 */
#include "screens/modes/CompetitiveGameplayManager.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <optional>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/Converters.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/GamePlayCameraManager.h"
#include "combat/rig/SkeletonController.h"
#include "config/EnumNames.h"
#include "config/tuning/ModesTunables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/ui/Screen.h"
#include "screens/clans/RequestManager.h"
#include "screens/modes/PerksPopupController.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"

namespace Quenthal {
namespace {

namespace Modes = PMBindings::Tuning::Modes;
using PMBindings::Tuning::Read;

constexpr int32_t kClassCount = static_cast<int32_t>(EnumClass::Count);
constexpr int32_t kTalismanCount = static_cast<int32_t>(TalismanType::Count);
// The draws' numbers: 0 up to, not including, the largest 32-bit int.
constexpr int32_t kNumbersEnd = std::numeric_limits<int32_t>::max();

// Reseeds the engine's shared generator: the same seed gives the same numbers, and the generator
// stays where the last one left it.
std::vector<int32_t> SeededNumbers(int32_t seed) {
  ::Engine::Random::InitState(seed);
  std::vector<int32_t> numbers(CompetitiveGameplayManager::randomSize);
  for (int32_t& number : numbers) number = ::Engine::Random::Range(0, kNumbersEnd);
  return numbers;
}

// The week hero's body: the class's base one.
int32_t BaseBody(EnumClass heroClass) {
  switch (heroClass) {
    case EnumClass::WeaponShield: return 0;
    case EnumClass::Spearman: return 28;
    case EnumClass::Reaper: return 30;
    case EnumClass::Assassin: return 29;
    case EnumClass::Archer: return 1;
    case EnumClass::Mage: return 2;
    case EnumClass::Paladin: return 49;
    case EnumClass::Shinobi: return 50;
    default: return 0;
  }
}

// Later opponents grow by stage: from this id on, these HP and damage factors.
struct StageFactor {
  int32_t fromId;
  float hp;
  float damage;
};
// Ordered from the highest fromId down, because StageOf takes the first row that fits; in rising
// order the 0 row would catch every opponent.
constexpr std::array<StageFactor, 10> kStageFactors{{
    {101, 3.5f, 2.5f}, {91, 3.25f, 2.0f}, {81, 3.0f, 1.85f}, {71, 2.75f, 1.7f}, {61, 2.5f, 1.55f},
    {51, 2.0f, 1.4f},  {41, 1.5f, 1.3f},  {31, 1.2f, 1.2f},  {21, 1.1f, 1.1f},  {0, 1, 1},
}};

const StageFactor& StageOf(int32_t id) {
  // Id 45 fails the rows 101 to 51 and stops at 41: HP times 1.5, damage times 1.3. A negative id
  // fits no row and gets the last one.
  for (const StageFactor& stage : kStageFactors)
    if (id >= stage.fromId) return stage;
  return kStageFactors.back();
}

std::string SkillName(EnumSkillType skill) { return std::string(EnumName(skill)); }

// The class's two default skills at levels a and b, drawn in that order.
::Engine::JsonValue DefaultSkills(EnumClass heroClass) {
  // Both numbers are taken even when the class has no default set, so the draws after them keep
  // their place.
  const int32_t a = CompetitiveGameplayManager::GetRandomInt(1, 4);
  const int32_t b = CompetitiveGameplayManager::GetRandomInt(1, 4);
  ::Engine::JsonValue skills = ::Engine::JsonValue::MakeObject();
  if (const auto defaults = VARNConstants::DefaultSkillsSet(heroClass)) {
    skills.Set(SkillName((*defaults)[0]), a);
    skills.Set(SkillName((*defaults)[1]), b);
  }
  return skills;
}

void AddTalismanSkill(::Engine::JsonValue& skills) {
  const auto talisman = static_cast<TalismanType>(CompetitiveGameplayManager::GetRandomInt(0, kTalismanCount));
  skills.Set(SkillName(TalismansManager::GetTalismanSkill(talisman)), 1);
}

EnumClass RecordClass(const ::Engine::JsonValue& record) {
  // A class number outside the enum reads as WeaponShield, so callers can use the result without a
  // check.
  const int32_t value = record["Class"].AsInt(0);
  return value >= 0 && value < kClassCount ? static_cast<EnumClass>(value) : EnumClass::WeaponShield;
}

}  // namespace

CompetitiveGameplayManager::CompetitiveGameplayManager() = default;
CompetitiveGameplayManager::~CompetitiveGameplayManager() = default;

// ---- seeding and the draws ------------------------------------------------------------

void CompetitiveGameplayManager::SetupSeed(int32_t weekSeed, int32_t daySeed) {
  const int32_t week = weekSeed < 0 ? 0 : weekSeed;
  // With a tier kept from the last run, the first opponent would skip its tier draw and every
  // later draw would shift by one number.
  enemySkeletonId = -1;
  lastHeroType = EnumClass::Count;
  SEED = week;
  // With the switch on, week 12 and day 3 seed the perks with 15. With it off both seeds are 12
  // and the two arrays hold equal numbers, each read at its own index.
  SEED_PERKS = Read(Modes::COLOSSEUM_DIFFERENT_PERKS_EVERY_DAY) ? week + daySeed : week;
  randomIndex = 0;
  RANDOM_INT = SeededNumbers(SEED);
  randomIndexPerks = 0;
  RANDOM_INT_PERKS = SeededNumbers(SEED_PERKS);
}

int32_t CompetitiveGameplayManager::Draw(const std::vector<int32_t>& numbers, int32_t& index, int32_t min,
                                         int32_t max) {
  // A refused range returns before the index moves, so it takes no number from the chain.
  if (max <= 0 || min < 0 || min >= max) {
    ::Engine::Debug::LogError(fmt::format("Colosseum: a draw in [{}, {}) has no value; {} taken.", min, max, min));
    return min;
  }
  const int32_t i = index++;
  // Entry 999 is never read: the draws wrap after 999.
  const int32_t period = randomSize - 1;
  // The double remainder keeps the position in 0 to 998 for a negative index too.
  const int32_t v = numbers.empty() ? 0 : numbers[static_cast<size_t>(((i % period) + period) % period)];
  // A remainder below min is shifted, not redrawn, so a draw costs exactly one number. In [2, 5) a
  // 0 becomes 2 and a 1 becomes 3, so 2 and 3 come about twice as often as 4. In [3, 4) a 2 goes
  // to 1, to 0, then to 3; the loop ends for every range let through above.
  int32_t r = v % max;
  while (r < min) r = (r + min) % max;
  return r;
}

int32_t CompetitiveGameplayManager::GetRandomInt(int32_t min, int32_t max) {
  if (RANDOM_INT.empty()) {
    ::Engine::Debug::LogError("Colosseum: a draw before the week was seeded; week 0 seeds it.");
    // This also resets the opponent class, the body tier and both indices; the draw then takes the
    // first number.
    SetupSeed(0, 0);
  }
  return Draw(RANDOM_INT, randomIndex, min, max);
}

int32_t CompetitiveGameplayManager::GetRandomIntPerks(int32_t min, int32_t max) {
  if (RANDOM_INT_PERKS.empty()) {
    ::Engine::Debug::LogError("Colosseum: a perk draw before the week was seeded; week 0 seeds it.");
    SetupSeed(0, 0);
  }
  return Draw(RANDOM_INT_PERKS, randomIndexPerks, min, max);
}

int32_t CompetitiveGameplayManager::CompetitiveMaxAmountOfEnemies() {
  return Read(Modes::COMPETITIVE_MODE_MAX_AMOUNT_OF_ENEMIES);
}

int32_t CompetitiveGameplayManager::CompetitiveMaxAmountOfEnemiesLoad() {
  return Read(Modes::COMPETITIVE_MODE_MAX_AMOUNT_OF_ENEMIES_LOAD);
}

int32_t CompetitiveGameplayManager::CompetitiveModePerksPerLevelsAmount() const {
  return Read(Modes::COMPETITIVE_PERKS_PER_LEVELS_AMOUNT);
}

// ---- the records ----------------------------------------------------------------------

::Engine::JsonValue CompetitiveGameplayManager::GetPlayerJSON(int32_t heroTypeId) {
  // Damage is 10 to 100 in tens, HP 10 to 14 times that: draws of 3 and 12 give 30 and 360.
  // GetEnemyJSON scales from both, so this must run first.
  playerDMG = 10.0f * static_cast<float>(GetRandomInt(1, 11));
  playerHP = playerDMG * static_cast<float>(GetRandomInt(10, 15));
  const auto power = static_cast<float>(GetRandomInt(50, 2000));
  const int32_t botLevel = GetRandomInt(1, 5);
  // Wraps any number onto a class, negative ones included: with 8 classes, 13 gives 5 and -1 gives
  // 7.
  const auto forcedClass = static_cast<EnumClass>(((heroTypeId % kClassCount) + kClassCount) % kClassCount);
  constexpr EnumItemRarity rolled = EnumItemRarity::Count;
  ::Engine::JsonValue record = SharedManager::CreateRandomCharacterJson(
      power, botLevel, 10000, false, 0, 2000, 10, true, playerHP, playerDMG, forcedClass, false, rolled, rolled,
      rolled, rolled, true);
  const EnumClass heroClass = RecordClass(record);
  record.Set("Skeleton", BaseBody(heroClass));
  record.Set("Outfit", GetRandomInt(1, 4));
  ::Engine::JsonValue skills = DefaultSkills(heroClass);
  // The draw is 0 to 9 and the setting itself still passes: at 3, the values 0 to 3 add the skill.
  // A pass takes one more number to pick the talisman.
  if (GetRandomInt(0, 10) <= Read(Modes::COLOSSEUM_CHANCE_FOR_TALISMAN_SKILL)) AddTalismanSkill(skills);
  record.Set("Skills", std::move(skills));
  return record;
}

::Engine::JsonValue CompetitiveGameplayManager::GetEnemyJSON(int32_t id) {
  // HP matches the hero's at id 10 and damage at id 20. Id 0 has half the HP and a fifth of the
  // damage; id 50 has 3 and 2.2 times, which its stage row raises to 4.5 and 2.86.
  float hp = playerHP * (1 + 0.05f * static_cast<float>(id - 10));
  float damage = playerDMG * (1 + 0.04f * static_cast<float>(id - 20));
  if (Read(Modes::COLOSSEUM_USE_DIFFICULTY_MULTIPLIER_ON_LATER_STAGES)) {
    const StageFactor& stage = StageOf(id);
    hp *= stage.hp;
    damage *= stage.damage;
  }
  // Each try takes a number. For the first opponent lastHeroType is Count, which no draw can
  // equal, so one try is enough.
  int32_t heroClass = 0;
  do heroClass = GetRandomInt(0, kClassCount);
  while (static_cast<EnumClass>(heroClass) == lastHeroType);
  lastHeroType = static_cast<EnumClass>(heroClass);

  const auto power = static_cast<float>(GetRandomInt(50, 2000));
  const int32_t botLevel = GetRandomInt(1, 5);
  // Rarities 2 to 4, each drawn in its own statement: the order in which call arguments are
  // evaluated is not fixed, and the chain depends on it.
  const auto helmet = static_cast<EnumItemRarity>(GetRandomInt(2, 5));
  const auto armor = static_cast<EnumItemRarity>(GetRandomInt(2, 5));
  const auto weapon = static_cast<EnumItemRarity>(GetRandomInt(2, 5));
  const auto gear = static_cast<EnumItemRarity>(GetRandomInt(2, 5));
  ::Engine::JsonValue record =
      SharedManager::CreateRandomCharacterJson(power, botLevel, 10000, false, 0, 2000, 10, true, hp, damage,
                                               lastHeroType, false, helmet, armor, weapon, gear, true);
  // Only the first opponent after SetupSeed draws the tier.
  if (enemySkeletonId == -1) {
    enemySkeletonId = GetRandomInt(1, 7);
    // Tier 4 has no bodies for every class.
    if (enemySkeletonId == 4) enemySkeletonId = 3;
  }
  // The body and skills follow the class written in the record, not the one asked for.
  const EnumClass recordClass = RecordClass(record);
  record.Set("Skeleton", Converters::SkeletonIDByTierAndClass(enemySkeletonId, static_cast<int>(recordClass)));
  ::Engine::JsonValue skills = DefaultSkills(recordClass);
  if (GetRandomInt(0, 10) < 3) AddTalismanSkill(skills);
  record.Set("Skills", std::move(skills));
  return record;
}

// ---- the run in the fight scene -------------------------------------------------------

void CompetitiveGameplayManager::Init() {
  enemyId = 0;
  if (::Engine::GameObject* holder = container.Get()) holder->SetActive(true);
  SetValue(0);
  // 2048 by 1536 is 1.33 and moves the counter; 1920 by 1080 is 1.78 and leaves it.
  const float height = static_cast<float>(::Engine::Screen::Height());
  if (::Engine::GameObject* holder = container.Get();
      holder && height > 0 && static_cast<float>(::Engine::Screen::Width()) / height <= 1.4f) {
    ::Engine::Vector3 at = holder->GetTransform()->LocalPosition();
    at.y = NarrowScreenY;
    holder->GetTransform()->SetLocalPosition(at);
  }
  const ::Engine::JsonValue& hero = GameManager::ForcedPlayerJSON;
  ::Engine::Debug::Log(fmt::format("Colosseum: run of {} opponents, week {}, hero {}",
                                   GameManager::ForcedEnemiesJSON.Size(), SEED, EnumName(RecordClass(hero))));
}

void CompetitiveGameplayManager::SetValue(int32_t value) {
  // The next opponent's id equals the victories: after 3 wins, id 3 enters, the fourth of the
  // chain.
  WIN = value;
  enemyId = value;
  if (auto* label = winsCounter.Get()) label->SetText(WinsKey, std::to_string(value));
}

bool CompetitiveGameplayManager::SpawnEnemy() {
  GameManager* fight = GameManager::Instance();
  // False without a fight as well as when nobody came; the callers then end the run.
  return fight && fight->InitEnemy(false);
}

// Reads WIN but does not raise it, so the victory must be counted before this call, or the end and
// the perk interval are judged one win short.
void CompetitiveGameplayManager::OnEnemyDie(CharacterBase*) {
  if (CharacterBase* hero = Hero()) {
    if (hero->IS_FORCED_HEAL_AFTER_KILL) {
      // At 950 of 1000 HP a share of 0.1 gives 1050, cut to 1000.
      hero->HP = std::min(hero->HP + hero->MaxHP() * hero->FORCED_HEAL_AFTER_KILL, hero->MaxHP());
      hero->GlobalUpdateHPBar();
    }
    // Immunity works per opponent.
    hero->FORCED_IMMUNE_TO_HITS_RECEIVED = 0;
  }
  // The last victory ends the run with its result at once.
  if (!IsAvailableToSpawnNextEnemy()) {
    ShowResult();
    return;
  }
  // With an interval of 3, wins 3, 6 and 9 lead to a perk choice; the others bring the next
  // opponent at once.
  const int32_t interval = CompetitiveModePerksPerLevelsAmount();
  // An interval below 1 offers no choice (and takes no remainder by 0).
  if (interval < 1 || WIN % interval != 0) {
    // A next opponent that does not come (its record is missing or broken)
    // ends the run where it stands.
    if (!SpawnEnemy()) ShowResult();
    return;
  }
  ::Engine::Debug::Log(fmt::format("Colosseum: perk choice after {} victories", WIN));
  StartRoutine(PerkChoice());
}

::Engine::Routine CompetitiveGameplayManager::PerkChoice() {
  co_await ::Engine::WaitForSeconds{1};
  // The hero may fall meanwhile (to a bleed or a projectile still flying):
  // the result is then up, and neither an opponent nor the choice comes.
  if (!RunGoesOn()) co_return;
  // Every way out from here on must switch the follow back on, directly or through
  // OnPerksPopupHidden.
  SetCameraFollow(false);
  // Without a next opponent the run ends here, and the fighter standing is
  // the one just beaten: nobody waits and no choice comes.
  if (!SpawnEnemy()) {
    SetCameraFollow(true);
    ShowResult();
    co_return;
  }
  // Kept as a handle and looked up again at each use, since the fighter may be gone when the
  // choice ends.
  waitingOpponent_ = GameManager::Instance()->Enemy;
  if (CharacterBase* opponent = waitingOpponent_.Get()) {
    // ReleaseWaitingOpponent undoes these three settings; one added here needs its counterpart
    // there.
    if (SkeletonController* rig = opponent->Skeleton.Get()) rig->IsProtectedByShield = true;
    opponent->isControlsAvailable = false;
    opponent->GoIntoScreen = false;
  }
  co_await ::Engine::WaitForSeconds{0.1f};
  if (!RunGoesOn()) {
    // The death shot follows the fallen hero; the opponent stays held, as
    // the death camera wants every fighter.
    SetCameraFollow(true);
    waitingOpponent_ = {};
    co_return;
  }
  backLock_ = VARNBackButtonManager::Hold("colosseum: perk choice");
  // Without a popup manager the closing step runs directly, or the opponent would stay held and
  // the back button locked.
  if (VARNPopupManager* popups = VARNPopupManager::Instance())
    popups->ShowPerksPopup({}, VARNPopupManager::Action::Bind(this, &CompetitiveGameplayManager::OnPerksPopupHidden));
  else
    OnPerksPopupHidden();
}

bool CompetitiveGameplayManager::RunGoesOn() {
  // A missing fight or hero counts as a run that is over, so a routine resuming late stops.
  const GameManager* fight = GameManager::Instance();
  const CharacterBase* hero = Hero();
  return fight && !fight->IsResultPopupShown && hero && hero->IsAliveBypassGoIntoScreen();
}

void CompetitiveGameplayManager::ShowResult() {
  GameManager* fight = GameManager::Instance();
  if (!fight) return;
  // The fight is over, as after a death that ends it.
  fight->IsGameFinished = true;
  fight->ShowVicoryDefeatScreen();
}

void CompetitiveGameplayManager::SetCameraFollow(bool active) {
  GamePlayCameraManager* camera = GamePlayCameraManager::Instance();
  if (CameraFollowController* follow = camera ? camera->CameraFollowScript.Get() : nullptr) follow->IsActive = active;
}

void CompetitiveGameplayManager::OnPerksPopupHidden() {
  SetCameraFollow(true);
  // The screen does not stop the fight: a hero who fell while it was up
  // (a bleed, a poison) has ended it, and the opponent must not wake up
  // after the result.
  if (RunGoesOn())
    ReleaseWaitingOpponent();
  else
    waitingOpponent_ = {};
  // Released whether or not the run goes on, as the result screen needs the back button too.
  backLock_.Release();
  // A pick may have changed the hero's cooldown reduction.
  if (CharacterBase* hero = Hero()) hero->RefreshCDOnSkills();
}

void CompetitiveGameplayManager::ReleaseWaitingOpponent() {
  if (CharacterBase* opponent = waitingOpponent_.Get()) {
    opponent->isControlsAvailable = true;
    if (SkeletonController* rig = opponent->Skeleton.Get()) rig->IsProtectedByShield = false;
    opponent->GoIntoScreen = true;
  }
  // Once the handle is empty, a second call changes nobody.
  waitingOpponent_ = {};
}

void CompetitiveGameplayManager::OnDestroy() {
  // A scene that closes during the choice may not reach OnPerksPopupHidden, so the back button is
  // given back here too.
  backLock_.Release();
  ReleaseInstance();
}

bool CompetitiveGameplayManager::PerksPopupIsActive() {
  const PerksPopupController* perks = PerksPopupController::Instance();
  return perks && perks->isPerksPopupActive;
}

void CompetitiveGameplayManager::HandleReportScore() { ReportScore(); }

void CompetitiveGameplayManager::ReportScore() {
  if (WIN <= 0) {
    ::Engine::Debug::Log("Colosseum: no victory, no score");
    return;
  }
  // A false return is taken as offline and logged only the first time.
  if (!RequestManager::ReportWeeklyResult(WIN, ScoreCategory)) {
    if (!offlineToldOnce_) ::Engine::Debug::Log("Game server: offline, mode reports are not sent");
    offlineToldOnce_ = true;
    return;
  }
  ::Engine::Debug::Log(fmt::format("Colosseum: score {} reported", WIN));
}

CharacterBase* CompetitiveGameplayManager::Hero() {
  GameManager* fight = GameManager::Instance();
  // Looked up at each call and null outside a fight, so callers check it every time.
  return fight ? fight->Player.Get() : nullptr;
}

}  // namespace Quenthal
