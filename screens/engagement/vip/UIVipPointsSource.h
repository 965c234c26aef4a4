#pragma once
// A shop card's marker where the VIP points of its purchase start their
// flight to the VIP badge; the badge picks the marker whose kind matches
// the source it is asked to play. The checkout names the kind while it
// plays a purchase and sets it back to None after. Main thread.

#include "app/popups/EnumVipCurrencySource.h"
#include "engine/core/Behaviour.h"

namespace Quenthal {

class UIVipPointsSource final : public ::Engine::Behaviour {
 public:
  EnumVipCurrencySource currencySource = EnumVipCurrencySource::None;
};

}  // namespace Quenthal
