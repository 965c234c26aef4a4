/*
 * Turns the saved skill points into one bonus per skill and moves points between the skills and
 * the free balance. LoadSkillPoints fills skillPointsAdded and its JSON mirror, then
 * SetBunusesInSkills derives skillBonus from the counts through the Skills table, and the bonus
 * reads answer from that map. Spending and the refunding resets write the free balance first, then
 * the counts, the bonuses and the save entry. SetFreeSkillPoints writes the balance by itself,
 * while the counts reach the save through SaveSkillPoints, so a method that changes counts without
 * those last steps leaves them to its caller.
 */
#include "balance/skills/SkillsManager.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Skills.h"
#include "balance/utils/BalanceMath.h"
#include "balance/utils/CharactersManager.h"
#include "config/PM_RemoteParameters.h"
#include "core/logging/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/text/NumberParse.h"

namespace Quenthal {
namespace {

using GMCalculator::Skills;

// Count serves both as the number of skills and as the "no such skill" answer of
// TranslateEnumSkillType.
constexpr int32_t kSkillCount = static_cast<int32_t>(EnumSkills::Count);

// The free balance in the save.
constexpr const char* kFreeSkillPointsKey = "Quenthal_Save_SkillPoints";

EnumSkills SkillAt(int32_t index) { return static_cast<EnumSkills>(index); }
// Save members are named by enum value, so reordering EnumSkills would hand saved points to other
// skills.
std::string MemberName(int32_t index) { return std::to_string(index); }

// The fighter skill types that are player skills.
constexpr std::pair<EnumSkillType, EnumSkills> kTypeToSkill[] = {
    {EnumSkillType::IncreasedHealth, EnumSkills::PercentageHealthPointsBonus},
    {EnumSkillType::HealthRegeneration, EnumSkills::HealthPointsRegen},
    {EnumSkillType::ChanceToStunOnHit, EnumSkills::StunChance},
    {EnumSkillType::IncreasedDamage, EnumSkills::PercentageDamageBonus},
    {EnumSkillType::IncreasedMovementSpeed, EnumSkills::MovementSpeed},
    {EnumSkillType::IncreasedAttackSpeed, EnumSkills::AttackSpeed},
    {EnumSkillType::Bleeding, EnumSkills::Bleeding},
    {EnumSkillType::LifeSteal, EnumSkills::LifeSteal},
    {EnumSkillType::Slow, EnumSkills::Slow},
    {EnumSkillType::CooldownReduction, EnumSkills::CooldownReduction},
    {EnumSkillType::DamageBonus, EnumSkills::DamageBonus},
    {EnumSkillType::HealthBonus, EnumSkills::HealthPointsBonus},
    {EnumSkillType::DodgeChance, EnumSkills::DodgeChance},
    {EnumSkillType::DamageReduction, EnumSkills::DamageReduction},
    {EnumSkillType::ImmobilityTimeReduction, EnumSkills::ImmobilityTimeReduction},
    {EnumSkillType::DamageBonusEnchants, EnumSkills::DamageBonusEnchants},
};

// The points a save member holds: a whole number, as a JSON number or as text.
std::optional<int32_t> ReadPoints(const Engine::JsonValue& member) {
  if (member.IsNumber()) return member.GetInt();
  if (auto text = member.GetString()) return Engine::ParseInt(*text);
  // A member of another kind, such as true or null, gives no value; LoadSkillPoints logs it and
  // counts 0.
  return std::nullopt;
}

// The load step trims these two to whole price steps, and ResetSkillPointsEndless names the same
// pair.
bool IsPercentageSkill(EnumSkills skill) {
  return skill == EnumSkills::PercentageDamageBonus || skill == EnumSkills::PercentageHealthPointsBonus;
}

// An upgrade raises ChestSkillsChanged for these four skills alone.
bool RefreshesChests(EnumSkills skill) {
  return skill == EnumSkills::BigChestsChance || skill == EnumSkills::NormalChestOpenTimeReduction ||
         skill == EnumSkills::BigChestOpenTimeReduction || skill == EnumSkills::ExtraRefillTokens;
}

}  // namespace

SkillsManager::SkillsManager() = default;

SkillsManager::~SkillsManager() = default;

// ---- Loading and saving ------------------------------------------------------------------

void SkillsManager::LoadSkillPoints() {
  skillPointsAdded.clear();
  const std::string text = VARNSaveLoadManager::Instance().GetStringFromCore(SaveKey, "");
  // Without an entry the defaults are only held in memory; the next SaveSkillPoints writes them.
  if (text.empty()) {
    CreateDefaultSkills();
    SetBunusesInSkills();
    return;
  }
  Engine::JsonReadResult parsed = Engine::JsonReader::Parse(text);
  if (!parsed || !parsed.value.IsObject()) {
    ::Orvandel::Log::Error(fmt::format("SkillsManager: the saved skill points \"{}\" are not an object ({}); every "
                                       "skill starts at 0",
                                       SaveKey, parsed ? "another kind of value" : parsed.error));
    // An empty object sends every skill through the missing-member branch below, which gives it 0
    // and a mirror entry.
    parsed.value = Engine::JsonValue::MakeObject();
  }
  // Members that are no skill index stay in the mirror and are written back by later saves, until
  // CreateDefaultSkills replaces it.
  skillPointsAddedForSerialize = std::move(parsed.value);

  const bool fixSkills = PMBindings::PM_RemoteParameters::GET_REMOTE_PARAMETER_BOOL(FixSkillsKey, true);
  const Skills* table = Skills::Instance();
  for (int32_t i = 0; i < kSkillCount; ++i) {
    const EnumSkills skill = SkillAt(i);
    const std::string name = MemberName(i);
    int32_t points = 0;
    if (const Engine::JsonValue* member = skillPointsAddedForSerialize.Find(name)) {
      if (auto read = ReadPoints(*member)) {
        points = *read;
      } else {
        ::Orvandel::Log::Error(fmt::format("SkillsManager: skill {} holds {} in \"{}\", not a whole number; read as 0",
                                           name, member->ToJson(), SaveKey));
      }
    } else {
      // Older saves knew fewer skills; a gap by name reads the same way.
      skillPointsAddedForSerialize.Set(name, 0);
    }

    if (fixSkills && IsPercentageSkill(skill) && points > 0) {
      // Only whole price steps count; the rest goes back to the player. A
      // locked count (-1) is no spend and stays as it is.
      const int32_t cost = table->GetSkillCost(skill, 1);
      // At a price of 5, 13 points give 3 back and keep 10. The test for a positive price also
      // keeps the remainder from dividing by zero.
      if (cost > 0 && points % cost != 0) {
        AddToFreeBalance(points % cost);
        points = points / cost * cost;
      }
    }
    skillPointsAdded[skill] = points;
  }
  // Runs after the loop, so the bonuses come from the trimmed counts.
  SetBunusesInSkills();
}

void SkillsManager::SaveSkillPoints() {
  if (!skillPointsAddedForSerialize.IsObject()) skillPointsAddedForSerialize = Engine::JsonValue::MakeObject();
  // The held counts win over the mirror, so a direct write to the public skillPointsAdded is saved
  // as well.
  for (int32_t i = 0; i < kSkillCount; ++i)
    skillPointsAddedForSerialize.Set(MemberName(i), GetSkillPointsSpentOnSkill(SkillAt(i)));
  VARNSaveLoadManager::Instance().SetStringFromCore(SaveKey, skillPointsAddedForSerialize.ToJson());
}

// Replaces the mirror whole, which puts its members in index order and drops foreign ones.
// skillBonus keeps its old values, so callers run SetBunusesInSkills next.
void SkillsManager::CreateDefaultSkills() {
  skillPointsAdded.clear();
  skillPointsAddedForSerialize = Engine::JsonValue::MakeObject();
  for (int32_t i = 0; i < kSkillCount; ++i) {
    skillPointsAdded[SkillAt(i)] = 0;
    skillPointsAddedForSerialize.Set(MemberName(i), 0);
  }
}

void SkillsManager::SetBunusesInSkills() {
  for (int32_t i = 0; i < kSkillCount; ++i) RefreshBonus(SkillAt(i));
}

// ---- Reads -------------------------------------------------------------------------------

float SkillsManager::GetSkillBonus(EnumSkills skill) const {
  auto it = skillBonus.find(skill);
  return it == skillBonus.end() ? 0.0f : static_cast<float>(it->second);
}

float SkillsManager::GetSkillBonus(EnumSkillType type, EnumClass enumClass) const {
  const EnumSkills skill = TranslateEnumSkillType(type);
  // Types outside kTypeToSkill translate to Count and read as 0; the others still have to pass the
  // class check of the overload below.
  if (skill == EnumSkills::Count || !skillBonus.contains(skill)) return 0.0f;
  return GetSkillBonus(skill, enumClass);
}

float SkillsManager::GetSkillBonus(EnumSkills skill, EnumClass enumClass) const {
  // Bonuses are held without regard to class. A skill that fails the check reads as 0 here but
  // keeps its entry in skillBonus.
  return Skills::Instance()->CheckSkillForClass(skill, enumClass) ? GetSkillBonus(skill) : 0.0f;
}

int32_t SkillsManager::GetSkillPointsCost(EnumSkills enumSkill, int32_t level) const {
  return Skills::Instance()->GetSkillCost(enumSkill, level);
}

int32_t SkillsManager::GetSkillPointsSpentOnSkill(EnumSkills skill) const {
  auto it = skillPointsAdded.find(skill);
  return it == skillPointsAdded.end() ? 0 : it->second;
}

int32_t SkillsManager::GetUseSkillPoints() const {
  int64_t sum = 0;
  // Locked counts lower this sum: 5, 3 and -1 give 7. It is kept in 64 bits so that adding 43
  // counts cannot overflow, and a double holds such a total exactly.
  for (const auto& [skill, points] : skillPointsAdded) sum += points;
  return BalanceMath::SaturatingToInt(static_cast<double>(sum));
}

int32_t SkillsManager::GetSkillPointsSpentCumulative() const {
  // Each skill belongs to exactly one of the two groups, so no count is added twice.
  return GetSkillPointsSpentActive() + GetSkillPointsSpentPassive();
}

int32_t SkillsManager::GetSkillPointsSpentActive() const {
  int64_t sum = 0;
  for (const auto& [skill, points] : skillPointsAdded)
    if (points > 0 && CheckForCharacterSkill(skill)) sum += points;
  return BalanceMath::SaturatingToInt(static_cast<double>(sum));
}

int32_t SkillsManager::GetSkillPointsSpentPassive() const {
  int64_t sum = 0;
  for (const auto& [skill, points] : skillPointsAdded)
    if (points > 0 && !CheckForCharacterSkill(skill)) sum += points;
  return BalanceMath::SaturatingToInt(static_cast<double>(sum));
}

// ---- Spending ----------------------------------------------------------------------------

void SkillsManager::UpgradeSkillToNextLevel(EnumSkills enumSkill, int32_t currentLevel) {
  const int32_t cost = Skills::Instance()->GetSkillCost(enumSkill, currentLevel);
  // The same price leaves the balance and joins the skill's count: at a price of 3, a balance of
  // 10 and a count of 6 become 7 and 9.
  AddToFreeBalance(-cost);
  SetPoints(enumSkill, GetSkillPointsSpentOnSkill(enumSkill) + cost);
  // Done before the chest event, so a handler that reads the bonus finds the new one.
  RefreshBonus(enumSkill);
  if (RefreshesChests(enumSkill)) RefreshChests();
  SaveSkillPoints();
  CharactersManager::MarkCharacterSaveDirty();
}

// ---- Resets ------------------------------------------------------------------------------

void SkillsManager::ResetSkillPoints() {
  // The refund has to be summed before the counts are cleared; afterwards it would be 0.
  AddToFreeBalance(GetSkillPointsSpentCumulative());
  // Every count becomes 0 here, locked ones included, whereas ClearGroup touches positive counts
  // alone.
  CreateDefaultSkills();
  // SetFreeSkillPoints marks the manager that Instance finds; this marks the object being reset,
  // whichever that is.
  allSkillPointsFromLevels = -1;
  SetBunusesInSkills();
  SaveSkillPoints();
  // Raised last, so a redraw finds the balance, counts and bonuses settled.
  RefreshSkillsScreen();
}

void SkillsManager::ResetSkillPointsActive() {
  AddToFreeBalance(GetSkillPointsSpentActive());
  // ClearGroup picks the same skills as the sum above, positive and in the active group, so
  // exactly what was refunded is cleared.
  ClearGroup(true, false);
  allSkillPointsFromLevels = -1;
  SetBunusesInSkills();
  SaveSkillPoints();
  RefreshSkillsScreen();
}

void SkillsManager::ResetSkillPointsPassive() {
  // Passive counts of 4, 6 and -1 refund 10, and the -1 stays.
  AddToFreeBalance(GetSkillPointsSpentPassive());
  ClearGroup(false, true);
  allSkillPointsFromLevels = -1;
  SetBunusesInSkills();
  SaveSkillPoints();
  RefreshSkillsScreen();
}

void SkillsManager::ResetSkillPointsEndless() {
  for (EnumSkills skill : {EnumSkills::PercentageDamageBonus, EnumSkills::PercentageHealthPointsBonus}) {
    const int32_t points = GetSkillPointsSpentOnSkill(skill);
    // A locked count is no spend: refunding it would take a point away.
    if (points <= 0) continue;
    AddToFreeBalance(points);
    SetPoints(skill, 0);
  }
  SetBunusesInSkills();
  SaveSkillPoints();
}

// Both leave skillBonus at its old values too, until SetBunusesInSkills runs.
void SkillsManager::ResetActiveSkills() { ClearGroup(true, false); }
void SkillsManager::ResetPassiveSkills() { ClearGroup(false, true); }

void SkillsManager::CheckAllIfCanBeUpgraded() {
  const Skills* table = Skills::Instance();
  // SetPoints assigns to a key already in the map, so the iteration stays valid. Bonuses and the
  // save entry are not touched here.
  for (auto& [skill, points] : skillPointsAdded)
    if (points == -1 && table->CheckIfCanBeUpgraded(skill)) SetPoints(skill, 0);
}

// ---- Skill kinds -------------------------------------------------------------------------

bool SkillsManager::CheckForCharacterSkill(EnumSkills skill) {
  const int32_t i = static_cast<int32_t>(skill);
  // Goes by enum value: 6 + 6 + 4 = 16 skills, so 7 is active and 8 passive. Adding or moving
  // members of EnumSkills means revisiting these ranges.
  return (i >= 2 && i <= 7) || (i >= 23 && i <= 28) || i == 37 || i == 38 || i == 41 || i == 42;
}

std::map<EnumSkillType, int32_t> SkillsManager::GetAllSkills(EnumClass /*enumClass*/) const {
  std::map<EnumSkillType, int32_t> levels;
  const Skills* table = Skills::Instance();
  // The map runs in enum order, so among skills without a fighter type the highest index with
  // points leaves its level under Count.
  for (const auto& [skill, points] : skillPointsAdded)
    if (points > 0) levels[TranslateEnumSkills(skill)] = table->GetSkillLevel(skill, points);
  return levels;
}

EnumSkills SkillsManager::TranslateEnumSkillType(EnumSkillType type) {
  for (const auto& [t, skill] : kTypeToSkill)
    if (t == type) return skill;
  // Callers must test for Count before using the answer as a skill.
  return EnumSkills::Count;
}

// Relies on each skill standing once in kTypeToSkill; with duplicates the first row would win.
EnumSkillType SkillsManager::TranslateEnumSkills(EnumSkills skill) {
  for (const auto& [type, s] : kTypeToSkill)
    if (s == skill) return type;
  return EnumSkillType::Count;
}

// ---- Helpers -----------------------------------------------------------------------------

void SkillsManager::SetPoints(EnumSkills skill, int32_t points) {
  // Changes the count only; the bonus and the save entry are left to the caller.
  skillPointsAdded[skill] = points;
  // The mirror follows at once so that a later save writes what is held.
  skillPointsAddedForSerialize.Set(MemberName(static_cast<int32_t>(skill)), points);
}

void SkillsManager::RefreshBonus(EnumSkills skill) {
  // Derived from the whole count, not added to the old bonus, so repeating the call changes
  // nothing.
  skillBonus[skill] = Skills::Instance()->GetSkillBonusByPoints(skill, GetSkillPointsSpentOnSkill(skill));
}

void SkillsManager::AddToFreeBalance(int32_t points) {
  // Negative points are a spend, and nothing here stops the balance at 0. The 64-bit sum matters
  // for large refunds: 1,000,000,000 plus 2,000,000,000 does not fit in 32 bits.
  const int64_t balance = static_cast<int64_t>(FreeSkillPoints()) + points;
  SetFreeSkillPoints(BalanceMath::SaturatingToInt(static_cast<double>(balance)));
}

int32_t SkillsManager::FreeSkillPoints() {
  // Read from the save on each call, so the manager holds no copy that could fall out of step.
  return VARNSaveLoadManager::Instance().GetIntFromCore(kFreeSkillPointsKey, 0, FreeSkillPointsRange);
}

// The top bar's reminder is let show again by the game state's own write
// (SharedManager::SetskillPoints); spending and refunds here leave it.
void SkillsManager::SetFreeSkillPoints(int32_t points) {
  VARNSaveLoadManager::Instance().SetIntFromCore(kFreeSkillPointsKey, points);
  // The balance can be written while no manager lives, hence the test.
  if (auto* skills = Instance()) skills->allSkillPointsFromLevels = -1;
}

void SkillsManager::ClearGroup(bool active, bool passive) {
  for (int32_t i = 0; i < kSkillCount; ++i) {
    const EnumSkills skill = SkillAt(i);
    const bool isActive = CheckForCharacterSkill(skill);
    // The skill's group selects which flag counts: with (true, false) a passive skill is skipped.
    // Testing for positive counts leaves locked skills at -1.
    if ((isActive ? active : passive) && GetSkillPointsSpentOnSkill(skill) > 0) SetPoints(skill, 0);
  }
}

void SkillsManager::RefreshSkillsScreen() { SkillsReset.Raise(); }

void SkillsManager::RefreshChests() { ChestSkillsChanged.Raise(); }

}  // namespace Quenthal
