// The nickname popup: its field's focus and placeholder, and what each loss
// of focus makes of the typed name; and the nickname step it shares with the
// settings popup.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/widgets/text/UITextOutlineInput.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/ui/TextMesh.h"
#include "net/server/Client.h"
#include "net/server/PlayerProfile.h"
#include "screens/hub/EnterYourNameController.h"
#include "screens/hub/NicknameSubmission.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using OPLUX::Client;
using OPLUX::PlayerProfile;
using Quenthal::EnterYourNameController;
using Quenthal::PopupController;
using Quenthal::UITextOutlineInput;

// Runs the real popup over a started core, with "Ottilie" as the nickname that the tests compare
// against.
class EnterYourNameTest : public PopupTests::PopupFixture {
 protected:
  // The base fixture goes first because the core is built on its host. A failed start ends the
  // setup here, and the test body is then not run.
  void SetUp() override {
    PopupFixture::SetUp();
    // The nickname is stored in the data service's container.
    core = std::make_unique<Quenthal::Testing::ShippedCoreHost>(host);
    ASSERT_TRUE(core->Started());
    PlayerProfile::SetUserNickname("Ottilie");
    OPLUX::OPLUXHandler::StartOPLUXManager();
  }
  // Undoes the setup in reverse: the client first, then the core, and last the base fixture whose
  // host the core was built on.
  void TearDown() override {
    Client::Reset();
    core.reset();
    PopupFixture::TearDown();
  }
  std::unique_ptr<Quenthal::Testing::ShippedCoreHost> core;

  // Returns null if the popup or its controller is missing. A fatal assertion can't be used in a
  // function that returns a value, so each caller asserts on the result before using it.
  UITextOutlineInput* OpenField() {
    popups->ShowEnterYourName();
    Settle();
    PopupController* popup = popups->EnterYourName.Get();
    EXPECT_NE(popup, nullptr);
    auto* controller = popup ? popup->GetComponent<EnterYourNameController>() : nullptr;
    return controller ? controller->NameField.Get() : nullptr;
  }
  // Types the text into the focused field and leaves it.
  static void Leave(UITextOutlineInput& field, const std::string& typed) {
    // The focus is taken first so that dropping it is a real loss of focus, the moment at which
    // the typed name is handled.
    field.SetFocus(true);
    field.SetText(typed);
    field.SetFocus(false);
  }
};

TEST_F(EnterYourNameTest, TheFieldHasTheFocusAsThePopupShowsWithTheNicknameAsItsPlaceholder) {
  UITextOutlineInput* field = OpenField();
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(field->IsFocus());
  EXPECT_EQ(field->emptyDisplayText, "Ottilie");
  ASSERT_NE(field->emptyDisplayLabel.Get(), nullptr);
  EXPECT_EQ(field->emptyDisplayLabel->TextMesh()->Text(), "Ottilie") << "shown as it is, not read as a key";
  EXPECT_EQ(Client::QueuedUserDataUploads(), 0) << "gaining the focus sends nothing";
}

TEST_F(EnterYourNameTest, EachFocusLossWithTextFiltersTheNameSetsItAndSendsItAgain) {
  UITextOutlineInput* field = OpenField();
  ASSERT_NE(field, nullptr);
  std::vector<std::string> announced;
  PlayerProfile::facebookNameSet += [&](const std::string& name) { announced.push_back(name); };

  // An empty field, or a name the filter leaves nothing of, keeps the name.
  for (const char* kept : {"", "Brannoc.com", "fuck", "shit www.x.com", "  "}) {
    // These names must come before the accepted ones: once a name has been set, the manual mark is
    // true and the upload queue is no longer empty, so neither check could hold.
    SCOPED_TRACE(kept);
    Leave(*field, kept);
    EXPECT_EQ(PlayerProfile::myNickname(), "Ottilie");
    EXPECT_FALSE(PlayerProfile::IsNameManualySet());
    EXPECT_EQ(Client::QueuedUserDataUploads(), 0);
    EXPECT_TRUE(announced.empty());
  }

  // Masking keeps the length, one star for each character: "Brannoc.com" becomes eleven stars.
  // That name is refused when it stands alone, but accepted here because " and co" survives beside
  // it.
  struct Case {
    const char* typed;
    const char* nickname;
  };
  const std::vector<Case> cases = {
      {"Brannoc", "Brannoc"},
      {"Brannoc", "Brannoc"},  // unchanged, sent again all the same
      {"fuck Brannoc", "**** Brannoc"},
      {"Brannoc.com and co", "*********** and co"},
      {"Brannoc!!!", "Brannoc***"},
      // The field drops emoji from what it stores as it is left.
      {"Bran\U0001F600noc", "Brannoc"},
  };
  // Nothing empties the queue between cases, so the expected count grows by one with each name,
  // including the repeated one.
  int32_t uploads = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Leave(*field, c.typed);
    EXPECT_EQ(PlayerProfile::myNickname(), c.nickname);
    EXPECT_TRUE(PlayerProfile::IsNameManualySet());
    EXPECT_EQ(Client::QueuedUserDataUploads(), ++uploads) << "one upload queued each time";
    EXPECT_EQ(announced.back(), c.nickname);
  }
  // The refused names announced nothing, so the total equals the number of accepted cases, with
  // the repeated name counted twice.
  EXPECT_EQ(announced.size(), cases.size());
}

TEST_F(EnterYourNameTest, ALongNameArrivesAsItsStartAndTheCutMarkNotAsTheLabelShowsIt) {
  UITextOutlineInput* field = OpenField();
  ASSERT_NE(field, nullptr);
  // Five times "Wolfram" and then "Wolfr" make 40 characters. The stored name is the first 27 and
  // three dots, 30 in all.
  const std::string typed = "WolframWolframWolframWolframWolframWolfr";
  ASSERT_EQ(typed.size(), 40u);
  // The field already has the focus from opening, so the text can be set directly.
  field->SetText(typed);
  // The label is read before the focus goes, while it still shows the typed text.
  const std::string shown = field->inputLabel->TextMesh()->Text();
  field->SetFocus(false);
  EXPECT_EQ(PlayerProfile::myNickname(), "WolframWolframWolframWolfra...");
  EXPECT_NE(shown, PlayerProfile::myNickname()) << "the label shows only the end of so wide a name";
  EXPECT_EQ(Client::QueuedUserDataUploads(), 1);
}

TEST_F(EnterYourNameTest, TheSharedStepKeepsTheFieldsCutMarkAndSetsTheNameWithoutARunningClient) {
  struct Case {
    std::string stored;
    std::string nickname;
  };
  // With 27 characters before them, the three dots are taken as the field's cut mark and kept.
  // After the two letters of "Hi" they count as typed punctuation and are masked.
  const std::string start27 = "Brannoc the Bold of Quentha";
  ASSERT_EQ(start27.size(), 27u);
  const std::vector<Case> cases = {
      {start27 + "...", start27 + "..."},  // the field's own mark, not punctuation
      {"Hi...", "Hi***"},                  // typed dots are
      {"Shit happens, www.cheat.net/x", "**** happens, ***************"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_TRUE(Quenthal::SubmitNickname(c.stored));
    EXPECT_EQ(PlayerProfile::myNickname(), c.nickname);
  }
  // One upload for each of the three accepted names, queued by the shared step without the popup
  // being opened.
  EXPECT_EQ(Client::QueuedUserDataUploads(), 3);

  // From here on there is no client, so the rest shows that the result and the stored name don't
  // depend on one.
  Client::Reset();
  const std::string address27 = "www.example.com/abcdefghijk";
  ASSERT_EQ(address27.size(), 27u);
  // An address masked in full leaves nothing of a name, and the cut mark after it doesn't count as
  // one.
  for (const std::string& nothing : {std::string(), address27 + "..."}) {
    SCOPED_TRACE(nothing);
    EXPECT_FALSE(Quenthal::SubmitNickname(nothing));
    EXPECT_EQ(PlayerProfile::myNickname(), cases.back().nickname) << "nothing of a name changes nothing";
  }
  // True reports that the name was set, not that it was sent: the queue below stays at 0.
  EXPECT_TRUE(Quenthal::SubmitNickname("Ottilie"));
  EXPECT_EQ(PlayerProfile::myNickname(), "Ottilie") << "set even while offline";
  EXPECT_EQ(Client::QueuedUserDataUploads(), 0) << "no client to queue the upload on";
}

}  // namespace
