/*
 * Passes the native closing report on as the PopupClosed event.
 */
#include "data/consent/PrivacyPolicyViewController.h"

namespace Orvandel::Privacy {

void PrivacyPolicyViewController::NativePopupClosed(const std::string&) { PopupClosed.Raise(); }

}  // namespace Orvandel::Privacy
