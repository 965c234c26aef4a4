/*
 * Binds the card-game configuration from JSON and adds up level experience. Cards and heroes take
 * a longer path than the rest: the outer model hands their raw lists to SetCardsRaw and
 * SetHeroesRaw, which turn each item into a record through BindEach and then store the raw list
 * beside the records. The other members are plain Field entries given by member pointer. An item
 * that fails to bind raises JsonBindingError out of the setter.
 */
#include "net/server/models/CardsConfigArgs.h"

#include <utility>

#include "net/server/json/JsonSerializer.h"

namespace OPLUX {
namespace {

// All or nothing: the first item that fails ends the loop with an exception, and the records built
// so far are dropped with bound. On success bound[i] comes from raw[i] and the sizes match, so an
// empty list gives an empty result.
template <class T>
std::vector<T> BindEach(const std::vector<::Engine::JsonValue>& raw) {
  std::vector<T> bound;
  for (const ::Engine::JsonValue& item : raw) {
    JsonBindResult<T> one = JsonSerializer::Deserialize<T>(item);
    if (!one.ok()) throw JsonBindingError(one.error);
    // A result without an error may still hold no value; a default record then fills the slot
    // instead of the item being skipped. With three items and no value for the second, three
    // records come back, the second has id 0 and the third keeps index 2.
    bound.push_back(one.value.value_or(T{}));
  }
  return bound;
}

}  // namespace

int64_t GetCardsConfigArgs::LevelUpData::GetExperienceForLevel(int32_t level) const {
  int64_t sum = 0;
  // With base 100 and 50 per level, level 3 gives 150 + 200 + 250 = 600. The cast widens before
  // the multiplication: 100000 * 30000 is 3,000,000,000, which does not fit in int32_t.
  for (int32_t i = 1; i <= level; ++i) sum += baseExperience + static_cast<int64_t>(experiencePerLevel) * i;
  return sum;
}

void GetCardsConfigArgs::SetCardsRaw(std::vector<::Engine::JsonValue> raw) {
  // Bind first, move second: BindEach still has to read raw, and the move takes its contents away.
  // If binding throws, neither assignment has run, so the previous cards and raw list stay as they
  // were.
  cards = BindEach<Card>(raw);
  cardsRaw_ = std::move(raw);
}

void GetCardsConfigArgs::SetHeroesRaw(std::vector<::Engine::JsonValue> raw) {
  // Same order as in SetCardsRaw, for the same reason. The two setters are independent, so a
  // failure here does not undo cards that were already set.
  heroes = BindEach<Hero>(raw);
  heroesRaw_ = std::move(raw);
}

const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs>) {
  using T = GetCardsConfigArgs;
  using Raw = std::vector<::Engine::JsonValue>;
  // cards and heroes have no Field entry. They are filled through the Property setters, while the
  // getters hand out the raw lists, so an edit made straight to cards is not seen by the model.
  // The getter lambdas return by value and copy the whole list on each call; the setters copy
  // once, into the by-value parameter.
  static const JsonModel model =
      JsonModelBuilder<T>("GetCardsConfigArgs")
          .Property<Raw>(
              "CardsRaw", {"cards"}, [](const T& t) { return t.CardsRaw(); },
              [](T& t, const Raw& raw) { t.SetCardsRaw(raw); })
          .Property<Raw>(
              "HeroesRaw", {"heroes"}, [](const T& t) { return t.HeroesRaw(); },
              [](T& t, const Raw& raw) { t.SetHeroesRaw(raw); })
          .Field("achievements", &T::achievements, {"achiv_config"})
          .Field("missions", &T::missions, {"mission_config"})
          .Field("experienceConfig", &T::experienceConfig, {"exp_config"})
          .Field("packsConfig", &T::packsConfig, {"packs_config"})
          .Field("rewardsConfig", &T::rewardsConfig, {"rewards_config"})
          .Field("cycleConfig", &T::cycleConfig, {"cycle_config"})
          .Field("arenaEntryFee", &T::arenaEntryFee, {"arena_entry_fee"})
          .Field("reverseConfig", &T::reverseConfig, {"reverse_config"})
          .Field("rewardsThreshold", &T::rewardsThreshold, {"rewards_threshold"})
          .Field("seasonThreshold", &T::seasonThreshold, {"season_threshold"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::Achievement>) {
  using T = GetCardsConfigArgs::Achievement;
  // levels and rewards are single strings, not arrays, and nothing here splits or checks them.
  static const JsonModel model = JsonModelBuilder<T>("GetCardsConfigArgs.Achievement")
      .Field("id", &T::id, {"ID"})
      .Field("levels", &T::levels, {"Levels"})
      .Field("rewards", &T::rewards, {"Rewards"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::Card>) {
  using T = GetCardsConfigArgs::Card;
  // The outer model has no Field of this type; BindEach asks for it item by item. class is a C++
  // keyword, so the member is class_ while the entry is named "class". power and toughness are
  // strings, yet mana is a number.
  static const JsonModel model = JsonModelBuilder<T>("GetCardsConfigArgs.Card")
      .Field("id", &T::id, {"ID"})
      .Field("name", &T::name, {"CardName"})
      .Field("available", &T::available, {"Available"})
      .Field("power", &T::power, {"Power"})
      .Field("toughness", &T::toughness, {"Toughness"})
      .Field("type", &T::type, {"CardType"})
      .Field("class", &T::class_, {"CardClass"})
      .Field("subtype", &T::subtype, {"CardSubtype"})
      .Field("rarity", &T::rarity, {"Rarity"})
      .Field("data", &T::data, {"Data"})
      .Field("spriteId", &T::spriteId, {"SpriteID"})
      .Field("effectId", &T::effectId, {"EffectID"})
      .Field("nameId", &T::nameId, {"NameID"})
      .Field("descId", &T::descId, {"DescID"})
      .Field("storyId", &T::storyId, {"StoryID"})
      .Field("authorId", &T::authorId, {"AuthorID"})
      .Field("abilities", &T::abilities, {"Abilities"})
      .Field("mana", &T::mana, {"Mana"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::Card::Ability>) {
  using T = GetCardsConfigArgs::Card::Ability;
  static const JsonModel model = JsonModelBuilder<T>("GetCardsConfigArgs.Card.Ability")
      .Field("id", &T::id, {"AbilityID"})
      .Field("subtype", &T::subtype, {"AbilitySubtypeID"})
      .Field("value", &T::value, {"AbilityValue"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::Hero>) {
  using T = GetCardsConfigArgs::Hero;
  // A hero's entries are listed as "HeroID" and "HeroName" where a card has "ID" and "CardName",
  // so entries cannot simply be copied between the two models.
  static const JsonModel model = JsonModelBuilder<T>("GetCardsConfigArgs.Hero")
      .Field("id", &T::id, {"HeroID"})
      .Field("name", &T::name, {"HeroName"})
      .Field("spriteId", &T::spriteId, {"SpriteID"})
      .Field("skills", &T::skills, {"Skills"})
      .Field("cardClass1", &T::cardClass1, {"CardClass1"})
      .Field("cardClass2", &T::cardClass2, {"CardClass2"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::Hero::Skill>) {
  using T = GetCardsConfigArgs::Hero::Skill;
  static const JsonModel model = JsonModelBuilder<T>("GetCardsConfigArgs.Hero.Skill")
      .Field("name", &T::name, {"Name"})
      .Field("desc", &T::desc, {"Desc"})
      .Field("value", &T::value, {"Value"})
      .Field("mana", &T::mana, {"Mana"})
      .Field("data", &T::data, {"Data"})
      .Field("spriteId", &T::spriteId, {"SpriteID"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::LevelUpData>) {
  using T = GetCardsConfigArgs::LevelUpData;
  static const JsonModel model = JsonModelBuilder<T>("GetCardsConfigArgs.LevelUpData")
      .Field("baseExperience", &T::baseExperience, {"base_exp"})
      .Field("experiencePerLevel", &T::experiencePerLevel, {"exp_per_lvl"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::Mission>) {
  using T = GetCardsConfigArgs::Mission;
  static const JsonModel model = JsonModelBuilder<T>("GetCardsConfigArgs.Mission")
      .Field("id", &T::id, {"ID"})
      .Field("missionType", &T::missionType, {"MissionType"})
      .Field("missionData", &T::missionData, {"MissionData"})
      .Field("tier", &T::tier, {"Tier"})
      .Field("conditionType", &T::conditionType, {"ConditionType"})
      .Field("conditionData", &T::conditionData, {"ConditionData"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::PacksConfig>) {
  using T = GetCardsConfigArgs::PacksConfig;
  static const JsonModel model = JsonModelBuilder<T>("GetCardsConfigArgs.PacksConfig")
      .Field("cost", &T::cost, {"cost"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::Reverse>) {
  using T = GetCardsConfigArgs::Reverse;
  // default is a C++ keyword too, hence the underscore on the member but not in the strings.
  static const JsonModel model = JsonModelBuilder<T>("GetCardsConfigArgs.Reverse")
      .Field("cost", &T::cost, {"cost"})
      .Field("default", &T::default_, {"default"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetCardsConfigArgs::RewardsConfig>) {
  using T = GetCardsConfigArgs::RewardsConfig;
  // All seven members are strings, even the ones listed as per-day or time values, so a caller
  // must convert them before doing arithmetic.
  static const JsonModel model = JsonModelBuilder<T>("GetCardsConfigArgs.RewardsConfig")
      .Field("facebookReward", &T::facebookReward, {"fb_reward"})
      .Field("adCycleReset", &T::adCycleReset, {"ad_cycle_reset"})
      .Field("gameAdReward", &T::gameAdReward, {"game_ad_reward"})
      .Field("offlineTimeReward", &T::offlineTimeReward, {"offline_time_reward"})
      .Field("gameAdPerDay", &T::gameAdPerDay, {"game_ad_per_day"})
      .Field("replaceMissionPerDay", &T::replaceMissionPerDay, {"replace_mission_per_day"})
      .Field("timeToOfflineReward", &T::timeToOfflineReward, {"time_to_offline_reward"});
  return model;
}

}  // namespace OPLUX
