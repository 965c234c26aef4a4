#pragma once
// A UI test scene: a test host with the input system fed by a script, the UI
// manager, and one orthographic camera that maps one world unit to one pixel
// with the world origin at the centre of a 1280 x 720 screen.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"

namespace Engine::Testing {

// Counts a button's events. The handlers share the counts, so a button that
// lets go while the scene shuts down never writes to a log that is gone.
struct ItemLog {
  struct Counts {
    int down = 0, up = 0, click = 0, release = 0;
  };
  std::shared_ptr<Counts> counts = std::make_shared<Counts>();
  int& down = counts->down;
  int& up = counts->up;
  int& click = counts->click;
  int& release = counts->release;

  void Watch(UIItem* item) {
    auto c = counts;
    item->OnDown += [c] { ++c->down; };
    item->OnUp += [c] { ++c->up; };
    item->OnClick += [c] { ++c->click; };
    item->OnRelease += [c] { ++c->release; };
  }
};

class UITestScene {
 public:
  TestHost host{TestHostOptions{.frameTime = 0.1f, .preferencesPath = ":memory:", .dataFolder = {}}};
  UIManager& manager;
  std::shared_ptr<InputScript> script;
  GameObject* cameraObject = nullptr;
  Camera* camera = nullptr;

  UITestScene() : manager(UIManager::Install(host.GetRuntime())), script(std::make_shared<InputScript>()) {
    Screen::SetResolution(1280, 720);
    InputSystem::Install(host.GetRuntime()).SetSource(script);
    cameraObject = GameObject::Create("UICamera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition({0, 0, -100});
    camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(360);
  }

  // Screen point of a world point (x, y).
  static Vector2 ScreenOf(float x, float y) { return {x + 640, y + 360}; }

  // A button centred at (x, y, z) with a hit box of the given size.
  UIItem* MakeButton(const std::string& name, Vector3 position, Vector2 size = {100, 50}, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(position);
    UIHitArea* area = object->AddComponent<UIHitArea>();
    area->SetSize({size.x, size.y, 0});
    return object->AddComponent<UIItem>();
  }
};

}  // namespace Engine::Testing
