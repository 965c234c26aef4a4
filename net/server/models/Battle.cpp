/*
 * Answers the questions a battle list asks of a server record and maps that record's short JSON
 * keys to readable members. The answers are computed from the stored fields on each call, so they
 * follow a change to startPlayer, currentRound or winner at once.
 */
#include "net/server/models/Battle.h"

#include "net/server/api/MultiplayerSettings.h"
#include "net/server/api/OPLUXUtil.h"
#include "net/server/json/JsonSerializer.h"

namespace OPLUX {

// In round 3 of a battle the opponent started, 3 % 2 is 1 and the answer is true; had this player
// started it, the same round gives false. A startPlayer other than "opponent", even an empty one,
// counts as started by this player.
bool Battle::isChallenged() const {
  if (MultiplayerSettings::isAba) return true;
  return isBattleStartedByMe() ? currentRound % 2 == 0 : currentRound % 2 == 1;
}

// Draw is also the fallback for an empty or unknown winner, so it does not prove that the battle
// has ended; isBattleOver carries that.
Battle::Result Battle::result() const {
  if (winner == "me") return Result::Win;
  if (winner == "opponent") return Result::Lose;
  return Result::Draw;
}

// The guest test comes first, so no picture is looked up for a guest; a look-up without a result
// gives the same empty string.
std::string Battle::opponentPictureLink() const {
  if (isOpponentAGuest) return {};
  return OPLUXUtil::GetPictureURL(opponentId).value_or(std::string());
}

// The type_identity argument only selects the overload, so a model can be had without a Battle
// object.
const JsonModel& DescribeJson(std::type_identity<Battle>) {
  using T = Battle;
  // Built on the first call and kept for the life of the program, which keeps the returned
  // reference valid.
  static const JsonModel model = JsonModelBuilder<T>("Battle")
                                     .Field("battleId", &T::battleId, {"Id"})
                                     .Field("opponentCountry", &T::opponentCountry, {"Co"})
                                     .Field("opponentId", &T::opponentId, {"O"})
                                     .Field("facebookId", &T::facebookId, {"FId"})
                                     .Field("opponentName", &T::opponentName, {"ON"})
                                     .Field("opponentAdditionalData", &T::opponentAdditionalData, {"OD"})
                                     .Field("isOpponentAGuest", &T::isOpponentAGuest, {"OIG"})
                                     .Field("startDate", &T::startDate, {"DS"})
                                     .Field("endDate", &T::endDate, {"DE"})
                                     .Field("category", &T::category, {"C"})
                                     .Field("myScore", &T::myScore, {"MS"})
                                     .Field("opponentScore", &T::opponentScore, {"OS"})
                                     .Field("roundStamp", &T::roundStamp, {"RS"})
                                     .Field("currentRound", &T::currentRound, {"CR"})
                                     .Field("isPokeAvailable", &T::isPokeAvailable, {"SPk"})
                                     .Field("myLastResult", &T::myLastResult, {"MLR"})
                                     .Field("opponentLastResult", &T::opponentLastResult, {"OLR"})
                                     .Field("myLastResultText", &T::myLastResultText, {"MLRT"})
                                     .Field("opponentLastResultText", &T::opponentLastResultText, {"OLRT"})
                                     .Field("isBattleOver", &T::isBattleOver, {"GO"})
                                     .Field("primaryData", &T::primaryData, {"PD"})
                                     .Field("secondaryData", &T::secondaryData, {"SD"})
                                     .Field("additionalDataLink", &T::additionalDataLink, {"AD"})
                                     .Field("winner", &T::winner, {"WonR"})
                                     .Field("startPlayer", &T::startPlayer, {"SP"})
                                     .Field("currentPlayer", &T::currentPlayer, {"CP"})
                                     .Field("PR", &T::PR, {"PR"})
                                     .Field("OR", &T::OR, {"OR"})
                                     .Field("SAD", &T::SAD, {"SAD"});
  return model;
}

}  // namespace OPLUX
