#pragma once
// The window the activity service shows while the activity is entered.

#include "core/services/IUIService.h"

namespace Orvandel::UI::PredefinedWindows {

class IActivityWindow : public virtual IWindow {};

}  // namespace Orvandel::UI::PredefinedWindows
