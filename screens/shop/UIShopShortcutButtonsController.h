#pragma once
// The row of shortcut buttons under the shop's list, one per section that
// has cards, centred around x 0 in steps of 80: an odd number has its
// middle button at 0, an even number its two middle ones at -40 and 40.
// The screen shows the row over the hub only. Main thread.

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/StdFunction.h"
#include "screens/shop/UIShopItemsController.h"

namespace Quenthal {

class UIShopShortcutButton;

class UIShopShortcutButtonsController final : public ::Engine::Behaviour {
 public:
  static constexpr float ShowStepSeconds = 0.05f;

  // In list order: special offers, subscriptions, daily deals, diamonds,
  // rubies, chests, gold, skip tokens.
  std::array<::Engine::Handle<UIShopShortcutButton>, kShopSectionCount> buttons;
  ::Engine::Handle<UIShopItemsController> itemsController;
  std::vector<::Engine::Handle<UIShopShortcutButton>> usedButtons;
  float posHorizontalShift = 80;

  // The row's places for n buttons, left to right.
  std::vector<float> Places(size_t n) const;
  // Shows the buttons of the non-empty sections in their places, tweened
  // over the in time when asked.
  void SetButtons(bool refreshPosTweening);
  // The screen's show (buttons one after another, the last carrying the
  // completion) and hide (all at once, the first carrying it).
  void ShowRow(std::function<void()> onComplete);
  void HideRow(std::function<void()> onComplete);

 protected:
  void OnDestroy() override;
};

}  // namespace Quenthal
