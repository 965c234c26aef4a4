/*
 * Holds cards and heroes in two forms: typed records for use, and private raw JSON lists behind
 * accessors. The setters renew both forms together, whereas a direct change to the public vectors
 * leaves the raw lists untouched. The other sections have one form only, and std::optional tells a
 * section that was not given from one full of zeros. GetExperienceForLevel is the one calculation
 * and needs only the two numbers in LevelUpData.
 */
#pragma once
// The card game's configuration: cards with their abilities, heroes with
// their skills, achievements, missions, levelling, packs, rewards, cycles,
// card backs ("reverses") and thresholds. The cards and heroes arrive as raw
// lists that are kept as sent and bound to their records.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/JsonValue.h"
#include "net/server/json/JsonModel.h"

namespace OPLUX {

struct GetCardsConfigArgs {
  struct Achievement {
    int32_t id = 0;
    std::string levels;
    std::string rewards;
  };
  // Separate from OPLUX::Card, which a player's deck holds. Inside this struct the plain name Card
  // means this one.
  struct Card {
    struct Ability {
      int32_t id = 0;
      int32_t subtype = 0;
      std::string value;
    };
    int32_t id = 0;
    std::string name;
    int32_t available = 0;
    std::string power;
    std::string toughness;
    int32_t type = 0;
    // "class" on the wire.
    int32_t class_ = 0;
    int32_t subtype = 0;
    int32_t rarity = 0;
    int32_t data = 0;
    std::string spriteId;
    int32_t effectId = 0;
    std::string nameId;
    std::string descId;
    std::string storyId;
    int32_t authorId = 0;
    std::vector<Ability> abilities;
    int32_t mana = 0;
  };
  struct Hero {
    struct Skill {
      std::string name;
      std::string desc;
      std::string value;
      int32_t mana = 0;
      int32_t data = 0;
      std::string spriteId;
    };
    int32_t id = 0;
    std::string name;
    std::string spriteId;
    std::vector<Skill> skills;
    int32_t cardClass1 = 0;
    int32_t cardClass2 = 0;
  };
  struct LevelUpData {
    int32_t baseExperience = 0;
    int32_t experiencePerLevel = 0;
    // The experience of all levels up to this one: 0 below 1, else the sum
    // over i = 1..level of base + perLevel * i.
    int64_t GetExperienceForLevel(int32_t level) const;
  };
  struct Mission {
    int32_t id = 0;
    int32_t missionType = 0;
    std::string missionData;
    int32_t tier = 0;
    int32_t conditionType = 0;
    std::string conditionData;
  };
  struct PacksConfig {
    // A float, unlike the int32_t cost in Reverse, so exact comparisons are subject to rounding.
    float cost = 0;
  };
  struct Reverse {
    int32_t cost = 0;
    // "default" on the wire.
    bool default_ = false;
  };
  struct RewardsConfig {
    std::string facebookReward;
    std::string adCycleReset;
    std::string gameAdReward;
    std::string offlineTimeReward;
    std::string gameAdPerDay;
    std::string replaceMissionPerDay;
    std::string timeToOfflineReward;
  };

  // After SetCardsRaw, entry i stands for item i of the raw list. The index is a position, not a
  // card id, so finding a card by id takes a search.
  std::vector<Card> cards;
  std::vector<Hero> heroes;
  std::vector<Achievement> achievements;
  std::vector<Mission> missions;
  // Check it before calling GetExperienceForLevel, since reading through an empty optional is
  // undefined behaviour. A default LevelUpData is no error and gives 0 for each level.
  std::optional<LevelUpData> experienceConfig;
  std::optional<PacksConfig> packsConfig;
  std::optional<RewardsConfig> rewardsConfig;
  std::vector<std::string> cycleConfig;
  int32_t arenaEntryFee = 0;
  // Holds one Reverse per text key, in key order. Nothing here enforces that exactly one of them
  // has default_ set.
  std::map<std::string, Reverse> reverseConfig;
  int32_t rewardsThreshold = 0;
  int32_t seasonThreshold = 0;

  // The reference points into this object: it ends with the object, and the next SetCardsRaw
  // replaces what it shows. Copy the list to keep an earlier state.
  const std::vector<::Engine::JsonValue>& CardsRaw() const { return cardsRaw_; }
  void SetCardsRaw(std::vector<::Engine::JsonValue> raw);
  const std::vector<::Engine::JsonValue>& HeroesRaw() const { return heroesRaw_; }
  void SetHeroesRaw(std::vector<::Engine::JsonValue> raw);

 private:
  // Private so that a new list comes in through the setter, which rebuilds cards at the same time.
  std::vector<::Engine::JsonValue> cardsRaw_;
  std::vector<::Engine::JsonValue> heroesRaw_;
};

const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs>);
const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::Achievement>);
const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::Card>);
const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::Card::Ability>);
const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::Hero>);
const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::Hero::Skill>);
const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::LevelUpData>);
const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::Mission>);
const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::PacksConfig>);
const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::Reverse>);
const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::RewardsConfig>);

}  // namespace OPLUX
