#include "screens/tutorial/UITutorialInGameController.h"

#include "engine/resources/Resources.h"

namespace Quenthal {

void UITutorialInGameController::InitializeFlow(std::function<void()> actionOnInGameTutorialFlowFinished) {
  actionOnInGameTutorialFlowFinished_ = std::move(actionOnInGameTutorialFlowFinished);
  executeInitializeWhenEnabled_ = true;
  // Debt: the screens come next; until then the flow ends at once.
  if (auto done = std::move(actionOnInGameTutorialFlowFinished_)) done();
}

void UITutorialInGameController::EnableButtonNextStep() {
  if (auto* button = buttonNextStep.Get()) button->SetActive(true);
}

bool UITutorialInGameController::IsButtonNextStepEnabled() const {
  const auto* button = buttonNextStep.Get();
  return button && button->ActiveSelf();
}

void RegisterTutorialInGameTemplate() {
  ::Engine::Templates::Register(UITutorialInGameController::TemplatePath, [] {
    auto* root = ::Engine::GameObject::Create("UITutorialInGame");
    root->AddComponent<UITutorialInGameController>();
    return root;
  });
}

}  // namespace Quenthal
