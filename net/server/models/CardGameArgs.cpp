/*
 * Builds the JSON models for the shared card-game records, one DescribeJson overload per record.
 * Each overload creates its model on the first call, in a function-local static, and returns the
 * same reference from then on. A model lists members by pointer together with their names, and a
 * derived record takes in its base's model through Inherit. Nothing but these models is kept, so
 * the overloads may be called in any order. A member added to a struct has no entry in its model
 * until a Field line is added here.
 */
#include "net/server/models/CardGameArgs.h"

#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

// The language initializes a local static once even when first calls run at the same time, so
// callers share one finished model. The unnamed parameter only selects the overload.
const JsonModel& DescribeJson(std::type_identity<Arena>) {
  using T = Arena;
  // The compiler checks the member pointers but not the strings: renaming winSteak in the struct
  // alone stops the build, while a mistyped "win_streak" compiles and shows only when JSON is
  // bound.
  static const JsonModel model = JsonModelBuilder<T>("Arena")
                                     .Field("status", &T::status, {"status"})
                                     .Field("level", &T::level, {"level"})
                                     .Field("wins", &T::wins, {"wins"})
                                     .Field("loss", &T::loss, {"loss"})
                                     .Field("winSteak", &T::winSteak, {"win_streak"})
                                     .Field("overallWins", &T::overallWins, {"overall_wins"})
                                     .Field("overallLoss", &T::overallLoss, {"overall_loss"})
                                     .Field("bestWinStreak", &T::bestWinStreak, {"best_win_streak"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<SimpleCard>) {
  // The listed names carry a card_ prefix that the members drop. type is a string here, unlike the
  // numeric type in AcquireAchievementArgs::Reward.
  static const JsonModel model = JsonModelBuilder<SimpleCard>("SimpleCard")
                                     .Field("id", &SimpleCard::id, {"card_id"})
                                     .Field("type", &SimpleCard::type, {"card_type"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<CardGameUserStatistics>) {
  using T = CardGameUserStatistics;
  // score is listed as "season_statistics", the one entry whose listed name shares no word with
  // its member. "player_packs" and "player_bonus_packs" also appear in GetCurrenciesArgs, but they
  // do not collide, since this record sits one level deeper there, under "user_statistics".
  static const JsonModel model = JsonModelBuilder<T>("CardGameUserStatistics")
                                     .Field("overallWins", &T::overallWins, {"overall_wins"})
                                     .Field("highestTrophies", &T::highestTrophies, {"highest_trophies"})
                                     .Field("bestWinStreak", &T::bestWinStreak, {"best_win_streak"})
                                     .Field("overallLoss", &T::overallLoss, {"overall_loss"})
                                     .Field("normalCards", &T::normalCards, {"normal_cards"})
                                     .Field("goldCards", &T::goldCards, {"gold_cards"})
                                     .Field("winStreak", &T::winStreak, {"win_streak"})
                                     .Field("score", &T::score, {"season_statistics"})
                                     .Field("subStatus", &T::subStatus, {"sub_status"})
                                     .Field("subExpire", &T::subExpire, {"sub_expire"})
                                     .Field("subReward", &T::subReward, {"sub_reward"})
                                     .Field("seasonReward", &T::seasonReward, {"season_reward"})
                                     .Field("playerPacks", &T::playerPacks, {"player_packs"})
                                     .Field("playerBonusPacks", &T::playerBonusPacks, {"player_bonus_packs"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<CardGameUserStatistics::SubReward>) {
  using T = CardGameUserStatistics::SubReward;
  // rewardPeriod is listed as "reward_each_n_day". rewards is a single optional record despite the
  // plural, so it stands for one JSON object and not an array.
  static const JsonModel model = JsonModelBuilder<T>("CardGameUserStatistics.SubReward")
                                     .Field("rewardPeriod", &T::rewardPeriod, {"reward_each_n_day"})
                                     .Field("rewards", &T::rewards, {"rewards"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<CardGameUserStatistics::SubReward::Reward>) {
  using T = CardGameUserStatistics::SubReward::Reward;
  // The full dotted name tells this Reward from AcquireAchievementArgs.Reward, which has a type
  // and an amount instead of three fixed amounts.
  static const JsonModel model = JsonModelBuilder<T>("CardGameUserStatistics.SubReward.Reward")
                                     .Field("gems", &T::gems, {"gems"})
                                     .Field("dust", &T::dust, {"dust"})
                                     .Field("packs", &T::packs, {"packs"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<CreateNewCardArgs>) {
  using T = CreateNewCardArgs;
  // Models that call Inherit<CreateNewCardArgs>() take these three entries from here, so changing
  // one also changes the achievement, tutorial and currency replies.
  static const JsonModel model = JsonModelBuilder<T>("CreateNewCardArgs")
                                     .Field("dustLeft", &T::dustLeft, {"dust_left"})
                                     .Field("arena", &T::arena, {"arena"})
                                     .Field("userStatistics", &T::userStatistics, {"user_statistics"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<AcquireAchievementArgs>) {
  using T = AcquireAchievementArgs;
  // The base has to be named with Inherit because a list of member pointers does not follow C++
  // inheritance by itself. Without it, dustLeft, arena and userStatistics would have no entry
  // here.
  static const JsonModel model = JsonModelBuilder<T>("AcquireAchievementArgs")
                                     .Field("rewards", &T::rewards, {"achiv_rewards_data"})
                                     .Field("gems", &T::gems, {"player_gems"})
                                     .Field("packsCount", &T::packsCount, {"player_packs"})
                                     .Inherit<CreateNewCardArgs>();
  return model;
}

const JsonModel& DescribeJson(std::type_identity<AcquireAchievementArgs::Reward>) {
  using T = AcquireAchievementArgs::Reward;
  static const JsonModel model = JsonModelBuilder<T>("AcquireAchievementArgs.Reward")
                                     .Field("type", &T::type, {"reward_type"})
                                     .Field("amount", &T::amount, {"reward_amount"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<CompleteTutorialArgs>) {
  using T = CompleteTutorialArgs;
  // Only the direct base is named and the chain does the rest: one entry here, three from
  // AcquireAchievementArgs and three which that takes from CreateNewCardArgs, seven in all.
  static const JsonModel model = JsonModelBuilder<T>("CompleteTutorialArgs")
                                     .Field("tutorialCompleted", &T::tutorialCompleted, {"player_tutorial_completed"})
                                     .Inherit<AcquireAchievementArgs>();
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetCurrenciesArgs>) {
  using T = GetCurrenciesArgs;
  // resetMission, connectedToFacebook and victoryDoubleReward are int32_t members, so they can
  // hold numbers other than 0 and 1.
  static const JsonModel model = JsonModelBuilder<T>("GetCurrenciesArgs")
                                     .Field("gems", &T::gems, {"player_gems"})
                                     .Field("packs", &T::packs, {"player_packs"})
                                     .Field("bonusPacks", &T::bonusPacks, {"player_bonus_packs"})
                                     .Field("playerCards", &T::playerCards, {"player_cards"})
                                     .Field("burnedCards", &T::burnedCards, {"burned_cards"})
                                     .Field("resetMission", &T::resetMission, {"reset_mission"})
                                     .Field("connectedToFacebook", &T::connectedToFacebook, {"connected_to_facebook"})
                                     .Field("cycleResetTime", &T::cycleResetTime, {"cycle_reset_time"})
                                     .Field("victoryDoubleReward", &T::victoryDoubleReward, {"victory_double_reward"})
                                     .Inherit<CreateNewCardArgs>();
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetBasicUserProfileArgs>) {
  using T = GetBasicUserProfileArgs;
  // The listed names mix three styles, as in "player_name", "AvatarId" and "Trp", and must be kept
  // letter for letter. arena and userStatistics are spelled out because this record has no base to
  // inherit them from.
  static const JsonModel model = JsonModelBuilder<T>("GetBasicUserProfileArgs")
                                     .Field("playerName", &T::playerName, {"player_name"})
                                     .Field("avatarId", &T::avatarId, {"AvatarId"})
                                     .Field("trophies", &T::trophies, {"Trp"})
                                     .Field("arena", &T::arena, {"arena"})
                                     .Field("userStatistics", &T::userStatistics, {"user_statistics"})
                                     .Field("arenaHeroWins", &T::arenaHeroWins, {"arena_hero_wins"})
                                     .Field("rankedHeroWins", &T::rankedHeroWins, {"ranked_hero_wins"})
                                     .Field("mergeHeroWins", &T::mergeHeroWins, {"merge_hero_wins"});
  return model;
}

}  // namespace OPLUX
