#include "screens/hub/TopHUDTweens.h"

namespace Quenthal {

TopHUDTweens::TopHUDTweens() = default;

TopHUDTweens::~TopHUDTweens() = default;

void TopHUDTweens::EnableTopHudElements() {
  if (auto* elements = topHudElements.Get()) elements->SetActive(true);
}

}  // namespace Quenthal
