#pragma once
// The local player's identity on the game server: player id, nickname,
// social names, avatar, league, country, real-time regions and the custom
// data that travel with the player's record. Almost nothing is held in
// memory: each property reads or writes the client's data container (the
// data service's container named by the "OPLUX" node's dataContainerKey) or
// the device's preference store at every access. Values older versions kept
// on the device are still read while the container has no property under
// the new key. Setters marked "saved" ask the data service to save the
// container at once; the others leave it to the container's saving mode.
// Device setters flush the device store at once.
//
// The league is never stored in clear: it is XORed with a random mask made
// once per container ("oplux_xor"), so the two live and go together.
//
// Outside an engine run (no data service), reads give their defaults (or the
// device fallbacks) and writes are dropped with an error line. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"
#include "net/server/SmallCustomData.h"
#include "net/server/UserData.h"
#include "net/server/json/JsonSerializer.h"
#include "net/server/models/LeagueArgs.h"
#include "net/server/models/ProfileArgs.h"

namespace Engine {
struct DecodedImage;
}

namespace OPLUX {

// The view of one player, local or remote.
struct PlayerData {
  PlayerData() = default;
  PlayerData(std::string id, std::string name, std::optional<int32_t> level, UserData userData);
  PlayerData(std::string id, std::string name, std::optional<int32_t> level, std::string facebookId,
             UserData userData);

  std::string id;
  std::string name;
  // The stored level, counted from 0.
  std::optional<int64_t> level;
  std::string facebookId;
  std::optional<int32_t> league;
  std::string country;
  UserData userData;
  std::string clanName;
  std::string clanBadge;
  std::optional<SeasonScore> seasonScore;

  // level + 1; none without a level.
  std::optional<int64_t> visibleLevel() const;
  // The player of this connection (Configuration::PlayerId).
  bool isUser() const;
  bool isFacebook() const { return !id.empty() && !facebookId.empty(); }
  // The social network's picture address; none without a social id.
  std::optional<std::string> pictureLink() const;
};

class PlayerProfile {
 public:
  // A picture held in memory only (the social avatar, one set by hand).
  using Picture = std::shared_ptr<const ::Engine::DecodedImage>;

  // ---- stored keys (container unless marked device)
  static constexpr const char* PlayerIdKey = "oplux_playerid";
  static constexpr const char* DeviceGuestIdKey = "GuestId";
  static constexpr const char* NicknameKey = "oplux_nickname";
  static constexpr const char* DeviceNicknameKey = "MyNickname";
  static constexpr const char* GeneratedNameKey = "oplux_generatedName";
  static constexpr const char* DeviceGuestNameKey = "oplux_guestName";
  static constexpr const char* NameSetManualyKey = "oplux_nameSetManualy";
  static constexpr const char* DeviceNameManualySetKey = "oplux_nameManualySet";
  static constexpr const char* DeviceFacebookIdKey = "oplux_facebookId";
  static constexpr const char* DeviceRealNameKey = "RealName";
  static constexpr const char* DeviceMyLinkKey = "MyLink";
  static constexpr const char* RestrictedInvitationsKey = "oplux_inv_restricted";
  static constexpr const char* LeagueKey = "oplux_league_enc";
  static constexpr const char* DeviceLeagueKey = "MyLeague";
  static constexpr const char* XorKey = "oplux_xor";
  static constexpr const char* PreviousLeagueWeekKey = "oplux_league_week";
  static constexpr const char* PreviousWeekResultsKey = "oplux_league_results";
  static constexpr const char* FacebookAvatarAsPictureKey = "BETTING_isFacebookAvatarSetAsPlayerPicture";
  static constexpr const char* UserDataKey = "oplux_userData";
  static constexpr const char* AvatarKey = "oplux_avatar";
  static constexpr const char* SmallCustomDataKey = "oplux_scd";
  static constexpr const char* SmallXorKey = "oplux_small_xor";
  static constexpr const char* PreferredRegionKey = "oplux_preferred_region";
  static constexpr const char* RegionsKey = "oplux_regions";
  static constexpr const char* CountryKey = "OPLUX_country";
  // What GetCountryCode gives when the device names no country.
  static constexpr const char* UnknownCountry = "ZZ";

  // ---- identity
  // The server's player id, else the device's old guest id.
  static std::string playerId();
  static void SetPlayerId(const std::string& id);  // saved
  static bool isUserRegistered() { return !playerId().empty(); }
  static std::string myNickname();
  static void SetMyNickname(const std::string& nickname);  // saved
  // Sets the nickname and raises facebookNameSet with it as read back.
  static void SetUserNickname(const std::string& nickname);
  // The guest name the client made for the player.
  static std::string generatedName();
  static void SetGeneratedName(const std::string& name);  // saved
  // The player chose the nickname (rather than being given one).
  static bool IsNameManualySet();
  static void SetIsNameManualySet(bool manually);  // saved
  // Social id, social profile name and public link: device values.
  static std::string facebookId();
  static void SetFacebookId(const std::string& id);
  static bool isLoggedInToFacebook() { return !facebookId().empty(); }
  static std::string realName();
  static void SetRealName(const std::string& name);
  static std::string myLink();
  static void SetMyLink(const std::string& link);
  // The level as shown: the stored level plus one.
  static std::optional<int64_t> level();
  static bool restrictedInvitations();
  static void SetRestrictedInvitations(bool restricted);  // saved

  // ---- league
  // Index of the player's league; 0 is the lowest.
  static int32_t league();
  static void SetLeague(int32_t league);
  // The container's league mask, made at the first read ("xor" is a C++
  // keyword, hence the name).
  static int32_t xorValue();
  static int32_t previousLeagueWeek();
  static void SetPreviousLeagueWeek(int32_t week);
  static std::optional<LeagueResult> previousWeekResults();
  static void SetPreviousWeekResults(const std::optional<LeagueResult>& results);
  // Set from the server's league and player-data replies; memory only.
  static inline bool isAssignedToLeague = false;
  // Another title's league status: memory only, kept scrambled.
  static std::optional<SkornLeagueStatus> skornLeagueStatus();
  // Stores it and raises SkornLeagueStatusChanged.
  static void SetSkornLeagueStatus(const std::optional<SkornLeagueStatus>& status);
  static inline std::vector<uint8_t> encryptedSkornLeagueStatus;

  // ---- user data and custom data
  // The stored record; a new one when absent or unreadable.
  static UserData userData();
  static void SetUserData(const UserData& data);  // saved
  static UserData GetUserData() { return userData(); }
  static int32_t avatarId() { return userData().avatarId; }
  static void SetAvatarId(int32_t id);  // saved
  static std::string avatar();
  static void SetAvatar(const std::string& avatar);  // saved
  // The JSON text of the small custom data, sent with every player update.
  static std::string smallCustomDataJson();
  static void SetSmallCustomDataJson(const std::string& json);  // saved
  static void SetSmallCustomData(const SmallCustomData& data) { SetSmallCustomDataJson(data.ToJson()); }
  template <class T>
  static std::optional<T> GetSmallCustomData();
  // The 16-bit mask of the oldest stored statistics, made at the first read.
  static uint16_t smallXor();
  // The custom data inside the user data (the encoded party records).
  static void SetCustomData(const ::Engine::JsonValue& value);
  static void SetCustomData(const std::string& text) { SetCustomData(::Engine::JsonValue(text)); }
  template <class T>
  static std::optional<T> GetCustomData() {
    return userData().GetCustomData<T>();
  }
  // The save's data point id inside the user data.
  static void SetPlayerProfileId(const std::string& id);

  // ---- regions and country
  // The best real-time region and the regions to be matched in.
  static std::string preferredRegion();
  static void SetPreferredRegion(const std::string& region);
  static std::vector<std::string> regions();
  static void SetRegions(const std::vector<std::string>& regions);
  // The stored country; the device's (GetCountryCode) until one is stored.
  static std::string country();
  static void SetCountry(const std::string& country);
  // The device's country as two capital letters; "ZZ" when it names none.
  static std::string GetCountryCode();

  // ---- pictures (memory only)
  static Picture facebookAvatar() { return facebookAvatar_; }
  static void SetFacebookAvatar(Picture picture) { facebookAvatar_ = std::move(picture); }
  static inline Picture manuallySetPlayerPicture;
  // The picture set by hand, else the social avatar while the avatar id is
  // -1, else none.
  static Picture playerPicture();
  static void SetPlayerPictureManually(Picture picture) { manuallySetPlayerPicture = std::move(picture); }
  // Sets the social avatar and raises facebookAvatarSet with it.
  static void SetUserFacebookAvatar(Picture picture);
  // The stored flag while the social network has a logged-in user.
  static bool isFacebookAvatarSetAsPlayerPicture();
  static void SetIsFacebookAvatarSetAsPlayerPicture(bool set);
  // Once set, nothing; else sets the flag and makes avatar -1 the player's
  // picture, telling the server when the client is initialised.
  static void SetUserFacebookAvatarAsPlayerPicture();
  static void UnsetUserFacebookAvatarAsPlayerPicture();

  // The local player as others see it, with the current statistics.
  static PlayerData GetPlayerData();

  // ---- events
  static inline ::Engine::Event<const Picture&> facebookAvatarSet;
  static inline ::Engine::Event<const std::string&> facebookNameSet;
  static inline ::Engine::Event<> SkornLeagueStatusChanged;

 private:
  static inline Picture facebookAvatar_;
  // Put back to their start values by RunWideState::Reset.
  static inline ::Engine::RunWide runWide_{isAssignedToLeague, encryptedSkornLeagueStatus, manuallySetPlayerPicture,
                                           facebookAvatar_,    facebookAvatarSet,           facebookNameSet,
                                           SkornLeagueStatusChanged};
};

template <class T>
std::optional<T> PlayerProfile::GetSmallCustomData() {
  const std::string json = smallCustomDataJson();
  if (json.empty()) return std::nullopt;
  const ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(json);
  if (!read.ok) return std::nullopt;
  return JsonSerializer::Deserialize<T>(read.value).value;
}

}  // namespace OPLUX
