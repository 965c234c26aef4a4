#include "screens/hub/UIBackgroundLight.h"

namespace Quenthal {

UIBackgroundLight::UIBackgroundLight() = default;

UIBackgroundLight::~UIBackgroundLight() = default;

void UIBackgroundLight::Start() {}
void UIBackgroundLight::BackgroundIn() {}
void UIBackgroundLight::BackgroundOut() {}
void UIBackgroundLight::StartAmbientLight() {}
void UIBackgroundLight::StopAmbientLight() {}
void UIBackgroundLight::ShowInventoryAmbient() {}
void UIBackgroundLight::HideInventoryAmbient() {}

::Engine::GameObject* UIBackgroundLight::GetMainAmbient() const {
  return spriteAmbientLight1 ? spriteAmbientLight1->GetGameObject() : nullptr;
}

}  // namespace Quenthal
