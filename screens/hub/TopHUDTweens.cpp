#include "screens/hub/TopHUDTweens.h"

namespace Quenthal {

TopHUDTweens::TopHUDTweens() { instance_ = this; }

TopHUDTweens::~TopHUDTweens() {
  if (instance_ == this) instance_ = nullptr;
}

void TopHUDTweens::EnableTopHudElements() {
  if (auto* elements = topHudElements.Get()) elements->SetActive(true);
}

}  // namespace Quenthal
