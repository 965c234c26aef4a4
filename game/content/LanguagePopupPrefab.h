#pragma once
// The template of the language popup: the shared popup frame with its title
// and close button, and a grid of 24 language buttons, each on the blue
// sliced button (yellow while it is the active language), captioned with its
// language's own name and clicking its handler of the popup's controller.

namespace Quenthal {

void RegisterLanguagePopupTemplate();

}  // namespace Quenthal
