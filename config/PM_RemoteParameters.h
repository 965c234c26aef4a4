#pragma once
// The game's typed reader of the plug-in manager's remote parameters. Each
// read names a key and a default written at the call site, and answers the
// default when the key is absent, its text empty or not of the type:
//   - int: blanks around, one leading sign, decimal digits, 32-bit range;
//   - float: commas read as decimal points, then the invariant number form
//     (so "0,25" is 0.25 and "1,000.5" fails);
//   - bool: "true" or "false" in any letter case ("TRUE"/"FALSE" is the
//     document's form), blanks and NULs around allowed; "1" and "yes" fail.
// A player of A/B group B reads the key followed by "___B" first; when that
// text does not convert, the plain key answers. Nothing is cached: every read
// asks the source again, so a new document counts from the next read. Main
// thread only.
//
// The texts come from the module core's plug-ins bridge unless a source is
// set (tests set one). How the group is drawn and kept is not decided here
// yet: it is what the last SetIsAB_B_User said, group A until then.

#include <cstdint>
#include <functional>
#include <string>

#include "core/assets/download/DownloadAssetsNeighbours.h"

namespace PMBindings {

class PM_RemoteParameters {
 public:
  using HolidaysType = DownloadAssetsManagerSpace::HolidaysType;
  // A key's text; empty when the key or the document is missing.
  using Source = std::function<std::string(const std::string& key)>;

  static constexpr const char* VariantSuffix = "___B";

  // An empty source puts the plug-ins bridge back.
  static void SetSource(Source source);

  static bool IsAB_B_User();
  static void SetIsAB_B_User(bool value);

  static int32_t GET_REMOTE_PARAMETER_INT(const std::string& key, int32_t defaultValue);
  static float GET_REMOTE_PARAMETER_FLOAT(const std::string& key, float defaultValue);
  static bool GET_REMOTE_PARAMETER_BOOL(const std::string& key, bool defaultValue);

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
