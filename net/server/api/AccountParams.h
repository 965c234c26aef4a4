#pragma once
// The forms of the session, account, device, profile and realm requests.
// Each adds its fields after its base's, in the order the server reads
// them; a text that is none leaves its key out. "Co" is the profile's
// country and "L" the active language's name, each left out when unknown.

#include <optional>
#include <string>
#include <vector>

#include "net/server/api/AnonymousWWWForm.h"
#include "net/server/api/SignedWWWForm.h"
#include "state/UserStatus.h"

namespace OPLUX {

using OptionalText = std::optional<std::string>;

// The player's country for "Co"; none while it is unknown.
OptionalText PlayerCountry();
// The client's packed secondary data for "SD"; none without a client or a
// text.
OptionalText ClientSecondaryData();

// No player id: the account does not exist yet.
class GetGuestIdParams : public AnonymousWWWForm {
 public:
  GetGuestIdParams(const OptionalText& nickname, const OptionalText& additionalData, const OptionalText& deviceID);
};

class SetPlayerDataParams : public SignedWWWForm {
 public:
  struct Values {
    OptionalText nickname;
    OptionalText facebookId;
    std::optional<std::vector<std::string>> friendsIds;
    OptionalText realName;
    OptionalText additionalData;
    OptionalText deviceId;
    OptionalText shoppingData;
    std::optional<int64_t> userLevel;
    OptionalText avatar;
    OptionalText smallCustomDataJson;
  };
  explicit SetPlayerDataParams(const Values& values);
};

// No base player id: the new one goes under "P" itself.
class MergePlayerParams : public AnonymousWWWForm {
 public:
  MergePlayerParams(const OptionalText& oldPlayerId, const OptionalText& newPlayerId, const OptionalText& nickname);
};

// "D" = the device id; the register and unregister forms.
class DeviceParams : public SignedWWWForm {
 public:
  explicit DeviceParams(const OptionalText& deviceId);
};

class AuthRewardParams : public SignedWWWForm {
 public:
  explicit AuthRewardParams(const OptionalText& previousHashstamp);
};

// "Us" = the status's name in lower case; "C" = the category only while
// playing.
class SetStatusParams : public SignedWWWForm {
 public:
  SetStatusParams(UserStatus status, const OptionalText& category);
};

// "O" = the other player's id; the full and the short profile.
class PlayerProfileParams : public SignedWWWForm {
 public:
  explicit PlayerProfileParams(const OptionalText& id);
};

class SetAvatarIdParams : public SignedWWWForm {
 public:
  explicit SetAvatarIdParams(const OptionalText& avatarId);
};

class SelectRealmParams : public SignedWWWForm {
 public:
  SelectRealmParams(const OptionalText& realmId, bool changeType);
};

class CreateReportParams : public SignedWWWForm {
 public:
  CreateReportParams(const OptionalText& reportedPlayerId, const OptionalText& reportedCategory,
                     const OptionalText& comment, const OptionalText& dataPointId);
};

}  // namespace OPLUX
