#pragma once
// The remote tuning values of app services, notifications and realms.
// Descriptors read the key as it stands; a named value of PM_RemoteParameters
// that computes on top of its key says so where it is declared.

#include "config/tuning/Tunable.h"

namespace PMBindings::Tuning::Services {

inline constexpr Tunable<bool> USE_DAY_CHANGE_FROM_SERVER{"_GAME_USE_DAY_CHANGE_FROM_SERVER", true};
inline constexpr TextTunable MAINTENANCE_TIME_UNTIL_UTC{"_GAME_MAINTENANCE_TIME_UNTIL_UTC", ""};
// The failed-start overlay shows the maintenance message in place of its
// no-internet text.
inline constexpr Tunable<bool> FORCE_REPLACE_NO_INTERNET{"_GAME_FORCE_REPLACE_NO_INTERNET", false};
// Shown as it stands, not looked up as a text key.
inline constexpr TextTunable MAINTEANANCE_MESSAGE{"_GAME_MAINTEANANCE_MESSAGE",
                                                  "The server is under maintenance, please come back later."};
inline constexpr Tunable<bool> IS_CHECKING_NEWEST_VERSION_ENABLED{"_GAME_IS_CHECKING_NEWEST_VERSION_ENABLED", true};
inline constexpr Tunable<bool> NOTIFICATIONS_ENABLED{"_GAME_NOTIFICATIONS_ENABLED", true};
inline constexpr Tunable<bool> ENTRY_NOTIFICATIONS_ENABLED{"_GAME_ENTRY_NOTIFICATIONS_ENABLED", true};
inline constexpr Tunable<bool> VIP_NOTIFICATIONS_ENABLED{"_GAME_VIP_NOTIFICATIONS_ENABLED", true};
inline constexpr Tunable<bool> SAFE_RATE_ME_POPUP{"_GAME_SAFE_RATE_ME_POPUP_ENABLED", true};
inline constexpr Tunable<bool> DOWNLOAD_FAILD_POPUP{"_GAME_DOWNLOAD_FAILD_POPUP", true};
inline constexpr Tunable<bool> TOUCH_EFFECT_IN_MAIN_MENU{"_GAME_TOUCH_EFFECT_IN_MAIN_MENU", true};
inline constexpr Tunable<bool> NO_VOICE_OVER{"_GAME_NO_VOICE_OVER", false};
inline constexpr Tunable<bool> ENABLE_PROFILE_CHANGE{"_GAME_ENABLE_PROFILE_CHANGE", false};
inline constexpr Tunable<bool> IS_REDEEM_CODES_ENABLED{"_GAME_IS_REDEEM_CODES_ENABLED", false};
inline constexpr TextTunable PHOTON_APP_ID{"_GAME_PHOTON_APP_ID", "3f0c9e7a-52b1-4d86-a0e4-7c19b2f6d835"};
inline constexpr Tunable<bool> OPLUX_CHECK_REWARD{"_GAME_OPLUX_CHECK_REWARD", false};
inline constexpr Tunable<bool> ENABLE_REALM_CHANGE_FOR_OLD_PLAYERS{"_GAME_ENABLE_REALM_CHANGE_FOR_OLD_PLAYERS", true};
inline constexpr Tunable<bool> ENABLED_PAID_REALM_CHANGE{"_GAME_ENABLED_PAID_REALM_CHANGE", true};
inline constexpr Tunable<bool> ENABLE_REALM_PROTECTION{"_GAME_ENABLE_REALM_PROTECTION", false};
inline constexpr Tunable<int32_t> REALM_PROTECTION_TIME{"_GAME_REALM_PROTECTION_TIME", 7776000};
inline constexpr Tunable<int32_t> TIME_TO_REALM_CHANGE{"_GAME_TIME_TO_REALM_CHANGE", -1};

// Seconds a content-bundle download may stand still before it is cancelled.
inline constexpr Tunable<float> DOWNLOAD_ASSETS_TIMEOUT{"_DOWNLOAD_ASSETS_TIMEOUT", 5.0f};
// Region codes whose devices buy through the Chinese store rules; none by default.
inline constexpr TextTunable CHINESE_DEVICE_REGION{"_GAME_CHINESE_DEVICE_REGION", ""};
// Region codes the hub treats apart; none by default.
inline constexpr TextTunable SPECIFIED_DEVICE_REGION{"_GAME_SPECIFIED_DEVICE_REGION", ""};
// The notice those regions see on the hub, as "title,body,button,store app id"
// (shown as they stand); none by default.
inline constexpr TextTunable POPUP_WITH_REDIRECTION{"_GAME_POPUP_WITH_REDIRECTION", ""};
// Seconds a loading tip stays before the next loading shows the next one.
inline constexpr Tunable<int32_t> TIP_TIME_IN_SECONDS{"_GAME_TIP_TIME_IN_SECONDS", 60};

}  // namespace PMBindings::Tuning::Services
