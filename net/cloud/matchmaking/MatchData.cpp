/*
 * Reads the matchmaking payloads into records: the players with their optional extras, the game
 * they meet in, and the small events around invitations and errors. MatchData and Invitation are
 * put together from the same two parts, UserMatchData and GameData, so a change to either reader
 * affects both. Most records are filled by position from a braced list, whose order has to follow
 * the fields.
 */
#include "net/cloud/matchmaking/MatchData.h"

#include "net/cloud/PayloadReader.h"

namespace TarvoskCloud::Matchmaking {

BotData BotData::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "bot data");
  // Only 1 means female; every other number, such as 0 or 2, gives male.
  return {reader.Int("gender") == 1 ? Gender::female : Gender::male, reader.String("avatar_link")};
}

EloData EloData::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "elo data");
  // All five reads have the same type, so two swapped ones would compile and silently mix up the
  // points.
  return {reader.Int("win_points"), reader.Int("lose_points"), reader.Int("current_points"),
          reader.Int("bonus_win_points"), reader.Int("bonus_lose_points")};
}

ClanData ClanData::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "clan data");
  return {reader.Int("clan_score"), reader.String("clan_name"), reader.String("clan_id"), reader.String("clan_badge")};
}

std::optional<std::string> UserMatchData::CustomDataText() const {
  if (!custom_data) return std::nullopt;
  // A string is returned as it is, without the quotes JSON text would add; other kinds are written
  // out as JSON. The string abc gives abc, and an object gives text such as {"a":1}.
  if (custom_data->IsString()) return custom_data->AsString();
  return custom_data->ToJson();
}

UserMatchData UserMatchData::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "match player");
  UserMatchData user;
  // User's own reader fills the common fields in place; the lines below add what only a match
  // player has.
  User::ReadFields(user, reader, false);
  user.bot_data = reader.Record<BotData>("bot_data");
  user.elo_data = reader.Record<EloData>("elo_data");
  user.clan_data = reader.Record<ClanData>("clan_data");
  user.custom_match_data = reader.Object("custom_match_data");
  user.ghost_id = reader.String("ghost_id");
  // Kept as a raw value because it may be of any JSON kind; CustomDataText turns it into text on
  // request.
  user.custom_data = reader.Value("custom_data");
  return user;
}

GameData GameData::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "game data");
  // The timestamp is a 64-bit number here, unlike a mail's, which is text.
  return {reader.String("pool"), reader.String("region"), reader.String("room"), reader.Int64("timestamp"),
          reader.String("type")};
}

MatchData MatchData::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "match data");
  return {reader.Record<GameData>("game_data"), reader.List<UserMatchData>("players")};
}

Invitation Invitation::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "invitation");
  // The player comes before the game, the reverse of MatchData.
  return {reader.Record<UserMatchData>("opponent"), reader.Record<GameData>("game_data")};
}

OpponentFoundEventArgs OpponentFoundEventArgs::FromJson(const ::Engine::JsonValue& json) {
  return {PayloadReader(json, "opponent found").String("room")};
}

InvitationSentEventArgs InvitationSentEventArgs::FromJson(const ::Engine::JsonValue& json) {
  const PayloadReader reader(json, "invitation sent");
  return {reader.String("room"), reader.String("friend_id")};
}

InvitationCanceledEventArgs InvitationCanceledEventArgs::FromJson(const ::Engine::JsonValue& json) {
  return {PayloadReader(json, "invitation canceled").String("room")};
}

ServerErrorEventArgs ServerErrorEventArgs::FromJson(const ::Engine::JsonValue& json) {
  return {PayloadReader(json, "server error").String("message")};
}

}  // namespace TarvoskCloud::Matchmaking
