#pragma once
// What the shop's list needs of every card: its width, to place the next
// card, and one caption its set-up may write (a card drawing its own labels
// leaves it unset). Main thread.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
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
  // A store price, or the no-price object while the store has sent none.
  static void ShowStorePrice(::Orvandel::Localization::TextMeshOutline* label, ::Engine::GameObject* noPrice,
                             const std::string& price);
};

}  // namespace Quenthal
