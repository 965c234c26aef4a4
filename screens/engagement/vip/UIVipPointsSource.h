#pragma once
// A marker on an element that grants VIP points, naming its kind of source:
// while the element is active it answers the VIP badge's OnAddPoints by
// adding itself to the badge's list of sources (once), so the badge can fly
// the points from it. Shop cards set their kind while a purchase plays and
// None after. Main thread.

#include "app/popups/EnumVipCurrencySource.h"
#include "engine/core/Behaviour.h"

namespace Quenthal {

class UIVipPointsSource final : public ::Engine::Behaviour {
 public:
  EnumVipCurrencySource currencySource = EnumVipCurrencySource::None;

  void SetSource(EnumVipCurrencySource source) { currencySource = source; }
  // Adds this marker to the live badge's list unless it is there already.
  void TryToAddToMainList();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Quenthal
