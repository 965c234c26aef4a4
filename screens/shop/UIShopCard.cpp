#include "screens/shop/UIShopCard.h"

#include "core/localization/TextMeshOutline.h"

namespace Quenthal {

void UIShopCard::SetCaption(const std::string& text) {
  if (auto* label = labelCaption.Get()) label->SetTextDirectly(text);
}

}  // namespace Quenthal
