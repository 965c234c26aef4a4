#pragma once
// The cross-promotion host with the SDK's own templates: the overlay camera
// and the view made from them as the platform engine and the mechanism make
// them, a touch dispatcher on layer 31 through that camera (as the
// mechanism makes it), scripted input, creatives of one application, and
// the URLs the device was asked to open. Everything goes at the end.

#include <memory>
#include <string>
#include <vector>

#include "core/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "sdk/crosspromo/CrossPromoTemplates.h"
#include "sdk/crosspromo/PMCameraControler.h"
#include "sdk/crosspromo/PMCrossPromoApplication.h"
#include "sdk/crosspromo/PMCrossPromoCreative.h"
#include "sdk/crosspromo/PMCrossPromoObject.h"
#include "sdk/crosspromo/VelmoCameraScript.h"
#include "sdk/gui/DragObserverPMGUI.h"
#include "sdk/gui/ObserverColliderPMGUI.h"
#include "tests/sdk/crosspromo/CrossPromoTestHost.h"

namespace PM::Testing {

class CrossPromoViewTest : public CrossPromoTest {
 protected:
  using Texture = PMCrossPromoObject::Texture;

  CrossPromoViewTest() {
    CrossPromoTemplates::Register();
    ::Engine::InputSystem::Install(host.GetRuntime()).SetSource(input);
    ::Engine::Device::SetURLOpener([this](const std::string& url) {
      openedUrls.push_back(url);
      return true;
    });
    application->appId = "com.maker.other";
  }
  ~CrossPromoViewTest() override {
    ::Engine::Device::SetURLOpener(nullptr);
    CrossPromoTemplates::Unregister();
  }

  // The camera as the platform engine makes it, on the screen now.
  ::Engine::Camera* MakeCamera() {
    ::Engine::GameObject* object = ::Engine::Templates::Instantiate(VelmoCameraScript::TemplatePath);
    EXPECT_NE(object, nullptr);
    return object ? object->GetComponent<::Engine::Camera>() : nullptr;
  }

  // The camera (off, as readiness leaves it), the view and the dispatcher,
  // as the mechanism sets them up.
  PMCrossPromoObject* MakeView() {
    camera = MakeCamera();
    PMCameraControler::UpdateCamera();
    ::Engine::GameObject* object = ::Engine::Templates::Instantiate(PMCrossPromoObject::TemplatePath);
    EXPECT_NE(object, nullptr);
    if (!object) return nullptr;
    object->SetActive(false);
    view = object->GetComponent<PMCrossPromoObject>();
    view->Initialize();
    auto* dispatcher = ::Engine::GameObject::Create("DragObserverPMGUI")->AddComponent<DragObserverPMGUI>();
    dispatcher->LayerMask = 1 << VelmoCameraScript::Layer;
    dispatcher->Cam = camera;
    for (auto* event : AllEvents()) event->Add([this, event](const std::string& at, const auto& app) {
      events.push_back(EventName(event) + " " + at + (app ? " " + app->appId : std::string()));
    });
    return view;
  }

  std::vector<PMCrossPromoObject::ViewEvent*> AllEvents() const {
    return {&view->InterstitialClickEvent, &view->InterstitialCloseEvent, &view->InterstitialFailEvent,
            &view->BannerClickEvent,       &view->BannerCloseEvent,       &view->BannerFailEvent,
            &view->BannerHideEvent,        &view->ScreenAdClickEvent,     &view->ScreenAdFailEvent,
            &view->ScreenAdHideEvent};
  }
  std::string EventName(const PMCrossPromoObject::ViewEvent* event) const {
    static const char* names[] = {"InterstitialClick", "InterstitialClose", "InterstitialFail", "BannerClick",
                                  "BannerClose",       "BannerFail",        "BannerHide",       "ScreenAdClick",
                                  "ScreenAdFail",      "ScreenAdHide"};
    const auto all = AllEvents();
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i] == event) return names[i];
    return "?";
  }

  PMCrossPromoObject::CreativePointer Creative(PMCrossPromoCreativeType type) {
    auto made = std::make_shared<PMCrossPromoCreative>(application, 1.0f, "https://img.test/c.png", type);
    made->Id = "1";
    return made;
  }
  PMCrossPromoObject::CreativePointer ScreenAd(float height, PMCrossPromoCreativeAligment aligment) {
    auto made = std::make_shared<PMCrossPromoScreenAd>(application, 1.0f, "https://img.test/s.png",
                                                       static_cast<int32_t>(PMCrossPromoCreativeType::screen_ad),
                                                       ::Engine::Vector2{}, height, static_cast<int32_t>(aligment));
    made->Id = "2";
    return made;
  }
  static Texture Picture(int width, int height) {
    return std::make_shared<::Orvandel::Assets::Texture2D>(width, height);
  }

  // A new screen size, with the camera's size as the resolution hook
  // leaves it.
  void SetScreen(int width, int height) {
    ::Engine::Screen::SetResolution(width, height);
    VelmoCameraScript::RecalculateCameraSizeNow();
  }
  ::Engine::Transform* Quad(const char* name) const {
    return view ? view->GetTransform()->Find(name) : nullptr;
  }
  // Where a point of the world lies on the screen, in pixels.
  ::Engine::Vector3 OnScreen(::Engine::Vector3 world) const { return camera->WorldToScreenPoint(world); }
  // A tap on a quad's centre, ended in the next frame.
  void TapQuad(const char* name) {
    const ::Engine::Vector3 at = OnScreen(Quad(name)->Position());
    input->Tap(0, {at.x, at.y});
    host.Step(3);
  }
  void PressBack() {
    input->TapKey(::Engine::KeyCode::Escape);
    host.Step(2);
  }

  std::shared_ptr<PMCrossPromoApplication> application = std::make_shared<PMCrossPromoApplication>();
  std::shared_ptr<::Engine::InputScript> input = std::make_shared<::Engine::InputScript>();
  ::Engine::Camera* camera = nullptr;
  PMCrossPromoObject* view = nullptr;
  std::vector<std::string> events;
  std::vector<std::string> openedUrls;
};

}  // namespace PM::Testing
