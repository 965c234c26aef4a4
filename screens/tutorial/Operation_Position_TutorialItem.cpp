#include "screens/tutorial/Operation_Position_TutorialItem.h"

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include <string>

#include "screens/tutorial/UITutorialInGameController.h"

namespace Quenthal {

void Operation_Position_TutorialItem::SetupPosition() {
  const ::Engine::GameObject* button = UITutorialInGameController::ReferencedButton(
      static_cast<EnumTutorialEntryStepReferencedUIElements>(ReferencedItem));
  if (!button) {
    ::Orvandel::Log::Warning("Operation_Position_TutorialItem: no fight touch button " +
                             std::to_string(static_cast<int32_t>(ReferencedItem)) + " to sit on; the marker stays");
    return;
  }
  ::Engine::Transform* own = GetTransform();
  const ::Engine::Vector3 at = button->GetTransform()->Position();
  own->SetPosition(::Engine::Vector3{at.x, at.y, own->Position().z} + ItemOffset);
}

}  // namespace Quenthal
