#pragma once
// The hub as a pass of its next-popup chain meets it: the hub controller's
// fixture (popup managers, top bar, tutorial, mentor, central state, remote
// values) with every highlight element the pass marks, the hub screen on
// the controller, the shop, and three hero figures of the classes asked
// for. The log is captured from the end of the set-up; PassLines answers
// the pass's own lines.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "combat/fighters/PlayerUIController.h"
#include "engine/core/GameObject.h"
#include "screens/hub/MainMenuTweens.h"
#include "screens/shop/ShopManager.h"
#include "tests/screens/hub/HubScreenFixture.h"
#include "tests/screens/hub/MainMenuControllerFixture.h"
#include "tests/support/LogCapture.h"

namespace Quenthal::Testing {

class HubPassFixture : public HubControllerFixture {
 public:
  void SetUp() override {
    HubControllerFixture::SetUp();
    for (Highlight slot : {&UITutorialElementsManager::buttonSponsorChest, &UITutorialElementsManager::buttonClans,
                           &UITutorialElementsManager::buttonMission, &UITutorialElementsManager::buttonEvent})
      elements->*slot = MakeHighlightElement("Highlight", elements->GetTransform());
    shop = ::Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
    screen.emplace();
    pass = screen->tweens;
    pass->mainMenuController = ::Engine::Handle<MainMenuController>(hub);
    Heroes({EnumClass::WeaponShield, EnumClass::Archer, EnumClass::Mage});
    host.Step();
    log.Clear();
  }

  // The requests still queued give their levels back before the host ends.
  void TearDown() override {
    if (VARNPopupManager* live = VARNPopupManager::Instance()) live->Clear();
    HubControllerFixture::TearDown();
  }

  // The three figures' classes, slot 1 first.
  void Heroes(const std::array<EnumClass, 3>& classes) {
    for (size_t slot = 0; slot < classes.size(); ++slot) {
      if (!figures[slot]) figures[slot] = MakeHubFigure(*shared, slot);
      figures[slot]->Skeleton->Type = classes[slot];
    }
  }

  // The pass's log lines, in order.
  std::vector<std::string> PassLines() const { return HubPassLines(log); }
  // What the one pass since the last Clear said it did.
  std::string PassLine() const {
    const std::vector<std::string> lines = PassLines();
    return lines.size() == 1 ? lines[0] : "(" + std::to_string(lines.size()) + " pass lines)";
  }
  std::string RunPass() {
    log.Clear();
    pass->SetTutorialElements();
    return PassLine();
  }

  UITutorialElement& Element(Highlight slot) { return *(elements->*slot).Get(); }
  // The popup kinds queued, in order.
  std::vector<EnumPopup> QueuedKinds() const {
    std::vector<EnumPopup> kinds;
    for (const auto& request : popups->Queue()) kinds.push_back(request.PopupType);
    return kinds;
  }

  LogCapture log;
  ShopManager* shop = nullptr;
  std::optional<HubScreen> screen;
  MainMenuTweens* pass = nullptr;
  std::array<PlayerUIController*, 3> figures{};
};

}  // namespace Quenthal::Testing
