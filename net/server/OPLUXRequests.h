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
//
// Debt: the score, trophy and battle requests are still queued by name and
// recorded, oldest first, with their arguments, so that whoever answers
// them (the client, a test) calls their callback or fails them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "net/server/OPLUXTypes.h"
#include "net/server/api/AccountParams.h"
#include "net/server/api/Configuration.h"
#include "net/server/api/FormValue.h"
#include "net/server/api/OPLUXRequest.h"
#include "net/server/api/TypedOPLUXRequest.h"
#include "net/server/api/URL.h"
#include "net/server/models/CardGameArgs.h"
#include "net/server/models/FriendArgs.h"
#include "net/server/models/GetApplicationInfoArgs.h"
#include "net/server/models/ProfileArgs.h"
#include "net/server/models/RewardArgs.h"
#include "net/server/models/SessionArgs.h"
#include "state/UserStatus.h"
#include "net/server/requests/Request.h"

namespace OPLUX {

// The player's score for the league tables, with the encoded hero records
// as primary data and the heroes' power text ("n@power" joined by "#").
struct ReportZuliScoreRequest : OPLUXRequest {
  ::Engine::Delegate<void()> callback;
  std::string category;
  float score = 0;
  std::string primaryData;
  std::string heroesPowers;
  int32_t heroesAmount = 0;
};

// The player's trophies per hero.
struct GetHeroesTrophiesRequest : OPLUXRequest {
  ::Engine::Delegate<void(const GetHeroesTrophiesArgs&)> callback;
};

// League points for a won fight against an opponent; no category is the
// player's own league.
struct AddLeaguePointsRequest : OPLUXRequest {
  ::Engine::Delegate<void()> callback;
  int32_t score = 0;
  std::string opponentId;
  std::string leagueCategory;
};

// The heroes' quick-match result; the reply's text goes to the callback.
struct ReportHeroesBattleResultRequest : OPLUXRequest {
  ::Engine::Delegate<void(const std::string&)> callback;
  std::string opponentId;
  EloWinner winner = EloWinner::Player;
  std::string roomId;
};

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

  // Each queues its request and answers it, so that the caller can listen
  // for its failure.
  static std::shared_ptr<ReportZuliScoreRequest> ReportZuliScore(::Engine::Delegate<void()> callback,
                                                                 const std::string& category, float score,
                                                                 const std::string& primaryData,
                                                                 const std::string& heroesPowers, int32_t heroesAmount);
  static std::shared_ptr<GetHeroesTrophiesRequest> GetHeroesTrophies(
      ::Engine::Delegate<void(const GetHeroesTrophiesArgs&)> callback);

  // These two only build their request; the caller adds it to the client's
  // request queue (RequestQueue::Add).
  static std::shared_ptr<AddLeaguePointsRequest> AddLeaguePoints(::Engine::Delegate<void()> callback, int32_t score,
                                                                 const std::string& opponentId,
                                                                 const std::string& leagueCategory = {});
  static std::shared_ptr<ReportHeroesBattleResultRequest> ReportHeroesBattleResult(
      ::Engine::Delegate<void(const std::string&)> callback, const std::string& opponentId, EloWinner winner,
      const std::string& roomId);

  // The requests queued so far, oldest first, by kind.
  static inline std::vector<std::shared_ptr<ReportZuliScoreRequest>> queuedReportZuliScore;
  static inline std::vector<std::shared_ptr<GetHeroesTrophiesRequest>> queuedGetHeroesTrophies;

  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{alphaAPI, queuedReportZuliScore, queuedGetHeroesTrophies};
};

}  // namespace OPLUX
