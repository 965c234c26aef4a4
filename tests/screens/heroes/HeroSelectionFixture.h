#pragma once
// The hero selection screen as the hub shows it, with the mentor present
// and the pointer scripted: a tap goes down, then up on a button.

#include "engine/input/InputScript.h"
#include "screens/tutorial/MentorController.h"
#include "tests/screens/heroes/HeroCarouselFixture.h"

namespace Quenthal::HeroCarouselTests {

class HeroSelectionFixture : public HeroCarouselFixture {
 protected:
  void SetUp() override {
    HeroCarouselFixture::SetUp();
    mentor = Engine::GameObject::Create("Mentor")->AddComponent<MentorController>();
    Step();
  }

  // The pointer goes down anywhere and comes up on the button, which clicks.
  void TapWithPointer(const Engine::Handle<Engine::UIItem>& button) {
    ASSERT_TRUE(button);
    keys->PressMouse(0);
    Step();
    keys->ReleaseMouse(0);
    Step();
    button->OnClick.Raise();
    Step();
  }
  static std::string Key(const Engine::Handle<Carousel::Label>& label) {
    return label ? label->labelController.localizedStringKey : std::string("<none>");
  }
  static std::string Parameter(const Engine::Handle<Carousel::Label>& label) {
    if (!label || label->labelController.parameters.empty()) return "<none>";
    return label->labelController.parameters[0];
  }

  MentorController* mentor = nullptr;
};

}  // namespace Quenthal::HeroCarouselTests
