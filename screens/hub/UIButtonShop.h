#pragma once
// The shop button's two faces: the normal one, or the special offer's with
// the shortest running offer's count-down, and the new-direct-deals mark.
// The count-down is rebuilt in one reused text builder, once per whole
// second shown. Main thread.

#include <cstdint>
#include <string>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quenthal {

class UIButtonShop : public ::Engine::Behaviour {
 public:
  using Label = ::Orvandel::Localization::TextMeshOutline;

  UIButtonShop();
  ~UIButtonShop() override;

  ::Engine::Handle<::Engine::GameObject> newDirectDealsIndicator;
  ::Engine::Handle<::Engine::GameObject> containerNormalState;
  ::Engine::Handle<::Engine::GameObject> containerSpecialOfferState;
  // The "ID_AVAILABLE_FOR" line, with the count-down as its parameter 0.
  ::Engine::Handle<Label> labelSpecialOfferTime;
  // Reused for every count-down text; made with room for 40 characters.
  std::string myStringBuilder;
  int32_t lastTimeInSeconds = 0;
  bool showSpecialOfferTime = false;

  void SetAvailabilityTime(bool firstTime = false);
  // Rebuilds myStringBuilder: a line break, then the count-down of that
  // many seconds (one or more) in the offer's colour.
  void BuildCountdown(int32_t seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OfferTimeChanged();
  // The last-chance text stands in the label instead of the offer's line.
  bool lastChanceShown_ = false;
};

}  // namespace Quenthal
