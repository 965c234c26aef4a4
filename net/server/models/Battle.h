#pragma once
// An asynchronous, turn-based battle against another player as the game
// server lists it. "me" and "opponent" name the sides in `winner`,
// `startPlayer` and `currentPlayer`; `additionalDataLink` is the address of
// the opponent's ghost.

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/json/JsonValue.h"
#include "net/server/json/JsonModel.h"

namespace OPLUX {

struct Battle {
  enum class Result : int32_t { Win = 0, Lose = 1, Draw = 2 };

  std::string battleId;
  std::string opponentCountry;
  std::string opponentId;
  std::string facebookId;
  std::string opponentName;
  std::string opponentAdditionalData;
  bool isOpponentAGuest = false;
  std::string startDate;
  std::string endDate;
  std::string category;
  int32_t myScore = 0;
  int32_t opponentScore = 0;
  int32_t roundStamp = 0;
  int32_t currentRound = 0;
  bool isPokeAvailable = false;
  float myLastResult = 0;
  float opponentLastResult = 0;
  std::string myLastResultText;
  std::string opponentLastResultText;
  bool isBattleOver = false;
  // Not sent by the server.
  bool isBattleWon = false;
  std::string primaryData;
  std::string secondaryData;
  std::string additionalDataLink;
  std::string winner;
  std::string startPlayer;
  std::string currentPlayer;
  // Objects of the server's own keys, kept as sent.
  ::Engine::JsonValue PR;
  ::Engine::JsonValue OR;
  std::string SAD;

  bool isBattleStartedByMe() const { return startPlayer != "opponent"; }
  void SetisBattleStartedByMe(bool mine) { startPlayer = mine ? "me" : "opponent"; }
  bool isMyTurn() const { return currentPlayer != "opponent"; }
  void SetisMyTurn(bool mine) { currentPlayer = mine ? "me" : "opponent"; }
  // Always with the alternating player order; else the starter's turns are
  // the even rounds and the other side's the odd ones.
  bool isChallenged() const;
  Result result() const;
  // None for a guest opponent.
  std::string opponentPictureLink() const;
};

const JsonModel& DescribeJson(std::type_identity<Battle>);

}  // namespace OPLUX
