#pragma once
// The game's typed reader of the plug-in manager's remote parameters. Each
// read names a key and a default written at the call site, and answers the
// default when the key is absent, its text empty or not of the type:
//   - int: blanks around, one leading sign, decimal digits, 32-bit range;
//   - float: commas read as decimal points, then the invariant number form
//     (so "0,25" is 0.25 and "1,000.5" fails; "(2)" and "2-" are -2);
//   - bool: "true" or "false" in any letter case ("TRUE"/"FALSE" is the
//     document's form), blanks and NULs around allowed; "1" and "yes" fail;
//   - string: the text as it is; "" counts as missing.
// Nothing is cached: every read asks the plug-in manager again, so a new
// document counts from the next read. Main thread only.
//
// A/B groups: players are split once into group A or B, kept on the device
// under "ab_user_test_type" (1 A, 2 B) and, while A/B tests are on, in the
// cloud save, where the cloud's group wins once the save is ready (at most
// once per run; a changed group reloads the game on the next frame). While
// "_GAME_USE_AB_TESTS" is on, a group-B player reads key + "___B" first and
// falls back to the plain key when that text is empty or does not convert.
// The run's group state is forgotten when the module core is reset.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/assets/download/DownloadAssetsNeighbours.h"

namespace PMBindings {

class PM_RemoteParameters {
 public:
  using HolidaysType = DownloadAssetsManagerSpace::HolidaysType;

  static constexpr const char* VariantSuffix = "___B";

  // The switches of the group logic, always read without the variant.
  static constexpr const char* UseABTestsKey = "_GAME_USE_AB_TESTS";
  static constexpr const char* ABTestsBPercentKey = "_GAME_AB_TESTS_B_PERCENT";
  static constexpr const char* TransferAllToAKey = "_GAME_AB_TESTS_TRANSFER_ALL_TO_A";
  static constexpr const char* TransferAllToBKey = "_GAME_AB_TESTS_TRANSFER_ALL_TO_B";
  // The stored group, same key on the device and in the cloud save.
  static constexpr const char* ABUserTestTypeKey = "ab_user_test_type";
  static constexpr int32_t NoGroup = -1;
  static constexpr int32_t GroupA = 1;
  static constexpr int32_t GroupB = 2;
  // Device keys other features write once the player has played: a player
  // holding any of them before a group was stored stays in group A.
  static constexpr std::array<const char*, 4> PlayedBeforeKeys = {
      "justAddedSpecialOfferId", "ddaModificator", "currently_selected_pvp_realtime_class",
      "currentTutorialEntryStep"};

  // A key's text; empty when the key or the document is missing.
  using Source = std::function<std::string(const std::string& key)>;
  // Texts in place of the plug-in manager's remote document (tests; the
  // plug-in manager's fake in tests/support is the fuller stand-in). An empty
  // source puts the plug-in manager back.
  static void SetSource(Source source);

  // ---- Reads with the group-B variant ----
  static int32_t GET_REMOTE_PARAMETER_INT(const std::string& key, int32_t defaultValue);
  static float GET_REMOTE_PARAMETER_FLOAT(const std::string& key, float defaultValue);
  static bool GET_REMOTE_PARAMETER_BOOL(const std::string& key, bool defaultValue);
  static std::string GET_REMOTE_PARAMETER_STRING(const std::string& key, const std::string& defaultValue);

  // The variant read with the given suffix; the reads above and the named
  // values pass "___B". The plain value answers for group A, with A/B tests
  // off, and when the variant text does not convert.
  static int32_t CheckVariant(const std::string& key, int32_t defaultValue, const std::string& variant);
  static float CheckVariant(const std::string& key, float defaultValue, const std::string& variant);
  static bool CheckVariant(const std::string& key, bool defaultValue, const std::string& variant);
  static std::string CheckVariant(const std::string& key, const std::string& defaultValue,
                                  const std::string& variant);
  // A literal default is text, not a bool.
  static std::string CheckVariant(const std::string& key, const char* defaultValue, const std::string& variant) {
    return CheckVariant(key, std::string(defaultValue), variant);
  }

  // ---- Plain reads: the key alone, whatever the group ----
  static int32_t GET_REMOTE_PARAMETER_NO_VARIANT(const std::string& key, int32_t defaultValue);
  static float GET_REMOTE_PARAMETER_NO_VARIANT(const std::string& key, float defaultValue);
  static bool GET_REMOTE_PARAMETER_NO_VARIANT(const std::string& key, bool defaultValue);
  static std::string GET_REMOTE_PARAMETER_NO_VARIANT(const std::string& key, const std::string& defaultValue);
  static std::string GET_REMOTE_PARAMETER_NO_VARIANT(const std::string& key, const char* defaultValue) {
    return GET_REMOTE_PARAMETER_NO_VARIANT(key, std::string(defaultValue));
  }

  // The variant string read whose default is the plug-in manager's local
  // parameter: the variant, the remote text, the local text, "".
  static std::string GET_PARAMETER_STRING(const std::string& key);

  // ---- The A/B group ----
  // The group, drawn, adopted or reconciled with the cloud save as needed.
  static bool IsAB_B_User();
  // Forces the group on the device (no disk write, no cloud write).
  static void SetIsAB_B_User(bool value);
  // The group as it stands, without drawing or reconciling.
  static bool IsAB_B_User_Raw();
  // "_GAME_USE_AB_TESTS"; true unless it reads false.
  static bool USE_AB_TESTS();
  // "_GAME_AB_TESTS_B_PERCENT", the chance (0 to 1) of a new player to be in
  // group B; 0.5 by default.
  static float AB_TESTS_B_PERCENT();

  // ---- Named tuning values ----
  // Each names one key and its default; the reads above decide everything else.

  // The holiday menu music.
  static bool CHRISTMAS_MENU() { return GET_REMOTE_PARAMETER_BOOL("_GAME_CHRISTMAS_MENU", false); }
  static int32_t HEROVALLEY_UNLOCK_AT_LEVEL() { return GET_REMOTE_PARAMETER_INT("_GAME_HEROVALLEY_UNLOCK_AT_LEVEL", 10); }
  // A number outside the themes reads as none.
  static HolidaysType HOLIDAYS_TYPE();
  static bool SAFE_RATE_ME_POPUP() { return GET_REMOTE_PARAMETER_BOOL("_GAME_SAFE_RATE_ME_POPUP_ENABLED", true); }
  static bool TOUCH_EFFECT_IN_MAIN_MENU() { return GET_REMOTE_PARAMETER_BOOL("_GAME_TOUCH_EFFECT_IN_MAIN_MENU", true); }
};

}  // namespace PMBindings
