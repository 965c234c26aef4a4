#pragma once
// A menu hero whose answers the test sets: class, save id, power, health,
// damage, the stat bonuses, worn pieces (by slot), outfit and body, skill
// points. Wearing an entry puts its record in that slot and is noted; a
// part count set for a slot goes into that slot's record;
// InitFromSave notes the id and takes the class of that data-set id;
// SaveRecord answers the record set for it (or a small record of its class). Lives on a scene object like the
// real figure, so holders keep it by handle.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "balance/utils/Converters.h"
#include "combat/records/JsonEntity_Item.h"
#include "combat/records/MenuHero.h"
#include "combat/records/PlayersDataController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace TestSupport {

// The answers without a scene object (HeroObject is none).
class StubMenuHero : public ::Quenthal::IMenuHero {
 public:
  using EnumClass = ::Quenthal::EnumClass;
  using EnumItemType = ::Quenthal::EnumItemType;
  using EnumItemRarity = ::Quenthal::EnumItemRarity;
  using JsonEntity_Item = ::Quenthal::JsonEntity_Item;

  EnumClass heroClass = EnumClass::WeaponShield;
  int32_t saveID = 0;
  float power = 0;
  float maxHP = 0;
  float averageDamage = 0;
  float attackSpeedBonus = 0;
  float movementSpeedBonus = 0;
  float lifeSteal = 0;
  float hpRegenPercent = 0;
  float cooldownReduction = 0;
  float stunChance = 0;
  int32_t outfit = -1;
  ::Quenthal::EnumSkeleton body = ::Quenthal::EnumSkeleton::Count;
  std::map<EnumItemType, JsonEntity_Item> worn;
  std::optional<::Engine::JsonValue> record;
  std::map<::Quenthal::EnumSkillType, int32_t> skillPoints;
  int32_t skillPointsLeft = 0;
  bool shadowShown = false;
  bool updatesShadow = true;
  // What happened to it, in order: "Wear(<slot> <rarity>)", "InitFromSave(<id>)",
  // "RebuildSkills", "SaveRecord".
  std::vector<std::string> notes;

  EnumClass HeroClass() const override { return heroClass; }
  int32_t HeroSaveID() const override { return saveID; }
  float HeroPower() const override { return power; }
  float HeroMaxHP() const override { return maxHP; }
  float HeroAverageDamage() const override { return averageDamage; }
  float HeroIncreasedAttackSpeed() const override { return attackSpeedBonus; }
  float HeroIncreasedMovementSpeed() const override { return movementSpeedBonus; }
  float HeroLifeSteal() const override { return lifeSteal; }
  float HeroHPRegenPercent() const override { return hpRegenPercent; }
  float HeroDecreaseSkillCooldown() const override { return cooldownReduction; }
  float HeroStunChance() const override { return stunChance; }
  EnumItemRarity WornRarity(EnumItemType slot) const override {
    auto found = worn.find(slot);
    return found == worn.end() ? EnumItemRarity::Count : found->second.Rarity;
  }
  std::optional<JsonEntity_Item> WornPiece(EnumItemType slot) const override {
    auto found = worn.find(slot);
    if (found == worn.end()) return std::nullopt;
    return found->second;
  }
  void SetWornPieceQuantity(EnumItemType slot, int64_t quantity) override {
    auto found = worn.find(slot);
    if (found != worn.end()) found->second.ItemQuantity = quantity;
  }
  int32_t HeroOutfitID() const override { return outfit; }
  ::Quenthal::EnumSkeleton HeroBody() const override { return body; }
  void SetHeroBody(::Quenthal::EnumSkeleton skeleton) override { body = skeleton; }
  bool InitFromSave(int32_t id) override {
    notes.push_back("InitFromSave(" + std::to_string(id) + ")");
    saveID = id;
    heroClass = ::Quenthal::Converters::GetClassByIdInJSON(id);
    return true;
  }
  ::Engine::JsonValue SaveRecord(int32_t) override {
    notes.push_back("SaveRecord");
    if (record) return *record;
    ::Engine::JsonValue made = ::Engine::JsonValue::MakeObject();
    made.Set("Class", ::Engine::JsonValue(std::to_string(static_cast<int32_t>(heroClass))));
    made.Set("ID", ::Engine::JsonValue(std::to_string(::Quenthal::Converters::GetIdInJSONByClass(heroClass))));
    return made;
  }
  void Wear(const JsonEntity_Item& entry, bool, bool) override {
    worn[entry.Type] = entry;
    notes.push_back("Wear(" + std::to_string(static_cast<int>(entry.Type)) + " " +
                    std::to_string(static_cast<int>(entry.Rarity)) + ")");
  }
  std::map<::Quenthal::EnumSkillType, int32_t>& DistributedSkillPoints() override { return skillPoints; }
  int32_t HeroSkillPointsLeft() const override { return skillPointsLeft; }
  void ApplyItemsParameters() override {}
  void RebuildSkills() override { notes.push_back("RebuildSkills"); }
  void ShowShadow(bool shown) override { shadowShown = shown; }
  void SetUpdateShadow(bool update) override { updatesShadow = update; }
  void FaceRight() override {}
  ::Engine::GameObject* HeroObject() override { return nullptr; }
};

class FakeMenuHero : public ::Engine::Behaviour, public StubMenuHero {
 public:
  ::Engine::GameObject* HeroObject() override { return GetGameObject(); }

  // A new one on its own object, of that class.
  static FakeMenuHero* Make(EnumClass heroClass, float heroPower = 0) {
    auto* hero = ::Engine::GameObject::Create("FakeMenuHero")->AddComponent<FakeMenuHero>();
    hero->heroClass = heroClass;
    hero->power = heroPower;
    return hero;
  }
};

// The roster queries' menu heroes while it lives: one stub per class asked
// for, in class order.
class StubMenuHeroes {
 public:
  StubMenuHero& Of(::Quenthal::EnumClass heroClass) {
    auto& hero = heroes_[heroClass];
    if (!hero) {
      hero = std::make_unique<StubMenuHero>();
      hero->heroClass = heroClass;
    }
    return *hero;
  }

 private:
  std::map<::Quenthal::EnumClass, std::unique_ptr<StubMenuHero>> heroes_;
  ::Quenthal::NeighbourEntry<std::vector<::Quenthal::IMenuHero*>()> entry_{
      ::Quenthal::PlayersDataController::MenuHeroes, [this] {
        std::vector<::Quenthal::IMenuHero*> list;
        for (auto& [heroClass, hero] : heroes_) list.push_back(hero.get());
        return list;
      }};
};

}  // namespace TestSupport
