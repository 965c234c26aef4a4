#pragma once
// The developer debug menu's popup template "VARNPopupDebug": the read-outs,
// the stage stepper and the two number fields along the top, a grid of the
// menu's switch and action buttons (each object named by its field, first
// letter upper-cased), and the special offers' sub-panel over them, hidden
// until asked for. The menu's component (tools/debug/VARNDebugManager) is
// wired to every part.

namespace Quenthal {

void RegisterDebugMenuPopupTemplate();

}  // namespace Quenthal
