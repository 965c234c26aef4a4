/*
 * Checks a tooltip bubble that a click on its button opens and a press anywhere closes. A script
 * stands in for the mouse, and the tests raise the click themselves. Opening and closing animate
 * the bubble's scale and its parts' alpha over several frames. The tooltipActive flag stays set
 * until the closing has run out, and this decides whether the click that follows a press opens the
 * bubble again.
 */
#include "app/widgets/UICharactersSelectionCharacterTooltip.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "app/popups/PopupTemplates.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"

namespace {

using namespace Quenthal;
using Tooltip = UICharactersSelectionCharacterTooltip;

class HeroTooltip : public ::testing::Test {
 protected:
  void SetUp() override { Engine::InputSystem::Install(host.GetRuntime()).SetSource(input); }

  // An entry with its button, the explained part and the bubble.
  Tooltip* Entry(const char* name) {
    // The entry stays inactive until its fields are set, because waking hides the bubble through
    // them: scale 0, alpha 0, object off. The arrow and inner background are left unset, so
    // opening has to cope without them.
    Engine::GameObject* entry = Engine::GameObject::Create(name);
    entry->SetActive(false);
    auto* tooltip = entry->AddComponent<Tooltip>();
    tooltip->button = Engine::GameObject::Create("Button", entry->GetTransform())->AddComponent<Engine::UIItem>();
    tooltip->referencedObject = Engine::GameObject::Create("Explained", entry->GetTransform());
    Engine::GameObject* bubble = Engine::GameObject::Create("Bubble", entry->GetTransform());
    tooltip->containerTooltip = bubble->GetTransform();
    tooltip->spriteBackgroundFrame =
        Engine::GameObject::Create("Frame", bubble->GetTransform())->AddComponent<Engine::SlicedSprite>();
    Engine::GameObject* desc = Engine::GameObject::Create("Desc", bubble->GetTransform());
    desc->AddComponent<Engine::TextMesh>();
    tooltip->labelTooltipDesc = desc->AddComponent<Orvandel::Localization::TextMeshOutline>();
    entry->SetActive(true);
    return tooltip;
  }
  // The pointer goes down anywhere, then comes up on the entry's button.
  void PressAnywhere() {
    input->PressMouse(0);
    host.Step();
  }
  void ReleaseOnButton(Tooltip* tooltip) {
    input->ReleaseMouse(0);
    // The release gets its own frame before the click is raised, so the tooltip has been stepped
    // with the pointer up by then.
    host.Step();
    tooltip->button->OnClick.Raise();
  }
  static bool Open(Tooltip* t) { return t->containerTooltip->GetGameObject()->ActiveSelf(); }

  // At 0.05 s a frame, 0.3 s is six frames, and a press with its release takes two, or 0.1 s.
  Engine::TestHost host{{.frameTime = 0.05f}};
  std::shared_ptr<Engine::InputScript> input = std::make_shared<Engine::InputScript>();
};

TEST_F(HeroTooltip, ATapOpensTheBubbleAndAQuickSecondTapClosesIt) {
  Tooltip* tooltip = Entry("Entry");
  EXPECT_FALSE(Open(tooltip));
  EXPECT_EQ(tooltip->containerTooltip->LocalScale(), (Engine::Vector3{0, 0, 0}));
  EXPECT_EQ(tooltip->spriteBackgroundFrame->Alpha(), 0);

  PressAnywhere();
  ReleaseOnButton(tooltip);
  EXPECT_TRUE(tooltip->tooltipActive);
  host.StepSeconds(0.3);
  EXPECT_TRUE(Open(tooltip));
  EXPECT_NEAR(tooltip->containerTooltip->LocalScale().x, 1, 1e-3);
  EXPECT_NEAR(tooltip->spriteBackgroundFrame->Alpha(), 1, 1e-3);
  EXPECT_NEAR(tooltip->labelTooltipDesc->Alpha(), 1, 1e-3);

  // The press starts the closing; the click of its release finds the bubble
  // still marked active and opens nothing.
  PressAnywhere();
  ReleaseOnButton(tooltip);
  host.StepSeconds(0.3);
  EXPECT_FALSE(tooltip->tooltipActive);
  EXPECT_FALSE(Open(tooltip));
  EXPECT_NEAR(tooltip->spriteBackgroundFrame->Alpha(), 0, 1e-3);
}

TEST_F(HeroTooltip, AHeldPressClosesAndItsReleaseOpensAgain) {
  Tooltip* tooltip = Entry("Entry");
  tooltip->button->OnClick.Raise();
  host.StepSeconds(0.3);
  PressAnywhere();
  // Eight frames let the closing run out and clear tooltipActive, so the click that follows opens
  // the bubble. After a quick tap the flag is still set and the click is ignored.
  host.StepSeconds(0.4);
  EXPECT_FALSE(tooltip->tooltipActive);
  ReleaseOnButton(tooltip);
  EXPECT_TRUE(tooltip->tooltipActive);
  host.StepSeconds(0.3);
  EXPECT_TRUE(Open(tooltip));
}

TEST_F(HeroTooltip, AnInactiveReferenceBlocksTheBubble) {
  Tooltip* tooltip = Entry("Entry");
  // The click is dropped before anything starts, so the active flag stays false as well.
  tooltip->referencedObject->SetActive(false);
  tooltip->button->OnClick.Raise();
  host.StepSeconds(0.3);
  EXPECT_FALSE(tooltip->tooltipActive);
  EXPECT_FALSE(Open(tooltip));
}

TEST_F(HeroTooltip, EntriesAnimateApart) {
  Tooltip* first = Entry("First");
  Tooltip* second = Entry("Second");
  EXPECT_NE(first->ShowTweenId(), second->ShowTweenId());
  first->button->OnClick.Raise();
  host.StepSeconds(0.3);
  second->button->OnClick.Raise();
  // One frame leaves the second bubble partway through its opening when the first is hidden. With
  // a shared id, stopping the first one's tweens would stop the second's too.
  host.Step();
  first->Hide();
  EXPECT_TRUE(Engine::Tweens::IsTweening(second->ShowTweenId())) << "closing one leaves the other opening";
  host.StepSeconds(0.3);
  EXPECT_FALSE(Open(first));
  EXPECT_TRUE(Open(second));
  EXPECT_NEAR(second->containerTooltip->LocalScale().x, 1, 1e-3);
}

TEST_F(HeroTooltip, TheHeroSelectionCarriesAWorkingBubble) {
  RegisterUIAtlases();
  RegisterPopupTemplates();
  Engine::GameObject* screen =
      Engine::Templates::Instantiate(std::string(kPopupTemplateFolder) + "VARNPopupCharactersSelection");
  ASSERT_NE(screen, nullptr);
  auto* tooltip = screen->GetComponentInChildren<Tooltip>();
  ASSERT_NE(tooltip, nullptr);
  // The button and the arrow are dereferenced below, so a template without them ends the test
  // here. The arrow's fade is checked in this test because the hand-built entries have none.
  ASSERT_TRUE(tooltip->button && tooltip->labelTooltipDesc && tooltip->spriteArrow && tooltip->spriteBackgroundInside);
  EXPECT_FALSE(Open(tooltip));
  tooltip->button->OnClick.Raise();
  host.StepSeconds(0.3);
  EXPECT_TRUE(Open(tooltip));
  EXPECT_NEAR(tooltip->spriteArrow->Alpha(), 1, 1e-3);
}

}  // namespace
