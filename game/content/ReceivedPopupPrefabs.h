#pragma once
// The templates of the four received popups (diamonds, rubies, gold, skill
// points): the shared popup frame with its title, body and one OK button,
// and a value row of the currency's icon and the amount, whose label is the
// popup's AdditionalLabel.

namespace Quenthal {

void RegisterReceivedPopupTemplates();

}  // namespace Quenthal
