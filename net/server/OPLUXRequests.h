#pragma once
// The builders of the game server's operations. A builder fills the
// operation's form, picks its endpoint and returns the request unsent; the
// caller adds it to a request queue (RequestQueue::Add) or sends it. On
// success the callback hears the reply bound to the builder's reply type
// (after the builder's own success step, where it has one); on failure the
// error handlers of errorDelegate, as they stood when the request was
// built, hear it. Every request allows two re-sends. Builders keep no
// state; each call makes a new form, which takes the next request id even
// when the request is never sent. Main thread.
// The ghost store's two requests are plain posts to an address a reply
// named, sent once, and only to an http or https address.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "net/server/OPLUXTypes.h"
#include "net/server/Clan.h"
#include "net/server/api/AccountParams.h"
#include "net/server/api/ReportRoomScoreParams.h"
#include "net/server/api/Configuration.h"
#include "net/server/api/FormValue.h"
#include "net/server/api/OPLUXRequest.h"
#include "net/server/api/TypedOPLUXRequest.h"
#include "net/server/api/URL.h"
#include "net/server/cache/GhostCache.h"
#include "net/server/models/BattleArgs.h"
#include "net/server/models/BossArgs.h"
#include "net/server/models/CardDeckArgs.h"
#include "net/server/models/CardGameArgs.h"
#include "net/server/models/CardsConfigArgs.h"
#include "net/server/models/ClanArgs.h"
#include "net/server/models/ClanWarArgs.h"
#include "net/server/models/ConnectionData.h"
#include "net/server/models/SiblingGameArgs.h"
#include "net/server/models/WorldBossArgs.h"
#include "net/server/models/FriendArgs.h"
#include "net/server/models/GetApplicationInfoArgs.h"
#include "net/server/models/ProfileArgs.h"
#include "net/server/models/RankingArgs.h"
#include "net/server/models/RewardArgs.h"
#include "net/server/models/SessionArgs.h"
#include "net/server/models/TrophiesArgs.h"
#include "net/server/requests/Request.h"
#include "net/server/requests/WWWRequest.h"
#include "state/UserStatus.h"

namespace OPLUX {

class OPLUXRequests {
 public:
  template <class T>
  using Callback = ::Engine::Delegate<void(const T&)>;
  using PlainCallback = ::Engine::Delegate<void()>;
  template <class T>
  using Typed = std::shared_ptr<TypedOPLUXRequest<T>>;
  using Plain = std::shared_ptr<OPLUXRequest>;
  using ErrorDelegate = ::Engine::Event<ErrorType, const std::string&, const Request<>&>;

  // The league builders post to the named-league endpoints.
  static inline bool alphaAPI = false;
  // The error handlers every request is given when it is built: a handler
  // added later is not called for requests built before; one removed later
  // is not called either, as its owner may be gone. The client adds its own
  // while it lives.
  static inline ErrorDelegate errorDelegate;
  // The player's server id (the "P" of signed forms); empty until the
  // account is known.
  static const std::string& playerID();

  // The endpoint's address: the server address, "/api/" and the name.
  static std::string Address(API::URL url);

  // --- session, account, device, profile and day flags ---------------------
  static Typed<GetApplicationInfoArgs> GetApplicationInfo(Callback<GetApplicationInfoArgs> callback);
  // Only "r" and "auth"; on success the session id is kept for every later
  // form.
  static Typed<StartSessionArgs> StartSession(Callback<StartSessionArgs> callback);
  // On success the guest id becomes the player id.
  static Typed<GetGuestIdArgs> GetGuestId(Callback<GetGuestIdArgs> callback, const OptionalText& nickname,
                                          const OptionalText& additionalData, const OptionalText& deviceID);
  static Typed<SetPlayerDataArgs> SetPlayerData(Callback<SetPlayerDataArgs> callback, const OptionalText& nickname,
                                                const OptionalText& facebookId,
                                                const std::optional<std::vector<std::string>>& friendsIds,
                                                const OptionalText& realName, const OptionalText& additionalData,
                                                const OptionalText& deviceId, const OptionalText& shoppingData,
                                                std::optional<int64_t> userLevel, const OptionalText& avatar,
                                                const OptionalText& smallCustomDataJson);
  // On success the new id (as given) becomes the player id.
  static Plain MergePlayer(PlainCallback callback, const OptionalText& oldPlayerId, const OptionalText& newPlayerId,
                           const OptionalText& nickname);
  static Plain RegisterDevice(PlainCallback callback, const OptionalText& deviceId);
  static Plain UnregisterDevice(PlainCallback callback, const OptionalText& deviceId);
  static Typed<GetTimeStampArgs> GetTimeStamp(Callback<GetTimeStampArgs> callback);
  static Typed<CheckRewardArgs> CheckReward(Callback<CheckRewardArgs> callback);
  // previousHashstamp: the "r" of the reward check this confirms.
  static Typed<AuthRewardArgs> AuthReward(Callback<AuthRewardArgs> callback, const OptionalText& previousHashstamp);
  // The category is sent only with Playing.
  static Plain SetStatus(PlainCallback callback, UserStatus status, const OptionalText& category);
  // The friend list the server keeps for the account.
  static Typed<GetFriendsArgs> GetFriends(Callback<GetFriendsArgs> callback);
  static Typed<GetPlayerProfileArgs> GetPlayerProfile(Callback<GetPlayerProfileArgs> callback, const OptionalText& id);
  static Typed<GetBasicUserProfileArgs> GetBasicUserProfile(Callback<GetBasicUserProfileArgs> callback,
                                                            const OptionalText& opponentId);
  static Plain SetAvatarId(PlainCallback callback, const OptionalText& avatarId);
  static Plain SetTutorialFinished(PlainCallback callback);
  static Typed<CompleteTutorialArgs> CompleteTutorial(Callback<CompleteTutorialArgs> callback);
  // changeType: whether the move is a paid realm change.
  static Plain SelectRealm(PlainCallback callback, const OptionalText& realmId, bool changeType);
  static Typed<GetAllRealmsArgs> GetAllRealms(Callback<GetAllRealmsArgs> callback);
  static Typed<GetCurrenciesArgs> GetCurrencies(Callback<GetCurrenciesArgs> callback);
  static Plain CreateReport(PlainCallback callback, const OptionalText& reportedPlayerId,
                            const OptionalText& reportedCategory, const OptionalText& comment,
                            const OptionalText& dataPointId);
  static Typed<GetNewDayFlagArgs> GetNewDayFlag(Callback<GetNewDayFlagArgs> callback);
  static Typed<GetNewDayFlagArgs> ResetNewDayFlag(Callback<GetNewDayFlagArgs> callback);

  // --- score reports -------------------------------------------------------
  // "ST" repeats the score in the device's number marks.
  static Typed<ReportScoreArgs> ReportHighscore(Callback<ReportScoreArgs> callback, const OptionalText& category,
                                                float score, const OptionalText& primaryData);
  // The trophy road's report: the heroes' powers ("n@power" joined by "#")
  // and their count, none leaving "HAmount" out.
  static Typed<ReportScoreArgs> ReportZuliScore(Callback<ReportScoreArgs> callback, const OptionalText& category,
                                                float score, const OptionalText& primaryData,
                                                const OptionalText& heroesPowers, std::optional<int32_t> heroesAmount);
  // Adds to the stored score instead of replacing it.
  static Typed<ReportScoreArgs> AddScore(Callback<ReportScoreArgs> callback, const OptionalText& category, float score);

  // --- highscore and challenge lists ---------------------------------------
  // The window as text: top rows from position from (an empty from is none).
  static Typed<GetRankingsArgs> GetHighscores(Callback<GetRankingsArgs> callback, const OptionalText& category,
                                              const OptionalText& top, const OptionalText& from, bool country = false,
                                              bool noUserData = false,
                                              const OptionalText& clanLeagueCategory = std::nullopt);
  static Typed<GetRankingsArgs> GetHighscoresByScore(Callback<GetRankingsArgs> callback, const OptionalText& category,
                                                     int32_t top, std::optional<int32_t> from, int32_t minScore,
                                                     int32_t maxScore, bool country);
  static Typed<GetRankingsArgs> GetTransitiveHighscores(Callback<GetRankingsArgs> callback, const OptionalText& from,
                                                        const OptionalText& to, const OptionalText& category);
  static Typed<GetRankingsArgs> GetGlobalRankings(Callback<GetRankingsArgs> callback, int32_t top,
                                                  std::optional<int32_t> from, const OptionalText& rankingType);
  static Typed<GetHighscoreInfoArgs> GetHighscoreInfo(Callback<GetHighscoreInfoArgs> callback,
                                                      const OptionalText& opponentId, const OptionalText& category);
  static Typed<GetRankingsArgs> GetFriendsHighscores(Callback<GetRankingsArgs> callback, const OptionalText& category,
                                                     const OptionalText& clanLeagueCategory,
                                                     const std::optional<std::vector<std::string>>& friendsList);
  static Typed<GetRankingsArgs> GetFriendsRankings(Callback<GetRankingsArgs> callback);
  static Typed<GetRankingsArgs> GetChallenges(Callback<GetRankingsArgs> callback, const OptionalText& from,
                                              const OptionalText& to, bool country, const OptionalText& category);
  static Typed<GetRankingsArgs> GetFriendsChallenges(Callback<GetRankingsArgs> callback, const OptionalText& category);
  static Typed<GetRankingsArgs> GetEloChallenges(Callback<GetRankingsArgs> callback, const OptionalText& from,
                                                 const OptionalText& to, bool country, const OptionalText& category);
  static Typed<GetRankingsArgs> GetFriendsEloChallenges(Callback<GetRankingsArgs> callback);
  static Typed<GetChallengesTotalArgs> GetChallengesTotal(Callback<GetChallengesTotalArgs> callback);
  static Typed<GetPlayerHighscorePositionArgs> GetPlayerHighscorePosition(
      Callback<GetPlayerHighscorePositionArgs> callback, const OptionalText& category);
  static Typed<GetTopHighscoresArgs> GetTopHighscores(Callback<GetTopHighscoresArgs> callback,
                                                      const OptionalText& category, int32_t range_to);
  static Typed<GetHighscoreLeagueListArgs> GetHighscoreLeagueList(Callback<GetHighscoreLeagueListArgs> callback,
                                                                  const OptionalText& category);
  static Typed<ManageHighscoreLeagueArgs> ManageHighscoreLeague(Callback<ManageHighscoreLeagueArgs> callback,
                                                                const OptionalText& category,
                                                                std::optional<int64_t> level);

  // --- weekly leagues (named-league endpoints under alphaAPI) ---------------
  static Typed<GetLeagueTotalArgs> GetLeagueTotal(Callback<GetLeagueTotalArgs> callback,
                                                  const OptionalText& leagueCategory);
  // An empty opponent id leaves "O" out; no category is the player's league.
  static Typed<AddLeaguePointsArgs> AddLeaguePoints(Callback<AddLeaguePointsArgs> callback, int32_t score,
                                                    const OptionalText& opponentId,
                                                    const OptionalText& leagueCategory = std::nullopt);
  // weeksAgo none: the current week. On success every row takes the
  // list's league (absent with it) before the callback hears the list.
  static Typed<GetRankingsArgs> GetLeagueList(Callback<GetRankingsArgs> callback, std::optional<int32_t> weeksAgo,
                                              const OptionalText& leagueCategory, bool noUD,
                                              const OptionalText& clanLeagueCategory = std::nullopt);
  static Typed<GetRankingsArgs> GetLeagueHighscoresWeekly(Callback<GetRankingsArgs> callback, int32_t top,
                                                          std::optional<int32_t> from, bool country,
                                                          const OptionalText& leagueCategory);
  static Typed<GetRankingsArgs> GetFriendsLeagueHighscoresWeekly(Callback<GetRankingsArgs> callback,
                                                                 const OptionalText& leagueCategory);
  static Typed<ManageLeagueArgs> ManageLeague(Callback<ManageLeagueArgs> callback, std::optional<int64_t> level,
                                              const OptionalText& leagueCategory);
  // A clan league's points post to the players' league endpoint, whatever
  // alphaAPI says.
  static Typed<AddLeaguePointsArgs> AddClanLeaguePoints(Callback<AddLeaguePointsArgs> callback,
                                                        const OptionalText& category, int32_t score);

  // --- season, direct promotion and trophies --------------------------------
  static Typed<GetSeasonPrevBestArgs> GetSeasonPrevBest(Callback<GetSeasonPrevBestArgs> callback,
                                                        std::optional<int32_t> topNumber);
  static Typed<PlayRandomBattleArgs> ChallengeDirectPromotion(Callback<PlayRandomBattleArgs> callback,
                                                              const OptionalText& category,
                                                              const OptionalText& leagueCategory);
  static Typed<ReportDirectPromotionArgs> ReportDirectPromotion(Callback<ReportDirectPromotionArgs> callback,
                                                                bool winner, const OptionalText& category,
                                                                const OptionalText& leagueCategory);
  static Typed<GetHeroesTrophiesArgs> GetHeroesTrophies(Callback<GetHeroesTrophiesArgs> callback);
  static Plain SetHeroesTrophies(PlainCallback callback, const OptionalText& heroType, int32_t points);
  static Typed<GetArenasTrophiesArgs> GetArenasTrophies(Callback<GetArenasTrophiesArgs> callback);

  // --- duels and battles ----------------------------------------------------
  // One name per id, paired by index; no score leaves "S" out.
  static Typed<InitBattleArgs> InitBattle(Callback<InitBattleArgs> callback, const std::vector<std::string>& opponentIds,
                                          const std::vector<std::string>& opponentNames, int32_t totalRounds,
                                          std::optional<float> score, const OptionalText& scoreText,
                                          const OptionalText& primaryData, bool withAD);
  static Typed<InitBattleArgs> InitBattle(Callback<InitBattleArgs> callback, const std::string& opponentId,
                                          const std::string& opponentName, int32_t totalRounds,
                                          std::optional<float> score, const OptionalText& scoreText,
                                          const OptionalText& primaryData, bool withAD);
  static Typed<GetBattlesInfoArgs> GetBattlesInfo(Callback<GetBattlesInfoArgs> callback, const OptionalText& deviceId,
                                                  bool withAdditionalData);
  static Typed<Battle> ReportDuelScore(Callback<Battle> callback, const OptionalText& opponentId, float score,
                                       const OptionalText& scoreText, int32_t roundStamp,
                                       const OptionalText& primaryData, bool withAD);
  // The winner as free text under "W".
  static Plain ReportEloResult(PlainCallback callback, const OptionalText& opponentId, const OptionalText& winner);
  static Typed<SimulateDuelScoreArgs> SimulateDuelScore(Callback<SimulateDuelScoreArgs> callback,
                                                        const OptionalText& opponentId, const OptionalText& winner);
  static Typed<GetAdditionalDataArgs> GetAdditionalData(Callback<GetAdditionalDataArgs> callback,
                                                        const OptionalText& opponentId);
  static Typed<SetBattleDataArgs> SetBattleData(Callback<SetBattleDataArgs> callback, const OptionalText& opponentId);
  static Typed<PlayRandomBattleArgs> PlayNarrowRandomBattle(Callback<PlayRandomBattleArgs> callback, int32_t minPower,
                                                            int32_t maxPower, bool fixedMax);
  static Typed<PlayRandomBattleArgs> PlayRandomBattle(Callback<PlayRandomBattleArgs> callback, int32_t totalRounds,
                                                      std::optional<float> score, const OptionalText& scoreText,
                                                      const OptionalText& primaryData);
  static Typed<ReportRandomBattleArgs> ReportRandomBattle(Callback<ReportRandomBattleArgs> callback,
                                                          int32_t totalRounds, std::optional<float> score,
                                                          const OptionalText& scoreText,
                                                          const OptionalText& primaryData);
  static Typed<PlayRandomBattleArgs> StartTransitiveBattles(Callback<PlayRandomBattleArgs> callback,
                                                            const OptionalText& opponentId,
                                                            const OptionalText& category);
  // The winner text goes under "Winner" as given.
  static Typed<ReportScoreArgs> ReportTransitiveResult(Callback<ReportScoreArgs> callback,
                                                       const OptionalText& category, const OptionalText& opponentId,
                                                       const OptionalText& winner, float score, int32_t roundStamp,
                                                       const OptionalText& primaryData);
  static Typed<PlayInviteBattleArgs> PlayInvitedBattle(Callback<PlayInviteBattleArgs> callback, int32_t totalRounds,
                                                       const OptionalText& pub);
  static Plain CancelBattle(PlainCallback callback, const OptionalText& opponentId);
  static Plain Poke(PlainCallback callback, const OptionalText& opponentId);
  // A public battle is asked for by its first id.
  static Typed<IsBattleStartedArgs> IsBattleStarted(Callback<IsBattleStartedArgs> callback,
                                                    const std::vector<std::string>& opponentIds, bool isPub);
  // A real-time fight between heroes: the winner, the opponent (a server
  // bot as "bot") and the matchmaking room.
  static Typed<ReportHeroesBattleResultArgs> ReportHeroesBattleResult(Callback<ReportHeroesBattleResultArgs> callback,
                                                                      const OptionalText& opponentId,
                                                                      EloWinner winner, const OptionalText& roomId);

  // --- matchmaking slots and rooms -----------------------------------------
  // force picks the "...Force" endpoint, else the "...Slot" one; the form
  // is the same. "FBot" goes whenever the cloud connection is down.
  static Typed<GameConnectionData> GetRandomConnection(Callback<GameConnectionData> callback, bool force,
                                                       const OptionalText& category, const OptionalText& eloCategory,
                                                       bool forceBot);
  static Typed<GameConnectionData> GetLeagueRandomConnection(Callback<GameConnectionData> callback, bool force,
                                                             const OptionalText& leagueCategory,
                                                             const OptionalText& eloCategory, bool forceBot);
  static Typed<ClanWarsConnectionData> GetClanWarRandomConnection(Callback<ClanWarsConnectionData> callback,
                                                                  bool force, const OptionalText& eventName,
                                                                  bool forceBot);
  static Typed<HeroConnectionData> GetHeroRandomConnection(Callback<HeroConnectionData> callback, bool force,
                                                           const OptionalText& heroType, bool forceBot);
  // Withdraws the slot request of that id sent to that endpoint.
  static Plain CancelRandomSlot(PlainCallback callback, const OptionalText& pastRequestID,
                                const OptionalText& pastActionURL);
  static Typed<BaseClanConnectionData> NotifyFriend(Callback<BaseClanConnectionData> callback,
                                                    const OptionalText& opponentId, const OptionalText& roomId,
                                                    const OptionalText& category);
  static Typed<FillUpRoomArgs> FillUpRoom(Callback<FillUpRoomArgs> callback, int32_t maxPlayers,
                                          const OptionalText& category, const OptionalText& eloCategory,
                                          bool roomClose);
  static Typed<FillUpRoomArgs> CloseRoom(Callback<FillUpRoomArgs> callback, int32_t maxPlayers,
                                         const OptionalText& category, const OptionalText& eloCategory);
  static Typed<PlayRandomBattleArgs> QuickRace(Callback<PlayRandomBattleArgs> callback);
  static Plain ReportRoomScore(PlainCallback callback, const OptionalText& roomId,
                               const std::vector<ReportRoomScoreParams::Result>& results,
                               const OptionalText& eloCategory);

  // --- ghosts ---------------------------------------------------------------
  // The ghost recorded at the address; "V" 1 and no signature.
  static std::shared_ptr<WWWRequest> GetGhostData(Callback<Ghost> callback, const std::string& url);
  // Stores the ghost text under "AD"; no signature, no callback.
  static std::shared_ptr<WWWRequest> SetGhostData(const std::string& url, const OptionalText& data);

  // --- clans, search and rankings --------------------------------------------
  // The player's own clan with an empty id.
  static Typed<Clan> GetMyClan(Callback<Clan> callback, const OptionalText& clanID, int32_t bossSystemVersion,
                               const OptionalText& clanLeagueCategory);
  static Typed<Clan> GetClanMembersInfo(Callback<Clan> callback, const OptionalText& category,
                                        const OptionalText& clanId);
  static Typed<GetClansArgs> GetClans(Callback<GetClansArgs> callback, const OptionalText& country);
  static Typed<GetClansArgs> GetClansByName(Callback<GetClansArgs> callback, const OptionalText& name);
  static Typed<GetClansArgs> GetFilteredClans(Callback<GetClansArgs> callback, const OptionalText& clanName,
                                              const OptionalText& country, const OptionalText& membersAmount,
                                              std::optional<int32_t> minimumClanPoints, bool mayJoinOnly);
  // From position 0 leaves "F" out; the country is the caller's.
  static Typed<GetClanRankingArgs> GetClanRanking(Callback<GetClanRankingArgs> callback, int32_t amount,
                                                  int32_t startIndex, const OptionalText& country,
                                                  const OptionalText& sortType);
  static Typed<GetClanRankingArgs> GetClanBossRanking(Callback<GetClanRankingArgs> callback, int32_t amount,
                                                      int32_t startIndex, const OptionalText& country,
                                                      int32_t bossSystemVersion);

  // --- creating, editing and leaving a clan; members and invitations --------
  // A required level of 0 or less is none.
  static Typed<CreateClanArgs> CreateClan(Callback<CreateClanArgs> callback, const OptionalText& name,
                                          const OptionalText& description, Clan::Type clanType,
                                          const OptionalText& badge, const OptionalText& country, int32_t requiredLvl,
                                          const OptionalText& clanLeagueCategory);
  // A required level of 0 clears it; below 0 leaves it as it is.
  static Plain UpdateClan(PlainCallback callback, const OptionalText& name, const OptionalText& description,
                          Clan::Type clanType, const OptionalText& badge, const OptionalText& country,
                          int32_t requiredLvl);
  static Typed<Clan> JoinClan(Callback<Clan> callback, const OptionalText& clanID,
                              const OptionalText& clanLeagueCategory);
  static Plain LeaveClan(PlainCallback callback);
  static Plain ApproveMembership(PlainCallback callback, const OptionalText& memberID);
  static Plain RejectJoinClan(PlainCallback callback, const OptionalText& playerId);
  static Plain PromoteMember(PlainCallback callback, const OptionalText& memberID);
  static Plain DemoteMember(PlainCallback callback, const OptionalText& memberID);
  static Plain RemoveMember(PlainCallback callback, const OptionalText& memberID);
  static Plain WarnMember(PlainCallback callback, const OptionalText& memberID, const OptionalText& warningText);
  static Plain DonateUpgrade(PlainCallback callback, const OptionalText& clanUpgradeID, int32_t donationValue);
  static Plain InviteToClan(PlainCallback callback, const OptionalText& invitedPlayerId);
  static Typed<Clan> AcceptInvitation(Callback<Clan> callback, const OptionalText& invitingPlayerId);
  static Plain RejectInvitation(PlainCallback callback, const OptionalText& invitingPlayerId);
  // On success the profile keeps the flag.
  static Plain SetRestrictedInvitations(PlainCallback callback, bool restricted);

  // --- clan leagues ------------------------------------------------------------
  static Typed<ManageLeagueArgs> ManageClanLeagueLevel(Callback<ManageLeagueArgs> callback,
                                                       const OptionalText& category, std::optional<int64_t> level);
  static Typed<GetClanLeagueListArgs> GetClanLeagueList(Callback<GetClanLeagueListArgs> callback,
                                                        const OptionalText& category, std::optional<int32_t> weeksAgo);

  // --- clan battleground -------------------------------------------------------
  static Typed<GetClanWarInfoArgs> GetClanWarInfo(Callback<GetClanWarInfoArgs> callback);
  static Typed<GetClanBattlegroundArgs> GetClanBattleground(Callback<GetClanBattlegroundArgs> callback);
  // characterToPlace: "hero@line"; heroToRemove may be none.
  static Typed<SetCharacterBattlegroundArgs> SetCharacterBattleground(Callback<SetCharacterBattlegroundArgs> callback,
                                                                      const OptionalText& characterToPlace,
                                                                      const OptionalText& heroToRemove);
  static Typed<StartFightArgs> StartFight(Callback<StartFightArgs> callback, int32_t lineId);
  static Typed<ReportFightResultArgs> ReportFightResult(Callback<ReportFightResultArgs> callback, EloWinner winner,
                                                        int32_t lineid);
  static Typed<GetLastBattleResultsArgs> GetLastBattleResults(Callback<GetLastBattleResultsArgs> callback);
  // The win points in the device's number marks.
  static Typed<ReportClanWarBattleResultArgs> ReportClanWarBattleResult(
      Callback<ReportClanWarBattleResultArgs> callback, const OptionalText& opponentId, EloWinner winner,
      const OptionalText& roomId, float winPoints, const OptionalText& eventId);

  // --- world boss and boss fights -----------------------------------------------
  static Typed<GetWorldBossInfoArgs> GetWorldBossInfo(Callback<GetWorldBossInfoArgs> callback);
  static Plain StartWorldBossFight(PlainCallback callback, bool paidReportingScore, int32_t heroType);
  // Stores the score and answers with the boss's highscores window.
  static Typed<ReportWorldBossFightResultAndGetHighscoresArgs> ReportWorldBossFightResult(
      Callback<ReportWorldBossFightResultAndGetHighscoresArgs> callback, float score, const OptionalText& top,
      const OptionalText& from, bool country, bool noUserData);
  static Typed<ReportBossFightResultArgs> ReportBossFightResult(Callback<ReportBossFightResultArgs> callback,
                                                                float score, bool paid);
  static Typed<ReportBossFightResultV2Args> ReportBossFightResultV2(Callback<ReportBossFightResultV2Args> callback,
                                                                    const OptionalText& bossId, float score,
                                                                    bool paid);

  // --- card game: decks, cards and card backs -----------------------------------
  static Plain AddPlayerDeck(PlainCallback callback, const OptionalText& deckName, const OptionalText& cards,
                             int32_t heroId, int32_t deckId, int32_t savedDeckIterator);
  static Plain EditPlayerDeck(PlainCallback callback, const OptionalText& deckName, const OptionalText& cards,
                              int32_t heroId, int32_t deckId);
  static Plain RemovePlayerDeck(PlainCallback callback, int32_t deckId);
  static Plain RenamePlayerDeck(PlainCallback callback, const OptionalText& deckId, const OptionalText& newName);
  static Typed<ActiveDeck> SetActiveDeck(Callback<ActiveDeck> callback, int32_t deckId);
  static Typed<ActiveDeck> GetActiveDeck(Callback<ActiveDeck> callback, const OptionalText& playerId);
  static Typed<GetPlayerDecksArgs> GetPlayerDecks(Callback<GetPlayerDecksArgs> callback);
  static Typed<BurnCardArgs> BurnCard(Callback<BurnCardArgs> callback, int32_t cardId, const OptionalText& cardType);
  static Typed<CreateNewCardArgs> CreateNewCard(Callback<CreateNewCardArgs> callback, int32_t cardId,
                                                const OptionalText& cardType);
  static Typed<GetCardsConfigArgs> GetCardsConfiguration(Callback<GetCardsConfigArgs> callback);
  static Typed<GetPlayerCardsCollectionArgs> GetPlayerCardsCollection(Callback<GetPlayerCardsCollectionArgs> callback);
  static Typed<GetPlayerCardsDataArgs> GetPlayerCardsData(Callback<GetPlayerCardsDataArgs> callback);
  static Typed<BuyReverseArgs> BuyReverse(Callback<BuyReverseArgs> callback, const OptionalText& reverseId);
  static Plain ChangeReverse(PlainCallback callback, const OptionalText& deckId, const OptionalText& reverseId);
  static Plain ChangeAllDeckReverse(PlainCallback callback, const OptionalText& reverseId);

  // --- card game: packs, dust, experience, heroes, missions, arena ---------------
  static Typed<AddPacksArgs> AddPacks(Callback<AddPacksArgs> callback, int32_t packsNumber);
  static Typed<GetPlayerPacksNumberArgs> GetPlayerPacksNumber(Callback<GetPlayerPacksNumberArgs> callback);
  static Typed<OpenNewPackArgs> OpenNewPack(Callback<OpenNewPackArgs> callback);
  static Typed<GetPlayerDustArgs> GetPlayerDust(Callback<GetPlayerDustArgs> callback);
  static Typed<AddExperienceArgs> AddExperience(Callback<AddExperienceArgs> callback, int32_t experience);
  static Typed<UnlockHeroArgs> UnlockHero(Callback<UnlockHeroArgs> callback, int32_t heroId);
  static Typed<AddGemsForMissionArgs> AddGemsForMission(Callback<AddGemsForMissionArgs> callback, int32_t missionId);
  static Typed<AcquireAchievementArgs> AcquireAchievment(Callback<AcquireAchievementArgs> callback,
                                                         int32_t achievementId, int32_t achievementTier);
  // Both progress texts go as the caller built them.
  static Plain SetAchievemenetAndMissionProgress(PlainCallback callback, const OptionalText& missionProgress,
                                                 const OptionalText& achievementProgress);
  static Typed<StartArenaGameArgs> StartArenaGame(Callback<StartArenaGameArgs> callback);
  static Typed<ArenaCompleteDeckArgs> ArenaCompleteDeck(Callback<ArenaCompleteDeckArgs> callback,
                                                        const OptionalText& cards);
  static Typed<GetArenaPrizeArgs> GetArenaPrize(Callback<GetArenaPrizeArgs> callback);
  static Typed<GetArenaPrizeArgs> GetSeasonPrize(Callback<GetArenaPrizeArgs> callback);
  static Typed<DebugGemsArgs> DebugGems(Callback<DebugGemsArgs> callback, int32_t gems, int32_t dust);
  static Typed<DebugArenaDataArgs> DebugArenaData(Callback<DebugArenaDataArgs> callback, int32_t arenaStatus,
                                                  int32_t arenaLevel);

  // --- sibling games --------------------------------------------------------------
  static Typed<SkornConnectionData> GetSkornRandomConnection(Callback<SkornConnectionData> callback, bool force,
                                                             const OptionalText& category,
                                                             const OptionalText& eloCategory, bool noTrophies,
                                                             bool noHighscore, bool forceBot);
  static Typed<SkornLeagueStatus> GetSkornLeagueStatus(Callback<SkornLeagueStatus> callback);
  static Typed<GetSeasonPrevBestArgs> GetSkornSeasonPrevBest(Callback<GetSeasonPrevBestArgs> callback);
  // No cost leaves "CFM" out; no list leaves "perfect_score_users" out.
  static Typed<SkornLeagueStatus> ReportSkornBattleResult(Callback<SkornLeagueStatus> callback,
                                                          const OptionalText& opponentId, EloWinner winner,
                                                          const OptionalText& roomId, bool noHighscore,
                                                          std::optional<int32_t> costForMultiplayer,
                                                          const std::optional<std::vector<std::string>>& perfectScoreUsers);
  static Typed<SkornConnectionData> VelbrakRandomConnection(Callback<SkornConnectionData> callback, bool force,
                                                            const OptionalText& category, bool noHighscore,
                                                            bool forceBot);
  static Typed<GetSeasonPrevBestArgs> GetVelbrakSeasonPrevBest(Callback<GetSeasonPrevBestArgs> callback);
  static Typed<ReportVelbrakBattleResultArgs> ReportVelbrakBattleResult(
      Callback<ReportVelbrakBattleResultArgs> callback, const OptionalText& opponentId, EloWinner winner,
      const OptionalText& roomId, int32_t goldGained, bool noHighscore, const OptionalText& clanLeagueCategory);
  static Typed<DrumolConnectionData> GetDrumolRandomConnection(Callback<DrumolConnectionData> callback, bool force,
                                                               int32_t deckId, const OptionalText& category,
                                                               const OptionalText& eloCategory, bool noHighscore,
                                                               bool forceBot);
  static Typed<ReportDrumolBattleResultArgs> ReportDrumolBattleResult(Callback<ReportDrumolBattleResultArgs> callback,
                                                                      const OptionalText& opponentId,
                                                                      EloWinner winner, const OptionalText& roomId,
                                                                      const OptionalText& arena, bool noHighscore);
  static Typed<DrumolConnectionData> NotifyDrumolFriend(Callback<DrumolConnectionData> callback,
                                                        const OptionalText& opponentId, const OptionalText& roomId,
                                                        const OptionalText& category);
  static Plain DrumolSetCustomData(PlainCallback callback, const OptionalText& customData);
  static Plain DrumolAdRewards(PlainCallback callback, const OptionalText& type);

  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{alphaAPI};
};

}  // namespace OPLUX
