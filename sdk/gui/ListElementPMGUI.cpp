/*
 * Init measures through CalculateBounds and then sets its flag, so Start changes nothing after an
 * earlier Init.
 */
#include "sdk/gui/ListElementPMGUI.h"

#include "engine/core/GameObject.h"
#include "sdk/gui/UtilPMGUI.h"

namespace PM {

void ListElementPMGUI::Init() {
  if (isInitialized_) return;
  CalculateBounds();
  isInitialized_ = true;
}

void ListElementPMGUI::CalculateBounds() { bounds_ = UtilPMGUI::CalculateObjectBounds(*GetGameObject()); }

}  // namespace PM
