/*
 * Maps the card game's JSON replies to their structs and finds the active deck in the two replies
 * that list decks. The replies repeat many keys, such as "player_gems", "player_packs" and
 * "player_cards", often under different member names, so the key and not the member name shows
 * that two replies carry the same value. Replies that extend CreateNewCardArgs take its fields
 * through Inherit, while others list similar fields themselves. Each model is a local static,
 * built on first use and returned by reference.
 */
#include "net/server/models/CardDeckArgs.h"

#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

// Finds the deck by id. With activeDeckId 3 and decks of ids 1 and 3 it returns the address of the
// second element. The pointer leads into decks, so it must not be used after that container
// changes or this object is gone. Callers have to handle nullptr, which means either that no id
// was given or that no deck has it.
const Deck* GetPlayerCardsDataArgs::activeDeck() const {
  // The loop dereferences activeDeckId, so a missing id has to leave before it.
  if (!activeDeckId) return nullptr;
  for (const Deck& deck : decks)
    if (deck.id == *activeDeckId) return &deck;
  return nullptr;
}

// Matches by name, since this reply names its active deck instead of giving an id. If two decks
// share the name, the first in the list wins; if none has it the result is nullptr. The pointer
// leads into decks and lives no longer than that container's elements.
const Deck* GetPlayerDecksArgs::activeDeck() const {
  for (const Deck& deck : decks)
    if (deck.name == activeDeckName) return &deck;
  return nullptr;
}

const JsonModel& DescribeJson(std::type_identity<Card>) {
  using T = Card;
  // A card's id is sent as "card_id", while Deck and Hero use plain "id".
  static const JsonModel model = JsonModelBuilder<T>("Card")
      .Field("id", &T::id, {"card_id"})
      .Field("gold", &T::gold, {"gold"})
      .Field("normal", &T::normal, {"normal"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<Deck>) {
  using T = Deck;
  // The two activeDeck look-ups depend on this model: one compares id, the other name. The hero's
  // id comes from "hero", without the suffix that "reverse_id" has.
  static const JsonModel model = JsonModelBuilder<T>("Deck")
      .Field("name", &T::name, {"name"})
      .Field("cards", &T::cards, {"cards"})
      .Field("heroId", &T::heroId, {"hero"})
      .Field("id", &T::id, {"id"})
      .Field("reverseId", &T::reverseId, {"reverse_id"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<ActiveDeck>) {
  using T = ActiveDeck;
  // A wrapper for the single key "player_active_deck".
  static const JsonModel model = JsonModelBuilder<T>("ActiveDeck")
      .Field("deck", &T::deck, {"player_active_deck"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<BurnCardArgs>) {
  using T = BurnCardArgs;
  // Only the dust is described here; the rest of the reply comes from the model of
  // CreateNewCardArgs, so a change there reaches this one too.
  static const JsonModel model = JsonModelBuilder<T>("BurnCardArgs")
      .Field("addDust", &T::addDust, {"player_add_dust"})
      .Inherit<CreateNewCardArgs>();
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetArenaPrizeArgs>) {
  using T = GetArenaPrizeArgs;
  // The prize itself is the nested object under "arena_rewards". The gems and packs beside it are
  // read from the outer reply under "player_" keys, so they are different numbers from reward.gems
  // and reward.packs.
  static const JsonModel model = JsonModelBuilder<T>("GetArenaPrizeArgs")
      .Field("reward", &T::reward, {"arena_rewards"})
      .Field("playerGems", &T::playerGems, {"player_gems"})
      .Field("playerPacks", &T::playerPacks, {"player_packs"})
      .Inherit<CreateNewCardArgs>();
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetArenaPrizeArgs::ArenaReward>) {
  using T = GetArenaPrizeArgs::ArenaReward;
  // These keys are looked up inside the reward object, so the short "gems" and "packs" do not
  // clash with the outer reply's "player_gems" and "player_packs".
  static const JsonModel model = JsonModelBuilder<T>("GetArenaPrizeArgs.ArenaReward")
      .Field("gems", &T::gems, {"gems"})
      .Field("dust", &T::dust, {"dust"})
      .Field("packs", &T::packs, {"packs"})
      .Field("burnedCards", &T::burnedCards, {"burned_cards"})
      .Field("playerCards", &T::playerCards, {"player_cards"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetPlayerCardsDataArgs>) {
  using T = GetPlayerCardsDataArgs;
  // The quoted keys have to keep the server's own spelling, including "achiv_progress" and the
  // capitals of "AvatarId"; tidying them would leave those members unfilled. The member names are
  // freer: level and experience come from "current_level" and "current_exp", which
  // AddExperienceArgs stores as currentLevel and currentExp. "active_deck_id" and "player_decks"
  // belong together, as activeDeck() needs both.
  static const JsonModel model = JsonModelBuilder<T>("GetPlayerCardsDataArgs")
      .Field("playerPacks", &T::playerPacks, {"player_packs"})
      .Field("level", &T::level, {"current_level"})
      .Field("experience", &T::experience, {"current_exp"})
      .Field("gems", &T::gems, {"player_gems"})
      .Field("activeDeckId", &T::activeDeckId, {"active_deck_id"})
      .Field("decks", &T::decks, {"player_decks"})
      .Field("cardsCollection", &T::cardsCollection, {"player_cards"})
      .Field("missionsLeft", &T::missionsLeft, {"player_missions_left"})
      .Field("bonusPacksCount", &T::bonusPacksCount, {"player_bonus_packs"})
      .Field("tutorialCompleted", &T::tutorialCompleted, {"player_tutorial_completed"})
      .Field("savedDecksIterator", &T::savedDecksIterator, {"saved_decks_iterator"})
      .Field("missionProgress", &T::missionProgress, {"mission_progress"})
      .Field("achievementProgress", &T::achievementProgress, {"achiv_progress"})
      .Field("score", &T::score, {"player_score"})
      .Field("avatarId", &T::avatarId, {"AvatarId"})
      .Field("freePacks", &T::freePacks, {"free_packs"})
      .Field("heroes", &T::heroes, {"player_heroes"})
      .Field("customData", &T::customData, {"custom_data"})
      .Field("cycleResetTime", &T::cycleResetTime, {"cycle_reset_time"})
      .Field("cycleIndex", &T::cycleIndex, {"cycle_index"})
      .Field("rewardIndex", &T::rewardIndex, {"reward_index"})
      .Field("offlineReward", &T::offlineReward, {"offline_reward"})
      .Field("victoryDoubleReward", &T::victoryDoubleReward, {"victory_double_reward"})
      .Field("connectedToFacebook", &T::connectedToFacebook, {"connected_to_facebook"})
      .Field("arenaTickets", &T::arenaTickets, {"arena_tickets"})
      .Field("arenaDeck", &T::arenaDeck, {"arena_deck"})
      .Field("arenaPlayed", &T::arenaPlayed, {"arena_played"})
      .Field("deckReverse", &T::deckReverse, {"deck_reverse"})
      .Field("arenaHeroWins", &T::arenaHeroWins, {"arena_hero_wins"})
      .Field("rankedHeroWins", &T::rankedHeroWins, {"ranked_hero_wins"})
      .Field("mergeHeroWins", &T::mergeHeroWins, {"merge_hero_wins"})
      .Field("smallWelcomeOffer", &T::smallWelcomeOffer, {"small_welcome_offer"})
      .Field("greatWelcomeOffer", &T::greatWelcomeOffer, {"great_welcome_offer"})
      .Inherit<CreateNewCardArgs>();
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetPlayerCardsDataArgs::Hero>) {
  using T = GetPlayerCardsDataArgs::Hero;
  // A hero's level is keyed "lvl", unlike the player's own "current_level" in the enclosing reply.
  static const JsonModel model = JsonModelBuilder<T>("GetPlayerCardsDataArgs.Hero")
      .Field("id", &T::id, {"id"})
      .Field("level", &T::level, {"lvl"})
      .Field("cost", &T::cost, {"cost"})
      .Field("unlocked", &T::unlocked, {"unlocked"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<AddExperienceArgs>) {
  using T = AddExperienceArgs;
  // Three level values arrive under three keys, with levelUp read from "new_level"; none is worked
  // out from the others here. The card and dust fields are listed directly, not inherited, so a
  // change to the model of CreateNewCardArgs does not reach this reply.
  static const JsonModel model = JsonModelBuilder<T>("AddExperienceArgs")
      .Field("levelUp", &T::levelUp, {"new_level"})
      .Field("playerCards", &T::playerCards, {"player_cards"})
      .Field("burnedCards", &T::burnedCards, {"burned_cards"})
      .Field("addDust", &T::addDust, {"player_add_dust"})
      .Field("currentExp", &T::currentExp, {"current_exp"})
      .Field("currentLevel", &T::currentLevel, {"current_level"})
      .Field("previousLevel", &T::previousLevel, {"previous_level"})
      .Field("unlockedHero", &T::unlockedHero, {"unlocked_hero"})
      .Field("arena", &T::arena, {"arena"})
      .Field("userStatistics", &T::userStatistics, {"user_statistics"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<AddGemsForMissionArgs>) {
  using T = AddGemsForMissionArgs;
  // The reward is a nested object under "mission_rewards_data", while the gems and packs next to
  // it are read from the outer reply. missionsLeft shares its key with the field of that name in
  // GetPlayerCardsDataArgs.
  static const JsonModel model = JsonModelBuilder<T>("AddGemsForMissionArgs")
      .Field("gemsFromMissionPerDayLeft", &T::gemsFromMissionPerDayLeft, {"gems_from_mission_per_day_left"})
      .Field("playerGems", &T::playerGems, {"player_gems"})
      .Field("playerPacks", &T::playerPacks, {"player_packs"})
      .Field("missionsLeft", &T::missionsLeft, {"player_missions_left"})
      .Field("reward", &T::reward, {"mission_rewards_data"})
      .Field("arena", &T::arena, {"arena"})
      .Field("userStatistics", &T::userStatistics, {"user_statistics"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<AddGemsForMissionArgs::Reward>) {
  using T = AddGemsForMissionArgs::Reward;
  // One type and one amount describe this reward, where ArenaReward has a separate field for gems,
  // dust and packs.
  static const JsonModel model = JsonModelBuilder<T>("AddGemsForMissionArgs.Reward")
      .Field("type", &T::type, {"reward_type"})
      .Field("amount", &T::amount, {"reward_amount"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<AddPacksArgs>) {
  using T = AddPacksArgs;
  // playerPacksNumber is the "player_packs" value that other replies store as playerPacks or
  // packsCount; gemsLeft is likewise "player_gems".
  static const JsonModel model = JsonModelBuilder<T>("AddPacksArgs")
      .Field("playerPacksNumber", &T::playerPacksNumber, {"player_packs"})
      .Field("gemsLeft", &T::gemsLeft, {"player_gems"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<ArenaCompleteDeckArgs>) {
  using T = ArenaCompleteDeckArgs;
  // Both keys recur in other replies: "arena" when an arena game starts, "arena_deck" in the
  // player's full data.
  static const JsonModel model = JsonModelBuilder<T>("ArenaCompleteDeckArgs")
      .Field("arena", &T::arena, {"arena"})
      .Field("arenaDeck", &T::arenaDeck, {"arena_deck"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<BuyReverseArgs>) {
  using T = BuyReverseArgs;
  // Uses the same two keys as the player's full data, so the reply can bring those values up to
  // date without fetching everything again.
  static const JsonModel model = JsonModelBuilder<T>("BuyReverseArgs")
      .Field("playerGems", &T::playerGems, {"player_gems"})
      .Field("deckReverse", &T::deckReverse, {"deck_reverse"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<DebugArenaDataArgs>) {
  using T = DebugArenaDataArgs;
  // Status and level are separate top-level keys here, not parts of an "arena" value as in
  // StartArenaGameArgs.
  static const JsonModel model = JsonModelBuilder<T>("DebugArenaDataArgs")
      .Field("arenaStatus", &T::arenaStatus, {"arena_status"})
      .Field("arenaLevel", &T::arenaLevel, {"arena_level"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<DebugGemsArgs>) {
  using T = DebugGemsArgs;
  // gemsCount is the "player_gems" value under another member name.
  static const JsonModel model = JsonModelBuilder<T>("DebugGemsArgs")
      .Field("gemsCount", &T::gemsCount, {"player_gems"})
      .Field("dustLeft", &T::dustLeft, {"dust_left"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetPlayerCardsCollectionArgs>) {
  using T = GetPlayerCardsCollectionArgs;
  // The same key fills cardsCollection in GetPlayerCardsDataArgs.
  static const JsonModel model = JsonModelBuilder<T>("GetPlayerCardsCollectionArgs")
      .Field("cards", &T::cards, {"player_cards"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetPlayerDecksArgs>) {
  using T = GetPlayerDecksArgs;
  // The active deck is given by name here and by id in GetPlayerCardsDataArgs, which is why the
  // two activeDeck() methods compare different members.
  static const JsonModel model = JsonModelBuilder<T>("GetPlayerDecksArgs")
      .Field("decks", &T::decks, {"player_decks"})
      .Field("activeDeckName", &T::activeDeckName, {"active_deck_name"})
      .Field("savedDecksIterator", &T::savedDecksIterator, {"saved_decks_iterator"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetPlayerDustArgs>) {
  using T = GetPlayerDustArgs;
  // "dust_left" is not interchangeable with "player_add_dust"; OpenNewPackArgs reads both as
  // separate values.
  static const JsonModel model = JsonModelBuilder<T>("GetPlayerDustArgs")
      .Field("dustLeft", &T::dustLeft, {"dust_left"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<GetPlayerPacksNumberArgs>) {
  using T = GetPlayerPacksNumberArgs;
  // Ordinary and bonus packs are counted under separate keys, so neither number can stand in for
  // the other.
  static const JsonModel model = JsonModelBuilder<T>("GetPlayerPacksNumberArgs")
      .Field("packsCount", &T::packsCount, {"player_packs"})
      .Field("bonusPacksCount", &T::bonusPacksCount, {"player_bonus_packs"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<OpenNewPackArgs>) {
  using T = OpenNewPackArgs;
  // Pack counts use the keys of GetPlayerPacksNumberArgs, so opening a pack also refreshes both
  // counts. Cards and dust are listed here directly, so edits to the model of CreateNewCardArgs
  // have to be repeated by hand if they should apply.
  static const JsonModel model = JsonModelBuilder<T>("OpenNewPackArgs")
      .Field("playerCards", &T::playerCards, {"player_cards"})
      .Field("burnedCards", &T::burnedCards, {"burned_cards"})
      .Field("addDust", &T::addDust, {"player_add_dust"})
      .Field("packsCount", &T::packsCount, {"player_packs"})
      .Field("bonusPacksCount", &T::bonusPacksCount, {"player_bonus_packs"})
      .Field("dustLeft", &T::dustLeft, {"dust_left"})
      .Field("arena", &T::arena, {"arena"})
      .Field("userStatistics", &T::userStatistics, {"user_statistics"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<StartArenaGameArgs>) {
  using T = StartArenaGameArgs;
  // Gems and tickets both come back, so a caller can refresh the two balances from this one reply.
  static const JsonModel model = JsonModelBuilder<T>("StartArenaGameArgs")
      .Field("playerGems", &T::playerGems, {"player_gems"})
      .Field("arenaTickets", &T::arenaTickets, {"arena_tickets"})
      .Field("arena", &T::arena, {"arena"});
  return model;
}

const JsonModel& DescribeJson(std::type_identity<UnlockHeroArgs>) {
  using T = UnlockHeroArgs;
  // Only the gem balance is read; the reply does not say which hero was unlocked, so a caller has
  // to remember what it asked for.
  static const JsonModel model = JsonModelBuilder<T>("UnlockHeroArgs")
      .Field("playerGems", &T::playerGems, {"player_gems"});
  return model;
}

}  // namespace OPLUX
