/*
 * Serves the local player's profile through static accessors that go either to the data service's
 * container, by way of PlayerProfileStore, or to the device's PlayerPrefs. Records such as the
 * user data and the league results travel as JSON text: a setter serializes the whole record, and
 * BindText parses it again at each read. Changing one field of the user data therefore means
 * reading the record, editing the copy and writing it back. The league can only be read with the
 * mask from xorValue, which is stored beside it. GetPlayerData draws on these accessors, the
 * levelling and the statistics to build one PlayerData.
 */
#include "net/server/PlayerProfile.h"

#include <limits>
#include <utility>

#include "core/Core.h"
#include "core/services/IPluginsService.h"
#include "engine/core/Runtime.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "net/server/Client.h"
#include "net/server/LevellingManager.h"
#include "net/server/MultiplayerState.h"
#include "net/server/PlayerProfileStore.h"
#include "net/server/Statistics.h"
#include "net/server/Xor.h"
#include "net/server/api/Configuration.h"
#include "net/server/api/OPLUXUtil.h"

namespace OPLUX {

const std::string& PlayerProfileStore::ContainerKey() { return Client::Config().dataContainerKey; }

namespace {

using Store = PlayerProfileStore;

// Device setters flush the store at once.
void SetDeviceString(const char* key, const std::string& value) {
  ::Engine::PlayerPrefs::SetString(key, value);
  ::Engine::PlayerPrefs::Save();
}

// A container text that older versions kept on the device: read there
// while the data service holds no property under the new key.
std::string StringWithDeviceFallback(const char* key, const char* deviceKey) {
  // Has must be asked before Get, because Get makes a missing property with its default; an empty
  // text made that way would hide the device's value from then on. Has is also false when no data
  // service runs, so offline reads end here too.
  if (!Store::Has(key)) return ::Engine::PlayerPrefs::GetString(deviceKey, "");
  return Store::Get<std::string>(key, "");
}

// Offline play runs no data service: a value that older versions kept on
// the device is then written there, where the reads above find it, so a name
// chosen offline is not lost; the container takes it on the next write once
// the service runs.
void SetWithDeviceFallback(const char* key, const char* deviceKey, const std::string& value) {
  // Store::Set would drop the value without a data service, so that case has to leave first.
  if (!Store::Data()) return SetDeviceString(deviceKey, value);
  Store::Set<std::string>(key, value, true);
}

// Gives none for an empty text, for text that is not JSON and for JSON that does not bind to T.
// Unlike PlayerProfileStore::GetJson it writes no error line, so callers cannot tell a damaged
// record from an absent one.
template <class T>
std::optional<T> BindText(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const ::Engine::JsonReadResult read = ::Engine::JsonReader::Parse(text);
  if (!read.ok) return std::nullopt;
  JsonBindResult<T> bound = JsonSerializer::Deserialize<T>(read.value);
  if (!bound.ok()) return std::nullopt;
  return std::move(bound.value);
}

}  // namespace

// ---------------------------------------------------------------- identity

std::string PlayerProfile::playerId() {
  // The test is for an empty id, not for a missing key: Get makes the property with "" on the
  // first read, so the key may exist while no id was ever given.
  std::string id = Store::Get<std::string>(PlayerIdKey, "");
  if (id.empty()) id = ::Engine::PlayerPrefs::GetString(DeviceGuestIdKey, "");
  return id;
}

void PlayerProfile::SetPlayerId(const std::string& id) { Store::Set<std::string>(PlayerIdKey, id, true); }

std::string PlayerProfile::myNickname() { return StringWithDeviceFallback(NicknameKey, DeviceNicknameKey); }

void PlayerProfile::SetMyNickname(const std::string& nickname) {
  SetWithDeviceFallback(NicknameKey, DeviceNicknameKey, nickname);
}

void PlayerProfile::SetUserNickname(const std::string& nickname) {
  SetMyNickname(nickname);
  // Raised after the write, so a handler that reads the profile already finds the new name.
  facebookNameSet.Raise(myNickname());
}

std::string PlayerProfile::generatedName() { return StringWithDeviceFallback(GeneratedNameKey, DeviceGuestNameKey); }

void PlayerProfile::SetGeneratedName(const std::string& name) {
  SetWithDeviceFallback(GeneratedNameKey, DeviceGuestNameKey, name);
}

bool PlayerProfile::IsNameManualySet() {
  // The device keeps the flag as an integer, and a value other than 1 counts as false. Its key is
  // spelled differently from the container's; both spellings must stay, since stored values are
  // found by them.
  if (!Store::Has(NameSetManualyKey)) return ::Engine::PlayerPrefs::GetInt(DeviceNameManualySetKey, 0) == 1;
  return Store::Get<bool>(NameSetManualyKey, false);
}

void PlayerProfile::SetIsNameManualySet(bool manually) {
  if (!Store::Data()) {
    ::Engine::PlayerPrefs::SetInt(DeviceNameManualySetKey, manually ? 1 : 0);
    ::Engine::PlayerPrefs::Save();
    return;
  }
  Store::Set<bool>(NameSetManualyKey, manually, true);
}

std::string PlayerProfile::facebookId() { return ::Engine::PlayerPrefs::GetString(DeviceFacebookIdKey, ""); }
void PlayerProfile::SetFacebookId(const std::string& id) { SetDeviceString(DeviceFacebookIdKey, id); }
std::string PlayerProfile::realName() { return ::Engine::PlayerPrefs::GetString(DeviceRealNameKey, ""); }
void PlayerProfile::SetRealName(const std::string& name) { SetDeviceString(DeviceRealNameKey, name); }
std::string PlayerProfile::myLink() { return ::Engine::PlayerPrefs::GetString(DeviceMyLinkKey, ""); }
void PlayerProfile::SetMyLink(const std::string& link) { SetDeviceString(DeviceMyLinkKey, link); }

std::optional<int64_t> PlayerProfile::level() { return LevellingManager::visibleLevel(); }

bool PlayerProfile::restrictedInvitations() { return Store::Get<bool>(RestrictedInvitationsKey, false); }

void PlayerProfile::SetRestrictedInvitations(bool restricted) {
  Store::Set<bool>(RestrictedInvitationsKey, restricted, true);
}

// ---------------------------------------------------------------- league

int32_t PlayerProfile::xorValue() {
  // Presence decides, not the value, because 0 is a possible mask. The new mask is stored before
  // it is returned, so later reads decode with the same number. Without a data service nothing is
  // kept, and each call draws another mask.
  if (!Store::Has(XorKey)) {
    // Minimum included, maximum excluded, as the engine's integer range draws.
    const int32_t mask =
        ::Engine::Random::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    Store::Set<int32_t>(XorKey, mask, false);
    return mask;
  }
  return Store::Get<int32_t>(XorKey, 0);
}

int32_t PlayerProfile::league() {
  // The device's value is in clear, so it is returned without the mask.
  if (!Store::Has(LeagueKey)) return ::Engine::PlayerPrefs::GetInt(DeviceLeagueKey, 0);
  return Store::Get<int32_t>(LeagueKey, 0) ^ xorValue();
}

// XOR with the same mask undoes itself: league 3 with mask 10 is stored as 9, and league() turns 9
// ^ 10 back into 3. A new mask must not be written while an old league value remains, or that
// value decodes to another number.
void PlayerProfile::SetLeague(int32_t value) {
  const int32_t mask = xorValue();
  Store::Set<int32_t>(LeagueKey, value ^ mask, false);
}

int32_t PlayerProfile::previousLeagueWeek() { return Store::Get<int32_t>(PreviousLeagueWeekKey, 0); }
void PlayerProfile::SetPreviousLeagueWeek(int32_t week) { Store::Set<int32_t>(PreviousLeagueWeekKey, week, false); }

// The record is kept as its JSON text, which the data service stores as any text.
std::optional<LeagueResult> PlayerProfile::previousWeekResults() {
  return BindText<LeagueResult>(Store::Get<std::string>(PreviousWeekResultsKey, ""));
}

void PlayerProfile::SetPreviousWeekResults(const std::optional<LeagueResult>& results) {
  // None is stored as an empty text, which BindText reads back as none.
  Store::Set<std::string>(PreviousWeekResultsKey, results ? JsonSerializer::Serialize(*results).ToJson() : "", false);
}

std::optional<SkornLeagueStatus> PlayerProfile::skornLeagueStatus() {
  // An empty vector stands for no status. Otherwise the bytes are turned back into JSON text and
  // parsed at every call, so a caller that needs several fields should keep the result.
  if (encryptedSkornLeagueStatus.empty()) return std::nullopt;
  return BindText<SkornLeagueStatus>(Xor::XOR(encryptedSkornLeagueStatus));
}

void PlayerProfile::SetSkornLeagueStatus(const std::optional<SkornLeagueStatus>& status) {
  encryptedSkornLeagueStatus =
      status ? Xor::XOR(JsonSerializer::Serialize(*status).ToJson()) : std::vector<uint8_t>();
  // Raised after the bytes are replaced, also when the status is cleared or unchanged.
  SkornLeagueStatusChanged.Raise();
}

// ---------------------------------------------------------------- user data

UserData PlayerProfile::userData() {
  return BindText<UserData>(Store::Get<std::string>(UserDataKey, "")).value_or(UserData{});
}

void PlayerProfile::SetUserData(const UserData& data) {
  Store::Set<std::string>(UserDataKey, JsonSerializer::Serialize(data).ToJson(), true);
}

void PlayerProfile::SetAvatarId(int32_t id) {
  // Starting from the stored record keeps its other fields, and the edit counts only once
  // SetUserData writes the copy back. If the stored text does not read, the edit lands in a fresh
  // record that then replaces it.
  UserData data = userData();
  data.avatarId = id;
  SetUserData(data);
}

std::string PlayerProfile::avatar() { return Store::Get<std::string>(AvatarKey, ""); }
void PlayerProfile::SetAvatar(const std::string& value) { Store::Set<std::string>(AvatarKey, value, true); }

std::string PlayerProfile::smallCustomDataJson() { return Store::Get<std::string>(SmallCustomDataKey, ""); }

void PlayerProfile::SetSmallCustomDataJson(const std::string& json) {
  Store::Set<std::string>(SmallCustomDataKey, json, true);
}

uint16_t PlayerProfile::smallXor() {
  if (!Store::Has(SmallXorKey)) {
    // The upper bound is excluded, so masks run from 0 to 65534 and fit 16 bits. As with the
    // league's mask, 0 is valid and only Has tells whether one was made.
    const auto mask = static_cast<uint16_t>(::Engine::Random::Range(0, 65535));
    Store::Set<uint16_t>(SmallXorKey, mask, false);
    return mask;
  }
  return Store::Get<uint16_t>(SmallXorKey, 0);
}

void PlayerProfile::SetCustomData(const ::Engine::JsonValue& value) {
  UserData data = userData();
  data.SetCustomData(value);
  SetUserData(data);
}

void PlayerProfile::SetPlayerProfileId(const std::string& id) {
  UserData data = userData();
  // This id is the record's dataPointId and has nothing to do with playerId().
  data.dataPointId = id;
  SetUserData(data);
}

// ---------------------------------------------------------------- regions and country

std::string PlayerProfile::preferredRegion() { return Store::Get<std::string>(PreferredRegionKey, ""); }

void PlayerProfile::SetPreferredRegion(const std::string& region) {
  Store::Set<std::string>(PreferredRegionKey, region, false);
}

std::vector<std::string> PlayerProfile::regions() {
  return Store::Get<std::vector<std::string>>(RegionsKey, std::vector<std::string>());
}

void PlayerProfile::SetRegions(const std::vector<std::string>& value) {
  Store::Set<std::vector<std::string>>(RegionsKey, value, false);
}

// The default is worked out before Get runs, so the device is asked at every call, even when a
// country is stored.
std::string PlayerProfile::country() { return Store::Get<std::string>(CountryKey, GetCountryCode()); }
void PlayerProfile::SetCountry(const std::string& value) { Store::Set<std::string>(CountryKey, value, false); }

std::string PlayerProfile::GetCountryCode() {
  std::string code;
  // Core is touched only during an engine run; otherwise the code stays empty and becomes "ZZ",
  // which RegionCode maps to "none".
  auto* plugins = ::Engine::Runtime::Current() ? ::Orvandel::Core::Plugins() : nullptr;
  if (plugins)
    if (auto* system = plugins->System()) code = system->GetDeviceLocalization();
  // A platform that cannot tell names no country.
  return code.empty() ? UnknownCountry : code;
}

// ---------------------------------------------------------------- pictures

PlayerProfile::Picture PlayerProfile::playerPicture() {
  if (manuallySetPlayerPicture) return manuallySetPlayerPicture;
  // The avatar id alone admits the social picture; the stored flag is not asked here.
  if (avatarId() == -1 && facebookAvatar_) return facebookAvatar_;
  return nullptr;
}

void PlayerProfile::SetUserFacebookAvatar(Picture picture) {
  facebookAvatar_ = std::move(picture);
  // The field is passed because the parameter was moved from and is empty by now.
  facebookAvatarSet.Raise(facebookAvatar_);
}

bool PlayerProfile::isFacebookAvatarSetAsPlayerPicture() {
  // False can mean that the flag is unset or that nobody is logged in, so the result does not show
  // what is stored.
  if (!Store::Get<bool>(FacebookAvatarAsPictureKey, false)) return false;
  auto* plugins = ::Engine::Runtime::Current() ? ::Orvandel::Core::Plugins() : nullptr;
  auto* social = plugins ? plugins->Social() : nullptr;
  auto* facebook = social ? social->Facebook() : nullptr;
  return facebook && facebook->IsLoggedIn();
}

void PlayerProfile::SetIsFacebookAvatarSetAsPlayerPicture(bool set) {
  Store::Set<bool>(FacebookAvatarAsPictureKey, set, false);
}

void PlayerProfile::SetUserFacebookAvatarAsPlayerPicture() {
  if (isFacebookAvatarSetAsPlayerPicture()) return;
  SetIsFacebookAvatarSetAsPlayerPicture(true);
  // The avatar change: -1 lets the social picture stand for the player.
  SetAvatarId(-1);
  // Comes after the flag and the avatar id are stored.
  if (MultiplayerState::isInitialized)
    if (Client* client = Client::Instance()) client->UpdateUserDataRequest();
}

void PlayerProfile::UnsetUserFacebookAvatarAsPlayerPicture() {
  if (isFacebookAvatarSetAsPlayerPicture()) SetIsFacebookAvatarSetAsPlayerPicture(false);
}

// ---------------------------------------------------------------- player data

PlayerData PlayerProfile::GetPlayerData() {
  PlayerData data;
  data.name = myNickname();
  // The same source as isUser(), so the result counts as the local player.
  data.id = Configuration::PlayerId();
  data.facebookId = facebookId();
  data.country = country();
  // The stored level, not the shown one, since visibleLevel() adds the one: a stored 4 shows as 5,
  // while passing level() here would show 6.
  data.level = LevellingManager::level();
  data.league = league();
  data.userData = userData();
  const std::unique_ptr<Stats> stats = Statistics::GetStats();
  // Must follow the userData assignment, which would overwrite the statistics. They go into this
  // copy only, not into the stored record.
  data.userData.stats = stats ? stats->ToJsonValue() : ::Engine::JsonValue();
  if (const auto status = skornLeagueStatus()) data.seasonScore = status->seasonScore;
  return data;
}

PlayerData::PlayerData(std::string id, std::string name, std::optional<int32_t> level, UserData userData)
    : PlayerData(std::move(id), std::move(name), level, std::string(), std::move(userData)) {}

// The level is widened to 64 bits, so visibleLevel() can add one even to 2147483647. League,
// country, clan and season score keep their defaults.
PlayerData::PlayerData(std::string id, std::string name, std::optional<int32_t> level, std::string facebookId,
                       UserData userData)
    : id(std::move(id)),
      name(std::move(name)),
      level(level ? std::optional<int64_t>(*level) : std::nullopt),
      facebookId(std::move(facebookId)),
      userData(std::move(userData)) {}

std::optional<int64_t> PlayerData::visibleLevel() const {
  if (!level) return std::nullopt;
  return *level + 1;
}

bool PlayerData::isUser() const { return id == Configuration::PlayerId(); }

std::optional<std::string> PlayerData::pictureLink() const {
  // Only the social id matters here, whereas isFacebook() also wants a player id.
  if (facebookId.empty()) return std::nullopt;
  return OPLUXUtil::GetPictureURL(facebookId);
}

}  // namespace OPLUX
