#include "app/widgets/text/DottedTextMeshController.h"

#include "app/popups/VARNPopupManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Quenthal {

void DottedTextMeshController::Start() {
  if (!textMeshToDotAnimate) textMeshToDotAnimate = GetComponent<Orvandel::Localization::TextMeshOutline>();
  Show(0);
}

void DottedTextMeshController::Update() {
  _timer += Engine::Time::DeltaTime();
  if (_timer < _animationDelay) return;
  _timer = 0;
  _currentDotIndex = (_currentDotIndex + 1) % static_cast<int>(_loadingDots.size());
  Show(_currentDotIndex);
}

void DottedTextMeshController::Show(int index) {
  auto* label = textMeshToDotAnimate.Get();
  if (!label) return;
  label->SetTextDirectly(VARNPopupManager::Localized(LocaleTextKey) + _loadingDots[static_cast<size_t>(index)]);
}

}  // namespace Quenthal
