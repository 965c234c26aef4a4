#include "screens/hub/UIButtonShop.h"

namespace Quenthal {

UIButtonShop::UIButtonShop() { myStringBuilder.reserve(40); }

UIButtonShop::~UIButtonShop() = default;

void UIButtonShop::OnEnable() {}
void UIButtonShop::OnDisable() {}
void UIButtonShop::SetAvailabilityTime(bool) {}

}  // namespace Quenthal
