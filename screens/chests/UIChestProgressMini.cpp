#include "screens/chests/UIChestProgressMini.h"

#include "engine/tween/Tweens.h"

namespace Quenthal {

UIChestProgressMini::UIChestProgressMini() = default;

UIChestProgressMini::~UIChestProgressMini() = default;

void UIChestProgressMini::OnDestroy() {
  ReleaseInstance();
}

std::string UIChestProgressMini::TweensId() const {
  return "UIChestProgressMini" + std::to_string(GetInstanceID());
}

void UIChestProgressMini::PrepareMainModeIndependent() {
  ::Engine::Tweens::Kill(TweensId());
  for (auto& container : containers)
    if (auto* object = container.Get()) object->SetActive(false);
  for (auto& button : buttons)
    if (auto* item = button.Get()) item->SetEnabled(false);
}

void UIChestProgressMini::DeactivateComponent() {
  PrepareMainModeIndependent();
  GetGameObject()->SetActive(false);
}

}  // namespace Quenthal
