#pragma once
// A marker where a screen shows a chest-token number (the result screen's
// total, the video token button): flying tokens of its source start here.
// While enabled it answers the widget's call for markers by adding itself
// to the widget's list, once; a disabled marker stays in the list until its
// object is destroyed, and the widget skips it while it is inactive.
// Main thread.

#include "engine/core/Behaviour.h"
#include "screens/chests/UIChestProgressMini.h"

namespace Quenthal {

class UIChestTokensSource final : public ::Engine::Behaviour {
 public:
  using CurrencySource = UIChestProgressMini::CurrencySource;

  CurrencySource currencySource = CurrencySource::None;

  void SetSource(CurrencySource source) { currencySource = source; }
  // Adds this marker to the widget's list unless it is in it already.
  void TryToAddToMainList();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Quenthal
