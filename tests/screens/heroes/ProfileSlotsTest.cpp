// The profile slots: which data-service keys are slots, what each row shows
// and offers, the create button's hand-over to the realm list, and the
// empty list.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "core/Core.h"
#include "data/IDataService.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextMesh.h"
#include "screens/heroes/ProfilesPopupController.h"
#include "screens/heroes/RealmsPopupController.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;

// Opens the slots popup on a started core before each test. The tests then call SetSlots
// themselves, so their rows depend on the pairs they pass and not on what the data service holds.
// screen points into the open popup and is valid only while that popup lives.
class ProfileSlots : public PopupTests::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    ASSERT_TRUE(core->Started());
    popups->ShowProfilesPopup();
    Settle();
    StepSeconds(0.6);
    ASSERT_NE(Front(), nullptr);
    screen = Front()->GetComponent<ProfilesPopupController>();
    ASSERT_NE(screen, nullptr);
  }
  void TearDown() override {
    // The key is static and outlives the popup, so a key left by a create click would reach the
    // next test.
    ProfilesPopupController::selectedProfileKey.clear();
    // The managers go first, and the step lets their destruction finish while the core still
    // exists. The core was built on host, so it goes before the base fixture's own tear-down.
    Engine::Object::Destroy(managersObject);
    host.Step();
    core.reset();
    PopupFixture::TearDown();
  }
  VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  static bool Shown(const Engine::Component* part) { return part && part->GetGameObject()->ActiveSelf(); }
  static bool Shown(const Engine::GameObject* object) { return object && object->ActiveSelf(); }

  std::unique_ptr<Testing::ShippedCoreHost> core;
  ProfilesPopupController* screen = nullptr;
};

// A slot key is "Profile" and exactly two digits: Profile1, Profile001 and ProfileAB all fail, as
// does Internal. The keys come back sorted, and the repeated Profile00 appears once.
TEST(ProfileSlotKeys, AreTheProfileKeysWithTwoDigitsInOrder) {
  EXPECT_EQ(ProfilesPopupController::SlotKeys({"Profile02", "Internal", "Profile00", "Profile1", "Profile001",
                                                "ProfileAB", "Profile01", "Profile00"}),
            (std::vector<std::string>{"Profile00", "Profile01", "Profile02"}));
}

// The second argument of SetSlots is the slot in use. That row offers no button, another saved
// slot offers select, and an empty slot offers create.
TEST_F(ProfileSlots, EachRowShowsItsNumberAndRealmAndOffersWhatItsSlotAllows) {
  // A slot's realm is stored under its key plus "Realm" and counts from 0, while the label counts
  // from 1. Profile00 gets no value, which must not be shown like a stored 0.
  Save().SetInt("Profile01Realm", 0);
  Save().SetInt("Profile02Realm", 4);
  screen->SetSlots({{"Profile00", true}, {"Profile01", true}, {"Profile02", false}}, "Profile00");
  ASSERT_EQ(screen->entries.size(), 3u);
  const struct {
    const char* realm;  // the realm label's parameter, "" when none is stored
    bool select, create;
  } rows[] = {
      {"", false, false},  // in use, no realm stored
      {"1", true, false},  // saved, realm 0
      {"5", false, true},  // empty
  };
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ProfileEntry* row = screen->entries[i].Get();
    EXPECT_EQ(row->GetTransform()->LocalPosition().y, -ProfilesPopupController::RowStep * static_cast<float>(i));
    EXPECT_EQ(row->nameLabel->TextMesh()->Text(),
              VARNPopupManager::LocalizedFormat("ID_PROFILE_NUMBER", std::to_string(i + 1)));
    // With no realm stored the format's parameter is empty and leaves a space at the end. The
    // label drops that space, so the expected text must drop it too.
    std::string realm = VARNPopupManager::LocalizedFormat("ID_REALM_NUMBER", rows[i].realm);
    while (!realm.empty() && realm.back() == ' ') realm.pop_back();
    EXPECT_EQ(row->realmLabel->TextMesh()->Text(), realm);
    EXPECT_EQ(Shown(row->selectButton.Get()), rows[i].select);
    EXPECT_EQ(Shown(row->createButton.Get()), rows[i].create);
  }
  EXPECT_EQ(screen->entries[0]->bg->GetColor(), screen->entries[0]->currentRealmColor);
  EXPECT_EQ(screen->entries[1]->bg->GetColor(), screen->entries[1]->otherRealmColor);
  EXPECT_EQ(screen->entries[2]->bg->GetColor(), screen->entries[2]->lockedRealmColor);
  EXPECT_FALSE(Shown(screen->loading.Get()));
  EXPECT_FALSE(Shown(screen->noDataLabel.Get()));
}

// Create only notes the key and opens the realm list. Closing that list without a choice must
// leave both the forced realm and the current profile as they were.
TEST_F(ProfileSlots, CreateHandsItsKeyToTheRealmListAndClosingThatChangesNothing) {
  screen->SetSlots({{"Profile00", true}, {"Profile01", false}}, "Profile00");
  Save().SetString("ForceRealm", "");
  const std::string inUse = Orvandel::Core::Data()->CurrentProfileKey();
  screen->entries[1]->createButton->SimulateClick();
  EXPECT_EQ(ProfilesPopupController::selectedProfileKey, "Profile01");
  Settle();
  StepSeconds(0.6);
  ASSERT_NE(Front(), nullptr);
  ASSERT_NE(Front()->GetComponent<RealmsPopupController>(), nullptr) << "the realm list opens over the slots";
  CloseFront();
  ASSERT_NE(Front(), nullptr);
  // Compares pointers, so the slots must be the same popup that was covered, not a new one.
  EXPECT_EQ(Front()->GetComponent<ProfilesPopupController>(), screen) << "back on the slots";
  EXPECT_EQ(Save().GetString("ForceRealm", ""), "");
  EXPECT_EQ(Orvandel::Core::Data()->CurrentProfileKey(), inUse);
}

TEST_F(ProfileSlots, NoRowsShowTheNoteAndAContentLengthOf0) {
  // One row is built first, so the empty call has something to remove.
  screen->SetSlots({{"Profile00", true}}, "Profile00");
  screen->SetSlots({}, "Profile00");
  host.Step();
  EXPECT_TRUE(screen->entries.empty());
  EXPECT_EQ(screen->entriesContainer->ChildCount(), 0);
  EXPECT_TRUE(Shown(screen->noDataLabel.Get()));
  EXPECT_EQ(screen->entriesScrollableArea->ContentLength(), 0.0f);
}

TEST_F(ProfileSlots, TheCancelButtonClosesTheSlots) {
  screen->buttonCancel->SimulateClick();
  Settle();
  StepSeconds(0.6);
  EXPECT_EQ(Front(), nullptr);
  // A closed popup must also give back its hold on the back key.
  EXPECT_FALSE(back->isLocked());
}

}  // namespace
