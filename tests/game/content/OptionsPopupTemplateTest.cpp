/*
 * Builds the options popup from its registered template, without opening a window, and checks how
 * it is wired and laid out. The fixture instantiates the popup and keeps its controller and
 * content panel, and both tests gather the tap targets through one shared list. The first test
 * checks that the controller's references are set, distinct and attached to the right buttons. The
 * second measures the hit areas twice, first as the template leaves them and then with optional
 * buttons switched on and the bottom row moved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/widgets/ValueDotsController.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "core/Core.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "game/GameContent.h"
#include "screens/hub/OptionsController.h"

namespace {

using Engine::GameObject;
using Quenthal::OptionsController;

constexpr const char* kTemplate = "Zuli2/UIPrefabs/VARNPopupOptions";

class OptionsPopupTemplateTest : public ::testing::Test {
 protected:
  // Registration has to come first, because the template is instantiated by name. A failed
  // assertion here keeps the test body from running, so the tests use the three pointers without
  // checking them again.
  void SetUp() override {
    Quenthal::RegisterGameContent();
    popup = Engine::Templates::Instantiate(kTemplate);
    ASSERT_NE(popup, nullptr);
    options = popup->GetComponent<OptionsController>();
    ASSERT_NE(options, nullptr);
    content = popup->GetComponent<Quenthal::PopupController>()->Content.Get();
    ASSERT_NE(content, nullptr);
  }
  // Clears state that outlives a single test, so the next one starts fresh. The host is a member
  // and is still alive at this point.
  void TearDown() override {
    Engine::RunWideState::Reset();
    Orvandel::Core::Reset();
  }

  // Pairs a target with the name used in failure messages. The item may be null when the
  // controller's reference is unset, so users of the list check it first.
  struct Tap {
    std::string name;
    Engine::UIItem* item;
  };
  // Every tap target of the popup: its fifteen buttons and the level rows'
  // minus and plus.
  std::vector<Tap> Taps() const {
    OptionsController& o = *options;
    std::vector<Tap> taps = {
        {"buttonLoginFB", o.buttonLoginFB.Get()},
        {"buttonLanguage", o.buttonLanguage.Get()},
        {"buttonRedeemCode", o.buttonRedeemCode.Get()},
        {"buttonPrivacySettings", o.buttonPrivacySettings.Get()},
        {"buttonLoginServices", o.buttonLoginServices.Get()},
        {"buttonOpenDebugMenu", o.buttonOpenDebugMenu.Get()},
        {"buttonOpenTheater", o.buttonOpenTheater.Get()},
        {"buttonContactSupport", o.buttonContactSupport.Get()},
        {"buttonNotifications", o.buttonNotifications.Get()},
        {"buttonToggleFriendlyBattleInvitations", o.buttonToggleFriendlyBattleInvitations.Get()},
        {"buttonToggleBoostInGame", o.buttonToggleBoostInGame.Get()},
        {"buttonProfileAvatar", o.buttonProfileAvatar.Get()},
        {"buttonShowProfilesPopup", o.buttonShowProfilesPopup.Get()},
        {"buttonQuickChests", o.buttonQuickChests.Get()},
        {"buttonRestore", o.buttonRestore.Get()},
    };
    // A missing row is skipped here and gets reported by the field table in the first test. Both
    // rows add the same two names, so a message about "minus" or "plus" can mean either music or
    // sound.
    for (auto* dots : {o.MusicVolume.Get(), o.SoundVolume.Get()}) {
      if (!dots) continue;
      taps.push_back({"minus", dots->buttonDeacrease.Get()});
      taps.push_back({"plus", dots->buttonIncrease.Get()});
    }
    return taps;
  }

  // No two shown tap targets overlap, and each lies inside the panel.
  void ExpectTapsApartAndInsidePanel() const {
    // The panel's local bounds are compared directly with the targets' world bounds, which relies
    // on the panel's local space coinciding with world space.
    const Engine::Rect panel = content->GetComponent<Engine::SlicedSprite>()->LocalBounds();
    std::vector<std::pair<std::string, Engine::Rect>> shown;
    for (const Tap& tap : Taps()) {
      if (!tap.item || !tap.item->GetGameObject()->ActiveInHierarchy()) continue;
      const Engine::Rect r = tap.item->GetComponent<Engine::UIHitArea>()->WorldBounds();
      EXPECT_TRUE(r.xMin() >= panel.xMin() && r.xMax() <= panel.xMax() && r.yMin() >= panel.yMin() &&
                  r.yMax() <= panel.yMax())
          << tap.name << " reaches out of the panel";
      // Each target is compared only with those already collected, so every pair is tested once.
      // The comparisons are strict, so sharing an edge is allowed: spans 0 to 100 and 100 to 200
      // do not overlap, because 100 < 100 is false.
      for (const auto& [other, o] : shown)
        EXPECT_FALSE(r.xMin() < o.xMax() && o.xMin() < r.xMax() && r.yMin() < o.yMax() && o.yMin() < r.yMax())
            << tap.name << " overlaps " << other;
      shown.emplace_back(tap.name, r);
    }
    // Keeps the check from passing on a mostly hidden popup. With fifteen buttons and two targets
    // from each of the two level rows there are 19 in all, so at most seven may be hidden.
    EXPECT_GE(shown.size(), 12u);
  }

  // Declared ahead of the pointers and built before SetUp runs, so a runtime exists when the popup
  // is instantiated. The raw pointers below own nothing.
  Engine::TestHost host{{.frameTime = 0.05f}};
  GameObject* popup = nullptr;
  OptionsController* options = nullptr;
  GameObject* content = nullptr;
};

TEST_F(OptionsPopupTemplateTest, EveryControlTheControllerNamesIsSet) {
  OptionsController& o = *options;
  // Collecting the results in a table lets one run report every unset field by name, instead of
  // stopping at the first.
  const struct {
    const char* field;
    bool set;
  } fields[] = {
      {"MusicVolume", o.MusicVolume.Get() != nullptr},
      {"SoundVolume", o.SoundVolume.Get() != nullptr},
      {"PlayerIDLabel", o.PlayerIDLabel.Get() != nullptr},
      {"labelGameVersion", o.labelGameVersion.Get() != nullptr},
      {"NameField", o.NameField.Get() != nullptr},
      {"loginFBObject", o.loginFBObject.Get() != nullptr},
      {"logoutFBObject", o.logoutFBObject.Get() != nullptr},
      {"googleServicesButton", o.googleServicesButton.Get() != nullptr},
      {"loginGSObject", o.loginGSObject.Get() != nullptr},
      {"logoutGSObject", o.logoutGSObject.Get() != nullptr},
      {"RedeemCodeButton", o.RedeemCodeButton.Get() != nullptr},
      {"ManageConsentsButton", o.ManageConsentsButton.Get() != nullptr},
      {"SupportButton", o.SupportButton.Get() != nullptr},
      {"RestoreButton", o.RestoreButton.Get() != nullptr},
      {"debugButton", o.debugButton.Get() != nullptr},
      {"labelFriendlyBattleInvitations", o.labelFriendlyBattleInvitations.Get() != nullptr},
      {"labelBoostInGame", o.labelBoostInGame.Get() != nullptr},
      {"labelQuickChests", o.labelQuickChests.Get() != nullptr},
      {"spritePlayerAvatar", o.spritePlayerAvatar.Get() != nullptr},
      {"spritePlayerAvatarIconGear", o.spritePlayerAvatarIconGear.Get() != nullptr},
      {"spritePlayerAvatarStandardFrame", o.spritePlayerAvatarStandardFrame.Get() != nullptr},
      {"spritePlayerAvatarFrame", o.spritePlayerAvatarFrame.Get() != nullptr},
      {"vipBadge", o.vipBadge.Get() != nullptr},
      {"vipLvl", o.vipLvl.Get() != nullptr},
  };
  for (const auto& f : fields) EXPECT_TRUE(f.set) << f.field;

  // Each button is a tap target of its own, and the objects the controller
  // shows, hides and places are those buttons' own.
  std::vector<Engine::UIItem*> seen;
  for (const Tap& tap : Taps()) {
    // Has to be fatal, since the next line reads through the pointer.
    ASSERT_NE(tap.item, nullptr) << tap.name;
    EXPECT_NE(tap.item->GetComponent<Engine::UIHitArea>(), nullptr) << tap.name;
    for (Engine::UIItem* other : seen) EXPECT_NE(tap.item, other) << tap.name << " is shared";
    seen.push_back(tap.item);
  }
  // The controller holds the same control twice, as an object and as a button. If the two drifted
  // apart, hiding the object would leave its tap target on screen.
  const struct {
    const char* field;
    GameObject* object;
    Engine::UIItem* button;
  } owned[] = {
      {"googleServicesButton", o.googleServicesButton.Get(), o.buttonLoginServices.Get()},
      {"RedeemCodeButton", o.RedeemCodeButton.Get(), o.buttonRedeemCode.Get()},
      {"ManageConsentsButton", o.ManageConsentsButton.Get(), o.buttonPrivacySettings.Get()},
      {"SupportButton", o.SupportButton.Get(), o.buttonContactSupport.Get()},
      {"RestoreButton", o.RestoreButton.Get(), o.buttonRestore.Get()},
      {"debugButton", o.debugButton.Get(), o.buttonOpenDebugMenu.Get()},
  };
  // A null button is compared as a null object, so a pair with both unset passes here; the field
  // table and the tap loop above catch that case.
  for (const auto& c : owned) EXPECT_EQ(c.object, c.button ? c.button->GetGameObject() : nullptr) << c.field;
  // The faces change with the button they belong to.
  const struct {
    const char* face;
    GameObject* object;
    Engine::UIItem* button;
  } faces[] = {{"loginFBObject", o.loginFBObject.Get(), o.buttonLoginFB.Get()},
               {"logoutFBObject", o.logoutFBObject.Get(), o.buttonLoginFB.Get()},
               {"loginGSObject", o.loginGSObject.Get(), o.buttonLoginServices.Get()},
               {"logoutGSObject", o.logoutGSObject.Get(), o.buttonLoginServices.Get()}};
  // Each face must be a direct child of its button; one nested deeper fails even though it would
  // still be hidden along with the button.
  for (const auto& f : faces)
    EXPECT_EQ(f.object->GetTransform()->Parent(), f.button->GetTransform()) << f.face;

  // The level rows hold a dot per level step; the field names its parts.
  for (auto* dots : {o.MusicVolume.Get(), o.SoundVolume.Get()}) EXPECT_EQ(dots->ActiveObjects.size(), 5u);
  Quenthal::UITextOutlineInput& field = *o.NameField;
  // All four references are tested in one expectation, so a failure does not tell which one is
  // unset.
  EXPECT_TRUE(field.selectionBtn && field.inputLabel && field.emptyDisplayLabel && field.cursor);
  EXPECT_FALSE(field.translateEmptyDisplayText) << "the placeholder is the nickname, not a key";
}

TEST_F(OptionsPopupTemplateTest, TheShownControlsNeitherOverlapNorLeaveThePanel) {
  // Gives the popup's components a frame to run before any bounds are read.
  host.Step();
  ExpectTapsApartAndInsidePanel();
  // Every button the controller may show, with the bottom row where it puts
  // it when the redeem button is wanted.
  OptionsController& o = *options;
  // These are switched on directly, without going through the controller's own conditions, so the
  // second pass measures the fullest layout.
  for (GameObject* hidden : {o.RedeemCodeButton.Get(), o.RestoreButton.Get(), o.debugButton.Get(),
                             o.buttonNotifications->GetGameObject(), o.buttonShowProfilesPopup->GetGameObject()})
    hidden->SetActive(true);
  // The three centres stand 175 apart. Hit areas centred on their buttons can therefore be up to
  // 175 wide in this row: at that width, neighbours just touch, which the overlap check accepts.
  const std::pair<GameObject*, float> row[] = {
      {o.SupportButton.Get(), -175}, {o.ManageConsentsButton.Get(), 0}, {o.RedeemCodeButton.Get(), 175}};
  for (auto [button, x] : row) {
    // The offsets are local positions, so -175 means left of the panel's centre only while the
    // button is a direct child of the panel.
    EXPECT_EQ(button->GetTransform()->Parent(), content->GetTransform()) << "placed from the panel's centre";
    const Engine::Vector3 p = button->GetTransform()->LocalPosition();
    // Only x is replaced; the height and depth stay as the template set them.
    button->GetTransform()->SetLocalPosition({x, p.y, p.z});
  }
  // Repeats the check on the new layout, where the buttons just switched on can collide with the
  // ones measured before.
  ExpectTapsApartAndInsidePanel();
}

}  // namespace
