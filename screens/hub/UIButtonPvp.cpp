#include "screens/hub/UIButtonPvp.h"

namespace Quenthal {

UIButtonPvp::UIButtonPvp() = default;

UIButtonPvp::~UIButtonPvp() = default;

void UIButtonPvp::OnEnable() {}
void UIButtonPvp::OnDisable() {}
void UIButtonPvp::OnApplicationPause(bool) {}

void UIButtonPvp::StartTimer() {}
void UIButtonPvp::StopTimer() {}
void UIButtonPvp::InvokeTimer() {}
void UIButtonPvp::SetTimeToEnd(int32_t) {}

}  // namespace Quenthal
