#pragma once
// The template of the cutscene theatre popup: the shared popup frame with its
// title and close button, the theatre's controller, and its eight replay
// buttons in two rows of four, in the cutscenes' order. Each button is a
// sliced button ("ButtonCutscene" + "Intro" or 2 to 8) holding its
// cutscene's icon, greyable, and its number.

namespace Quenthal {

void RegisterCutscenesTheaterPopupTemplate();

}  // namespace Quenthal
