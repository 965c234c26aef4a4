// Where the popup manager puts a popup opened over others: every part of the
// new popup, its dimming overlay included, draws in front of every part of
// the ones below, however deep their content reaches.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/popups/PopupTemplates.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "app/widgets/icons/ItemIcon.h"
#include "screens/inventory/InventoryItemScrollManager.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/screens/inventory/InventoryScreenFixture.h"

namespace PopupTests {
namespace {

// A part that draws (shown now or not), at its world depth.
struct Part {
  std::string name;
  float z;
};

std::vector<Part> DrawnParts(const PopupController& popup) {
  std::vector<Part> parts;
  auto add = [&](const auto& components) {
    for (const auto* c : components)
      parts.push_back({c->GetGameObject()->Name(), c->GetTransform()->Position().z});
  };
  const Engine::GameObject& root = *popup.GetGameObject();
  add(root.GetComponentsInChildren<Engine::Sprite>(true));
  add(root.GetComponentsInChildren<Engine::TextMesh>(true));
  add(root.GetComponentsInChildren<Engine::MeshRenderer>(true));
  add(root.GetComponentsInChildren<Engine::TrailRenderer>(true));
  return parts;
}

const Part& Nearest(const std::vector<Part>& parts) {
  return *std::min_element(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.z < b.z; });
}
const Part& Farthest(const std::vector<Part>& parts) {
  return *std::max_element(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.z < b.z; });
}

// A smaller z draws nearer: the farthest part of `upper` must be nearer
// than the nearest part of `lower`.
void ExpectWhollyInFront(const PopupController& upper, const PopupController& lower) {
  const std::vector<Part> up = DrawnParts(upper), down = DrawnParts(lower);
  ASSERT_FALSE(up.empty());
  ASSERT_FALSE(down.empty());
  const Part& back = Farthest(up);
  const Part& front = Nearest(down);
  EXPECT_LT(back.z, front.z) << upper.GetGameObject()->Name() << "'s " << back.name << " at z " << back.z
                             << " is not in front of " << lower.GetGameObject()->Name() << "'s " << front.name
                             << " at z " << front.z << " (roots at " << upper.GetTransform()->Position().z << " and "
                             << lower.GetTransform()->Position().z << ")";
}

class PopupDepthTest : public PopupFixture {
 protected:
  PopupController* Built(EnumPopup kind) {
    const Quenthal::PopupTemplate* found = popups->GetTemplate(kind);
    PopupController* popup = found ? found->Instantiate(popups->PopupsParent->GetTransform()) : nullptr;
    if (!popup) return nullptr;
    popup->Type = kind;
    popup->ignoreDefaultBackQueue = true;
    return popup;
  }
  // The kind's template built under the popups parent, run to its first
  // frame and standing in the visible stack at depth 0.
  PopupController* Bottom(EnumPopup kind) {
    PopupController* popup = Built(kind);
    if (!popup) return nullptr;
    Step();
    popups->ShowPopupFinished(popup);
    return popup;
  }
  // The kind's template opened over the stack as a presenting step opens
  // it, until its entrance is over.
  PopupController* Over(EnumPopup kind) {
    PopupController* popup = Built(kind);
    if (!popup) return nullptr;
    popup->GetTransform()->SetLocalPosition({0, 0, popups->newDepth()});
    const int32_t before = popups->NumberOfVisiblePopups();
    popups->presentPopup(popup, popups->standardOnShown(popup, {}), {}, {});
    EXPECT_TRUE(host.RunUntil([&] { return popups->NumberOfVisiblePopups() > before; }, 100));
    return popup;
  }
  void Remove(PopupController* popup) {
    popups->hidePopupFinished(popup);
    Engine::Object::Destroy(popup->GetGameObject());
  }
};

TEST_F(PopupDepthTest, EveryTemplateStaysInsideItsReservedDepthAndUnderAnyPopupOpenedOverIt) {
  for (const auto& [kind, name] : popups->templateNames) {
    SCOPED_TRACE(name);
    // Kinds without a template (or the event summary, outside its bundle)
    // are dropped by the manager.
    if (!popups->GetTemplate(kind)) continue;
    PopupController* lower = Bottom(kind);
    ASSERT_NE(lower, nullptr);
    const std::vector<Part> parts = DrawnParts(*lower);
    ASSERT_FALSE(parts.empty());
    const float rootZ = lower->GetTransform()->Position().z;
    const float front = rootZ - Nearest(parts).z, back = Farthest(parts).z - rootZ;
    EXPECT_LT(front + back, VARNPopupManager::ReservedDepth(*lower))
        << "reaches " << front << " in front (" << Nearest(parts).name << ") and " << back << " behind ("
        << Farthest(parts).name << ")";

    // Either way round with the plainest popup there is.
    PopupController* over = Over(EnumPopup::Information);
    ASSERT_NE(over, nullptr);
    ExpectWhollyInFront(*over, *lower);
    Remove(over);
    Remove(lower);
    Step();

    PopupController* under = Bottom(EnumPopup::Information);
    ASSERT_NE(under, nullptr);
    PopupController* upper = Over(kind);
    ASSERT_NE(upper, nullptr);
    ExpectWhollyInFront(*upper, *under);
    Remove(upper);
    Remove(under);
    Step();
    ASSERT_EQ(popups->NumberOfVisiblePopups(), 0);
  }
}

TEST_F(PopupDepthTest, APopupThatHidesInTheMiddleLeavesTheOthersPutAndTheTopsDepthComesBackWhenItCloses) {
  Info("first");
  Info("second");
  Info("third");
  Settle();
  auto popupsInOrder = [&] {
    std::vector<PopupController*> list;
    for (auto* t : popups->PopupsParent->GetTransform()->Children())
      list.push_back(t->GetGameObject()->GetComponent<PopupController>());
    return list;
  };
  std::vector<PopupController*> stack = popupsInOrder();
  ASSERT_EQ(stack.size(), 3u);
  const float topDepth = stack[2]->GetTransform()->LocalPosition().z;

  stack[1]->HideClick();
  Settle();
  StepSeconds(0.5);
  ASSERT_EQ(popups->NumberOfVisiblePopups(), 2);
  Info("fourth");
  Settle();
  PopupController* fourth = Front();
  ASSERT_EQ(FrontTitle(), "fourth");
  EXPECT_LT(fourth->GetTransform()->LocalPosition().z, topDepth);
  ExpectWhollyInFront(*fourth, *stack[2]);

  // The front one closes: the next popup takes its place again.
  const float fourthDepth = fourth->GetTransform()->LocalPosition().z;
  CloseFront();
  Info("fifth");
  Settle();
  ASSERT_EQ(FrontTitle(), "fifth");
  EXPECT_EQ(Front()->GetTransform()->LocalPosition().z, fourthDepth);
}

// The screen that showed the fault: the inventory's list buttons and card
// captions reach far in front of its root.
class InventoryThenItemDetailsTest : public Quenthal::Testing::InventoryScreenFixture {};

TEST_F(InventoryThenItemDetailsTest, TheItemDetailsOpenedFromTheListStandWhollyInFrontOfTheInventory) {
  shared->BaseItems(shared->allItemsInInventory, Hero(0)->HeroClass());
  Quenthal::InventoryPopupControllerNew* inventory = Open(0);
  ASSERT_NE(inventory, nullptr);
  PopupController* below = inventory->popupController.Get();
  ASSERT_NE(below, nullptr);
  Quenthal::InventoryItemScrollManager* list = inventory->scrollManager.Get();
  ASSERT_NE(list, nullptr);
  ASSERT_FALSE(list->iconsInScroll.empty());
  Quenthal::ItemIcon* icon = list->iconsInScroll[0].Get();
  ASSERT_NE(icon, nullptr);
  auto* tap = icon->GetGameObject()->GetComponent<Engine::UIItem>();
  ASSERT_NE(tap, nullptr);
  tap->SimulateClick();
  using Screen = Quenthal::ItemDetailsPopupController;
  ASSERT_TRUE(host.RunUntil(
      [] {
        Screen* screen = Screen::Instance();
        PopupController* popup = screen ? screen->popupController.Get() : nullptr;
        return popup && popup->IsVisible() && !popup->IsWhileAnimation();
      },
      400));
  host.StepSeconds(0.6);
  PopupController* details = Screen::Instance()->popupController.Get();
  ASSERT_EQ(VARNPopupManager::Instance()->GetCurrentPopup(), details);
  ExpectWhollyInFront(*details, *below);
}

}  // namespace
}  // namespace PopupTests
