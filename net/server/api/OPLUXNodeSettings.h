#pragma once
// Settings of the client's "OPLUX" node in the core configuration that the
// forms and utilities read themselves. Read at each use, so a patched
// configuration takes effect at once.

#include <string>

namespace OPLUX {

class OPLUXNodeSettings {
 public:
  static constexpr const char* NodeKey = "OPLUX";
  static constexpr const char* PlaceholderPictureBaseUrl = "https://pictures.placeholder.invalid";

  // The secret the session-start form proves knowledge of ("sessionSecret").
  // Empty, with an error line naming the setting, when it is not configured.
  // Never logged.
  static std::string SessionSecret();
  // The master password of the encrypted preferences ("prefsMasterPassword").
  // Empty, with an error line naming the setting, when it is not configured.
  // Never logged.
  static std::string PrefsMasterPassword();
  // The social network's public picture address ("pictureBaseUrl"), without
  // a trailing "/".
  static std::string PictureBaseUrl();
};

}  // namespace OPLUX
