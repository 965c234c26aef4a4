#pragma once
// The hero-creation screen a new player reaches after the intro cutscene:
// the nickname entry (its name field has the focus when the screen starts)
// and a Continue button that leads into the hub. The name is taken by the
// entry's own controller as the field is left; Continue takes the focus away
// first, so a name still being typed counts. A press on Continue while the
// field has the focus (which holds every other control's input off) both
// leaves the field and continues, so one tap is enough.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Engine {
class UIItem;
}

namespace Quenthal {

class EnterYourNameController;

class CharacterCreationController final : public ::Engine::Behaviour {
 public:
  static constexpr const char* NextScene = "Main_Scene";

  // Set by the scene's builder.
  ::Engine::Handle<EnterYourNameController> NameEntry;
  ::Engine::Handle<::Engine::UIItem> ContinueButton;

  // Leaves for the hub through the scene manager; nothing while the back
  // button is locked (a scene change holds it).
  void Continue();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Bind(bool bind);
  void NameFocusChanged(bool focused);
};

}  // namespace Quenthal
