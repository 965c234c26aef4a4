#pragma once
// The popup templates, built in code and registered under "Zuli2/UIPrefabs/"
// + template name. One frame builder makes what every popup has: the dimming
// overlay (a sprite with a full-screen hit area, so taps never reach what
// lies behind), the Content panel, the outlined Title, Body and
// AdditionalLabel, and the buttons (UIItem + UIHitArea) in the order of the
// popup's button actions. Every object sits on the UI layer the UI camera
// draws.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/StdFunction.h"
#include "engine/math/Vector3.h"

namespace Engine {
class UIItem;
}  // namespace Engine

namespace Quenthal {

class PopupController;

inline constexpr int kUILayer = 5;

struct PopupButtonSpec {
  std::string labelKey;
  std::string sprite;
  Engine::Vector3 position;
  // The click closes the popup after the action wired to it.
  bool closes = true;
  // The button's object name, for a frame whose buttons a script tells
  // apart; "Button" when empty.
  std::string name;
};

struct PopupFrameSpec {
  std::string name;
  float width = 700;
  float height = 440;
  // A fixed title key; empty leaves the title for the presenting step.
  std::string titleKey;
  bool withBody = true;
  // The first button's label doubles as AdditionalLabel (the information
  // popup writes its button text there).
  bool additionalOnFirstButton = false;
  // A close button in the upper right corner, after the other buttons.
  bool closeButton = false;
  std::vector<PopupButtonSpec> buttons;
};

// A new popup instance of that shape, with its PopupController.
Engine::GameObject* BuildPopupFrame(const PopupFrameSpec& spec);

// What a template adds to its frame: the screen's own components and wiring.
using PopupFinish = std::function<void(Engine::GameObject& root)>;

// Registers the template `name` under the popup folder: a frame of that
// shape, then `finish` (if any).
void RegisterPopupTemplate(const std::string& name, PopupFrameSpec frame, PopupFinish finish = {});

// A titled panel with a close button and no buttons of its own: the screens
// whose insides come with their features.
PopupFrameSpec TitledPanel(const char* titleKey, float width, float height, bool withBody = false);

// A full-screen titled panel without a close button, for a screen that
// draws its own parts over what lies under the popup; its build hides the
// frame's looks (HideFrameLooks).
PopupFrameSpec SeeThroughScreenFrame();
// Hides the titled panel's sliced frame, title bar and title, so only the
// screen's own parts show.
void HideFrameLooks(PopupController& popup);
// Opens the popup over the hub, neither dimming it nor closing on a tap
// beside the screen's parts, its frame's looks hidden.
void OpenOverHub(PopupController& popup);

// The frame's close button made the screen's own: its click no longer closes
// the popup, so the screen closes through its own exit. Null without one.
Engine::UIItem* TakeFrameCloseButton(PopupController* popup);

// A screen that runs its own entrance and exit once its popup shows: the
// popup's animations are off and its frame's close button is the screen's
// (TakeFrameCloseButton), which this returns.
Engine::UIItem* HandMotionToScreen(PopupController* popup);

// The finish of a screen's template: its controller, with its animation
// linked as tweensController.
template <class Controller, class Tweens>
PopupFinish ScreenPair() {
  return [](Engine::GameObject& root) {
    auto* controller = root.template AddComponent<Controller>();
    controller->tweensController = root.template AddComponent<Tweens>();
  };
}

// Registers every popup template with the engine: the system popups' here,
// then each group's from its own file.
void RegisterPopupTemplates();

}  // namespace Quenthal
