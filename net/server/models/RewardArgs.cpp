/*
 * Binds the replies of the reward check and its confirmation, gives pending rewards their stored
 * form, and flattens a check's rewards into one list. Reading "Rwd" or "RwdBoss" fills two members
 * at once, the parsed value and the text written back from it, and the two must stay in step.
 * GetRewardList then joins rewards with their information records, by name for the named ones and
 * by position for the category ones.
 */
#include "net/server/models/RewardArgs.h"

#include "net/server/json/JsonSerializer.h"

namespace OPLUX {
namespace {

// The bound rewards written back in the order the server sent them, as the
// digest was made over them; a map of maps would sort the names.
std::string RewardsText(const ::Engine::JsonValue& sent, const CheckRewardArgs& args) {
  // A value that is not an object gives the same text as the member's default, so null and a
  // missing key end alike.
  if (!sent.IsObject()) return "{}";
  ::Engine::JsonValue written = ::Engine::JsonValue::MakeObject();
  // The sent value supplies only names and order; the amounts come from args.rewards. That must
  // already be converted from this same value, or the look-ups below would not find their names.
  for (const ::Engine::JsonMember& reward : sent.Members()) {
    ::Engine::JsonValue items = ::Engine::JsonValue::MakeObject();
    const auto& bound = args.rewards.at(reward.key);
    // A reward whose value is not an object still keeps its name in the text, with empty items.
    if (reward.value.IsObject())
      for (const ::Engine::JsonMember& item : reward.value.Members()) items.Set(item.key, bound.at(item.key));
    written.Set(reward.key, std::move(items));
  }
  return written.ToJson();
}

}  // namespace

// Used for writing as well as reading: bossRewardJson is made through this model, so adding or
// renaming a key changes the text the digest is checked against. damage is read from "hp".
const JsonModel& DescribeJson(std::type_identity<BossReward>) {
  using T = BossReward;
  static const JsonModel model = JsonModelBuilder<T>("BossReward")
                                     .Field("type", &T::type, {"type"})
                                     .Field("level", &T::level, {"lvl"})
                                     .Field("damage", &T::damage, {"hp"})
                                     .Field("rank", &T::rank, {"rank"});
  return model;
}

// Serves named rewards, category rewards and the info inside a stored Reward, so a renamed key
// also affects rewards already saved on the device.
const JsonModel& DescribeJson(std::type_identity<RewardInfo>) {
  using T = RewardInfo;
  static const JsonModel model = JsonModelBuilder<T>("RewardInfo")
                                     .Field("rank", &T::rank, {"Rk"})
                                     .Field("score", &T::score, {"S"})
                                     .Field("scope", &T::scope, {"Scp"})
                                     .Field("category", &T::category, {"C"})
                                     .Field("best", &T::best, {"Best"})
                                     .Field("range", &T::range, {"Range"})
                                     .Field("league", &T::league, {"CL"})
                                     .Field("fightersAmount", &T::fightersAmount, {"Users"})
                                     .Field("bossType", &T::bossType, {"BossType"});
  return model;
}

// "Rwd" and "RwdBoss" are taken as raw values because each fills two members. The other keys bind
// straight to theirs.
const JsonModel& DescribeJson(std::type_identity<CheckRewardArgs>) {
  using T = CheckRewardArgs;
  using Rewards = OrderedDictionary<RankingRewards>;
  static const JsonModel model =
      JsonModelBuilder<T>("CheckRewardArgs")
          .Setter<::Engine::JsonValue>("rwd", {"Rwd"},
                                       [](T& t, const ::Engine::JsonValue& value) {
                                         // Keep this before the next line: RewardsText reads
                                         // t.rewards.
                                         t.rewards = JsonSerializer::Convert<Rewards>(value);
                                         t.rewardsJson = RewardsText(value, t);
                                       })
          .Setter<::Engine::JsonValue>("rwdBoss", {"RwdBoss"},
                                       [](T& t, const ::Engine::JsonValue& value) {
                                         // An empty object is no boss reward: the digest then
                                         // covers the rewards, and nothing blank waits as pending.
                                         if (value.IsObject() && value.Empty()) {
                                           // Both members are set, so nothing of an earlier boss
                                           // reward survives in either.
                                           t.bossReward.reset();
                                           t.bossRewardJson = "{}";
                                           return;
                                         }
                                         t.bossReward = JsonSerializer::Convert<std::optional<BossReward>>(value);
                                         // Written from the bound record, not from the value
                                         // received, so sent keys that the BossReward model does
                                         // not name are absent from the text.
                                         t.bossRewardJson =
                                             t.bossReward ? JsonSerializer::Serialize(*t.bossReward).ToJson() : "{}";
                                       })
          .Field("rewardsInfo", &T::rewardsInfo, {"RwdI"})
          .Field("categoryRewards", &T::categoryRewards, {"RwdCat"})
          .Field("categoryRewardsInfo", &T::categoryRewardsInfo, {"RwdICat"})
          .Field("RwdC", &T::RwdC, {"RwdC"})
          .Field("secondsToEnd", &T::secondsToEnd, {"E"});
  return model;
}

// Builds new copies and leaves the reply unchanged. The boss reward is not part of the list;
// callers have to take it from bossReward.
std::vector<Reward> CheckRewardArgs::GetRewardList() const {
  std::vector<Reward> list;
  for (const auto& [name, items] : rewards) {
    // Information without a reward of the same name is passed over, and a reward without
    // information is still listed.
    const auto info = rewardsInfo.find(name);
    list.push_back({name, items, info == rewardsInfo.end() ? std::nullopt : std::optional<RewardInfo>(info->second)});
  }
  // The two category lists are matched by index. With three rewards and two records the third
  // reward gets no information; surplus records are ignored.
  for (size_t i = 0; i < categoryRewards.size(); ++i) {
    list.push_back({std::string(), categoryRewards[i],
                    i < categoryRewardsInfo.size() ? std::optional<RewardInfo>(categoryRewardsInfo[i]) : std::nullopt});
  }
  return list;
}

// The stored form of a pending reward, in the client's data container.
const JsonModel& DescribeJson(std::type_identity<Reward>) {
  using T = Reward;
  // These keys are in data already saved, so renaming one would leave the matching part of older
  // rewards unread.
  static const JsonModel model = JsonModelBuilder<T>("Reward")
                                     .Field("name", &T::name, {"name"})
                                     .Field("items", &T::items, {"items"})
                                     .Field("info", &T::info, {"info"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<AuthRewardArgs>) {
  static const JsonModel model = JsonModelBuilder<AuthRewardArgs>("AuthRewardArgs").Field("C", &AuthRewardArgs::C, {"C"});
  return model;
}

}  // namespace OPLUX
