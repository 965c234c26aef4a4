#include "net/server/api/BattleParams.h"

#include "net/server/models/ConnectionData.h"

namespace OPLUX {
namespace {

std::string Indexed(const char* key, size_t index) { return std::string(key) + "[" + std::to_string(index) + "]"; }

}  // namespace

InitBattleParams::InitBattleParams(const std::vector<std::string>& opponentIds,
                                   const std::vector<std::string>& opponentNames, int32_t totalRounds,
                                   std::optional<float> score, const OptionalText& scoreText,
                                   const OptionalText& primaryData, bool withAD) {
  for (size_t i = 0; i < opponentIds.size(); ++i) {
    AddField(Indexed("Os", i), FormValue::Text(opponentIds[i]));
    // One name per id is the caller's part; a missing one is left out.
    AddField(Indexed("Ons", i), i < opponentNames.size() ? FormValue::Text(opponentNames[i]) : std::nullopt);
  }
  AddField("TR", FormValue::Int(totalRounds));
  AddField("S", FormValue::OptionalFloatLocal(score));
  AddField("ST", FormValue::Text(scoreText));
  AddField("AD", FormValue::Flag(withAD));
  AddField("PD", FormValue::Text(primaryData));
  AddField("SD", ClientSecondaryData());
}

GetBattlesInfoParams::GetBattlesInfoParams(const OptionalText& deviceId, bool withAdditionalData) {
  AddField("D", FormValue::Text(deviceId));
  AddField("WD", FormValue::Bit(withAdditionalData));
}

ReportDuelScoreParams::ReportDuelScoreParams(const OptionalText& opponentId, float score,
                                             const OptionalText& scoreText, int32_t roundStamp,
                                             const OptionalText& primaryData, bool withAD) {
  AddField("RS", FormValue::Int(roundStamp));
  AddField("O", FormValue::Text(opponentId));
  AddField("S", FormValue::Float(score));
  AddField("ST", FormValue::Text(scoreText));
  AddField("AD", FormValue::Flag(withAD));
  AddField("PD", FormValue::Text(primaryData));
  AddField("SD", ClientSecondaryData());
}

OpponentParams::OpponentParams(const OptionalText& opponentId) { AddField("O", FormValue::Text(opponentId)); }

EloResultParams::EloResultParams(const OptionalText& opponentId, const OptionalText& winner) {
  AddField("O", FormValue::Text(opponentId));
  AddField("W", FormValue::Text(winner));
}

NarrowRandomParams::NarrowRandomParams(int32_t minPower, int32_t maxPower, bool fixedMax) {
  AddField("Mn", FormValue::Int(minPower));
  AddField("Mx", FormValue::Int(maxPower));
  AddField("FixMx", FormValue::Flag(fixedMax));
}

RandomBattleParams::RandomBattleParams(int32_t totalRounds, std::optional<float> score,
                                       const OptionalText& scoreText, const OptionalText& primaryData) {
  AddField("TR", FormValue::Int(totalRounds));
  AddField("S", FormValue::OptionalFloatLocal(score));
  AddField("ST", FormValue::Text(scoreText));
  AddField("PD", FormValue::Text(primaryData));
  AddField("SD", ClientSecondaryData());
}

StartTransitiveBattleParams::StartTransitiveBattleParams(const OptionalText& opponentId,
                                                         const OptionalText& category) {
  AddField("O", FormValue::Text(opponentId));
  AddField("C", FormValue::Text(category));
}

ReportTransitiveResultParams::ReportTransitiveResultParams(const OptionalText& category,
                                                           const OptionalText& opponentId,
                                                           const OptionalText& winner, float score,
                                                           int32_t roundStamp, const OptionalText& primaryData) {
  AddField("C", FormValue::Text(category));
  AddField("Winner", FormValue::Text(winner));
  AddField("RS", FormValue::Int(roundStamp));
  AddField("O", FormValue::Text(opponentId));
  AddField("S", FormValue::Float(score));
  AddField("ST", FormValue::FloatLocal(score));
  AddField("PD", FormValue::Text(primaryData));
  AddField("SD", ClientSecondaryData());
}

PlayInvitedBattleParams::PlayInvitedBattleParams(int32_t totalRounds, const OptionalText& pub) {
  AddField("TR", FormValue::Int(totalRounds));
  AddField("Pub", FormValue::Text(pub));
}

IsBattleStartedParams::IsBattleStartedParams(const std::vector<std::string>& opponentIds, bool isPub) {
  AddField("V", "2");
  if (isPub) {
    AddField("Pub", opponentIds.empty() ? std::nullopt : FormValue::Text(opponentIds.front()));
    return;
  }
  for (size_t i = 0; i < opponentIds.size(); ++i) AddField(Indexed("Os", i), FormValue::Text(opponentIds[i]));
}

ReportBattleResultParams::ReportBattleResultParams(const OptionalText& opponentId, EloWinner winner,
                                                   const OptionalText& roomId, bool noHighscore) {
  AddField("O", opponentId && IsBotId(*opponentId) ? FormValue::Value("bot") : FormValue::Text(opponentId));
  AddField("Winner", FormValue::Winner(winner));
  AddField("Room", FormValue::Text(roomId));
  AddField("NoH", FormValue::Flag(noHighscore));
}

RegisterRandomSlotParams::RegisterRandomSlotParams(bool forceBot, const OptionalText& category,
                                                   const OptionalText& eloCategory)
    : BaseRadomSlotParams(forceBot) {
  AddField("C", FormValue::Text(category));
  AddField("EC", FormValue::Text(eloCategory));
}

LeagueRandomSlotParams::LeagueRandomSlotParams(bool forceBot, const OptionalText& leagueCategory,
                                               const OptionalText& eloCategory)
    : BaseRadomSlotParams(forceBot) {
  AddField("LCN", FormValue::Text(leagueCategory));
  AddField("C", FormValue::Text(eloCategory));
}

ClanWarRandomSlotParams::ClanWarRandomSlotParams(bool forceBot, const OptionalText& eventName)
    : BaseRadomSlotParams(forceBot) {
  AddField("CWENam", FormValue::Text(eventName));
}

HeroRandomSlotParams::HeroRandomSlotParams(bool forceBot, const OptionalText& heroType)
    : BaseRadomSlotParams(forceBot) {
  AddField("HType", FormValue::Text(heroType));
}

CancelRandomSlotParams::CancelRandomSlotParams(const OptionalText& pastRequestID, const OptionalText& pastActionURL) {
  AddField("past_request_id", FormValue::Text(pastRequestID));
  AddField("past_action_url", FormValue::Text(pastActionURL));
}

NotifyFriendParams::NotifyFriendParams(const OptionalText& opponentId, const OptionalText& roomId,
                                       const OptionalText& category) {
  AddField("O", FormValue::Text(opponentId));
  AddField("Rid", FormValue::Text(roomId));
  AddField("C", FormValue::Text(category));
}

FillUpRoomParams::FillUpRoomParams(int32_t maxPlayers, const OptionalText& category,
                                   const OptionalText& eloCategory, bool roomClose) {
  AddField("R_max", FormValue::Int(maxPlayers));
  AddField("C", FormValue::Text(category));
  AddField("EC", FormValue::Text(eloCategory));
  AddField("RC", FormValue::Flag(roomClose));
  AddPlayerRegions(*this);
}

}  // namespace OPLUX
