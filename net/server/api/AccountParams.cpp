#include "net/server/api/AccountParams.h"

#include "core/Core.h"
#include "core/localization/ILanguage.h"
#include "core/localization/ILocalizationService.h"
#include "engine/text/TextCase.h"
#include "net/server/Client.h"
#include "net/server/PlayerProfile.h"
#include "net/server/api/FormValue.h"

namespace OPLUX {
namespace {

// The localisation service's active language; none without either.
OptionalText ActiveLanguageName() {
  auto* locale = ::Orvandel::Core::IsInitialized() ? ::Orvandel::Core::Locale() : nullptr;
  auto language = locale ? locale->ActiveLanguage() : nullptr;
  return language ? OptionalText(language->Name()) : std::nullopt;
}

}  // namespace

OptionalText PlayerCountry() { return FormValue::NonEmptyText(PlayerProfile::country()); }

OptionalText ClientSecondaryData() {
  const Client* client = Client::Instance();
  return client ? client->packedSecondaryData : std::nullopt;
}

GetGuestIdParams::GetGuestIdParams(const OptionalText& nickname, const OptionalText& additionalData,
                                   const OptionalText& deviceID) {
  AddField("D", FormValue::Text(deviceID));
  AddField("Nnam", FormValue::Text(nickname));
  AddField("L", ActiveLanguageName());
  AddField("Abar", "1");
  AddField("Pm", GetPlatform());
  AddField("AD", FormValue::Text(additionalData));
  AddField("Co", PlayerCountry());
}

SetPlayerDataParams::SetPlayerDataParams(const Values& values) {
  AddField("D", FormValue::Text(values.deviceId));
  AddField("Nnam", FormValue::Text(values.nickname));
  AddField("AD", FormValue::Text(values.additionalData));
  AddField("L", ActiveLanguageName());
  AddField("Abar", "1");
  AddField("X", "1");
  AddField("Pm", GetPlatform());
  AddField("Fs", FormValue::List(values.friendsIds));
  AddField("RN", FormValue::Text(values.realName));
  AddField("SHP", FormValue::Text(values.shoppingData));
  AddField("FId", FormValue::Text(values.facebookId));
  AddField("Co", PlayerCountry());
  AddField("Ulvl", FormValue::OptionalLong(values.userLevel));
  AddField("A", FormValue::Text(values.avatar));
  AddField("SCD", FormValue::Text(values.smallCustomDataJson));
  AddField("skorn_league_new_system", "1");
}

MergePlayerParams::MergePlayerParams(const OptionalText& oldPlayerId, const OptionalText& newPlayerId,
                                     const OptionalText& nickname) {
  AddField("OP", FormValue::Text(oldPlayerId));
  AddField("P", FormValue::Text(newPlayerId));
  AddField("Nnam", FormValue::Text(nickname));
  AddField("Co", PlayerCountry());
}

DeviceParams::DeviceParams(const OptionalText& deviceId) { AddField("D", FormValue::Text(deviceId)); }

AuthRewardParams::AuthRewardParams(const OptionalText& previousHashstamp) {
  AddField("RI", FormValue::Text(previousHashstamp));
}

SetStatusParams::SetStatusParams(UserStatus status, const OptionalText& category) {
  AddField("Us", std::string(UserStatusWireName(status)));
  if (status == UserStatus::Playing) AddField("C", FormValue::Text(category));
}

PlayerProfileParams::PlayerProfileParams(const OptionalText& id) { AddField("O", FormValue::Text(id)); }

SetAvatarIdParams::SetAvatarIdParams(const OptionalText& avatarId) { AddField("AvId", FormValue::Text(avatarId)); }

SelectRealmParams::SelectRealmParams(const OptionalText& realmId, bool changeType) {
  AddField("realm_id", FormValue::Text(realmId));
  AddField("change_type", FormValue::Bit(changeType));
}

CreateReportParams::CreateReportParams(const OptionalText& reportedPlayerId, const OptionalText& reportedCategory,
                                       const OptionalText& comment, const OptionalText& dataPointId) {
  AddField("RPId", FormValue::Text(reportedPlayerId));
  AddField("Rcat", FormValue::Text(reportedCategory));
  AddField("com", FormValue::Text(comment));
  AddField("DataPoint", FormValue::Text(dataPointId));
}

}  // namespace OPLUX
