#pragma once
// The native terms-of-service and privacy-policy popup. When the player has
// closed it, the native side calls NativePopupClosed on the scene object
// named "core_default_pp_tos_view" (its PrivacyPolicyViewController).
//
// The desktop has no native popup: DesktopNativePrivacyPopup shows nothing
// and answers as a player who read the texts and pressed the acknowledge
// button, on the next frame (at once when no engine runs). Tests put their
// own popup in with SetCurrent.

#include <memory>
#include <string>

namespace Orvandel::Privacy {

class INativePrivacyPopup {
 public:
  virtual ~INativePrivacyPopup() = default;
  // Whether the game is paused while the popup shows.
  virtual void ConfigureTosAndPrivacyPolicyPopup(bool pauseGame) = 0;
  virtual void ShowTosAndPrivacyPolicyPopup(const std::string& title, const std::string& description,
                                            const std::string& tosButton, const std::string& ppButton,
                                            const std::string& acknowledgeButton, const std::string& tosUrl,
                                            const std::string& ppUrl) = 0;
};

class DesktopNativePrivacyPopup : public INativePrivacyPopup {
 public:
  void ConfigureTosAndPrivacyPolicyPopup(bool) override {}
  void ShowTosAndPrivacyPolicyPopup(const std::string& title, const std::string& description,
                                    const std::string& tosButton, const std::string& ppButton,
                                    const std::string& acknowledgeButton, const std::string& tosUrl,
                                    const std::string& ppUrl) override;
};

struct NativePrivacyPopup {
  // The name of the object the native side reports to.
  static constexpr const char* CallbackObjectName = "core_default_pp_tos_view";

  // The desktop popup unless another was set.
  static std::shared_ptr<INativePrivacyPopup> Current();
  static void SetCurrent(std::shared_ptr<INativePrivacyPopup> popup);
  // What the native side does when the popup closes: calls NativePopupClosed
  // on the callback object, when there is one.
  static void ReportClosed();
};

}  // namespace Orvandel::Privacy
