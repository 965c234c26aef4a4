// The menus' top bar as the hub builds it: every part its logic reaches is
// there, the fly-in aims at the counters, and the strips' placements put the
// bar at the top of the screen when shown and off it when hidden.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/widgets/UIBackgroundCleanerController.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/content/CurrencyFlyInContent.h"
#include "game/content/SceneChangeContent.h"
#include "game/content/TopHudContent.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/hub/CurrencyAnimationManager.h"
#include "screens/hub/MenuManager.h"
#include "screens/hub/TopHUDController.h"
#include "screens/hub/TopHUDTweens.h"

namespace {

using namespace Quenthal;

// Builds the hub's top bar in a headless test runtime and checks its wiring and its geometry. The
// constructor hangs the bar under a bare root object and picks up the controller and tweens that
// the tests then read. Geometry tests measure world bounds of the drawn parts, first as built and
// then after PlaceShown writes the end placement straight into the containers, so no animation has
// to be played. The run-wide state is reset before the build and again in the destructor, which
// keeps one test's singletons from reaching the next. Tests after the first dereference the
// controller and tweens directly and rely on the build having set them.
class TopHudContentTest : public ::testing::Test {
 protected:
  TopHudContentTest() {
    Engine::RunWideState::Reset();
    RegisterUIAtlases();
    RegisterCurrencyFlyInTemplates();
    // The scope lasts to the end of the constructor, so the root and the whole bar are created
    // while it is held. The host is already usable here because members are initialised before the
    // constructor body runs.
    Engine::Runtime::BuildScope scope(host.GetRuntime());
    root = Engine::GameObject::Create("Hub");
    menu = BuildTopHud(*root->GetTransform());
    controller = menu->TopHUD.Get();
    // A missing controller leaves tweens null instead of crashing the fixture, so the first test
    // can report it as a failed assertion.
    tweens = controller ? controller->tweensController.Get() : nullptr;
  }
  // This body runs before the members are destroyed, so the reset and the unregistering happen
  // while the host and its objects still exist.
  ~TopHudContentTest() override {
    Engine::RunWideState::Reset();
    UnregisterCurrencyFlyInTemplates();
  }

  // The picture that shows where a part is; a part drawn by its children
  // (the clan button's face) is where they are.
  static Engine::Rect Bounds(Engine::GameObject* object) {
    // A sprite on the object itself settles the answer; its children are then not looked at, even
    // if they reach further out.
    if (auto* sprite = object->GetComponent<Engine::Sprite>()) return sprite->WorldBounds();
    std::vector<Engine::Vector2> corners;
    // Two opposite corners describe an axis-aligned rectangle. Children covering (0,0) to (10,10)
    // and (20,5) to (30,15) together give (0,0) to (30,15).
    for (auto* sprite : object->GetComponentsInChildren<Engine::Sprite>()) {
      const Engine::Rect r = sprite->WorldBounds();
      corners.push_back({r.xMin(), r.yMin()});
      corners.push_back({r.xMax(), r.yMax()});
    }
    // EXPECT is used because ASSERT needs a function returning void. The failure is recorded and
    // the caller goes on with a default rectangle.
    EXPECT_FALSE(corners.empty()) << object->Name() << " shows nothing";
    return corners.empty() ? Engine::Rect() : Engine::Rect::Enclosing(corners);
  }
  // A part by its parent's name and its own, for the messages.
  static std::string Where(const Engine::GameObject* part) {
    const Engine::Transform* parent = part->GetTransform()->Parent();
    return (parent ? parent->GetGameObject()->Name() + "/" : std::string()) + part->Name();
  }
  // Gold, diamonds and skip tokens are measured by their button indicators, rubies and the shared
  // currency by their background sprites. The last two sit in containers that start inactive, so
  // the layout checks also cover the room they take once requested.
  std::vector<Engine::GameObject*> CurrencyParts() const {
    return {controller->buttonIndicatorGold.Get(), controller->buttonIndicatorDiamonds.Get(),
            controller->buttonIndicatorSkipTokens.Get(), tweens->spriteBackgroundCurrencyRubies->GetGameObject(),
            tweens->spriteBackgroundCurrencySharedCurrency->GetGameObject()};
  }
  // The order has to stay the same from call to call: the cleaner test pairs rectangles saved from
  // one call with the parts of a later one by index.
  std::vector<Engine::GameObject*> SocialParts() const {
    return {controller->chatButton->GetGameObject(), controller->friendsButton->GetGameObject(),
            controller->mailboxButton->GetGameObject(), tweens->containerClanMainButton->GetGameObject()};
  }
  // Reads the position first so that x and z keep their built values. The height is local,
  // relative to the parent, and the scale is the same on all three axes.
  static void SetY(Engine::Transform* t, float y, float scale) {
    Engine::Vector3 at = t->LocalPosition();
    at.y = y;
    t->SetLocalPosition(at);
    t->SetLocalScale({scale, scale, scale});
  }
  static void SetX(Engine::Transform* t, float x, float scale) {
    Engine::Vector3 at = t->LocalPosition();
    at.x = x;
    t->SetLocalPosition(at);
    t->SetLocalScale({scale, scale, scale});
  }
  // The bar's shown placement, as its animation ends it.
  void PlaceShown() {
    // The heights come from the tweens' own fields, so a changed end position is followed here
    // without an edit.
    SetY(tweens->containerAdditionalButtons.Get(), tweens->ePosContainerAdditionalButtons, 1);
    SetY(tweens->containerCurrencies.Get(), tweens->ePosContainerCurrencies, 1);
    tweens->containerCurrencyGold->SetLocalScale({1, 1, 1});
    tweens->containerCurrencyDiamonds->SetLocalScale({1, 1, 1});
    const float e = tweens->ePosContainerSocialButtons;
    // Chat and friends stand side by side, 47 to either side of the column's x, while mailbox and
    // clan sit on it. With e at 100 they land at 147 and 53, which is 94 apart. The 47 is written
    // out here, so a different spread in the animation must be repeated in these two lines.
    SetX(tweens->containerChatButton.Get(), e + 47, 1);
    SetX(tweens->containerFriendsButton.Get(), e - 47, 1);
    SetX(tweens->containerMailboxButton.Get(), e, 1);
    SetX(tweens->containerClanButton.Get(), e, 1);
  }

  // Declared first, so it is built before the other members and destroyed after them. The pointers
  // below own nothing.
  Engine::TestHost host{Engine::TestHostOptions{.frameTime = 0.05f}};
  Engine::GameObject* root = nullptr;
  MenuManager* menu = nullptr;
  TopHUDController* controller = nullptr;
  TopHUDTweens* tweens = nullptr;
};

TEST_F(TopHudContentTest, EveryPartTheBarsLogicReachesIsBuilt) {
  // Both checks must stop the test, since the references below dereference these pointers.
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(tweens, nullptr);
  // Pairs a handle's state with its name, so that a failure says which part is missing. A new
  // handle is covered once it has a row in the table.
  struct Field {
    const char* name;
    bool set;
  };
  const TopHUDTweens& t = *tweens;
  const TopHUDController& c = *controller;
  const Field fields[] = {
      {"containerTopHudElements", bool(t.containerTopHudElements)},
      {"containerAdditionalButtons", bool(t.containerAdditionalButtons)},
      {"containerSocialButtons", bool(t.containerSocialButtons)},
      {"containerChatButton", bool(t.containerChatButton)},
      {"containerFriendsButton", bool(t.containerFriendsButton)},
      {"containerMailboxButton", bool(t.containerMailboxButton)},
      {"containerClanButton", bool(t.containerClanButton)},
      {"containerClanMainButton", bool(t.containerClanMainButton)},
      {"containerCurrencies", bool(t.containerCurrencies)},
      {"containerCurrencyGold", bool(t.containerCurrencyGold)},
      {"containerCurrencyDiamonds", bool(t.containerCurrencyDiamonds)},
      {"containerCurrencySkipTokens", bool(t.containerCurrencySkipTokens)},
      {"containerCurrencyRubies", bool(t.containerCurrencyRubies)},
      {"spriteBackgroundCurrencyRubies", bool(t.spriteBackgroundCurrencyRubies)},
      {"spritePlusSignRubies", bool(t.spritePlusSignRubies)},
      {"spriteCurrencyIconRubies", bool(t.spriteCurrencyIconRubies)},
      {"labelCurrencyRubies (tweens)", bool(t.labelCurrencyRubies)},
      {"containerCurrencySharedCurrency", bool(t.containerCurrencySharedCurrency)},
      {"spriteBackgroundCurrencySharedCurrency", bool(t.spriteBackgroundCurrencySharedCurrency)},
      {"spriteCurrencyIconSharedCurrency", bool(t.spriteCurrencyIconSharedCurrency)},
      {"labelCurrencySharedCurrency (tweens)", bool(t.labelCurrencySharedCurrency)},
      {"tCurrencyTweenPos", bool(t.tCurrencyTweenPos)},
      {"currencyAnimationManager", bool(c.currencyAnimationManager)},
      {"topContainer", bool(c.topContainer)},
      {"labelCurrencyGold", bool(c.labelCurrencyGold)},
      {"labelCurrencyDiamonds", bool(c.labelCurrencyDiamonds)},
      {"labelCurrencySkipTokens", bool(c.labelCurrencySkipTokens)},
      {"labelCurrencyRubies", bool(c.labelCurrencyRubies)},
      {"labelCurrencySharedCurrency", bool(c.labelCurrencySharedCurrency)},
      {"spritePlusSignGold", bool(c.spritePlusSignGold)},
      {"spritePlusSignDiamonds", bool(c.spritePlusSignDiamonds)},
      {"spritePlusSignSkipTokens", bool(c.spritePlusSignSkipTokens)},
      {"colliderButtonGold", bool(c.colliderButtonGold)},
      {"colliderButtonDiamonds", bool(c.colliderButtonDiamonds)},
      {"colliderButtonSkipTokens", bool(c.colliderButtonSkipTokens)},
      {"buttonIndicatorGold", bool(c.buttonIndicatorGold)},
      {"buttonIndicatorDiamonds", bool(c.buttonIndicatorDiamonds)},
      {"buttonIndicatorSkipTokens", bool(c.buttonIndicatorSkipTokens)},
      {"LeftAnchor", bool(c.LeftAnchor)},
      {"RightAnchor", bool(c.RightAnchor)},
      {"ReferencedLeftAnchor", bool(c.ReferencedLeftAnchor)},
      {"ReferencedRightAnchor", bool(c.ReferencedRightAnchor)},
      {"buttonSettings", bool(c.buttonSettings)},
      {"buttonGold", bool(c.buttonGold)},
      {"buttonDiamonds", bool(c.buttonDiamonds)},
      {"buttonRubies", bool(c.buttonRubies)},
      {"buttonSkipTokens", bool(c.buttonSkipTokens)},
      {"friendsButton", bool(c.friendsButton)},
      {"mailboxButton", bool(c.mailboxButton)},
      {"chatButton", bool(c.chatButton)},
      {"friendsNotyfication", bool(c.friendsNotyfication)},
      {"friendsNotyficationText", bool(c.friendsNotyficationText)},
      {"mailboxNotyfication", bool(c.mailboxNotyfication)},
  };
  // EXPECT lets the loop run on, so one run reports all the missing parts together.
  for (const Field& f : fields) EXPECT_TRUE(f.set) << f.name;
  EXPECT_EQ(MenuManager::Instance(), menu);
  EXPECT_EQ(c.labelCurrencyRubies, t.labelCurrencyRubies) << "one rubies label for the counter and its fade";
  EXPECT_FALSE(t.containerCurrencyRubies->GetGameObject()->ActiveSelf()) << "shown on request only";
  EXPECT_FALSE(t.containerCurrencySharedCurrency->GetGameObject()->ActiveSelf()) << "shown on request only";
  EXPECT_FALSE(c.friendsNotyfication->ActiveSelf()) << "no news yet";
  EXPECT_FALSE(c.mailboxNotyfication->ActiveSelf()) << "no news yet";
  // Each shortcut's tap area is its button's, under its frame.
  EXPECT_EQ(c.colliderButtonGold->GetGameObject(), c.buttonGold->GetGameObject());
  EXPECT_TRUE(c.buttonIndicatorGold->GetTransform()->IsChildOf(c.buttonGold->GetTransform()));
}

TEST_F(TopHudContentTest, TheFlyInLivesUnderTheBarAndAimsAtTheCounters) {
  const CurrencyAnimationManager* flyIn = controller->currencyAnimationManager.Get();
  ASSERT_NE(flyIn, nullptr);
  EXPECT_TRUE(flyIn->GetTransform()->IsChildOf(controller->topContainer.Get()));
  struct Target {
    const char* name;
    // References to the live handles in the components, not copies; they stay valid because the
    // bar outlives the table.
    const Engine::Handle<Engine::Transform>& target;
    const Engine::Handle<Engine::Transform>& counter;
  };
  const Target targets[] = {
      {"coins", flyIn->transformCoinTo, tweens->containerCurrencyGold},
      {"diamonds", flyIn->transformDiamondTo, tweens->containerCurrencyDiamonds},
      {"rubies", flyIn->transformRubyTo, tweens->containerCurrencyRubies},
      {"skip tokens", flyIn->transformSkipTokensTo, tweens->containerCurrencySkipTokens},
  };
  for (const Target& t : targets) {
    // Stops the test here because the next line dereferences the target.
    ASSERT_TRUE(t.target) << t.name;
    // Being under the counter's container makes the target move along with it, so the aim stays
    // right wherever the bar stands.
    EXPECT_TRUE(t.target->IsChildOf(t.counter.Get())) << t.name;
  }
}

TEST_F(TopHudContentTest, ShownTheBarSitsAtTheTopOfTheScreenWithoutOverlapsAndHiddenItIsOffIt) {
  // The origin is the screen's centre and y grows upwards, so the top edge lies at plus half the
  // height and the left edge at minus half the width.
  constexpr float top = kUIHalfHeight;
  // As built: hidden, every part above or left of the screen.
  for (Engine::GameObject* part : CurrencyParts()) EXPECT_GT(Bounds(part).yMin(), top) << Where(part);
  EXPECT_GT(Bounds(controller->buttonSettings->GetGameObject()).yMin(), top);
  for (Engine::GameObject* part : SocialParts()) EXPECT_LT(Bounds(part).xMax(), -kUIHalfWidth) << Where(part);

  // Has to follow the hidden checks: it moves the same objects and nothing moves them back.
  PlaceShown();
  std::vector<Engine::GameObject*> row = CurrencyParts();
  row.push_back(controller->buttonSettings->GetGameObject());
  for (Engine::GameObject* part : row) {
    const Engine::Rect r = Bounds(part);
    EXPECT_LE(r.yMax(), top) << Where(part);
    // The row must fit whole into the top 100 units. With a top of 360, a part's lower edge has to
    // be above 260.
    EXPECT_GT(r.yMin(), top - 100) << Where(part) << " in the top row";
    EXPECT_GE(r.xMin(), -kUIHalfWidth) << Where(part);
    EXPECT_LE(r.xMax(), kUIHalfWidth) << Where(part);
  }
  std::vector<Engine::GameObject*> all = row;
  for (Engine::GameObject* part : SocialParts()) {
    const Engine::Rect r = Bounds(part);
    EXPECT_GE(r.xMin(), -kUIHalfWidth) << Where(part);
    // The row's lower edges lie strictly above this limit, so the column cannot collide with the
    // row. The pair check below matters for neighbours within the row and within the column.
    EXPECT_LE(r.yMax(), top - 100) << Where(part) << " under the row";
    all.push_back(part);
  }
  // Starting j after i compares each pair once: six row parts and four social ones make 45 pairs.
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) {
      const Engine::Rect a = Bounds(all[i]), b = Bounds(all[j]);
      // Being clear on one axis is enough. Touching edges count as apart: spans 0 to 50 and 50 to
      // 90 pass.
      const bool apart = a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
      EXPECT_TRUE(apart) << Where(all[i]) << " overlaps " << Where(all[j]);
    }
}

// A full-screen screen over the hub switches the background cleaner on: the
// social column, the clan's face with its loading plate among it, leaves the
// screen, and comes back where it was once the cleaner goes off.
TEST_F(TopHudContentTest, TheBackgroundCleanerTakesTheSocialColumnOffTheScreenAndBack) {
  UIBackgroundCleanerController* cleaner =
      Engine::GameObject::Create("Cleaner")->AddComponent<UIBackgroundCleanerController>();
  host.Step();  // the column's first frame fixes the place it returns to
  PlaceShown();
  // Saved by value before the cleaner goes on, since the parts themselves are about to move.
  std::vector<Engine::Rect> shown;
  for (Engine::GameObject* part : SocialParts()) shown.push_back(Bounds(part));
  // No frame is stepped between switching and measuring, here or after Disable, so the column has
  // to move within the call itself. A cleaner that waited for the next frame would fail.
  cleaner->Enable();
  for (Engine::GameObject* part : SocialParts()) {
    const Engine::Rect r = Bounds(part);
    // Leaving by any one edge will do, and the part must be wholly past it.
    const bool offScreen = r.xMin() > kUIHalfWidth || r.xMax() < -kUIHalfWidth || r.yMin() > kUIHalfHeight ||
                           r.yMax() < -kUIHalfHeight;
    EXPECT_TRUE(offScreen) << Where(part);
  }
  cleaner->Disable();
  const std::vector<Engine::GameObject*> parts = SocialParts();
  for (size_t i = 0; i < parts.size(); ++i) {
    const Engine::Rect r = Bounds(parts[i]);
    // Comparing one corner proves the position, not the size. EXPECT_FLOAT_EQ allows for the tiny
    // rounding that moving out and back can leave.
    EXPECT_FLOAT_EQ(r.xMin(), shown[i].xMin()) << Where(parts[i]);
    EXPECT_FLOAT_EQ(r.yMin(), shown[i].yMin()) << Where(parts[i]);
  }
}

}  // namespace
