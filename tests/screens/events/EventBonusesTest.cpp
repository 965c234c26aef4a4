// The event bonuses: the bonus settings and their shipped document, the
// saved levels and what happens when either does not read, the shop's
// widgets with their values, two-tap purchases, the chest and the Shinobi,
// and the hub heroes' rebuild after a Damage or HP level.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/utils/CharactersManager.h"
#include "combat/fighters/FighterNeighbours.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "screens/events/EventBonusesShopPopupController.h"
#include "screens/events/Event_BonusController.h"
#include "screens/events/Event_BonusesManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "state/SharedManager.h"
#include "state/events/Event_Manager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/FakeMenuHero.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/RosterStates.h"

namespace Quenthal {
namespace {

using Manager = Event_BonusesManager;
using Widget = Event_BonusController;

// The shipped document, read before the fixture points the resources elsewhere.
const std::string& ShippedSettingsText() {
  // The lambda runs on the first call only, so that call has to come while the resource root still
  // leads to the shipped document. Every later test in the same process gets the cached text. A
  // file that can't be opened gives an empty string, not an error.
  static const std::string text = [] {
    std::ifstream file(::Engine::Resources::Root() / "JSONs" / "json_bonuses_settings.json");
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
  }();
  return text;
}

class EventBonuses : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    // The result is dropped on purpose. This call only fills the cached text before the base SetUp
    // runs, and moving it below that line would make it read from the fixture's own folder.
    ShippedSettingsText();
    CloudSaveFixture::SetUp();
    std::filesystem::create_directories(resources.Path() / "JSONs");
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // copy is complete before StartCore runs.
    std::ofstream(resources.Path() / "JSONs" / "json_bonuses_settings.json") << ShippedSettingsText();
    StartCore();
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  // Puts a whole settings document under the remote key. Tests that swap documents after the
  // settings have been read call RunWideState::Reset first, so that the next read starts over.
  void UseSettings(const std::string& document) { remote.remote[Manager::RemoteSettingsKey] = document; }
  // The shop over a popup manager, its entry over.
  void OpenShop() {
    ::Engine::Resources::SetRoot({});
    RegisterUIAtlases();
    RegisterPopupTemplates();
    ::Engine::SceneManager::SetActiveScene(::Engine::SceneManager::CreateScene("Event"));
    managers = ::Engine::GameObject::Create(kVARNManagers);
    BuildPopupManagers(*managers);
    popups = managers->GetComponent<VARNPopupManager>();
    host->Step();
    popups->ShowEventBonusesShop();
    Settle();
    PopupController* front = popups->GetCurrentPopup();
    // No popup in front and a front popup of another kind both end as a null shop, which the
    // assertion below reports. ASSERT macros return from the function they stand in, so this
    // helper and Settle must stay void.
    shop = front ? front->GetComponent<EventBonusesShopPopupController>() : nullptr;
    ASSERT_NE(shop, nullptr);
  }
  void Settle() {
    // Waits until nothing is showing, hiding or queued. The bound of 400 turns a popup that never
    // comes to rest into a failure instead of an endless loop.
    ASSERT_TRUE(host->RunUntil(
        [&] { return !popups->IsWhileShowing() && !popups->IsWhileHiding && popups->Queue().empty(); }, 400));
    host->StepSeconds(1);
  }
  // Passing true includes inactive children, so a card is found even while hidden. The first card
  // with the bonus wins. A missing card is reported with ADD_FAILURE because ASSERT can't be used
  // in a function that returns a value.
  Widget* Card(Enum_Bonus bonus) const {
    for (Widget* w : shop->GetGameObject()->GetComponentsInChildren<Widget>(true))
      if (w->bonusType == bonus) return w;
    ADD_FAILURE() << "no card for " << EnumName(bonus);
    return nullptr;
  }
  // An unset label becomes a visible placeholder, so a comparison fails with readable text instead
  // of dereferencing an empty handle.
  static std::string Shown(const ::Engine::Handle<Widget::Label>& label) {
    return label ? label->TextMesh()->Text() : "<none>";
  }
  // Reads the object's own flag, not that of its parents. An unset handle counts as not active.
  static bool Active(const ::Engine::Handle<::Engine::GameObject>& object) { return object && object->ActiveSelf(); }
  static bool BuyShown(const Widget& w) { return w.upgradeButton && w.upgradeButton->GetGameObject()->ActiveSelf(); }
  // Raises the click event directly, without any pointer input, then runs a second so the card's
  // reaction has played out. A purchase takes two of these: one to zoom, one to pay.
  void Tap(Widget& w) {
    w.upgradeButton->OnClick.Raise();
    host->StepSeconds(1);
  }

  Testing::RemoteParametersFake remote;
  ::Engine::GameObject* managers = nullptr;
  VARNPopupManager* popups = nullptr;
  EventBonusesShopPopupController* shop = nullptr;
};

// ---- settings and levels -----------------------------------------------------------------------

TEST_F(EventBonuses, TheShippedDocumentPricesTheNinePurchasesAndItsLevelsAndChest) {
  // The index is the numeric value of Enum_Bonus, so reordering the enum breaks this table just as
  // a changed price does.
  const int32_t costs[] = {50, 50, 50, 100, 100, 150, 150, 200, 1500};
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(Manager::GetCost(static_cast<Enum_Bonus>(i)), costs[i]) << i;
  const auto& settings = Manager::bonusesSettings();
  EXPECT_EQ(settings.Of(Enum_Bonus::Damage).maxLevel, 10);
  EXPECT_FLOAT_EQ(settings.Of(Enum_Bonus::Damage).valuePerLevel, 0.02f);
  EXPECT_EQ(settings.Of(Enum_Bonus::MovementSpeed).maxLevel, 5);
  EXPECT_EQ(settings.Of(Enum_Bonus::Multishot).maxLevel, 2);
  EXPECT_EQ(settings.Of(Enum_Bonus::ImmuneToHits).maxLevel, 3);
  EXPECT_EQ(settings.Of(Enum_Bonus::Rage).maxLevel, 1);
  EXPECT_EQ(settings.Of(Enum_Bonus::Chest).type, static_cast<int32_t>(EnumChestType::Big));
  EXPECT_EQ(Manager::MaxLevel(Enum_Bonus::Chest), 0);
  EXPECT_EQ(Manager::MaxLevel(Enum_Bonus::Shinobi), 0);
  // The valid numbers are 0 to 8. One past the end costs 0, which differs from the cost of 1 given
  // to a real bonus without an entry.
  EXPECT_EQ(Manager::GetCost(static_cast<Enum_Bonus>(9)), 0) << "outside the purchases";
}

TEST_F(EventBonuses, AnEntryTheDocumentLacksKeepsCostOneLevelOneAndNoValue) {
  UseSettings(R"({"common_Damage":{"cost":7,"maxLevel":3,"valuePerLevel":0.5}})");
  // The lowest shipped price is 50, so a 1 here also shows that the remote document replaces the
  // shipped one whole and isn't merged with it.
  EXPECT_EQ(Manager::GetCost(Enum_Bonus::HP), 1);
  EXPECT_EQ(Manager::MaxLevel(Enum_Bonus::HP), 1);
  EXPECT_EQ(Manager::GetBonusValue(Enum_Bonus::HP, 1), 0.0f);
  EXPECT_EQ(Manager::GetCost(Enum_Bonus::Damage), 7);
  // This overload takes the level first. Level 4 times 0.5 gives 2.0 although maxLevel is 3, so
  // the value isn't capped at the highest level.
  EXPECT_FLOAT_EQ(Manager::GetBonusValue(4, Enum_Bonus::Damage), 2.0f);
}

TEST_F(EventBonuses, TextsThatDoNotReadKeepTheirDefaultsWithOneWarning) {
  const struct {
    const char* document;
    // The first text isn't JSON at all. The second is valid JSON with a string where Damage's cost
    // should be a number, so only that entry falls back to 1.
    int32_t damageCost;
  } cases[] = {{"not json", 1}, {R"({"common_Damage":{"cost":"many"},"common_HP":{"cost":9}})", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    ::Engine::RunWideState::Reset();
    UseSettings(c.document);
    Testing::LogCapture log;
    EXPECT_EQ(Manager::GetCost(Enum_Bonus::Damage), c.damageCost);
    // A second read of the same broken document, there to show that the warning isn't repeated.
    Manager::GetCost(Enum_Bonus::HP);
    EXPECT_EQ(log.Count(::Engine::LogType::Warning), 1u);
  }
  // The settings of the last case are still in force after the loop, so HP's 9 comes from the
  // document whose Damage entry failed.
  EXPECT_EQ(Manager::GetCost(Enum_Bonus::HP), 9) << "what reads is kept";
}

TEST_F(EventBonuses, MultiBlowBoughtTwiceFromNothingIsSavedInTheLevelsOrderAndReadBack) {
  Manager::AddLevel(Enum_Bonus::MultiBlow);
  Manager::AddLevel(Enum_Bonus::MultiBlow);
  // The exact text pins the member order and shows that all seven levels are written, zeros
  // included, though only one was bought. The chest and the Shinobi have no level in it.
  EXPECT_EQ(Save().GetStringFromCore(Manager::SaveKey, ""),
            R"({"DamageLvl":0,"HPLvl":0,"RageLvl":0,"ImmuneToIncomingDmgLvl":0,"MovementSpeedLvl":0,)"
            R"("MultishotLvl":0,"MultiBlowLvl":2})");
  EXPECT_FALSE(Manager::isDirty) << "only Damage and HP mark the heroes";
  // Empties the copy in memory, so the 2 read next has to come from the save.
  Manager::bonusesInfo = {};
  EXPECT_EQ(Manager::GetBonusLevel(Enum_Bonus::MultiBlow), 2);
  EXPECT_EQ(Manager::GetBonusLevel(Enum_Bonus::Damage), 0);
}

TEST_F(EventBonuses, SavedLevelsThatDoNotReadReadZeroOnceWarnedAndAreNeverOverwritten) {
  Save().SetStringFromCore(Manager::SaveKey, "{broken");
  Testing::LogCapture log;
  EXPECT_EQ(Manager::GetBonusLevel(Enum_Bonus::Damage), 0);
  // The purchase must not write: storing a fresh set of levels here would destroy whatever could
  // still be recovered from the broken text.
  Manager::AddLevel(Enum_Bonus::Damage);
  EXPECT_EQ(log.Count(::Engine::LogType::Warning), 1u);
  EXPECT_EQ(Save().GetStringFromCore(Manager::SaveKey, ""), "{broken");
}

TEST_F(EventBonuses, ASaveBeforeAnyReadKeepsTheStoredLevels) {
  Save().SetStringFromCore(Manager::SaveKey, R"({"HPLvl":3})");
  // Nothing has read the levels yet. SaveLevels has to load them before it writes, or the zeros in
  // memory would replace the stored 3.
  Manager::SaveLevels();
  EXPECT_EQ(Manager::GetBonusLevel(Enum_Bonus::HP), 3);
  // Checks the stored text as well, since the level above could be answered from memory alone.
  EXPECT_NE(Save().GetStringFromCore(Manager::SaveKey, "").find(R"("HPLvl":3)"), std::string::npos);
}

TEST_F(EventBonuses, TheManagerAnswersTheFightersWhileItLives) {
  UseSettings(R"({"common_Damage":{"valuePerLevel":0.1}})");
  Save().SetStringFromCore(Manager::SaveKey, R"({"DamageLvl":2})");
  {
    auto* manager = ::Engine::GameObject::Create("Bonuses")->AddComponent<Manager>();
    // The hooks are in place as soon as the component is added, with no step in between. The
    // assertion stops the test before the calls below would use an unset hook.
    ASSERT_TRUE(FighterNeighbours::EventBonusLevel);
    EXPECT_EQ(FighterNeighbours::EventBonusLevel(Enum_Bonus::Damage), 2);
    EXPECT_FLOAT_EQ(FighterNeighbours::EventBonusValue(2, Enum_Bonus::Damage), 0.2f);
    ::Engine::Object::Destroy(manager->GetGameObject());
    // Destruction takes effect with the step, and only then is the hook expected to be empty.
    host->Step();
  }
  EXPECT_FALSE(FighterNeighbours::EventBonusLevel);
}

// ---- the shop's widgets ------------------------------------------------------------------------

TEST_F(EventBonuses, TheWidgetsShowTheirValuesAsShareCountOrActive) {
  // In the first two cases level 2 times 0.05 shows as +10%. With a highest level of 5 the next
  // value is 3 times 0.05, or +15%; with a highest level of 2 there is no next value.
  const struct {
    const char* document;
    const char* levels;
    Enum_Bonus bonus;
    const char* now;
    const char* next;  // null: at the highest level, `now` in the max field
  } cases[] = {
      {R"({"common_Damage":{"maxLevel":5,"valuePerLevel":0.05}})", R"({"DamageLvl":2})", Enum_Bonus::Damage, "+10%",
       "+15%"},
      {R"({"common_Damage":{"maxLevel":2,"valuePerLevel":0.05}})", R"({"DamageLvl":2})", Enum_Bonus::Damage, "+10%",
       nullptr},
      {R"({"epic_multishot":{"maxLevel":2,"valuePerLevel":1}})", "", Enum_Bonus::Multishot, "+0", "+1"},
      {R"({"rare_rage":{"maxLevel":2,"valuePerLevel":1}})", "", Enum_Bonus::Rage, "ID_INACTIVE", "ID_SKILLS_ACTIVE"},
  };
  OpenShop();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    ::Engine::RunWideState::Reset();
    UseSettings(c.document);
    Save().SetStringFromCore(Manager::SaveKey, c.levels);
    Widget* w = Card(c.bonus);
    // The shop is opened once for all cases, so each card has to be set up again to pick up the
    // new document and levels.
    w->Setup();
    const auto text = [](const char* value) {
      const std::string s = value;
      // Expected texts starting with ID_ are localisation keys and are translated before
      // comparing; the others are compared as they stand.
      return s.starts_with("ID_") ? VARNPopupManager::Localized(s) : s;
    };
    if (c.next) {
      EXPECT_EQ(Shown(w->currentValue), text(c.now));
      EXPECT_EQ(Shown(w->newValue), text(c.next));
      EXPECT_TRUE(Active(w->diffValueContainer));
      EXPECT_FALSE(Active(w->maxValueContainer));
      EXPECT_TRUE(BuyShown(*w));
    } else {
      EXPECT_EQ(Shown(w->maxValue), text(c.now));
      EXPECT_TRUE(Active(w->maxValueContainer));
      EXPECT_FALSE(Active(w->diffValueContainer));
      EXPECT_FALSE(BuyShown(*w)) << "nothing more to buy";
    }
  }
}

TEST_F(EventBonuses, TheFirstTapZoomsTheSecondPaysAndRedrawsAllAndCancelPaysNothing) {
  UseSettings(R"({"common_HP":{"cost":40,"maxLevel":5,"valuePerLevel":0.1},"common_Damage":{"cost":30,"maxLevel":5}})");
  // 70 pays for one HP level at 40 and leaves exactly 30, the price of Damage. That one purchase
  // therefore masks the HP card and leaves the Damage card open, which shows that an exact balance
  // is enough.
  Event_Manager::SetsharedCurrency(70);
  OpenShop();
  Widget* hp = Card(Enum_Bonus::HP);
  Widget* damage = Card(Enum_Bonus::Damage);
  EXPECT_FALSE(Active(damage->buttonMask));

  Tap(*hp);
  EXPECT_TRUE(hp->IsZoomed());
  EXPECT_EQ(Event_Manager::sharedCurrency(), 70) << "the first tap only zooms";
  hp->cancelButton->OnClick.Raise();
  host->StepSeconds(1);
  EXPECT_FALSE(hp->IsZoomed());
  EXPECT_EQ(Event_Manager::sharedCurrency(), 70) << "cancel pays nothing";

  Testing::LogCapture log;
  // Cancel has undone the earlier zoom, so the purchase again needs both taps.
  Tap(*hp);
  Tap(*hp);
  EXPECT_EQ(Event_Manager::sharedCurrency(), 30);
  EXPECT_EQ(Manager::GetBonusLevel(Enum_Bonus::HP), 1);
  EXPECT_EQ(Shown(hp->currentValue), "+10%");
  EXPECT_FALSE(hp->IsZoomed()) << "zoomed back after the purchase";
  EXPECT_EQ(hp->animPivot->LocalScale().x, 1.0f);
  EXPECT_TRUE(Active(hp->buttonMask)) << "every widget redrew: 30 no longer pays for 40";
  EXPECT_FALSE(Active(damage->buttonMask));
  EXPECT_TRUE(log.Contains("Event bonuses: HP bought, level 1"));
  EXPECT_EQ(Shown(shop->sharedCurrency), "30") << "the shop counted to the new total";
}

TEST_F(EventBonuses, BuyingDamageOrHpAndClosingRebuildsAndSavesTheThreePartyHeroesOnce) {
  auto* shared = ::Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  std::vector<TestSupport::FakeMenuHero*> heroes;
  for (size_t i = 0; i < 3; ++i) {
    heroes.push_back(TestSupport::FakeMenuHero::Make(EnumClass::WeaponShield));
    shared->PlayerUI[i] = MenuHeroView(heroes.back());
  }
  // Counts the RebuildSkills notes of each hero separately, so a rebuild that misses one hero or
  // runs twice shows up in its own slot.
  const auto rebuilds = [&] {
    std::vector<size_t> counts;
    for (auto* hero : heroes) counts.push_back(static_cast<size_t>(std::count(hero->notes.begin(), hero->notes.end(), "RebuildSkills")));
    return counts;
  };
  UseSettings(R"({"common_Damage":{"cost":1,"maxLevel":9},"epic_multishot":{"cost":1,"maxLevel":9}})");
  Event_Manager::SetsharedCurrency(10);
  OpenShop();
  Tap(*Card(Enum_Bonus::Multishot));
  Tap(*Card(Enum_Bonus::Multishot));
  // Called directly while the shop is still open. The Multishot purchase leaves the dirty flag
  // unset, so there is nothing to do.
  EventBonusesShopPopupController::SaveCharactersIfDirty();
  EXPECT_EQ(rebuilds(), (std::vector<size_t>{0, 0, 0})) << "other bonuses rebuild nothing";

  Tap(*Card(Enum_Bonus::Damage));
  Tap(*Card(Enum_Bonus::Damage));
  ASSERT_TRUE(Manager::isDirty);
  // Two taps bought one Damage level and set the flag; closing the shop is what leads to the
  // rebuild.
  shop->buttonClose->OnClick.Raise();
  Settle();
  host->StepSeconds(1);
  EXPECT_EQ(popups->NumberOfVisiblePopups(), 0) << "the exit ends by hiding the shop";
  EXPECT_FALSE(VARNBackButtonManager::IsLockedNow()) << "and gives the back key back";
  EXPECT_EQ(rebuilds(), (std::vector<size_t>{1, 1, 1}));
  EXPECT_FALSE(Manager::isDirty);
  // The first pass cleared the flag, so a further call must leave the counts at one each.
  EventBonusesShopPopupController::SaveCharactersIfDirty();
  EXPECT_EQ(rebuilds(), (std::vector<size_t>{1, 1, 1})) << "once";
}

TEST_F(EventBonuses, TheChestIsChargedOnEveryPurchaseAndNeverReachesAHighestLevel) {
  UseSettings(R"({"common_Chest":{"cost":25,"type":1}})");
  Event_Manager::SetsharedCurrency(60);
  OpenShop();
  Widget* chest = Card(Enum_Bonus::Chest);
  EXPECT_EQ(Shown(chest->NameLabel), VARNPopupManager::Localized("ID_BIGBOX"));
  // Each round pays 25: 60 becomes 35, then 10. Both rounds need two taps, as the card zooms back
  // after each purchase.
  for (int64_t left : {35, 10}) {
    Tap(*chest);
    Tap(*chest);
    EXPECT_EQ(Event_Manager::sharedCurrency(), left);
    // The chest's highest level is 0 with the shipped document, so merely comparing level with
    // maximum would call 0 of 0 complete and end the sales.
    EXPECT_FALSE(Manager::IsMaxLevelReached(Enum_Bonus::Chest));
    EXPECT_TRUE(BuyShown(*chest));
  }
}

TEST_F(EventBonuses, TheShinobiWithTwoHeroesUnlockedTakesPartySlotTwoAndMovesTheTrackOn) {
  Testing::SetRosterStates({{EnumClass::WeaponShield, 2}});
  auto* tutorial = ::Engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  // The track starts at the second character's step, so the purchase has a step to complete and
  // the check below can see it move to the third.
  tutorial->SetTutorialNewCharacters(EnumTutorialNewCharacters::SecondCharacterChose);
  UseSettings(R"({"epic3_shinobi":{"cost":100}})");
  Event_Manager::SetsharedCurrency(100);
  OpenShop();
  Widget* shinobi = Card(Enum_Bonus::Shinobi);
  EXPECT_EQ(Shown(shinobi->descValue), VARNPopupManager::Localized(Manager::ShinobiUnlockKey));
  Tap(*shinobi);
  Tap(*shinobi);
  EXPECT_EQ(Event_Manager::sharedCurrency(), 0);
  EXPECT_TRUE(CharactersManager::CheckIfClassIsUnlocked(EnumClass::Shinobi));
  EXPECT_EQ(CharactersManager::secondCharacterID(), static_cast<int32_t>(EnumClass::Shinobi));
  EXPECT_EQ(static_cast<EnumTutorialNewCharacters>(tutorial->currentTutorialNewCharacters),
            EnumTutorialNewCharacters::ThirdCharacterChose);
  // The Shinobi has no levels to climb, so this state follows from the class being unlocked, not
  // from a level count.
  EXPECT_TRUE(Active(shinobi->maxValueContainer)) << "unlocked: nothing more to buy";
  EXPECT_FALSE(BuyShown(*shinobi));
}

}  // namespace
}  // namespace Quenthal
