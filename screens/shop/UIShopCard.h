#pragma once
// What the shop's list needs of every card: its width, to place the next
// card, and one caption its set-up writes. Debt: the cards here are least
// forms that keep what their set-up was given and buy through the checkout
// where their purchase does; their own art, labels and motion come with
// each card. Main thread.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class UIShopCard : public ::Engine::Behaviour {
 public:
  // The card's width along the list.
  float itemLength = 260;
  // Set by the card's template; may be absent.
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelCaption;

 protected:
  void SetCaption(const std::string& text);
};

}  // namespace Quenthal
