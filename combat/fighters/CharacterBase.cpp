// The fighter's model: its build from a character record (body, class base
// stats, items, skill points, the skills of the fight's mode), the boss
// overrides, the end of set-up, the writers that turn it back into a record,
// and its small queries.
#include "combat/fighters/CharacterBase.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "app/audio/VARNAudioManager.h"
#include "app/save/DeveloperSwitches.h"
#include "balance/constants/SpecialGameEventsManager.h"
#include "balance/constants/VARNConstants.h"
#include "balance/utils/Converters.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterVoicesController.h"
#include "combat/fighters/FighterNeighbours.h"
#include "combat/items/ArmorController.h"
#include "combat/items/ShieldController.h"
#include "combat/items/WeaponController.h"
#include "combat/presentation/HUDController.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/records/RecordText.h"
#include "combat/rig/SkeletonController.h"
#include "engine/animation/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/text/GeneralFormat.h"
#include "engine/text/TextCase.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextMesh.h"
#include "state/SharedManager.h"
#include "state/TalismansManager.h"

namespace Quenthal {
namespace {

// Bodies above the newest numbered ones and below the dragons are the
// second human female body (records of retired bodies).
constexpr int32_t kFirstRetiredBody = 51;
constexpr int32_t kLastRetiredBody = 999999;
constexpr int32_t kSkillTypes = static_cast<int32_t>(EnumSkillType::Count);
// Children with this tag survive the rig swap in InitializeSkeleton; the other children of the
// fighter are removed.
constexpr const char* kIndicatorTag = "CharacterIndicator";
// A world z, while kRigDepth below is a local z under the fighter.
constexpr float kIndicatorDepth = 140;
constexpr float kRigDepth = 2.5f;

// A value without an enumerator is expected to have an empty name. Count is shut out on its own,
// because this code uses it to mean that no body was given.
bool IsKnownBody(int32_t value) {
  const std::string_view name = EnumName(static_cast<EnumSkeleton>(value));
  return !name.empty() && static_cast<EnumSkeleton>(value) != EnumSkeleton::Count;
}



// The suffix is appended as it stands, so an empty one gives the plain record of the class.
// InitializeFromJson relies on that for its second attempt.
std::string ClassRecordPath(EnumClass type, std::string_view bossSuffix) {
  return "DefaultJSON/default_json_player_" + Engine::ToLowerInvariant(Converters::ClassToShortPrefix(type)) + std::string(bossSuffix);
}

// The id comes from the caller because weapons, armour pieces and shields each keep it in a field
// of their own. Index and Rarity are set after the conversion, so these values are the ones
// written.
void AppendPiece(Engine::JsonValue& items, const ItemBase& piece, int32_t id) {
  JsonEntity_Item record = JsonEntity_Item::CreateFromItemBase(piece);
  record.Index = id;
  record.Rarity = piece.Rarity;
  items.Append(JsonEntity_Item::CreateJSON(record));
}

// A fighter of the fight whose content is refused stops the fight; one
// shown in a menu does not.
void RefuseTheFight(bool isUI, FightRefusalReason reason, std::string detail) {
  // The refusal is also dropped when there is no GameManager. Callers must not take this call as
  // the end of set-up: it returns normally and they decide whether to go on.
  if (isUI) return;
  if (GameManager* fight = GameManager::Instance()) fight->RefuseFight({reason, std::move(detail)});
}

}  // namespace

CharacterBase::CharacterBase() = default;
CharacterBase::~CharacterBase() = default;

// Null means either that the type has no entry or that its entry holds an empty handle; callers
// can't tell the two apart.
ArmorController* CharacterBase::GetItem(EnumItemType type) const {
  for (const auto& [key, piece] : Items)
    if (key == type) return piece.Get();
  return nullptr;
}

// Keeps one entry per type. A held type is replaced in place, so its position in Items stays the
// same, and ToJSON writes the pieces in that order.
void CharacterBase::SetItem(EnumItemType type, ArmorController* piece) {
  for (auto& [key, held] : Items) {
    if (key != type) continue;
    held = piece;
    return;
  }
  Items.emplace_back(type, piece);
}

// Takes out the entry itself, not just the handle in it. The piece's object is not destroyed here.
void CharacterBase::RemoveItem(EnumItemType type) {
  std::erase_if(Items, [type](const auto& entry) { return entry.first == type; });
}

// Looked up on first use and then kept. A failed lookup is not remembered, so the next call
// searches again.
Engine::Rigidbody* CharacterBase::Body() {
  if (!body_) body_ = GetGameObject()->GetComponent<Engine::Rigidbody>();
  return body_.Get();
}

// ---------------------------------------------------------------- record in

void CharacterBase::BaseInitializeFromSave(const Engine::JsonValue& json, bool isEnemy, int32_t saveID,
                                           bool loadSkills, bool isUI, bool _isMentor, bool isPredefined) {
  // Set here as well as in InitializeSkeleton, which returns before its own assignment when no rig
  // could be made. Count in the next call means that no body is forced.
  IsUI = isUI;
  InitializeFromJson(json, isEnemy, EnumSkeleton::Count, saveID, loadSkills, isUI, _isMentor, isPredefined);
}

// Builds the fighter in a fixed order: class and body, rig, base stats, items, skill points,
// passives, weaknesses, then the rig's closing steps. Later steps read what earlier ones left,
// above all rig->Type, which picks the class record and the skill sets. Unreadable fields fall
// back to defaults; only a missing rig stops the set-up early.
void CharacterBase::InitializeFromJson(const Engine::JsonValue& json, bool isEnemy, EnumSkeleton forcedSkeleton,
                                       int32_t saveID, bool loadSkills, bool isUI, bool _isMentor,
                                       bool isPredefined) {
  // Class first: a record without a readable body takes its class's human one.
  EnumClass recordClass = EnumClass::Count;
  if (const Engine::JsonValue* value = json.Find("Class")) {
    // A readable number outside the enum becomes WeaponShield, while a missing or unreadable class
    // stays Count. The difference matters further down, where Count leaves a world boss's rig
    // class alone.
    if (const std::optional<int32_t> id = RecordText::Int(*value))
      recordClass = *id >= 0 && *id < static_cast<int32_t>(EnumClass::Count) ? static_cast<EnumClass>(*id)
                                                                              : EnumClass::WeaponShield;
  }

  EnumSkeleton body = EnumSkeleton::Count;
  const Engine::JsonValue* skeletonValue = json.Find("Skeleton");
  std::optional<int32_t> bodyValue = skeletonValue ? RecordText::Int(*skeletonValue) : std::nullopt;
  // Must come before the IsKnownBody test, so that a retired number is mapped and not treated as
  // unreadable. Both ends belong to the range: 51 and 999999 become HumanFemale2, 50 is left as it
  // is.
  if (bodyValue && *bodyValue >= kFirstRetiredBody && *bodyValue <= kLastRetiredBody)
    bodyValue = static_cast<int32_t>(EnumSkeleton::HumanFemale2);
  if (bodyValue && IsKnownBody(*bodyValue)) {
    body = static_cast<EnumSkeleton>(*bodyValue);
  } else {
    // Count is not a class that has a human body, so it is replaced before the lookup.
    const EnumClass fallbackClass = recordClass == EnumClass::Count ? EnumClass::WeaponShield : recordClass;
    body = Converters::BaseHumanSkeleton(fallbackClass);
    Engine::Debug::LogError(fmt::format(
        "CharacterBase: the record has no readable \"Skeleton\"; the {} body of its class stands in.", EnumName(body)));
  }

  // Clears what an earlier set-up of the same fighter may have forced. With false the rig is not
  // touched, which matters because Skeleton may still point to the old one here.
  ResetForcedStats(false);

  const Engine::JsonValue* outfitValue = json.Find("Outfit");
  const int32_t outfit = outfitValue ? RecordText::Int(*outfitValue).value_or(0) : 0;
  const Engine::JsonValue* levelValue = json.Find("Level");
  Level = levelValue ? RecordText::Int(*levelValue).value_or(0) : 0;
  // An absent path is cleared, so a fighter set up a second time does not keep the path of its
  // previous record.
  if (const Engine::JsonValue* path = json.Find("AdditionalEnemyPath"); path && RecordText::Of(*path))
    AdditionalEnemyJsonPath = RecordText::Of(*path);
  else
    AdditionalEnemyJsonPath.reset();
  const Engine::JsonValue* mythicValue = json.Find("IsMythic");
  isMythic = mythicValue ? RecordText::Bool(*mythicValue).value_or(false) : false;

  // The level of the save slot outranks the one in the record: with 5 in the record and 12 in the
  // slot, Level is 12. A saveID of -1 means no slot, and the hook may be unset, in which case the
  // record's level stays.
  if (saveID != -1 && !isEnemy && FighterNeighbours::LevelOfSaveSlot) Level = FighterNeighbours::LevelOfSaveSlot(saveID);

  // Unlike the path above, a missing or unreadable name leaves the current Name in place.
  if (const Engine::JsonValue* name = json.Find("Name"))
    if (auto text = RecordText::Of(*name)) Name = *text;

  // A forced body wins over the record's. The record goes along as well, since
  // SkeletonController::Create takes it.
  InitializeSkeleton(forcedSkeleton != EnumSkeleton::Count ? forcedSkeleton : body, outfit, isEnemy, json, isUI,
                     _isMentor);
  SkeletonController* rig = Skeleton.Get();
  if (!rig) {
    Engine::Debug::LogError("CharacterBase: no rig was made for the record's body; the set-up stops.");
    RefuseTheFight(isUI, FightRefusalReason::Rig, fmt::format("no rig could be made for the body {}", EnumName(body)));
    return;
  }
  // A rig whose clip table was refused would stand frozen through the fight.
  const Engine::Animation* clips = rig->isWorldBoss ? nullptr : rig->Animation_component();
  // An absent animation component is let through; only one that is there with zero clips refuses
  // the fight. Set-up carries on after the refusal.
  if (clips && clips->GetClipCount() == 0)
    RefuseTheFight(isUI, FightRefusalReason::ClipTable,
                   fmt::format("the rig of the {} class has no clips", EnumName(rig->Type)));

  // Base stats from the class record of the rig's class and body.
  std::optional<std::string> classRecord = Engine::Resources::LoadText(ClassRecordPath(rig->Type, rig->GetBossSufix()));
  // A second load makes sense only with a suffix. Without one the plain path is the one that has
  // just failed.
  if (!classRecord && !rig->GetBossSufix().empty()) {
    Engine::Debug::LogError(fmt::format("CharacterBase: no class record \"{}\"; the class's plain record stands in.",
                                        ClassRecordPath(rig->Type, rig->GetBossSufix())));
    classRecord = Engine::Resources::LoadText(ClassRecordPath(rig->Type, {}));
  }
  if (classRecord)
    BaseInit(std::string_view(*classRecord));
  else
    Engine::Debug::LogError(fmt::format("CharacterBase: no class record \"{}\".", ClassRecordPath(rig->Type, {})));
  // Without its stats the fighter has no health and could never fall.
  if (!Stats)
    RefuseTheFight(isUI, FightRefusalReason::ClassRecord,
                   fmt::format("the class record \"{}\" is missing or refused", ClassRecordPath(rig->Type, {})));

  // Comes after BaseInit, which replaces Stats as a whole and with it the StatsFromItems part.
  if (const Engine::JsonValue* items = json.Find("Items")) SetupItems(*items, isEnemy, isPredefined);

  // Made afresh even when loadSkills is false, so points from an earlier record are gone and the
  // table exists, though empty.
  SkillsDistributedPoints.emplace();
  IsSetSkillAvailable = false;
  if (loadSkills) {
    const Engine::JsonValue* skills = json.Find("Skills");
    // A "Skills" value of another kind is treated as absent, which gives each skill type 0 points
    // below.
    if (skills && !skills->IsObject()) skills = nullptr;
    for (int32_t i = 0; i < kSkillTypes; ++i) {
      const auto skill = static_cast<EnumSkillType>(i);
      const Engine::JsonValue* points = skills ? skills->Find(EnumName(skill)) : nullptr;
      (*SkillsDistributedPoints)[skill] = points ? RecordText::Int(*points).value_or(0) : 0;
    }
  }

  // Done only now because the class record above was chosen by the rig's own class. A world boss
  // therefore has the base stats of its rig and, from here on, the skills of the record's class.
  if (rig->isWorldBoss && recordClass != EnumClass::Count) rig->Type = recordClass;

  if (loadSkills) {
    auto& points = *SkillsDistributedPoints;
    // These points replace the record's: a Mage enemy with Nova at 5 goes down to 2, and one with
    // none goes up to 2. Other skills keep the points they have.
    if (isEnemy && CurrentFight::IsSpecialEvent(SpecialGameEventType::Skillsinger)) {
      switch (rig->Type) {
        case EnumClass::Mage:
          points[EnumSkillType::Nova] = 2;
          points[EnumSkillType::Heal] = 2;
          break;
        case EnumClass::Archer:
          points[EnumSkillType::SuperShot] = 2;
          points[EnumSkillType::JumpBack] = 2;
          break;
        case EnumClass::WeaponShield:
          points[EnumSkillType::Charge] = 2;
          points[EnumSkillType::PowerField] = 2;
          break;
        default:
          break;
      }
    }
    if (isEnemy && IsAI && GameManager::IsRealTimePvPBot()) {
      // Raises missing default skills to one point and leaves higher ones alone: 0 becomes 1, 3
      // stays 3.
      if (const auto defaults = VARNConstants::DefaultSkillsSet(rig->Type))
        for (EnumSkillType skill : *defaults) points[skill] = std::max(points[skill], 1);
      // Has to follow the defaults, since it sets talisman skills back to 0 even if the default
      // set has just raised them. A count of exactly 25 still falls under this rule.
      if (SharedManager::thisClassTrophiesInGame <= 25)
        for (int32_t t = 0; t < static_cast<int32_t>(TalismanType::Count); ++t)
          if (const EnumSkillType skill = TalismansManager::GetTalismanSkill(static_cast<TalismanType>(t));
              skill != EnumSkillType::Count)
            points[skill] = 0;
    }
  }

  // When one of these holds, the points already in the table are used and LoadPassiveSkills alone
  // follows. Being an enemy is enough, so the other branch is reached only by fighters on the
  // player's side.
  const bool recordPointsStand =
      GameManager::IsBigEvent || isEnemy || GameManager::CurrentGameMode == GameMode::MultiPlayerRealTime ||
      GameManager::CurrentGameType == GameType::Competitive || CurrentFight::IsSpecialEvent(SpecialGameEventType::BossControl) ||
      CurrentFight::IsSpecialEvent(SpecialGameEventType::Sumo) || SharedManager::IsOfflineGameMode;
  if (recordPointsStand) {
    LoadPassiveSkills();
  } else {
    // Active skills wait for the finished tutorial entry, while the passive ones below are set up
    // regardless.
    if (TutorialProgress::IsPresent() && TutorialProgress::IsEntryFinished()) {
      SetupActiveSkills();
      // A predefined fighter keeps the isMythic read from its record. For others the shared state
      // decides, and without a SharedManager the answer is false.
      if (!isPredefined) {
        const SharedManager* shared = SharedManager::Instance();
        isMythic = shared && shared->IsMythicSkillActive(rig->Type);
      }
    }
    SetupPassiveSkills();
  }

  SetupWeaknesses();

  // Not the exact opposite of recordPointsStand: a player's fighter in a real-time match has its
  // record points stand and still gets talisman skills here.
  if (loadSkills && !isEnemy && !SharedManager::IsOfflineGameMode &&
      GameManager::CurrentGameType != GameType::Competitive && !GameManager::IsBigEvent)
    SetupPlayerTalismanSkills();

  // The rig's closing steps run once items, skill points and weaknesses are in place, so a new
  // set-up step that feeds the rig belongs above this line.
  rig->PostSetup();
  rig->SetupEnchantments();

  // A bot opponent of a real-time match is finished by the fight manager.
  if (!(isEnemy && GameManager::IsRealTimePvPBot())) SetupFinished();
}

// Replaces the fighter's rig: removes the old children, creates the new rig, places it under the
// fighter and moves the indicator to suit it. If creation fails, Skeleton is null, which the
// caller checks.
void CharacterBase::InitializeSkeleton(EnumSkeleton skeletonType, int32_t outfitID, bool isEnemy,
                                       const Engine::JsonValue& json, bool isUI, bool _isMentor) {
  Engine::Transform* own = GetTransform();
  // Collected first and detached afterwards, because taking a child off its parent changes the
  // list being walked.
  std::vector<Engine::GameObject*> leaving;
  for (Engine::Transform* child : own->Children())
    if (!child->GetGameObject()->CompareTag(kIndicatorTag)) leaving.push_back(child->GetGameObject());
  for (Engine::GameObject* child : leaving) {
    // Off the fighter at once, so nothing below finds the old rig.
    child->GetTransform()->SetParent(nullptr, false);
    Engine::Object::Destroy(child);
  }

  SkeletonController* rig = SkeletonController::Create(skeletonType, outfitID, json, isEnemy, isUI, _isMentor);
  // What was asked for is remembered even if no rig comes of it. ToJSON writes these two values in
  // preference to the rig's own, so a record keeps its body through a load and a save.
  recordBody_ = skeletonType;
  recordOutfit_ = outfitID;
  Skeleton = rig;
  if (!rig) return;

  Engine::Transform* rigTransform = rig->GetTransform();
  // Scale, height and rotation are read before the rig changes parent and written back afterwards.
  // The rig's own x and z are dropped in favour of 0 and kRigDepth.
  const Engine::Vector3 scale = rigTransform->LocalScale();
  const float height = rigTransform->LocalPosition().y;
  const float rotation = rigTransform->LocalEulerZ();
  rigTransform->SetParent(own, false);
  rigTransform->SetLocalPosition({0, height, kRigDepth});
  rigTransform->SetLocalScale(scale);
  rigTransform->SetLocalEulerZ(rotation);

  rig->IsEnemy = isEnemy;
  rig->isUI = isUI;
  IsEnemy = isEnemy;
  IsUI = isUI;

  if (Engine::GameObject* marker = CharacterIndicator.Get()) {
    Engine::Transform* markerTransform = marker->GetTransform();
    const float d = rig->defaultIndicatorYPosition;
    const float s = scale.y;
    Engine::Vector3 local = markerTransform->LocalPosition();
    // A scale of 0.2 is the neutral case and gives d itself. Half of the relative growth is added:
    // with d = 4 and s = 0.3 the height is 4 + 0.5 * 4 * 0.5 = 5.
    local.y = d + (s / 0.2f - 1) * d * 0.5f;
    markerTransform->SetLocalPosition(local);
    // Height is set in local space and depth in world space. The world position is read after the
    // local change, so writing it back keeps the new height.
    Engine::Vector3 world = markerTransform->Position();
    world.z = kIndicatorDepth;
    markerTransform->SetPosition(world);
  }

  if (GameManager::CurrentGameType == GameType::Dummy && isEnemy) IsWhileFreeze = true;
}

void CharacterBase::BaseInit(std::string_view jsonString) {
  // Linked before parsing, so the rig knows its fighter even when the record is refused.
  if (SkeletonController* rig = Skeleton.Get()) rig->ReferencedCharacter = this;
  auto parsed = Engine::JsonReader::Parse(jsonString);
  if (!parsed.ok) {
    Engine::Debug::LogError("CharacterBase: the class record is not JSON.");
    // Stats is left as it was; InitializeFromJson refuses the fight if that is null.
    return;
  }
  BaseInit(parsed.value);
}

void CharacterBase::BaseInit(const Engine::JsonValue& json) {
  const SkeletonController* rig = Skeleton.Get();
  // The class comes from the rig, not from the record, so Skeleton must be set before this call.
  Stats = CharacterStats::CreateFromJSON(json, rig ? rig->Type : EnumClass::WeaponShield);
}

// Sets the listed flags to setValue and zeroes the listed amounts in both cases, so amounts have
// to be filled in after a call with true. The maximum HP and damage overrides of SetupBoss are not
// in these lists and keep their values.
void CharacterBase::ResetForcedStats(bool setValue) {
  for (bool* flag : {&IS_FORCED_HP_REGENERATION, &IS_FORCED_MOVEMENT_SPEED, &IS_FORCED_SLOW, &IS_FORCED_DECREASE_CD,
                     &IS_FORCED_STUN, &IS_FORCED_LIFESTEAL, &IS_FORCED_BLEEDING, &IS_FORCED_ATTACK_SPEED,
                     &IS_FORCED_DODGE, &IS_FORCED_IMMOBILITY_REDUCTION, &IS_FORCED_DAMAGE_REDUCTION,
                     &IS_FORCED_HEAL_AFTER_KILL, &IS_FORCED_SKILL_LEVEL_UP, &IS_FORCED_MULTISHOT,
                     &IS_FORCED_IMMUNE_TO_HITS, &IS_FORCED_ENCHANTMENT_ICE, &IS_FORCED_ENCHANTMENT_FIRE,
                     &IS_FORCED_ENCHANTMENT_POISON, &IS_FORCED_ENCHANTMENT_LIGHTNING, &IS_FORCED_RAGE})
    *flag = setValue;
  for (float* value : {&FORCED_DAMAGE_REDUCTION, &FORCED_IMMOBILITY_REDUCTION, &FORCED_DODGE, &FORCED_ATTACK_SPEED,
                       &FORCED_BLEEDING, &FORCED_LIFESTEAL, &FORCED_STUN, &FORCED_DECREASE_CD, &FORCED_SLOW,
                       &FORCED_MOVEMENT_SPEED, &FORCED_HP_REGENERATION, &FORCED_HEAL_AFTER_KILL})
    *value = 0;
  for (int32_t* value : {&FORCED_SKILL_LEVEL_UP, &FORCED_MULTISHOT, &FORCED_IMMUNE_TO_HITS, &FORCED_ENCHANTMENT_ICE,
                         &FORCED_ENCHANTMENT_FIRE, &FORCED_ENCHANTMENT_POISON, &FORCED_ENCHANTMENT_LIGHTNING,
                         &FORCED_RAGE, &FORCED_IMMUNE_TO_HITS_RECEIVED})
    *value = 0;
  // Only switching the flags on makes the rig redo its skill set-up; the clearing call at the
  // start of a build may find no rig or the old one.
  if (setValue)
    if (SkeletonController* rig = Skeleton.Get()) rig->SkillsPostSetup();
}

// Puts a boss's own numbers over a fighter that is already built. A key that is absent or
// unreadable leaves the matching value as it stands, although the HP and damage flags are switched
// on either way.
void CharacterBase::SetupBoss(const Engine::JsonValue& json) {
  IS_FORCED_MAX_HP = true;
  IS_FORCED_DAMAGE = true;
  auto read = [&json](std::string_view key) -> std::optional<float> {
    const Engine::JsonValue* value = json.Find(key);
    return value ? RecordText::Float(*value) : std::nullopt;
  };
  if (auto hp = read("HP")) FORCED_MAX_HP = *hp;
  if (GameManager::CurrentGameType == GameType::RaidBoss) {
    // In a raid "MAX_HP" wins over "HP", which then serves only as the fallback.
    if (auto maxHP = read("MAX_HP")) FORCED_MAX_HP = *maxHP;
    GameManager::bossRaidMaxHP = FORCED_MAX_HP;
    // The boss starts with what the raid has left of it: a share of 0.4 and a maximum of 5000 give
    // 2000 HP. bossRaidMaxHP holds the 5000, bossRaidInitialMaxHP the 2000.
    HP = GameManager::bossRaidHPPercent * FORCED_MAX_HP;
    GameManager::bossRaidInitialMaxHP = HP;
  } else {
    HP = MaxHP();
  }
  updateLifeBar(false, true);

  if (auto v = read("DMG")) FORCED_DAMAGE = *v;
  if (auto v = read("AttackSpeed")) Passive_Increased_Attack_Speed = *v;
  if (auto v = read("MovementSpeed")) Passive_Increased_Movement_Speed = *v;
  if (auto v = read("StunChance")) Passive_Chance_To_Stun = *v;
  if (auto v = read("LifeSteal")) Passive_Life_Steal = *v;
  if (auto v = read("CD")) Passive_Cooldown_Reduction = *v;
  if (auto v = read("HPRegen")) Passive_Increased_HP_Regen_Value = *v;
}

// Fills the health, so it has to come after the stats and items are set. InitializeFromJson calls
// it last, except for the bot of a real-time match.
void CharacterBase::SetupFinished() {
  HP = MaxHP();
  // Past the survival's tenth enemy the bar follows the fight's own pace.
  const bool deferBar = (GameManager::CurrentGameType == GameType::SpecialGameEvent ||
                         GameManager::CurrentSpecialGameEventType == SpecialGameEventType::Survival) &&
                        SpecialGameEventsManager::CurrentSpecialGameEvent_Survival_EnemyId > 9;
  if (!deferBar) updateLifeBar(true, false);

  if (!GameManager::IsBigEvent) {
    GameManager* fight = GameManager::Instance();
    // In a survival tower only enemies regenerate this way. The fighter is passed as both
    // arguments.
    if (Regeneration() > 0 && fight && GameManager::CurrentGameType != GameType::Competitive &&
        (IsEnemy || GameManager::CurrentGameType != GameType::SurvivalTower))
      fight->ApplyHPRegeneration(this, this);
  }

  // With the developer switch on, an enemy can be studied standing still: its behaviour is
  // disabled and it is marked immortal.
  if (IsEnemy && DeveloperSwitches::Get(DeveloperSwitches::LockEnemiesKey)) {
    IsCheatImmortal = true;
    SetEnabled(false);
  }
}

// Refills completely and does not keep the share: 40 of 100 HP becomes 150 of 150 once the maximum
// is 150.
void CharacterBase::RefreshMaxHp() {
  HP = MaxHP();
  updateLifeBar(true, false);
}

// ---------------------------------------------------------------- record out

Engine::JsonValue CharacterBase::ToJSON(CharacterBase& character) {
  Engine::JsonValue record = Engine::JsonValue::MakeObject();
  const SkeletonController* rig = character.Skeleton.Get();
  // Callers get an empty object here, not null, so they must be ready for a record without its
  // fields.
  if (!rig) {
    Engine::Debug::LogError("CharacterBase: a fighter without a rig has no record to write.");
    return record;
  }
  // The player's skill tables are set up again before the points are read, which is why the
  // character is not passed as const.
  if (!character.IsEnemy) {
    character.SetupActiveSkills();
    character.SetupPassiveSkills();
    character.SetupPlayerTalismanSkills();
  }

  // Class, level and body go out as text, the outfit as a number. InitializeFromJson reads all
  // four through RecordText::Int.
  record.Set("Class", std::to_string(static_cast<int32_t>(rig->Type)));
  record.Set("Level", std::to_string(character.Level));
  // Count means that InitializeSkeleton has not run for this fighter, and then the rig's own body
  // and outfit are written.
  const bool asked = character.recordBody_ != EnumSkeleton::Count;
  record.Set("Skeleton", std::to_string(static_cast<int32_t>(asked ? character.recordBody_ : rig->SkeletonType)));
  record.Set("Name", character.Name);
  record.Set("Outfit", asked ? character.recordOutfit_ : rig->OutfitID);

  // Skills without points are left out; reading the record back gives 0 for a missing name, so
  // nothing is lost.
  Engine::JsonValue skills = Engine::JsonValue::MakeObject();
  if (character.SkillsDistributedPoints)
    for (const auto& [skill, points] : *character.SkillsDistributedPoints)
      if (points >= 1) skills.Set(EnumName(skill), std::to_string(points));
  record.Set("Skills", std::move(skills));

  Engine::JsonValue items = Engine::JsonValue::MakeArray();
  // Weapon, armour pieces and shield share one array, in this order, and empty handles are
  // skipped.
  if (const WeaponController* weapon = character.Weapon.Get()) AppendPiece(items, *weapon, weapon->WeaponID);
  for (const auto& [type, held] : character.Items)
    if (const ArmorController* piece = held.Get()) AppendPiece(items, *piece, piece->ArmorID);
  if (const ShieldController* shield = character.Shield.Get()) AppendPiece(items, *shield, shield->ShieldID);
  record.Set("Items", std::move(items));

  bool mythic = character.isMythic;
  // On the player's side the shared state decides at the moment of writing, so the fighter's own
  // isMythic is ignored. An enemy writes the value it carries.
  if (!character.IsEnemy) {
    const SharedManager* shared = SharedManager::Instance();
    mythic = shared && shared->IsMythicSkillActive(rig->Type);
  }
  record.Set("IsMythic", mythic);
  return record;
}

Engine::JsonValue CharacterBase::ToSaveJSON(CharacterBase& character, int32_t) {
  // The record keeps the fighter's own level; the argument is not written.
  Engine::JsonValue record = ToJSON(character);
  // A fighter without a rig gets no "ID" either, as its class is unknown.
  if (const SkeletonController* rig = character.Skeleton.Get())
    record.Set("ID", std::to_string(Converters::GetIdInJSONByClass(rig->Type)));
  return record;
}

std::string CharacterBase::ToString() const {
  // Stats are fractions: 0.25 prints as 25%, and a value of 0 prints no line.
  auto percent = [](std::string& out, std::string_view label, float value) {
    if (value != 0) out += std::string(label) + Engine::FloatToText(value * 100) + "%\n";
  };
  // Stands in when the fighter has no Stats, so that the item lines are simply left out.
  const ItemStats empty;
  const ItemStats& items = Stats ? Stats->StatsFromItems : empty;
  std::string out = "<color=#0000ffff>CHARACTER LVL: " + std::to_string(Level) + "</color>\n";
  out += "---\nCOMMON STATS:\n";
  if (const float damage = Damage(); damage != 0)
    out += "<color=#ff0000ff>DMG: " + Engine::FloatToText(damage) + "\n</color>";
  if (HP != 0) out += "<color=#00ff00ff>MaxHP: " + Engine::FloatToText(MaxHP()) + "\n</color>";
  out += "<color=#ffffffff>---\nRARE STATS:\n";
  if (items.DamageFromElement.second != 0)
    out += "Ele DMG (1): " + std::string(EnumName(items.DamageFromElement.first)) + " " +
           std::to_string(items.DamageFromElement.second) + "\n";
  if (items.DamageFromElementSecondary.second != 0)
    out += "Ele DMG (2): " + std::string(EnumName(items.DamageFromElementSecondary.first)) + " " +
           std::to_string(items.DamageFromElementSecondary.second) + "\n";
  percent(out, "Crit Chance: ", CriticalHitChance());
  percent(out, "Crit Damage: ", CriticalHitDamage());
  percent(out, "HP Regen: ", items.HPRegeneration);
  percent(out, "Move Speed: ", MovementSpeed());
  percent(out, "Slow Chance: ", SlowChance());
  out += "---\nEPIC STATS:\n";
  percent(out, "Decrease CD: ", DecreaseSkillCooldown());
  percent(out, "Stun Chance: ", items.StunChance);
  percent(out, "Life Steal: ", LifeSteal());
  percent(out, "Lethal Poison Chance: ", items.LethalPoisonChance);
  percent(out, "Bleeding Chance: ", items.BleedingChance);
  out += "---------------------</color>";
  return out;
}

// ---------------------------------------------------------------- queries

CharacterBase* CharacterBase::HubFighterOf(EnumClass heroClass) {
  const SharedManager* state = SharedManager::Instance();
  if (!state) return nullptr;
  // A view of the right class whose owner is not a CharacterBase does not end the search; the next
  // view is tried.
  for (const MenuHeroView& view : state->PlayerUI)
    if (view && view->HeroClass() == heroClass)
      if (auto* fighter = dynamic_cast<CharacterBase*>(view.owner.Get())) return fighter;
  return nullptr;
}

// A fighter without a rig can still count as alive, since only a rig that is dying speaks against
// it. An inactive object counts as not alive whatever its HP.
bool CharacterBase::IsAliveBypassGoIntoScreen() const {
  const SkeletonController* rig = Skeleton.Get();
  const Engine::GameObject* object = GetGameObject();
  return HP > 0 && !(rig && rig->IsWhileDying) && object && object->ActiveSelf();
}

// While GoIntoScreen is set the fighter does not count as alive here; callers that need it then
// use the bypass.
bool CharacterBase::IsAlive() const { return IsAliveBypassGoIntoScreen() && !GoIntoScreen; }

bool CharacterBase::CheckAlive(bool bypass) const { return bypass ? IsAliveBypassGoIntoScreen() : IsAlive(); }

// WeaponShield is the answer without a rig as well, so it does not prove that a rig exists.
EnumClass CharacterBase::RigClass() const {
  const SkeletonController* rig = Skeleton.Get();
  return rig ? rig->Type : EnumClass::WeaponShield;
}

bool CharacterBase::IsRangedCharacter() const {
  const SkeletonController* rig = Skeleton.Get();
  return rig && (rig->Type == EnumClass::Archer || rig->Type == EnumClass::Mage);
}

float CharacterBase::HPPercent() const {
  const float maxHP = MaxHP();
  // Without a maximum there is nothing to have lost.
  return maxHP > 0 ? HP / maxHP : 1.0f;
}

// Without a HUD the callback is dropped and does not run, so nothing essential may depend on it.
void CharacterBase::updateLifeBar(bool skipAnimation, bool useAnimationOnBar, std::function<void()> callback) {
  if (HUDController* bar = ReferencedHUD.Get()) bar->UpdateHPBar(HPPercent(), skipAnimation, useAnimationOnBar,
                                                                 std::move(callback));
}

std::shared_ptr<const CharacterVoicesController> CharacterBase::LoadVoices() const {
  const SkeletonController* rig = Skeleton.Get();
  if (!rig) return nullptr;
  // Tries the outfit's own voices first and then the body's: outfit 2 looks for the body's name
  // followed by "_2Audio", then by "Audio".
  auto setOf = [rig](EnumSkeleton skeleton) -> std::shared_ptr<const CharacterVoicesController> {
    const std::string body(EnumName(skeleton));
    if (rig->OutfitID != 0)
      if (auto voices = CharacterVoicesController::Load("Audio/AudioPrefabs/" + body + "_" +
                                                        std::to_string(rig->OutfitID) + "Audio"))
        return voices;
    return CharacterVoicesController::Load("Audio/AudioPrefabs/" + body + "Audio");
  };
  if (auto voices = setOf(rig->SkeletonType)) return voices;
  // A race whose own voices are not shipped speaks with its class's human voice.
  if (SharedManager::IsAssetBundleCharacters(rig->SkeletonType)) return setOf(SkeletonController::BaseBodyOf(rig->Type));
  return nullptr;
}

void CharacterBase::UsedSkill(int32_t skillID) {
  // Keeps the index inside the three voice lines below; other numbers neither speak nor count.
  if (skillID < 0 || skillID > 2) return;
  constexpr EnumCharacterVoices lines[] = {EnumCharacterVoices::USE_SKILL_1, EnumCharacterVoices::USE_SKILL_2,
                                           EnumCharacterVoices::USE_SKILL_3};
  PlayVoice(lines[skillID], false);
  // A slot the set does not have counts nothing.
  if (SkeletonController* rig = Skeleton.Get(); rig && static_cast<size_t>(skillID) < rig->SkillsCountList.size())
    ++rig->SkillsCountList[static_cast<size_t>(skillID)];
}

void CharacterBase::StartTalkAnimation() {
  if (SkeletonController* rig = Skeleton.Get()) rig->StartSpeaking();
}

void CharacterBase::StopTalkAnimation() {
  if (SkeletonController* rig = Skeleton.Get()) rig->StopSpeaking();
}

void CharacterBase::SetOpponentName() {
  Engine::TextMesh* label = opponentName.Get();
  if (!label) return;
  // The mode alone is not enough: with an empty name, or in a big event, the label is hidden.
  const bool named = !GameManager::IsBigEvent &&
                     (GameManager::CurrentGameType == GameType::ClanWars ||
                      GameManager::CurrentGameType == GameType::QuickMatch || GameManager::IsRealTimePvP()) &&
                     !GameManager::opponentName.empty();
  if (named) {
    label->GetGameObject()->SetActive(true);
    label->SetColor(Engine::Color{1, 0.215f, 0.215f, 1});
    label->SetText(GameManager::opponentName);
  } else {
    label->GetGameObject()->SetActive(false);
  }
}

// Only hides the label and never shows it; SetOpponentName does that. In a quick match the label
// is kept for the main character alone.
void CharacterBase::BaseStart() {
  Engine::TextMesh* label = opponentName.Get();
  if (!label) return;
  const bool keep = GameManager::CurrentGameMode == GameMode::MultiPlayerRealTime ||
                    GameManager::CurrentGameType == GameType::ClanWars ||
                    (GameManager::CurrentGameType == GameType::QuickMatch && IsMainCharacter);
  if (!keep) label->GetGameObject()->SetActive(false);
}

void CharacterBase::StopAudioLoop() {
  // The argument tells the player's side from the enemy's, so one fighter's end leaves the other
  // side's loop to the audio manager.
  if (VARNAudioManager* audio = VARNAudioManager::Instance()) audio->StopStopableSFX(!IsEnemy);
}

void CharacterBase::OnDestroy() {
  // Ends the tweens registered under this object's id, which could otherwise go on working on a
  // destroyed object.
  Engine::Tweens::Kill(Engine::TweenId(GetGameObject()));
  StopAudioLoop();
}

}  // namespace Quenthal
