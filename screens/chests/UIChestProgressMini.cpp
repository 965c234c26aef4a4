#include "screens/chests/UIChestProgressMini.h"

#include "core/logging/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "screens/fight_entry/GameResultPopupController.h"

namespace Quenthal {
namespace {

constexpr float kTweenInSeconds = 0.3f;

}  // namespace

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

void UIChestProgressMini::TweenInModeIndependent(bool prepareComponent) {
  if (isTweening) return;
  ::Engine::Transform* self = GetTransform();
  if (prepareComponent) {
    GetGameObject()->SetActive(true);
    if (auto* progress = containerProgress.Get()) {
      progress->GetTransform()->SetParent(self);
      progress->GetTransform()->SetLocalPosition({0, 0, 0});
      progress->SetActive(true);
    }
  }
  isTweening = true;
  self->SetLocalScale({0, 0, 1});
  // Targeted at the widget's transform: nothing runs on once it is gone.
  ::Engine::Tweens::Scale(self, 1.0f, kTweenInSeconds)
      .SetEase(::Engine::Ease::OutBack)
      .SetId(TweensId())
      .OnKill([this] { isTweening = false; });
}

void UIChestProgressMini::ReparentForGameResult() {
  GameResultPopupTweens* result = GameResultPopupTweens::instance();
  ::Engine::GameObject* progress = containerProgress.Get();
  if (!result || !progress || !result->containerChestsProgressParent) return;
  ::Engine::Transform* t = progress->GetTransform();
  t->SetParent(result->containerChestsProgressParent.Get());
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalScale({1, 1, 1});
}

}  // namespace Quenthal
