// The clan form over the shipped clan screen, against the loopback game
// server: the badge's text form and what the widget draws, the badge
// chooser's grid, the required-power slider's steps, the creation (its
// checks, the one charge after the server's success, never more than the
// player holds), the settings form (edit right, a country kept through the
// opening) and leaving after the confirmation.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/analytics/ExponeaManager.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIScrollBar.h"
#include "app/widgets/text/UITextOutlineInput.h"
#include "screens/clans/ClanBadgeEntryController.h"
#include "screens/clans/ClanChooseBadgeController.h"
#include "screens/clans/ClanChooseRegionController.h"
#include "screens/clans/ClanManager.h"
#include "screens/clans/ClanPopupController.h"
#include "screens/clans/ClanViewCreateController.h"
#include "tests/screens/clans/ClanServerFixture.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/LogCapture.h"

namespace Quenthal {
namespace {

using Badge = ClanBadgeEntryController::Badge;
using Type = OPLUX::Clan::Type;

// Each row is parsed once and written back once, so a row pins both what the text is read as and
// the normalised text that comes out.
TEST(ClanBadge, ReadsAndWritesItsText) {
  struct Case {
    std::optional<std::string> text;
    Badge read;
    std::string written;
  };
  // Numbers past the end are cut to the last allowed one: "5;3;12" reads as 2, 0, 9. A text with
  // fewer than three parts is dropped whole, so the 1 of "1;0" does not survive, while one
  // unreadable part among three turns to 0 alone and its neighbours stay, as "1;x;4" shows.
  const Case cases[] = {
      {"2;0;7", {2, 0, 7}, "2;0;7"},
      {"5;3;12", {2, 0, 9}, "2;0;9"},
      {"1;0", {0, 0, 0}, "0;0;0"},
      {"", {0, 0, 0}, "0;0;0"},
      {std::nullopt, {0, 0, 0}, "0;0;0"},
      {"1;x;4", {1, 0, 4}, "1;0;4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.value_or("(none)"));
    // The row with no text goes through the default constructor, which must give the same badge as
    // an unusable text.
    Badge badge = c.text ? Badge(*c.text) : Badge();
    EXPECT_EQ(badge, c.read);
    EXPECT_EQ(badge.ToString(), c.written);
  }
}

// ClanManager::myClan is static and decides what the screen offers, so a test that needs the
// settings form sets it before OpenForm; with it null the same call leads to the creation form.
class ClanFormTest : public ClanTests::ClanServerFixture {
 protected:
  // The base set-up has to run first, because the lines after it use the fake server and the
  // remote table. A failed ASSERT here ends the set-up, and gtest then skips the test body.
  void SetUp() override {
    ClanServerFixture::SetUp();
    for (const char* endpoint : {"CreateClan", "AbandonClan", "GetFilteredClans"})
      ASSERT_TRUE(fake->DeclareAnyValuesFromTable(endpoint)) << endpoint;
    UseRemoteTable();
    clans = MakeClanManager();
    Engine::GameObject::Find("Clans")->AddComponent<ExponeaManager>();
  }

  // The screen open, routed to the form.
  ClanViewCreateController* OpenForm() {
    // Takes the popup from opening to a routed form and returns that form, or null if the screen
    // did not appear. Callers check the result with ASSERT_NE, which cannot be used in here
    // because the function returns a value.
    popups->ShowClanPopup();
    Step();
    screen = ClanPopupController::Instance();
    if (!screen) return nullptr;
    // Length is the value held before any tab has been chosen, so this waits for the first
    // routing; pressing a tab button earlier would race with it.
    EXPECT_TRUE(host.RunUntil([&] { return screen->tweensController->currentView != ClanContentView::Length; }, 200));
    StepSeconds(0.6);
    Press(ClanManager::myClan ? screen->buttonSettings : screen->buttonCreate);
    // The cast gives null when the first view is of another type, which the caller's null check
    // then reports.
    return dynamic_cast<ClanViewCreateController*>(screen->views[0].Get());
  }
  // A part that is not wired up counts as not shown, so a passing EXPECT_FALSE does not prove that
  // the part exists.
  static bool Shown(const Engine::Handle<Engine::GameObject>& part) { return part && part->ActiveSelf(); }
  // Builds a clan with values that differ from a fresh form's: Private, not Open, and badge 1;0;3,
  // not 0;0;0. The default leader P-5 is the one the settings test expects to have the edit right;
  // another id gives a form that can only be read.
  static std::shared_ptr<OPLUX::Clan> Clan(const std::string& requiredLevel, const std::string& leader = "P-5") {
    auto clan = std::make_shared<OPLUX::Clan>();
    clan->ClanID = "c-7";
    clan->ClanName = "Wolves";
    clan->ClanType = Type::Private;
    clan->ClanBadge = "1;0;3";
    clan->ClanCountry = "DE";
    clan->MembersCount = 12;
    clan->RequiredLevel = requiredLevel;
    clan->Leader = OPLUX::ClanMember{};
    clan->Leader->PlayerID = leader;
    return clan;
  }
  // This method shares its name with the alias Type above. Type::Open still finds the enum, since
  // a name before :: is looked up among types and namespaces only, while Type(*form, ...) in a
  // test calls this method.
  void Type(ClanViewCreateController& form, const std::string& name) {
    form.NameInput->SetText(name);
  }

  ClanManager* clans = nullptr;
  // Set again by each OpenForm. Once the screen is closed or destroyed the pointer is stale until
  // the next OpenForm, and the same goes for the form that call returned.
  ClanPopupController* screen = nullptr;
};

TEST_F(ClanFormTest, TheBadgeWidgetDrawsItsPatternInItsColourAndItsIcon) {
  // Drawn: the pattern in its colour, the icon in the icon colour; below 0 draws as 0.
  auto* widget = Engine::GameObject::Create("Badge")->AddComponent<ClanBadgeEntryController>();
  // The widget is built by hand here, so both layers must be in place before Setup draws into
  // them.
  widget->patternLayer = Engine::GameObject::Create("Pattern")->AddComponent<Engine::Sprite>();
  widget->iconLayer = Engine::GameObject::Create("Icon")->AddComponent<Engine::Sprite>();
  // The first number picks the background colour and the last the icon, written with two digits: 7
  // gives ikony_07.
  widget->Setup(std::string_view("2;0;7"));
  EXPECT_EQ(widget->patternLayer->SpriteName(), "kolory_00");
  EXPECT_EQ(widget->patternLayer->GetColor(), widget->bg_Colors[2]);
  EXPECT_EQ(widget->iconLayer->SpriteName(), "ikony_07");
  EXPECT_EQ(widget->iconLayer->GetColor(), widget->icon_Colors[0]);
  // Only drawing treats negatives as 0; the stored badge keeps them. This differs from numbers
  // that are too large, which are already cut when the text is read.
  widget->Setup(std::string_view("-4;-1;-2"));
  EXPECT_EQ(widget->badge, (Badge{-4, -1, -2})) << "no cut from below";
  EXPECT_EQ(widget->patternLayer->SpriteName(), "kolory_00");
  EXPECT_EQ(widget->patternLayer->GetColor(), widget->bg_Colors[0]);
  EXPECT_EQ(widget->iconLayer->SpriteName(), "ikony_00");
}

TEST_F(ClanFormTest, TheBadgeChooserLaysOutThirtyBadgesAndHandsThePickedOnesText) {
  std::string picked;
  // The choice comes back as text through this static callback, so it is set before the chooser
  // opens and a badge is clicked.
  ClanManager::OnSelectBadge = [&](const std::string& code) { picked = code; };
  popups->ShowChooseBadge();
  Settle();
  StepSeconds(0.6);
  auto* chooser = Front()->GetComponent<ClanChooseBadgeController>();
  const auto& entries = chooser->ClanBadgeEntriesContainer->Children();
  ASSERT_EQ(entries.size(), 30u);
  for (size_t i = 0; i < entries.size(); ++i) {
    // Children run row by row, three colours to a row and one icon per row. Entry 23 is icon 7 and
    // colour 2, so it sits at x = 2 * 150 - 150 = 150 and y = -7 * 150 = -1050. The middle column
    // is at x = 0.
    const int32_t icon = static_cast<int32_t>(i / 3), color = static_cast<int32_t>(i % 3);
    EXPECT_EQ(entries[i]->LocalPosition(), (Engine::Vector3{color * 150.0f - 150, -icon * 150.0f, 0})) << i;
    EXPECT_EQ(entries[i]->GetGameObject()->GetComponent<ClanBadgeEntryController>()->badge, (Badge{color, 0, icon}));
  }
  // The same index formula backwards: row 7, column 2 is entry 23, whose text is "2;0;7".
  entries[3 * 7 + 2]->GetGameObject()->GetComponent<ClanBadgeEntryController>()->button->SimulateClick();
  EXPECT_EQ(picked, "2;0;7");
  Settle();
  StepSeconds(0.6);
  // Picking a badge also closes the chooser, and the back key must not stay locked after it.
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0);
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(ClanFormTest, TheSliderStepsByHundredsHalvesToEvenAndAStoredRequirementSnapsToIt) {
  ClanViewCreateController* form = OpenForm();
  ASSERT_NE(form, nullptr);
  Engine::UIScrollBar* slider = form->RequiredPowerScrollBar.Get();
  // The 400 rows fix the rounding. 0.625 * 400 = 250 must give 200, where rounding halves up would
  // give 300; 0.875 * 400 = 350 must give 400, where cutting off would give 300.
  struct Step {
    const char* maximum;
    float position;
    int32_t value;
    const char* shown;
  };
  // 0.625 and 0.875 of 400 are 2.5 and 3.5 hundreds exactly.
  for (const Step& s : {Step{"", 0.5f, 25000, "25,000"}, Step{"400", 0.625f, 200, "200"},
                        Step{"400", 0.875f, 400, "400"}, Step{"", 1.0f, 50000, "50,000"}}) {
    SCOPED_TRACE(s.position);
    // The form is already open when the maximum changes, so these rows pass only if it is read
    // afresh and not kept from the opening.
    remote["_GAME_TEAM_MAX_POWER"] = s.maximum;
    slider->SetValue(s.position);
    EXPECT_EQ(form->RequiredPowerValue(), s.value);
    EXPECT_EQ(Text(form->RequiredPowerLabel), s.shown);
  }
  // Without this removal a maximum set by the rows above would carry over into the stored
  // requirements below.
  remote.erase("_GAME_TEAM_MAX_POWER");
  Close();

  // A stored value is snapped to the same steps and limit: 1234 is 12.34 hundreds and shows as
  // 1,200, and 50001 comes down to 50,000. A value of 0 leaves the tick off and the slider hidden.
  struct Stored {
    const char* requiredLevel;
    int32_t value;
    const char* shown;
    bool on;
  };
  // A requirement that is no whole number counts as none.
  for (const Stored& s : {Stored{"1234", 1200, "1,200", true}, Stored{"50001", 50000, "50,000", true},
                          Stored{"", 0, "0", false}, Stored{"lots", 0, "0", false}}) {
    SCOPED_TRACE(s.requiredLevel);
    // Set before opening, because it makes OpenForm press the settings button and supplies the
    // requirement the form shows.
    ClanManager::myClan = Clan(s.requiredLevel);
    form = OpenForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->RequiredPowerValue(), s.value);
    EXPECT_EQ(Text(form->RequiredPowerLabel), s.shown);
    EXPECT_EQ(Shown(form->RequiredPowerTick), s.on);
    EXPECT_EQ(Shown(form->RequiredPowerScrollBarContent), s.on);
    // Two clicks on the tick: off drops the requirement to 0, and on again shows the slider at 0
    // and does not bring back the stored 1,200 or 50,000.
    if (s.on) {
      form->buttonTick->SimulateClick();
      EXPECT_EQ(form->RequiredPowerValue(), 0);
      EXPECT_FALSE(Shown(form->RequiredPowerTick));
      form->buttonTick->SimulateClick();
      EXPECT_TRUE(Shown(form->RequiredPowerScrollBarContent));
      EXPECT_EQ(form->RequiredPowerValue(), 0) << "on again starts at 0";
      EXPECT_EQ(form->RequiredPowerScrollBar->Value(), 0);
    }
    Close();
  }
}

TEST_F(ClanFormTest, CreatingChecksTheNameAndDiamondsAndChargesOnceAfterTheServersSuccess) {
  Testing::AnalyticsRecorder analytics;
  ClanViewCreateController* form = OpenForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Text(form->ClanCreatePriceLabel), "1,000");
  EXPECT_TRUE(Shown(form->ButtonCreate));
  EXPECT_FALSE(Shown(form->ContentUpdate));

  Testing::LogCapture log;
  // One diamond short of the price of 1,000. The first click has both an empty name and too few
  // diamonds, so its message also proves that the name is checked first.
  shared->SetDiamonds(999, "test");
  form->buttonCreate->SimulateClick();
  EXPECT_TRUE(log.Contains("Clan create: refused (ID_ERROR_NAME_IS_EMPTY)"));
  Type(*form, "Tour Knights");
  form->buttonCreate->SimulateClick();
  EXPECT_TRUE(log.Contains("Clan create: refused (ID_NO_DIAMONDS_AVAILABLE_TITLE)"));
  // Gives a request that was sent by mistake time to arrive before the count is taken.
  Settle();
  EXPECT_EQ(Posts("CreateClan"), 0u) << "nothing sent";

  // Refused by the server: nothing taken, the back key free again.
  shared->SetDiamonds(1000, "test");
  // The answer has to be queued before the click that sends the request.
  fake->Script("CreateClan", Fake::Reply::Failure("102"));
  // Picks a type other than the default, so that the request proves the choice is sent (CT is "0")
  // and the reopened form can prove it was reset.
  form->ClanTypeClick_Closed();
  form->buttonCreate->SimulateClick();
  EXPECT_EQ(back->LockCounter(), 1) << "held while the request runs";
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan create: refused (102)"); }));
  EXPECT_EQ(Last("CreateClan").Field("CT"), "0");
  EXPECT_EQ(shared->Diamonds(), 1000);
  // Only this one holder is looked for, not a zero counter, since the refusal's popup may still be
  // in front and hold the key for itself.
  const std::vector<std::string> holders = back->LockHolders();
  EXPECT_EQ(std::count(holders.begin(), holders.end(), "clan screen: creating a clan"), 0);
  EXPECT_TRUE(analytics.Named("gems_payment").empty());
  // The server's refusal in its popup, then the screen.
  StepSeconds(1);
  Settle();
  // Closes the front popup only when it is not the clan screen itself, which the Close after it
  // takes care of.
  if (Front() && Front()->Type != EnumPopup::Clan) CloseFront();
  Close();

  // Reopened: the form is reset to Open; the price equal to the diamonds is enough.
  form = OpenForm();
  ASSERT_NE(form, nullptr);
  // The type, its tick and the value sent share one number: Open is tick 2 and goes out as CT "2",
  // Closed is tick 0 and "0".
  EXPECT_EQ(form->SelectedClanType(), Type::Open);
  EXPECT_TRUE(Shown(form->ClanTypeTicks[2]));
  EXPECT_FALSE(Shown(form->ClanTypeTicks[0]));
  Type(*form, "Tour Knights");
  fake->Script("CreateClan", Fake::Reply::Success("{}"));
  // Creation takes two requests: the answer to CreateClan is empty, and the new clan's id and name
  // come from the GetClanInfo that follows.
  fake->Script("GetClanInfo", Fake::Reply::Success(R"({"CId":"c-8","CN":"Tour Knights","MCt":1})"));
  form->buttonCreate->SimulateClick();
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan created: c-8 for 1000 diamonds"); }));
  EXPECT_EQ(Last("CreateClan").Field("CT"), "2");
  EXPECT_EQ(Last("CreateClan").Field("CN"), "Tour Knights");
  EXPECT_EQ(Last("CreateClan").Field("CB"), "0;0;0");
  EXPECT_EQ(shared->Diamonds(), 0);
  // The default of -1 tells a saved 0 apart from a balance that was never saved.
  EXPECT_EQ(Save().GetIntFromCore(SharedManager::DiamondsSaveKey, -1), 0);
  ASSERT_NE(ClanManager::myClan, nullptr);
  EXPECT_EQ(ClanManager::myClan->ClanID, "c-8");
  StepSeconds(0.6);
  EXPECT_EQ(screen->currentView, ClanContentView::Members);
  EXPECT_EQ(back->LockCounter(), 0);
  // The recorder has been running since before the refused attempts, so exactly one payment also
  // means that none of those was recorded.
  ASSERT_EQ(analytics.Named("gems_payment").size(), 1u);
  ASSERT_EQ(analytics.Named("virtual_payment").size(), 1u);
  EXPECT_EQ(*analytics.Last("virtual_payment")->own.Find("purchased_item"), PM::PropertyValue("Clan_create"));
  EXPECT_EQ(analytics.Named("create_clan").size(), 1u);
}

TEST_F(ClanFormTest, APriceRaisedWhileTheRequestRunsNeverTakesTheWalletBelowZero) {
  ClanViewCreateController* form = OpenForm();
  ASSERT_NE(form, nullptr);
  Type(*form, "Knights");
  // Enough for the price of 1,000 at the moment of the click, so the check before sending passes.
  shared->SetDiamonds(1200, "test");
  Fake::Hold hold;
  fake->Script("CreateClan", Fake::Reply::Success("{}").HeldBy(hold));
  fake->Script("GetClanInfo", Fake::Reply::Success(R"({"CId":"c-9","CN":"Knights"})"));
  Testing::LogCapture log;
  Testing::AnalyticsRecorder analytics;
  form->buttonCreate->SimulateClick();
  // Raised after the click and before the answer. The charge is the smaller of the price at the
  // answer and what the player holds, min(5000, 1200) = 1200, which leaves 0 and not -3800.
  remote["_GAME_CREATE_CLAN_PRICE_DIAMONDS"] = "5000";
  Pass(0.5);
  EXPECT_EQ(shared->Diamonds(), 1200) << "nothing taken while the server has not answered";
  hold.Release();
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan created: c-9 for 1200 diamonds"); }));
  EXPECT_EQ(shared->Diamonds(), 0);
  EXPECT_EQ(Save().GetIntFromCore(SharedManager::DiamondsSaveKey, -1), 0);
  // The payment event must carry the 1,200 really taken, not the 5,000 asked.
  ASSERT_EQ(analytics.Named("virtual_payment").size(), 1u);
  EXPECT_EQ(*analytics.Last("virtual_payment")->own.Find("price"), PM::PropertyValue(1200)) << "what was taken";
}

TEST_F(ClanFormTest, WhileAFoundingRunsASecondTapOrAReopenedFormSendsNothingAndItsOneChargeIsSaved) {
  Testing::AnalyticsRecorder analytics;
  ClanViewCreateController* form = OpenForm();
  ASSERT_NE(form, nullptr);
  Type(*form, "Knights");
  shared->SetDiamonds(2500, "test");
  Fake::Hold hold;
  // A second request, were it sent, would be made and loaded as well.
  for (int i = 0; i < 2; ++i) {
    fake->Script("CreateClan", Fake::Reply::Success("{}").HeldBy(hold));
    fake->Script("GetClanInfo", Fake::Reply::Success(R"({"CId":"c-9","CN":"Knights","MCt":1})"));
  }
  Testing::LogCapture log;
  // The first click sends the request, which the hold keeps unanswered; the second must be refused
  // while it runs.
  form->buttonCreate->SimulateClick();
  form->buttonCreate->SimulateClick();
  EXPECT_TRUE(log.Contains("Clan create: refused (already under way)"));
  // With the back key held a chooser could not close, so none opens.
  form->buttonBadge->SimulateClick();
  form->buttonCountry->SimulateClick();
  Settle();
  StepSeconds(0.6);
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 1) << "only the clan screen";

  // The screen gone and opened again before the answer: its fresh form asks nothing either.
  Engine::Object::Destroy(screen->GetGameObject());
  Step();
  form = OpenForm();
  ASSERT_NE(form, nullptr);
  Type(*form, "Knights");
  // The first refusal logged the same words and would satisfy the next check if it were still
  // there.
  log.Clear();
  form->buttonCreate->SimulateClick();
  EXPECT_TRUE(log.Contains("Clan create: refused (already under way)"));

  hold.Release();
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan created: c-9 for 1000 diamonds"); }));
  // Leaves time for a second request or charge to show up before the counts. One charge leaves
  // 2500 - 1000 = 1500; two would leave 500.
  Pass(0.5);
  EXPECT_EQ(Requests("CreateClan"), 1u);
  EXPECT_EQ(shared->Diamonds(), 1500);
  EXPECT_EQ(Save().GetIntFromCore(SharedManager::DiamondsSaveKey, -1), 1500);
  EXPECT_EQ(analytics.Named("gems_payment").size(), 1u);
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(ClanFormTest, AClanMadeWhoseLoadFailsIsPaidForOnceAndLoadedAtTheNextChance) {
  ClanViewCreateController* form = OpenForm();
  ASSERT_NE(form, nullptr);
  Type(*form, "Knights");
  shared->SetDiamonds(2500, "test");
  fake->Script("CreateClan", Fake::Reply::Success("{}"));
  // The clan exists on the server once CreateClan succeeds, so a failure of the load after it must
  // neither undo the charge nor be reported as a refused creation.
  fake->Script("GetClanInfo", Fake::Reply::Failure("500"));
  Testing::LogCapture log;
  form->buttonCreate->SimulateClick();
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan created for 1000 diamonds; its load failed"); }));
  EXPECT_FALSE(log.Contains("Clan create: refused"));
  EXPECT_EQ(shared->Diamonds(), 1500);
  EXPECT_EQ(Save().GetIntFromCore(SharedManager::DiamondsSaveKey, -1), 1500);
  // This flag marks the clan as still to be loaded. The creation state must be back at None as
  // well, or later attempts would be refused as already under way.
  EXPECT_TRUE(clans->clanRefresh);
  EXPECT_EQ(ClanManager::creation, ClanManager::Creation::None);
  const std::vector<std::string> holders = back->LockHolders();
  EXPECT_EQ(std::count(holders.begin(), holders.end(), "clan screen: creating a clan"), 0);
}

TEST_F(ClanFormTest, TheNameAndDescriptionAreFilteredWhenTheyLoseTheFocus) {
  ClanViewCreateController* form = OpenForm();
  ASSERT_NE(form, nullptr);
  struct Case {
    UITextOutlineInput* field;
    const char* typed;
    const char* kept;
  };
  for (const Case& c : {Case{form->NameInput.Get(), "Kurwa mać", "***** mać"},
                        Case{form->DescriptionInput.Get(), "see www.x.com now ???", "see ********* now ***"},
                        Case{form->DescriptionInput.Get(), "Good fights", "Good fights"}}) {
    SCOPED_TRACE(c.typed);
    // The field has to hold the focus first, because it is the loss of focus that runs the filter.
    c.field->SetFocus(true);
    c.field->SetText(c.typed);
    EXPECT_EQ(c.field->Text(), c.typed) << "left alone while typed";
    c.field->SetFocus(false);
    EXPECT_EQ(c.field->Text(), c.kept);
  }
}

TEST_F(ClanFormTest, TheSettingsFormShowsTheClanAndOnlyItsLeadersMaySave) {
  for (const char* leader : {"P-5", "P-6"}) {
    SCOPED_TRACE(leader);
    ClanManager::myClan = Clan("", leader);
    ClanViewCreateController* form = OpenForm();
    ASSERT_NE(form, nullptr);
    // P-5 leads in the first round and P-6 in the second. Both rounds must show the clan's data;
    // only the update button and the notice that editing is disabled change places.
    const bool mayEdit = std::string(leader) == "P-5";
    EXPECT_EQ(form->NameInput->Text(), "Wolves");
    // The first number is the clan's own MembersCount, the second the limit.
    EXPECT_EQ(Text(form->MembersLabel), "12/50");
    EXPECT_EQ(Text(form->ClanIDLabel), "Clan ID: #c-7");
    EXPECT_EQ(form->ShownCountry(), "DE");
    EXPECT_EQ(form->clanBadgeController->badge, (Badge{1, 0, 3}));
    EXPECT_TRUE(Shown(form->ClanTypeTicks[1]));
    EXPECT_FALSE(Shown(form->ButtonCreate));
    EXPECT_TRUE(Shown(form->ContentUpdate)) << "the leave button is still there";
    EXPECT_EQ(Shown(form->ButtonUpdate), mayEdit);
    EXPECT_EQ(Shown(form->EditionDisabledContainer), !mayEdit);
    Close();
  }
}

TEST_F(ClanFormTest, ACountryPickedAndNotSavedShowsAgainInTheSameOpeningAndASaveSendsIt) {
  ClanManager::myClan = Clan("");
  ClanViewCreateController* form = OpenForm();
  ASSERT_NE(form, nullptr);
  form->buttonCountry->SimulateClick();
  Settle();
  StepSeconds(0.6);
  auto* chooser = Front()->GetComponent<ClanChooseRegionController>();
  ASSERT_NE(chooser, nullptr);
  ClanRegionEntryController* row = nullptr;
  // Finds the row by its country code, so the test does not depend on the order of the list.
  for (const Engine::Transform* entry : chooser->ClanRegionEntriesContainer->Children())
    if (auto* r = entry->GetGameObject()->GetComponent<ClanRegionEntryController>(); r->CountryCode() == "PL") row = r;
  ASSERT_NE(row, nullptr);
  row->buttonClick->SimulateClick();
  Settle();
  StepSeconds(0.6);
  EXPECT_EQ(form->ShownCountry(), "PL");

  // Leaves the form for another tab and returns within one opening of the screen. Filling the form
  // again from the clan at this point would bring back DE and lose the choice.
  Press(screen->buttonMembers);
  Press(screen->buttonSettings);
  EXPECT_EQ(form->ShownCountry(), "PL") << "not the clan's DE";
  fake->Script("UpdateClan", Fake::Reply::Success("{}"));
  Testing::LogCapture log;
  form->buttonUpdate->SimulateClick();
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan settings saved"); }));
  EXPECT_EQ(Last("UpdateClan").Field("Co"), "PL");
  EXPECT_EQ(ClanManager::myClan->ClanCountry, "PL");
  // The clan began with an empty requirement; a save writes the form's value, so no requirement
  // becomes "0".
  EXPECT_EQ(ClanManager::myClan->RequiredLevel, "0");
  EXPECT_EQ(SharedManager::lastMessage, VARNPopupManager::Localized("ID_CLAN_UPDATE_SUCCESSFULLY"));

  // A save answered after the screen has closed still reaches the player's clan.
  Type(*form, "Wolves II");
  Fake::Hold hold;
  fake->Script("UpdateClan", Fake::Reply::Success("{}").HeldBy(hold));
  // Without this the line logged by the first save would end the wait below before the second
  // answer has arrived.
  log.Clear();
  form->buttonUpdate->SimulateClick();
  // The answer is held until the screen is gone, so applying it must not need the form. From here
  // on the form pointer must not be used.
  Close();
  ASSERT_EQ(ClanPopupController::Instance(), nullptr);
  hold.Release();
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan settings saved"); }));
  EXPECT_EQ(ClanManager::myClan->ClanName, "Wolves II");
}

TEST_F(ClanFormTest, LeavingRunsOnlyOnceTheConfirmationHasClosedAndRoutesToJoin) {
  ClanManager::myClan = Clan("");
  ClanViewCreateController* form = OpenForm();
  ASSERT_NE(form, nullptr);
  // Moves the form off Open, so that finding Open at the end proves a reset.
  form->ClanTypeClick_Closed();
  form->buttonLeave->SimulateClick();
  Settle();
  StepSeconds(0.6);
  ASSERT_EQ(Front()->Type, EnumPopup::LeavePopup);
  // First round: the confirmation is dismissed with the back key, and no request may follow even
  // after its closing has run its course.
  PressBack();
  StepSeconds(0.6);
  Settle();
  EXPECT_EQ(Posts("AbandonClan"), 0u) << "the back key leaves nothing";

  form->buttonLeave->SimulateClick();
  Settle();
  StepSeconds(0.6);
  Testing::LogCapture log;
  fake->Script("AbandonClan", Fake::Reply::Success("{}"));
  ASSERT_EQ(Front()->Type, EnumPopup::LeavePopup);
  // Button 1 is the one that confirms. The request is tied to the end of the popup's closing, so a
  // single step after the click must still show none.
  Click(Front(), 1);
  Step();
  EXPECT_EQ(Posts("AbandonClan"), 0u) << "not before the closing animation ends";
  StepSeconds(0.6);
  ASSERT_TRUE(WaitNet([&] { return log.Contains("Clan left"); }));
  EXPECT_EQ(ClanManager::myClan, nullptr);
  StepSeconds(0.6);
  EXPECT_EQ(screen->currentView, ClanContentView::Join);
  // The clan screen stays open through the leaving, so the form from the start of the test can
  // still be read here.
  EXPECT_EQ(form->SelectedClanType(), Type::Open) << "the form was reset";
  EXPECT_EQ(back->LockCounter(), 0);
}

}  // namespace
}  // namespace Quenthal
