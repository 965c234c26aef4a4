#include "screens/hub/UIButtonModesMap.h"

namespace Quenthal {

UIButtonModesMap::UIButtonModesMap() = default;

UIButtonModesMap::~UIButtonModesMap() = default;

void UIButtonModesMap::OnEnable() {}
void UIButtonModesMap::OnDisable() {}
void UIButtonModesMap::OnApplicationPause(bool) {}
void UIButtonModesMap::SetInfoLabel() {}
void UIButtonModesMap::StartTimer() {}
void UIButtonModesMap::StopTimer() {}
void UIButtonModesMap::InvokeTimer() {}
void UIButtonModesMap::SetTimeToEnd(int32_t) {}

}  // namespace Quenthal
