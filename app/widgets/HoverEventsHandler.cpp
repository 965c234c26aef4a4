#include "app/widgets/HoverEventsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIManager.h"

namespace Quenthal {

void HoverEventsHandler::Update() {
  const ::Engine::UIManager* ui = ::Engine::UIManager::Instance();
  bool over = false;
  if (ui)
    if (auto hit = ui->HitTest(::Engine::Input::MousePosition())) over = hit->area->GetGameObject() == GetGameObject();
  if (over) {
    if (!hovered_) {
      hovered_ = true;
      OnHoverEnter.Raise();
    }
    OnHoverOver.Raise();
  } else if (hovered_) {
    hovered_ = false;
    OnHoverExit.Raise();
  }
}

// A pointer that left while the object was hidden must not count as still
// over it when it shows again.
void HoverEventsHandler::OnDisable() { hovered_ = false; }

}  // namespace Quenthal
