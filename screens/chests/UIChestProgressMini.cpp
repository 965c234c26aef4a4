#include "screens/chests/UIChestProgressMini.h"

#include "core/logging/Log.h"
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
  if (auto* progress = containerProgress.Get()) {
    progress->GetTransform()->SetParent(GetTransform());
    progress->GetTransform()->SetLocalPosition({0, 0, 0});
    progress->SetActive(false);
  }
  SetButtonsEnabled(false);
}

void UIChestProgressMini::PrepareMainModeMainMenu(::Engine::Transform* containerChestsProgressParent) {
  auto* progress = containerProgress.Get();
  if (!progress) return;
  if (!containerChestsProgressParent) {
    ::Orvandel::Log::Warning("UIChestProgressMini: no hub parent given for the progress container");
    return;
  }
  progress->SetActive(true);
  progress->GetTransform()->SetParent(containerChestsProgressParent);
}

void UIChestProgressMini::ActivateComponent() {
  GetGameObject()->SetActive(true);
  SetButtonsEnabled(true);
}

void UIChestProgressMini::SetButtonsEnabled(bool enabled) {
  for (auto& button : buttons)
    if (auto* item = button.Get()) item->SetEnabled(enabled);
}

void UIChestProgressMini::DeactivateComponent() { SetButtonsEnabled(false); }

}  // namespace Quenthal
