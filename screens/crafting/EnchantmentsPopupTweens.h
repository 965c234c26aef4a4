#pragma once
// The enchanting screen's motion, on the crafting panels' mask sweep: behind
// the mask the close button, the tome counts, the left side (hero picker and
// item list) and the right bottom (the panel) move and scale into place, and
// leave again on the way out. The back key, the top bar and the run's rules
// are the sweep's (MaskedPanelTweens).

#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "screens/crafting/MaskedPanelTweens.h"

namespace Quenthal {

class EnchantmentsPopupController;

class EnchantmentsPopupTweens final : public MaskedPanelTweens {
 public:
  EnchantmentsPopupTweens() : MaskedPanelTweens("popup Enchantments: entrance") {}

  static constexpr float CloseScaleOut = 0.7f, TomesScaleOut = 0.7f, SidesScaleOut = 0.9f;

  // ---- Set by the template ----
  ::Engine::Handle<EnchantmentsPopupController> controller;
  Anchor containerTomes;
  Anchor containerLeftSide;
  Anchor containerRightBottom;
  float sPosButtonClose = 40, ePosButtonClose = -39;
  float sPosContainerTomes = 40, ePosContainerTomes = -40;
  float sPosContainerLeftSide = -305, ePosContainerLeftSide = 196;
  float sPosContainerRightBottom = -80, ePosContainerRightBottom = 120.5f;
  float sPosScreenMask = 1310, ePosScreenMask = 0;

  // Every part at its hidden place.
  void PrepareScreen();
  void InPopup(std::function<void()> onComplete) override;
  void OutPopup(std::function<void()> onComplete) override;

 protected:
  void Awake() override;
  void HideScreen() override;
};

}  // namespace Quenthal
