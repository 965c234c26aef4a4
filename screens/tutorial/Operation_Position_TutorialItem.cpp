/*
 * Places a marker over a fight button in one pass: the marker's item number is cast to the fight's
 * own enumeration, the controller looks up the button, and the marker takes over its x and y. A
 * compile-time check guards the cast.
 */
#include "screens/tutorial/Operation_Position_TutorialItem.h"

#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include <string>

#include "screens/tutorial/UITutorialInGameController.h"

namespace Quenthal {
namespace {

// The marker names its button by the fight's own numbering: the cast below
// holds only while the two lists agree.
using Button = EnumTutorialEntryStepReferencedUIElements;
constexpr bool Same(ReferencedInputItem item, Button button) {
  return static_cast<int32_t>(item) == static_cast<int32_t>(button);
}
// Renumbering a button in just one of the lists stops the build here instead of sending a marker
// to the wrong button.
static_assert(Same(ReferencedInputItem::ButtonSkill1, Button::ButtonSkill1) &&
              Same(ReferencedInputItem::ButtonSkill2, Button::ButtonSkill2) &&
              Same(ReferencedInputItem::ButtonJump, Button::ButtonJump) &&
              Same(ReferencedInputItem::ButtonAttack, Button::ButtonAttack) &&
              Same(ReferencedInputItem::ButtonMove, Button::ButtonMove));

}  // namespace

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
  // A button at (3, 4, 0), a marker at depth 5 and an offset of (1, 0, 0) give (4, 4, 5).
  own->SetPosition(::Engine::Vector3{at.x, at.y, own->Position().z} + ItemOffset);
}

}  // namespace Quenthal
