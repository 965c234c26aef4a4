/*
 * Fills in a card's caption and store price, skipping labels or objects its template lacks.
 */
#include "screens/shop/UIShopCard.h"

#include "core/localization/TextMeshOutline.h"

namespace Quenthal {

void UIShopCard::SetCaption(const std::string& text) {
  if (auto* label = labelCaption.Get()) label->SetTextDirectly(text);
}

void UIShopCard::ShowStorePrice(::Orvandel::Localization::TextMeshOutline* label, ::Engine::GameObject* noPrice,
                                const std::string& price) {
  // An empty price hides the label and shows the no-price object; any other text does the reverse.
  if (label) {
    label->GetGameObject()->SetActive(!price.empty());
    label->SetTextDirectly(price);
  }
  if (noPrice) noPrice->SetActive(price.empty());
}

}  // namespace Quenthal
