#include "screens/hub/TopHUDTweens.h"

namespace Quenthal {

void TopHUDTweens::EnableTopHudElements() {
  if (auto* elements = topHudElements.Get()) elements->SetActive(true);
}

}  // namespace Quenthal
