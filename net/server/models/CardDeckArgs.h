/*
 * Plain records for card-game replies, starting out as zero, false, empty or absent until they are
 * filled. Replies that extend CreateNewCardArgs get dustLeft, arena and userStatistics from it,
 * while others declare such members themselves and share no base. Each record, nested ones
 * included, has a DescribeJson overload, chosen by a std::type_identity tag, whose model ties its
 * members to JSON. The records own their data by value, but the activeDeck() methods return a
 * pointer, so their result is only borrowed.
 */
#pragma once
// The card game's decks, cards, packs, dust, experience, missions, arena and
// debug replies. A player's active deck is the deck whose id the reply
// names; without an id there is none, even when a deck has id 0.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "net/server/json/JsonModel.h"
#include "net/server/models/CardGameArgs.h"

namespace OPLUX {

// gold and normal are separate numbers for one id, whereas SimpleCard names a single kind in its
// type string. GetCardsConfigArgs::Card is a different type that holds a card's definition.
struct Card {
  int32_t id = 0;
  int32_t gold = 0;
  int32_t normal = 0;
};

struct Deck {
  std::string name;
  std::vector<Card> cards;
  int32_t heroId = 0;
  int32_t id = 0;
  int32_t reverseId = 0;
};

struct ActiveDeck {
  std::optional<Deck> deck;
};

// The base comes first in aggregate initialization, so BurnCardArgs{5} sets dustLeft to 5 and
// leaves addDust at 0. Name the member when filling it by hand.
struct BurnCardArgs : CreateNewCardArgs {
  int32_t addDust = 0;
};

struct GetArenaPrizeArgs : CreateNewCardArgs {
  struct ArenaReward {
    int32_t gems = 0;
    int32_t dust = 0;
    int32_t packs = 0;
    std::vector<SimpleCard> burnedCards;
    std::vector<SimpleCard> playerCards;
  };
  std::vector<ArenaReward> reward;
  int32_t playerGems = 0;
  int32_t playerPacks = 0;
};

struct GetPlayerCardsDataArgs : CreateNewCardArgs {
  struct Hero {
    int32_t id = 0;
    int32_t level = 0;
    int32_t cost = 0;
    int32_t unlocked = 0;
  };
  int32_t playerPacks = 0;
  int32_t level = 0;
  int32_t experience = 0;
  int32_t gems = 0;
  std::optional<int32_t> activeDeckId;
  std::vector<Deck> decks;
  std::vector<Card> cardsCollection;
  int32_t missionsLeft = 0;
  int32_t bonusPacksCount = 0;
  bool tutorialCompleted = false;
  int32_t savedDecksIterator = 0;
  std::string missionProgress;
  std::string achievementProgress;
  int32_t score = 0;
  // Text here but an int32_t in GetBasicUserProfileArgs, so the two need a conversion before they
  // can be compared.
  std::string avatarId;
  int32_t freePacks = 0;
  std::vector<Hero> heroes;
  std::string customData;
  int32_t cycleResetTime = 0;
  int32_t cycleIndex = 0;
  int32_t rewardIndex = 0;
  int32_t offlineReward = 0;
  int32_t victoryDoubleReward = 0;
  int32_t connectedToFacebook = 0;
  int32_t arenaTickets = 0;
  // Held apart from decks, so a search through decks does not cover it. Test it before use: an
  // absent deck is not the same as a deck without cards.
  std::optional<Deck> arenaDeck;
  int32_t arenaPlayed = 0;
  std::vector<std::string> deckReverse;
  std::map<std::string, int32_t> arenaHeroWins;
  std::map<std::string, int32_t> rankedHeroWins;
  std::map<std::string, int32_t> mergeHeroWins;
  int32_t smallWelcomeOffer = 0;
  int32_t greatWelcomeOffer = 0;

  // None without `activeDeckId` or a deck of that id.
  const Deck* activeDeck() const;
};

// Does not extend CreateNewCardArgs, although arena and userStatistics match. Code written against
// that base cannot take this reply, which has addDust but no dustLeft.
struct AddExperienceArgs {
  bool levelUp = false;
  std::vector<SimpleCard> playerCards;
  std::vector<SimpleCard> burnedCards;
  int32_t addDust = 0;
  int32_t currentExp = 0;
  int32_t currentLevel = 0;
  int32_t previousLevel = 0;
  // Optional because a plain int32_t could not tell "no hero" from a hero with id 0.
  std::optional<int32_t> unlockedHero;
  std::optional<Arena> arena;
  std::optional<CardGameUserStatistics> userStatistics;
};

struct AddGemsForMissionArgs {
  struct Reward {
    int32_t type = 0;
    int32_t amount = 0;
  };
  int32_t gemsFromMissionPerDayLeft = 0;
  int32_t playerGems = 0;
  int32_t playerPacks = 0;
  int32_t missionsLeft = 0;
  std::optional<Reward> reward;
  std::optional<Arena> arena;
  std::optional<CardGameUserStatistics> userStatistics;
};

struct AddPacksArgs {
  int32_t playerPacksNumber = 0;
  int32_t gemsLeft = 0;
};

struct ArenaCompleteDeckArgs {
  std::optional<Arena> arena;
  std::optional<Deck> arenaDeck;
};

struct BuyReverseArgs {
  int32_t playerGems = 0;
  std::vector<std::string> deckReverse;
};

struct DebugArenaDataArgs {
  int32_t arenaStatus = 0;
  int32_t arenaLevel = 0;
};

struct DebugGemsArgs {
  int32_t gemsCount = 0;
  int32_t dustLeft = 0;
};

struct GetPlayerCardsCollectionArgs {
  std::vector<Card> cards;
};

// Selects by name where GetPlayerCardsDataArgs selects by id. With decks "A", "B", "B" and
// activeDeckName "B", the second entry is chosen and the third cannot be reached this way.
struct GetPlayerDecksArgs {
  std::vector<Deck> decks;
  std::string activeDeckName;
  int32_t savedDecksIterator = 0;

  // The first deck named `activeDeckName`; none without one.
  const Deck* activeDeck() const;
};

struct GetPlayerDustArgs {
  int32_t dustLeft = 0;
};

struct GetPlayerPacksNumberArgs {
  int32_t packsCount = 0;
  int32_t bonusPacksCount = 0;
};

// Repeats the three members of CreateNewCardArgs instead of extending it, so a member added to
// that base does not reach this record.
struct OpenNewPackArgs {
  std::vector<SimpleCard> playerCards;
  std::vector<SimpleCard> burnedCards;
  int32_t addDust = 0;
  int32_t packsCount = 0;
  int32_t bonusPacksCount = 0;
  int32_t dustLeft = 0;
  std::optional<Arena> arena;
  std::optional<CardGameUserStatistics> userStatistics;
};

struct StartArenaGameArgs {
  int32_t playerGems = 0;
  int32_t arenaTickets = 0;
  std::optional<Arena> arena;
};

struct UnlockHeroArgs {
  int32_t playerGems = 0;
};

// The tag is an empty object, so a caller can ask for a model without building the record.
// Argument-dependent lookup finds these overloads because the tag's template argument lives in
// OPLUX, so the overload for a new record belongs in this namespace too.
const JsonModel& DescribeJson(std::type_identity<Card>);
const JsonModel& DescribeJson(std::type_identity<Deck>);
const JsonModel& DescribeJson(std::type_identity<ActiveDeck>);
const JsonModel& DescribeJson(std::type_identity<BurnCardArgs>);
const JsonModel& DescribeJson(std::type_identity<GetArenaPrizeArgs>);
const JsonModel& DescribeJson(std::type_identity<GetArenaPrizeArgs::ArenaReward>);
const JsonModel& DescribeJson(std::type_identity<GetPlayerCardsDataArgs>);
const JsonModel& DescribeJson(std::type_identity<GetPlayerCardsDataArgs::Hero>);
const JsonModel& DescribeJson(std::type_identity<AddExperienceArgs>);
const JsonModel& DescribeJson(std::type_identity<AddGemsForMissionArgs>);
const JsonModel& DescribeJson(std::type_identity<AddGemsForMissionArgs::Reward>);
const JsonModel& DescribeJson(std::type_identity<AddPacksArgs>);
const JsonModel& DescribeJson(std::type_identity<ArenaCompleteDeckArgs>);
const JsonModel& DescribeJson(std::type_identity<BuyReverseArgs>);
const JsonModel& DescribeJson(std::type_identity<DebugArenaDataArgs>);
const JsonModel& DescribeJson(std::type_identity<DebugGemsArgs>);
const JsonModel& DescribeJson(std::type_identity<GetPlayerCardsCollectionArgs>);
const JsonModel& DescribeJson(std::type_identity<GetPlayerDecksArgs>);
const JsonModel& DescribeJson(std::type_identity<GetPlayerDustArgs>);
const JsonModel& DescribeJson(std::type_identity<GetPlayerPacksNumberArgs>);
const JsonModel& DescribeJson(std::type_identity<OpenNewPackArgs>);
const JsonModel& DescribeJson(std::type_identity<StartArenaGameArgs>);
const JsonModel& DescribeJson(std::type_identity<UnlockHeroArgs>);

}  // namespace OPLUX
