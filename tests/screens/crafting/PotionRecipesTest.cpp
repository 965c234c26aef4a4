// The cauldron's recipe list as the modes map's entry opens it: the shipped
// core with its cloud save, the popup managers and the game state, the
// cauldron opened through the popup manager. The rows' places and names, the scroll's
// length, the resource lines and the thumb's colour by what can be brewed,
// the thumb's opacity after a brew from the list or from the detailed view,
// and the slides between the list and the detailed view with the back key
// and the input held off meanwhile. The cards and the detailed view: grey
// and red when short, one raised card at a time, a brew that starves other
// cards once its resources land, the slots' spacing, the permanent bonus's
// activation and levels, the top level and the bar. The collected-resources
// panel: its pairs, its remembered choice, a spend's counts and floats and
// its tooltip. The screen's close refused during a brew and while closing,
// and the tour's taps.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "balance/constants/UIConstants.h"
#include "combat/records/SoundEffects.h"
#include "config/EnumNames.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIManager.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollArea.h"
#include "engine/ui/Sprite.h"
#include "screens/crafting/BubblePop.h"
#include "screens/crafting/UICollectedResourceSlot.h"
#include "screens/crafting/UICollectedResources.h"
#include "screens/crafting/potions/PotionsCreationPopupController.h"
#include "screens/crafting/potions/UIPotionRecipe.h"
#include "screens/crafting/potions/UIPotionRecipeDetailedView.h"
#include "screens/crafting/UIPotionsRecipesController.h"
#include "state/ConsumableItemsManager.h"
#include "state/ItemResourcesManager.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TourTaps.h"
#include "tests/support/ShippedCoreHost.h"

namespace Quenthal {
namespace {

using List = UIPotionsRecipesController;
using P = ConsumableItemType;
using SlotsState = UICollectedResources::ResourcesSlotsState;

// Tests also use this path to tell whether the screen is gone, by a lookup that returns null. The
// tour test spells the same path out again with a slash at its end, so a rename has to change
// both.
constexpr const char* kPopupPath = "VARNManagers/UICamera/PopupsParent/VARNPopupPotionsCreation";

// Each test starts from the shipped core with every resource at zero, stocks what it needs, and
// only then calls Open, so the cards are first drawn against known amounts. The popups, the host
// and the back key come from PopupFixture.
class PotionRecipes : public PopupTests::PopupFixture {
 protected:
  // The base fixture goes first because the core is built on its host. An ASSERT that fails here
  // ends the setup, and the test body does not run.
  void SetUp() override {
    PopupFixture::SetUp();
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    ASSERT_TRUE(core->Started());
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    // The two managers are looked up only after this frame has run with SharedManager in place.
    host.Step();
    resources = ItemResourcesManager::Instance();
    potions = ConsumableItemsManager::Instance();
    ASSERT_NE(resources, nullptr);
    ASSERT_NE(potions, nullptr);
    // The level table, as the game's start-up loads it.
    if (!potions->IsInitialized()) potions->Init();
    // Adding the negative of what is held brings each resource to zero: 7 held gets -7. Tests that
    // count exact leftovers, such as four Beast becoming three, rest on this. The cast binds
    // before the minus sign, so the negation is done in signed 64 bits.
    for (const auto& [type, record] : resources->allResourceItems)
      resources->AddItemResource(type, -static_cast<int64_t>(resources->GetItemResource(type)), "test");
  }
  // Undone in the reverse order of SetUp: running tweens are killed while their targets still
  // exist, then the core goes while the host it was built on is still there.
  void TearDown() override {
    Engine::Tweens::KillAll();
    core.reset();
    PopupFixture::TearDown();
  }
  void Step(float seconds) { host.StepSeconds(seconds); }

  // Enough of every resource for `brews` of this potion.
  void Stock(P type, int brews) {
    // Amounts are added to what is already held, so calls add up. Stocking two potions that share
    // a resource gives enough for both, not just the larger need.
    for (const auto& [resource, amount] : potions->GetConsumableItem(type)->itemRecipe)
      resources->AddItemResource(resource, amount * brews, "test");
  }
  // Shows the cauldron through the popup manager and polls until its list has rows. The result is
  // null if no active popup was found by the last poll, so callers assert on it before use.
  List* Open() {
    VARNPopupManager::Instance()->ShowPotionsCreationPopup();
    List* list = nullptr;
    host.RunUntil(
        [&] {
          // The lookup is repeated on each poll because the popup need not exist when the first
          // one runs. An inactive popup counts as absent.
          Engine::GameObject* popup = Engine::GameObject::Find(kPopupPath);
          auto* screen = popup && popup->ActiveInHierarchy() ? popup->GetComponent<PotionsCreationPopupController>()
                                                             : nullptr;
          list = screen ? screen->potionsRecipesController.Get() : nullptr;
          return list && !list->potionRecipes.empty();
        },
        400);
    // Past the entrance, which holds the back key.
    Step(1.0f);
    // The pointer is borrowed from the screen. After the screen closes, a test has to call Open
    // again and use the new one.
    return list;
  }
  // Finds a card by its potion type, so tests do not depend on the catalogue's order. Null when no
  // row has that type.
  static UIPotionRecipe* Row(List& list, P type) {
    for (const auto& row : list.potionRecipes)
      if (row && row->currentConsumableItem.type == type) return row.Get();
    return nullptr;
  }
  // Sets the alpha to 1, so a colour can be compared while its sprite is partly faded.
  static Engine::Color Rgb(Engine::Color c) { return c.WithAlpha(1); }
  // The list and the detailed view slide along x, so these two positions tell which of them is on
  // screen.
  static float ListX(List& list) { return list.scrollArea->GetTransform()->LocalPosition().x; }
  static float ViewX(List& list) { return list.potionRecipeDetailedView->GetTransform()->LocalPosition().x; }
  // A slide, a brew and the entrance each hold this lock. Tests read it to see whether one is
  // still going on.
  static bool BackLocked() { return VARNBackButtonManager::Instance()->isLocked(); }
  static bool InputOn() { return Engine::UIManager::Install(*Engine::Runtime::Current()).InputEnabled(); }

  // Owned here and released by hand in TearDown, because a member would otherwise outlive the base
  // fixture's teardown.
  std::unique_ptr<Testing::ShippedCoreHost> core;
  // Both managers are singletons that the fixture only borrows.
  ItemResourcesManager* resources = nullptr;
  ConsumableItemsManager* potions = nullptr;
};

// Stocking one potion's recipe gives the list both a brewable card and one that is short.
TEST_F(PotionRecipes, NineRowsInCatalogueOrderNamedAndSpacedWithTheScrollLength) {
  Stock(P::DmgBoost, 1);
  List* list = Open();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->potionRecipes.size(), 9u);
  for (size_t i = 0; i < list->potionRecipes.size(); ++i) {
    const UIPotionRecipe& row = *list->potionRecipes[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(row.currentConsumableItem.type, potions->allConsumableItems[i].type);
    // Rows run downwards from zero: row 2 sits at -309 and row 8 at -1236.
    EXPECT_FLOAT_EQ(row.GetTransform()->LocalPosition().y, -154.5f * static_cast<float>(i));
    EXPECT_EQ(row.GetGameObject()->Name(), "Container - Potion Recipe - " + std::string(EnumName(row.currentConsumableItem.type)));
  }
  // Nine rows have eight gaps between them, so the length is 1236 + 15 = 1251.
  EXPECT_FLOAT_EQ(list->scrollArea->ContentLength(), 154.5f * 8 + 15);

  // The resource lines: the amount needed, green where the player holds it.
  const UIPotionRecipe* strength = Row(*list, P::DmgBoost);
  const UIPotionRecipe* vitality = Row(*list, P::HPBoost);
  // One line per ingredient is required first, because the loop below would pass on an empty list
  // of lines.
  ASSERT_EQ(strength->slotsResourcesUsed.size(), potions->GetConsumableItem(P::DmgBoost)->itemRecipe.size());
  EXPECT_TRUE(strength->isPotionCreatable);
  EXPECT_FALSE(vitality->isPotionCreatable);
  for (const auto& line : strength->slotsResourcesUsed) {
    EXPECT_TRUE(line->isEnoughToCreatePotion);
    EXPECT_EQ(line->labelAmountNeeded->TextMesh()->Text(), std::to_string(line->amountNeeded));
    EXPECT_EQ(line->labelAmountNeeded->Color(), UIConstants::colorUIGreen);
  }
  // The strength stock holds the vitality recipe's undead parts but no beast parts.
  for (const auto& line : vitality->slotsResourcesUsed)
    EXPECT_EQ(line->labelAmountNeeded->Color(),
              line->isEnoughToCreatePotion ? UIConstants::colorUIGreen : UIConstants::colorUIRed);
  // The loop above accepts either colour as long as it agrees with the flag. This pins the first
  // line as short, so at least one red line is really seen.
  EXPECT_FALSE(vitality->slotsResourcesUsed.front()->isEnoughToCreatePotion) << "no beast fur held";
}

// The unstocked case has to come first: what a case stocks stays in the managers for the cases
// after it.
TEST_F(PotionRecipes, TheThumbIsYellowWhenAnyRecipeCanBeBrewedAndLightBlueOtherwise) {
  const struct {
    const char* name;
    bool stocked;
    // The expected colours are written as bytes instead of through the controller's constants, so
    // a changed constant shows up here.
    Engine::Color thumb;
  } cases[] = {
      {"nothing brewable", false, Engine::Color::FromBytes(130, 196, 246)},
      {"one recipe brewable", true, Engine::Color::FromBytes(255, 208, 83)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stocked) Stock(P::HPBoost, 1);
    List* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->spriteScrollbarThumb->GetColor(), c.thumb);
    // The screen is closed and given time to go, so the next case opens it anew with the changed
    // stock.
    PressBack();
    Step(1.5f);
  }
}

// One long run, since the opacity at each step depends on the one before: half after a brew in the
// list, zero beside the view, still zero after a brew there, and full once the view has closed.
TEST_F(PotionRecipes, ABrewFromTheListKeepsTheThumbsOpacityAndFromTheViewLeavesItHiddenUntilTheViewCloses) {
  Stock(P::HPBoost, 1);
  // Two brews' worth keeps strength brewable after the one made in the view, so there is still
  // something to brew when the list returns.
  Stock(P::DmgBoost, 2);
  List* list = Open();
  ASSERT_NE(list, nullptr);
  Engine::SlicedSprite* thumb = list->spriteScrollbarThumb.Get();
  ASSERT_EQ(Rgb(thumb->GetColor()), UIPotionsRecipesController::ThumbCreatable);
  // Half is neither hidden nor full, so a recolour that overwrote the alpha with 0 or 1 would be
  // noticed.
  thumb->SetAlpha(0.5f);

  // Two taps brew a vitality potion; strength keeps enough for two more.
  UIPotionRecipe* vitality = Row(*list, P::HPBoost);
  // The first tap only raises the confirmation. The second one brews.
  vitality->buttonCreatePotion->OnClick.Raise();
  vitality->buttonCreatePotion->OnClick.Raise();
  // The stock is counted at the second tap itself, before any of the brew's animation has run.
  EXPECT_EQ(potions->GetConsumableItem(P::HPBoost)->quantity, 1);
  Step(3.0f);  // the cauldron's brew
  EXPECT_FLOAT_EQ(thumb->GetColor().a, 0.5f) << "only the colour may change";

  // Strength's confirmation is up when its details open: it comes down.
  UIPotionRecipe* strength = Row(*list, P::DmgBoost);
  // A single tap, to leave the confirmation standing when the details are opened.
  strength->buttonCreatePotion->OnClick.Raise();
  ASSERT_TRUE(strength->isCreateButtonConfirmationActive);
  ASSERT_EQ(list->currentPotionRecipeConfirmation.Get(), strength);
  strength->buttonDetailedPotionInfo->OnClick.Raise();
  EXPECT_FALSE(strength->isCreateButtonConfirmationActive);
  EXPECT_EQ(list->currentPotionRecipeConfirmation.Get(), nullptr);
  EXPECT_TRUE(BackLocked()) << "while the list slides aside";
  EXPECT_FALSE(InputOn());
  // Longer than the slide, so both positions can be compared with their end values and the locks
  // have been let go.
  Step(0.4f);
  EXPECT_FLOAT_EQ(ListX(*list), UIPotionsRecipesController::ListAsideX);
  EXPECT_FLOAT_EQ(ViewX(*list), UIPotionsRecipesController::ViewShownX);
  // The list is switched off once it is aside, not merely moved out of view.
  EXPECT_FALSE(list->scrollArea->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(thumb->GetColor().a, 0);
  EXPECT_FALSE(BackLocked());
  EXPECT_TRUE(InputOn());

  // A brew from the view: the thumb stays hidden whatever its colour.
  UIPotionRecipeDetailedView* view = list->potionRecipeDetailedView.Get();
  view->buttonCreatePotion->OnClick.Raise();
  view->buttonCreatePotion->OnClick.Raise();
  EXPECT_EQ(potions->GetConsumableItem(P::DmgBoost)->quantity, 1);
  // The brew's end may choose the thumb's colour again. Doing so must not bring back its opacity
  // while the view covers the list.
  Step(3.0f);
  EXPECT_FLOAT_EQ(thumb->GetColor().a, 0);

  view->buttonClose->OnClick.Raise();
  // The way back takes the same two locks as the way in, and they hold until the slide is over.
  EXPECT_TRUE(BackLocked());
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(list->scrollArea->GetGameObject()->ActiveSelf()) << "the list is back at once";
  Step(0.4f);
  // The places both had before the details were opened: the view parked aside and the list in
  // position.
  EXPECT_FLOAT_EQ(ViewX(*list), 353.5f);
  EXPECT_FLOAT_EQ(ListX(*list), -400);
  EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(thumb->GetColor().a, 1) << "faded back to full";
  // The background fades back to an opacity of its own, separate from the thumb's 1.
  EXPECT_FLOAT_EQ(list->spriteScrollbarBg->GetColor().a, UIPotionsRecipesController::ScrollbarBgAlpha);
  EXPECT_FALSE(BackLocked());
  EXPECT_TRUE(InputOn());
}


// ---- The cards and the detailed view -------------------------------------------------------

std::string Shown(const PotionRecipeView::Label* label) { return label ? label->TextMesh()->Text() : ""; }
// A plain substring test, for bonuses that stand inside a longer localized sentence.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The fraction is multiplied by 100, and the switch of format comes at 1.0 itself: 0.25 gives
// +25.0%, while 1.0 gives +100%. No fixture is needed, as the function depends only on its
// argument.
TEST(PotionGoldPercent, OneDecimalBelowOneAndNoneFromOne) {
  const struct {
    float fraction;
    const char* shown;
  } cases[] = {{0.2f, "+20.0%"}, {0.25f, "+25.0%"}, {0.05f, "+5.0%"}, {0.01f, "+1.0%"}, {1.0f, "+100%"}, {1.5f, "+150%"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.shown);
    // The whole string is compared, so the colour tag and the space after it count as well.
    EXPECT_EQ(PotionGoldPercentText(k.fraction), std::string("<color=#FFD400FF> ") + k.shown + "</color>");
  }
}

// Resources start at zero, so one brew's stock less a single unit leaves exactly one ingredient
// short.
TEST_F(PotionRecipes, ARecipeOneResourceShortIsGreyWithThatAmountRedAndIgnoresTaps) {
  Stock(P::HPBoost, 1);
  const auto& recipe = potions->GetConsumableItem(P::HPBoost)->itemRecipe;
  const ItemResourceType shortOf = recipe.begin()->first;
  resources->AddItemResource(shortOf, -1, "test");
  List* list = Open();
  ASSERT_NE(list, nullptr);
  UIPotionRecipe* card = Row(*list, P::HPBoost);
  EXPECT_FALSE(card->isPotionCreatable);
  EXPECT_EQ(card->spriteButtonCreateBackground->SpriteName(), "buttonSlicedBigBW");
  EXPECT_EQ(card->labelButtonCreate->Color(), UIConstants::colorUILabelDisabled);
  // Each line is judged by its own resource. A card that cannot be brewed still shows green for
  // the ingredients that are held in full.
  for (const auto& slot : card->slotsResourcesUsed)
    EXPECT_EQ(slot->labelAmountNeeded->Color(),
              slot->resourceType == shortOf ? UIConstants::colorUIRed : UIConstants::colorUIGreen);
  // Two taps are what a brew takes, so this would catch a button that rises on the first as well
  // as one that brews on the second.
  for (int tap = 0; tap < 2; ++tap) card->buttonCreatePotion->OnClick.Raise();
  EXPECT_FALSE(card->isCreateButtonConfirmationActive);
  EXPECT_EQ(potions->GetConsumableItem(P::HPBoost)->quantity, 0);
  // A brew would be holding the back key by now, so a free key shows that none began.
  EXPECT_FALSE(BackLocked());
}

// Only one card may wait for its confirming tap. Raising a second lowers the first, and the tap
// given to the first does not count towards the other.
TEST_F(PotionRecipes, TappingCardAThenBLowersAAndRaisesBWhoseNextTapBrews) {
  Stock(P::HPBoost, 1);
  Stock(P::DmgBoost, 1);
  List* list = Open();
  ASSERT_NE(list, nullptr);
  UIPotionRecipe* a = Row(*list, P::HPBoost);
  UIPotionRecipe* b = Row(*list, P::DmgBoost);
  // Cards that cannot be brewed ignore taps, so without both of these the rest would prove
  // nothing.
  ASSERT_TRUE(a->isPotionCreatable && b->isPotionCreatable);
  EXPECT_EQ(b->spriteButtonCreateBackground->SpriteName(), "buttonSlicedBigYellow");
  a->buttonCreatePotion->OnClick.Raise();
  Step(0.3f);
  EXPECT_FLOAT_EQ(a->spriteButtonCreateBackgroundPad->GetTransform()->LocalPosition().y, UIPotionRecipe::PadRaisedY);
  b->buttonCreatePotion->OnClick.Raise();
  // Long enough for the lowering of one pad and the raising of the other.
  Step(0.4f);
  EXPECT_FALSE(a->isCreateButtonConfirmationActive);
  EXPECT_FLOAT_EQ(a->spriteButtonCreateBackgroundPad->GetTransform()->LocalPosition().y, UIPotionRecipe::PadRestY);
  EXPECT_TRUE(b->isCreateButtonConfirmationActive);
  EXPECT_EQ(list->currentPotionRecipeConfirmation.Get(), b);
  b->buttonCreatePotion->OnClick.Raise();
  EXPECT_EQ(potions->GetConsumableItem(P::DmgBoost)->quantity, 1);
  EXPECT_EQ(potions->GetConsumableItem(P::HPBoost)->quantity, 0);
  // The list lets go of the card as soon as its brew starts, so nothing is left waiting for
  // confirmation.
  EXPECT_EQ(list->currentPotionRecipeConfirmation.Get(), nullptr);
  EXPECT_TRUE(BackLocked()) << "the brew holds the back key";
  EXPECT_FALSE(InputOn()) << "and the touch input";
  Step(3.0f);
  EXPECT_FALSE(BackLocked());
  EXPECT_TRUE(InputOn());
}

// The count drops at the second tap, but the cards change only when the resources land. The test
// looks at both moments.
TEST_F(PotionRecipes, ABrewThatUsesUpAResourceTurnsEveryCardNeedingItRedOnceTheResourcesLand) {
  // Find a second recipe sharing a resource with the first, with no more of it than the first.
  const ConsumableItem* first = nullptr;
  const ConsumableItem* other = nullptr;
  ItemResourceType shared = ItemResourceType::None;
  // Keeps the first pair found, as the check on first rejects later ones. The second recipe may
  // need no more of the shared resource than the first: if the first takes 2 and the other 1, a
  // stock of 2 makes both brewable, and brewing the first leaves 0.
  for (const ConsumableItem& x : potions->allConsumableItems)
    for (const ConsumableItem& y : potions->allConsumableItems)
      for (const auto& [type, amount] : x.itemRecipe)
        if (!first && x.type != y.type && y.itemRecipe.count(type) && y.itemRecipe.at(type) <= amount) {
          first = &x;
          other = &y;
          shared = type;
        }
  ASSERT_NE(first, nullptr);
  const P brewed = first->type, starved = other->type;
  // This is the only source of the shared resource. The loop below leaves it out, so brewing the
  // first potion uses up all of it.
  Stock(brewed, 1);
  for (const auto& [type, amount] : other->itemRecipe)
    if (type != shared) resources->AddItemResource(type, amount, "test");
  List* list = Open();
  ASSERT_NE(list, nullptr);
  UIPotionRecipe* card = Row(*list, brewed);
  UIPotionRecipe* needing = Row(*list, starved);
  // The second card must start out brewable, or its turning grey would show nothing.
  ASSERT_TRUE(needing->isPotionCreatable);
  card->buttonCreatePotion->OnClick.Raise();
  card->buttonCreatePotion->OnClick.Raise();
  // The manager's count is already zero here, while the card below is still yellow from its last
  // redraw.
  EXPECT_EQ(resources->GetItemResource(shared), 0);
  EXPECT_EQ(needing->spriteButtonCreateBackground->SpriteName(), "buttonSlicedBigYellow") << "until the resources land";
  // Counts 0.2 s for each kind of ingredient, whatever its amount: four kinds land after 0.8 s.
  // The extra 0.1 s below is a margin for the redraw.
  const float landing = 0.2f * static_cast<float>(first->itemRecipe.size());
  Step(landing + 0.1f);
  EXPECT_FALSE(needing->isPotionCreatable);
  // Every card whose recipe takes the used-up resource, the brewed one too.
  size_t using_ = 0;
  // Walks all the rows, not just the chosen pair, because any other card that takes the resource
  // has to turn as well.
  for (const auto& row : list->potionRecipes) {
    if (!row->currentConsumableItem.itemRecipe.count(shared)) continue;
    SCOPED_TRACE(EnumName(row->currentConsumableItem.type));
    ++using_;
    EXPECT_FALSE(row->isPotionCreatable);
    EXPECT_EQ(row->spriteButtonCreateBackground->SpriteName(), "buttonSlicedBigBW");
    for (const auto& slot : row->slotsResourcesUsed)
      if (slot->resourceType == shared) {
        EXPECT_EQ(slot->labelAmountNeeded->Color(), UIConstants::colorUIRed);
      }
  }
  // The brewed card and the starved one are the least that must be found. Without this count, a
  // loop that skipped every row would pass.
  EXPECT_GE(using_, 2u);
  // Lets the brew run out before the fixture is torn down.
  Step(3.0f);
}

// Slots are centred on zero by (i - 1.5) times the spacing. For four of them, 43 on a card gives
// -64.5 at the left end and 62 in the detailed view gives -93.
TEST_F(PotionRecipes, ResourcesAreCentredByEachViewsSpacing) {
  List* list = Open();
  ASSERT_NE(list, nullptr);
  const std::map<ItemResourceType, int32_t> four = {{ItemResourceType::Beast, 1},
                                                    {ItemResourceType::Undead, 1},
                                                    {ItemResourceType::Orc, 1},
                                                    {ItemResourceType::Drow, 1}};
  // Any card would do, since SetupResources is called on it directly and replaces the lines it was
  // drawn with.
  UIPotionRecipe* card = list->potionRecipes[0].Get();
  UIPotionRecipeDetailedView* view = list->potionRecipeDetailedView.Get();
  const struct {
    PotionRecipeView* view;
    std::vector<float> xs;
  } cases[] = {{card, {-64.5f, -21.5f, 21.5f, 64.5f}}, {view, {-93, -31, 31, 93}}};
  for (const auto& k : cases) {
    // Read before the layout is made, to check that it moves the slots along x only.
    const float y = k.view->slotsResources[0]->GetTransform()->LocalPosition().y;
    k.view->SetupResources(four);
    ASSERT_EQ(k.view->slotsResourcesUsed.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(k.view->slotsResourcesUsed[i]->GetTransform()->LocalPosition().x, k.xs[i]);
      EXPECT_FLOAT_EQ(k.view->slotsResourcesUsed[i]->GetTransform()->LocalPosition().y, y);
    }
    // slotsResources holds all the slots of a view, and slotsResourcesUsed only those that the
    // last setup needed. The rest must be switched off, or a shorter recipe would show leftovers
    // of a longer one.
    EXPECT_FALSE(k.view->slotsResources[4]->GetGameObject()->ActiveSelf()) << "the fifth slot is not used";
  }
}

// Follows one card across the threshold: two brews to go, then one, then level 1 with its own
// bonus in place of the countdown.
TEST_F(PotionRecipes, ThePassiveLevelActivatesAfterTwoBrewsWithItsBonus) {
  Stock(P::HPBoost, 2);
  // The fight bonus in gold: one decimal below a whole, none from it.
  ASSERT_FLOAT_EQ(potions->GetConsumableItem(P::HPBoost)->activeBonus, 0.2f);
  // Changed before the screen opens, so that the card is drawn with a bonus above a whole and
  // shows no decimal.
  potions->GetConsumableItem(P::DmgBoost)->activeBonus = 1.5f;
  List* list = Open();
  ASSERT_NE(list, nullptr);
  UIPotionRecipe* card = Row(*list, P::HPBoost);
  EXPECT_EQ(card->labelPotionEffect->Parameters(), (std::vector<std::string>{PotionGoldPercentText(0.2f)}));
  EXPECT_TRUE(Has(PotionGoldPercentText(0.2f), "+20.0%"));
  EXPECT_EQ(Row(*list, P::DmgBoost)->labelPotionEffect->Parameters(),
            (std::vector<std::string>{"<color=#FFD400FF> +150%</color>"}));
  // The brews still needed before the passive level starts.
  const auto activation = [&] { return card->labelPermanentPotionEffectActivation->Parameters(); };
  EXPECT_TRUE(card->labelPermanentPotionEffectActivation->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(card->containerPermanentEffectLevel->ActiveSelf());
  EXPECT_EQ(activation(), (std::vector<std::string>{"2"}));
  // The same card is used again for the second brew, so each round also shows that the button
  // works once the previous brew is over.
  for (int brew = 1; brew <= 2; ++brew) {
    card->buttonCreatePotion->OnClick.Raise();
    card->buttonCreatePotion->OnClick.Raise();
    Step(3.0f);
    if (brew == 1) {
      EXPECT_EQ(activation(), (std::vector<std::string>{"1"}));
      EXPECT_TRUE(card->labelPermanentPotionEffectActivation->GetGameObject()->ActiveSelf());
    }
  }
  // The countdown and the level share the card by turns: one is shown exactly when the other is
  // hidden.
  EXPECT_TRUE(card->containerPermanentEffectLevel->ActiveSelf());
  EXPECT_FALSE(card->labelPermanentPotionEffectActivation->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Shown(card->labelPermanentPotionEffectLevel.Get()), "1");
  EXPECT_EQ(card->labelPermanentPotionEffect->Parameters(), (std::vector<std::string>{PotionGoldPercentText(0.01f)}));
  host.Step();
  EXPECT_TRUE(Has(Shown(card->labelPermanentPotionEffect.Get()), "+1.0%")) << Shown(card->labelPermanentPotionEffect.Get());
  // The card writes the stock as 2x, whereas the detailed view puts the x in front.
  EXPECT_EQ(Shown(card->labelNumberOfCreatedPotions.Get()), "2x");
}

// The potions made and the potions held are set apart on purpose: the first decides the level and
// the bar, the second only the stock labels.
TEST_F(PotionRecipes, TheDetailedViewShowsTheLevelsBarAndStockAtTheTopAndJustAfterALevel) {
  ConsumableItem* record = potions->GetConsumableItem(P::HPBoost);
  ASSERT_FALSE(potions->consumableItemsNeededPerLevel.empty());
  const int32_t firstLevel = potions->consumableItemsNeededPerLevel[0];
  const struct {
    const char* name;
    int32_t created;
    bool top;
  } cases[] = {{"just after level 1", firstLevel, false}, {"top level", 100000, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // Writing the record directly saves thousands of brews. The level is put back to 0 as well,
    // because both cases use the same record, and is then worked out again from the count.
    record->createdConsumableItemCount = k.created;
    record->quantity = 3;
    record->currentPassiveBonusLevel = 0;
    potions->ReCalculateCurrentPassiveBoost(P::HPBoost);
    List* list = Open();
    ASSERT_NE(list, nullptr);
    UIPotionRecipe* card = Row(*list, P::HPBoost);
    EXPECT_EQ(Shown(card->labelNumberOfCreatedPotions.Get()), "3x");
    card->buttonDetailedPotionInfo->OnClick.Raise();
    Step(0.5f);
    UIPotionRecipeDetailedView* view = list->potionRecipeDetailedView.Get();
    EXPECT_EQ(Shown(view->labelNumberOfCreatedPotions.Get()), "x3");
    // The bar counts from the start of the current level, not from the first potion. If the
    // earlier level needed 2 and the next one 6, having made 2 would read 0/4.
    const int32_t earlier = potions->GetItemsNeededOnEarlierLevel(P::HPBoost);
    const int32_t needed = record->consumableItemsNeededToNextLevel;
    const std::string full = VARNPopupManager::Localized("ID_FULL_STAMINA");
    if (k.top) {
      // At the top there is no next level to count towards, so the progress and both next-level
      // labels show the same word.
      EXPECT_EQ(Shown(view->labelProgress.Get()), full);
      EXPECT_EQ(Shown(view->labelLevelNext.Get()), full);
      EXPECT_EQ(Shown(view->labelLevelNextBonus.Get()), full);
      EXPECT_FLOAT_EQ(view->progressBarLevel->Value(), 1);
      EXPECT_FALSE(view->labelNumberOfPotionsToLevelUp->GetGameObject()->ActiveSelf());
    } else {
      EXPECT_EQ(Shown(view->labelProgress.Get()), "0/" + std::to_string(needed - earlier));
      // With no progress in the level, the bar still shows a sliver of 0.05 and not an empty 0.
      EXPECT_FLOAT_EQ(view->progressBarLevel->Value(), 0.05f);
      EXPECT_TRUE(Has(Shown(view->labelLevelNextBonus.Get()), "+2.0%")) << Shown(view->labelLevelNextBonus.Get());
      EXPECT_TRUE(Has(Shown(view->labelLevelCurrentBonus.Get()), "+1.0%"));
      EXPECT_EQ(Shown(view->labelLevelCurrent.Get()), VARNPopupManager::Localized("ID_LVL") + " 1");
    }
    // The view is closed before the screen, so the second case starts from the list again.
    view->buttonClose->OnClick.Raise();
    Step(0.5f);
    PressBack();
    Step(1.5f);
  }
}


// ---- The collected-resources panel ---------------------------------------------------------

TEST(CollectedResourcesDelays, FifteenSlotsGoInPairsWithTheThreeWorldBossesTogether) {
  // The delay is 0.025 s times i / 2 in whole numbers, so slots 4 and 5 both wait 0.05. The last
  // slot is the exception: 14 / 2 would give 0.175, but it joins 12 and 13 at 0.15.
  const float expected[15] = {0, 0, 0.025f, 0.025f, 0.05f, 0.05f, 0.075f, 0.075f, 0.1f, 0.1f, 0.125f, 0.125f,
                              0.15f, 0.15f, 0.15f};
  for (size_t i = 0; i < 15; ++i) EXPECT_NEAR(UICollectedResources::SlotDelay(i, 15), expected[i], 1e-5f) << i;
}

// Inherits the emptied resources and Open, and adds a way to time the slots.
class CollectedResourcesPanel : public PotionRecipes {
 protected:
  UICollectedResources* PanelOf(List& list) { return list.collectedResources.Get(); }
  // When each slot's picture first moves from `from`, in seconds from now.
  std::vector<float> Starts(UICollectedResources& panel, float from) {
    // A slot that does not move keeps -1, which is far outside the tolerance its caller allows.
    std::vector<float> starts(panel.resourcesSlots.size(), -1);
    // Besides measuring, this moves the host on by about 0.6 s, so the panel has finished its
    // tween when the times are returned. Frames count from 1, so a time is that of the end of the
    // frame in which the movement was seen.
    for (int frame = 1; frame * host.FrameTime() <= 0.6f; ++frame) {
      host.Step();
      for (size_t i = 0; i < starts.size(); ++i)
        if (starts[i] < 0 && std::fabs(panel.resourcesSlots[i]->spriteResource->Alpha() - from) > 1e-4f)
          starts[i] = static_cast<float>(frame) * host.FrameTime();
    }
    return starts;
  }
};

// The closing half runs on the panel that the opening half left open, so the two must stay in this
// order.
TEST_F(CollectedResourcesPanel, SlotsOpenAndCloseInPairsWithTheWorldBossesTogether) {
  List* list = Open();
  ASSERT_NE(list, nullptr);
  UICollectedResources* panel = PanelOf(*list);
  ASSERT_EQ(panel->resourcesSlots.size(), 15u);
  ASSERT_EQ(panel->currentResourcesSlotsState, SlotsState::Disabled);
  // Frames fine enough to tell the pairs apart.
  host.SetFrameTime(1.0f / 120);
  // A frame of 1/120 s is about 0.0083 s, three of which fit between one pair's start and the
  // next.
  for (bool opening : {true, false}) {
    SCOPED_TRACE(opening ? "opening" : "closing");
    panel->ToggleResourcesVisibility();
    EXPECT_EQ(panel->currentResourcesSlotsState, SlotsState::Tweening);
    panel->ToggleResourcesVisibility();
    EXPECT_EQ(panel->currentResourcesSlotsState, SlotsState::Tweening) << "a toggle while moving does nothing";
    // Pictures fade up from 0 when opening and down from 1 when closing. A start can fall anywhere
    // within one frame after the delay, so the check aims at the middle: a delay of 0.025 is
    // expected between 0.025 and about 0.033.
    const std::vector<float> starts = Starts(*panel, opening ? 0.0f : 1.0f);
    // A slot's picture moves in the first frame past its delay.
    for (size_t i = 0; i < 15; ++i)
      EXPECT_NEAR(starts[i], UICollectedResources::SlotDelay(i, 15) + host.FrameTime() / 2, host.FrameTime() / 2 + 1e-4f)
          << i;
    EXPECT_EQ(panel->currentResourcesSlotsState, opening ? SlotsState::Enabled : SlotsState::Disabled);
    // The default of -1 tells a choice that was not saved from a saved 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(UICollectedResources::VisibilityKey, -1), opening ? 1 : 0);
    EXPECT_NEAR(panel->spriteResourcesDimmer->Alpha(), opening ? 0.65f : 0, 1e-3f);
  }
}

// Three visits to the screen: left open, found open and then closed by hand, found closed.
TEST_F(CollectedResourcesPanel, ItReopensAsLeftStaysClosedByTheToggleAndTheExitKeepsTheChoice) {
  List* list = Open();
  ASSERT_NE(list, nullptr);
  PanelOf(*list)->ToggleResourcesVisibility();
  Step(0.5f);
  PressBack();
  Step(1.5f);
  EXPECT_EQ(Engine::GameObject::Find(kPopupPath), nullptr);
  // Leaving the screen must not be stored as if the player had closed the panel.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(UICollectedResources::VisibilityKey, -1), 1) << "the exit keeps the choice";

  // The first screen is gone, so its list pointer is replaced here before anything else is read
  // from it.
  list = Open();
  ASSERT_NE(list, nullptr);
  Step(1.0f);  // the panel opens once the entrance is over
  EXPECT_EQ(PanelOf(*list)->currentResourcesSlotsState, SlotsState::Enabled) << "open again after the entrance";
  // This toggle, unlike the exit, is the player's own choice, and the next visit has to follow it.
  PanelOf(*list)->ToggleResourcesVisibility();
  Step(0.5f);
  PressBack();
  Step(1.5f);

  list = Open();
  ASSERT_NE(list, nullptr);
  Step(1.0f);  // the panel opens once the entrance is over
  EXPECT_EQ(PanelOf(*list)->currentResourcesSlotsState, SlotsState::Disabled) << "closed by the toggle, it stays so";
}

// The panel is checked twice: right after the second tap with the old counts, and just after the
// last resource has fallen with the new ones.
TEST_F(CollectedResourcesPanel, ABrewSpendingBeastAndUndeadShowsTheNewCountsAndFloatsMinusOneOverBoth) {
  // The vitality recipe takes one Beast and one Undead (and their bosses'):
  // four Beast and two Undead leave three and one.
  const auto& recipe = potions->GetConsumableItem(P::HPBoost)->itemRecipe;
  // The counts worked out above hold only if the recipe takes both resources, so a changed balance
  // table stops the test here.
  ASSERT_EQ(recipe.count(ItemResourceType::Beast), 1u);
  ASSERT_EQ(recipe.count(ItemResourceType::Undead), 1u);
  Stock(P::HPBoost, 1);
  resources->AddItemResource(ItemResourceType::Beast, 3, "test");
  resources->AddItemResource(ItemResourceType::Undead, 1, "test");
  // Open, so that its labels draw.
  Engine::PlayerPrefs::SetInt(UICollectedResources::VisibilityKey, 1);
  List* list = Open();
  Step(1.0f);
  ASSERT_NE(list, nullptr);
  UICollectedResources* panel = PanelOf(*list);
  UIPotionRecipe* card = Row(*list, P::HPBoost);
  ASSERT_TRUE(card->isPotionCreatable);
  card->buttonCreatePotion->OnClick.Raise();
  card->buttonCreatePotion->OnClick.Raise();
  ASSERT_EQ(potions->GetConsumableItem(P::HPBoost)->quantity, 1) << "brewed";
  ASSERT_EQ(panel->resourcesSlots[0]->currentItemResource, ItemResourceType::Beast);
  // The manager has already taken the resources. The label lags behind on purpose, until the
  // animation reaches the cauldron.
  EXPECT_EQ(panel->resourcesSlots[0]->labelQuantity->TextMesh()->Text(), "4") << "until the resources are thrown in";
  // Four falls 0.2 s apart: thrown in at 0.8 s, when the panel redraws at once.
  Step(0.2f * static_cast<float>(recipe.size()) + 0.05f);
  for (size_t i = 0; i < panel->resourcesSlots.size(); ++i) {
    const UICollectedResourceSlot& slot = *panel->resourcesSlots[i];
    SCOPED_TRACE(i);
    // A slot floats a number only if its resource is in the recipe. The others must show their
    // unchanged count with nothing above it.
    const bool spent = recipe.count(slot.currentItemResource) != 0;
    EXPECT_EQ(slot.labelQuantity->TextMesh()->Text(), std::to_string(resources->GetItemResource(slot.currentItemResource)));
    EXPECT_EQ(slot.labelQuantityFloating->GetGameObject()->ActiveSelf(), spent);
    if (spent) {
      EXPECT_EQ(slot.labelQuantityFloating->TextMesh()->Text(), "-1");
    }
  }
  ASSERT_EQ(panel->resourcesSlots[2]->currentItemResource, ItemResourceType::Undead);
  EXPECT_EQ(panel->resourcesSlots[0]->labelQuantity->TextMesh()->Text(), "3");
  EXPECT_EQ(panel->resourcesSlots[2]->labelQuantity->TextMesh()->Text(), "1");
  // The count's background follows the amount held, here for the single Undead that is left.
  EXPECT_EQ(panel->resourcesSlots[2]->spriteQuantityBg->GetColor(), UIConstants::colorProgressMapTier2Secondary);
  // The floating labels are switched off at the end of their rise, ready for the next spend.
  Step(1.2f);
  EXPECT_FALSE(panel->resourcesSlots[0]->labelQuantityFloating->GetGameObject()->ActiveSelf()) << "floated and gone";
  Step(2.0f);
}

TEST_F(CollectedResourcesPanel, WithATooltipShownATapOnAnotherResourceOnlyClosesIt) {
  // The tooltip closes on a press read from the input system, while clicks are raised by hand. A
  // scripted source is therefore needed to give the press.
  auto fingers = std::make_shared<Engine::InputScript>();
  Engine::InputSystem::Install(host.GetRuntime()).SetSource(fingers);
  Engine::PlayerPrefs::SetInt(UICollectedResources::VisibilityKey, 1);
  List* list = Open();
  ASSERT_NE(list, nullptr);
  Step(1.0f);
  UICollectedResources* panel = PanelOf(*list);
  UICollectedResourceSlot* drowBoss = panel->resourcesSlots[7].Get();
  UICollectedResourceSlot* orc = panel->resourcesSlots[4].Get();
  drowBoss->buttonResource->OnClick.Raise();
  Step(0.3f);
  ASSERT_TRUE(panel->tooltipInfoIsActive);
  // One tooltip serves all the slots and is moved under the one tapped, so its parent tells whose
  // it is.
  EXPECT_EQ(panel->containerTooltipInfo->GetTransform()->Parent(), drowBoss->GetTransform());
  EXPECT_EQ(panel->labelTooltipInfoDesc->TextMesh()->Text(), VARNPopupManager::Localized("ID_RESOURCE_DROWBOSS"));

  // A tap on the orc slot: its press closes the tooltip, its click opens nothing.
  fingers->PressMouse(0);
  // The press has to last for a frame to be noticed. The tooltip starts closing in that frame, and
  // the click below arrives while it is still on its way out.
  host.Step();
  fingers->ReleaseMouse(0);
  orc->buttonResource->OnClick.Raise();
  // Had the click opened the orc's text, the tooltip would have moved to that slot.
  EXPECT_EQ(panel->containerTooltipInfo->GetTransform()->Parent(), drowBoss->GetTransform());
  Step(0.3f);
  EXPECT_FALSE(panel->tooltipInfoIsActive);
  EXPECT_FALSE(panel->containerTooltipInfo->ActiveSelf());
  orc->buttonResource->OnClick.Raise();
  EXPECT_TRUE(panel->tooltipInfoIsActive) << "a second tap opens it";
  EXPECT_EQ(panel->containerTooltipInfo->GetTransform()->Parent(), orc->GetTransform());
  // Takes the script away again, so that the runtime does not go on reading this test's input.
  Engine::InputSystem::Install(host.GetRuntime()).SetSource(nullptr);
}

// ---- The screen's way in and out -----------------------------------------------------------

TEST_F(PotionRecipes, TheBackKeyDuringABrewDoesNothingAndClosesTheScreenAfterIt) {
  Stock(P::HPBoost, 1);
  List* list = Open();
  ASSERT_NE(list, nullptr);
  UIPotionRecipe* card = Row(*list, P::HPBoost);
  card->buttonCreatePotion->OnClick.Raise();
  card->buttonCreatePotion->OnClick.Raise();
  // Well inside the brew, which the other tests give 3 s to finish.
  Step(0.5f);
  PressBack();
  Step(1.0f);
  EXPECT_NE(Engine::GameObject::Find(kPopupPath), nullptr) << "still open during the brew";
  // By now 3.5 s have passed since the confirming tap, so the lock has been released and the next
  // press counts.
  Step(2.0f);
  PressBack();
  Step(1.5f);
  EXPECT_EQ(Engine::GameObject::Find(kPopupPath), nullptr);
  EXPECT_FALSE(BackLocked());
}

TEST_F(PotionRecipes, TheCauldronBoilsOnThePlayersStoppableChannelUntilItGoes) {
  // The game's sound manager with the two stoppable channels and the boiling clip.
  Engine::AudioSystem& audio = Engine::AudioSystem::Install(host.GetRuntime());
  // The length is set by hand so that the 3 s wait below surely outlasts the clip. A sound that
  // did not loop would have ended by then.
  audio.SetClipLength(SoundEffects::Boiling, 2.0f);
  // The fixture must not bring a sound manager of its own, or the screen might play through that
  // one and not through the channels watched here.
  ASSERT_EQ(VARNAudioManager::Instance(), nullptr);
  Engine::GameObject* carrier = Engine::GameObject::Create("Audio");
  auto* sound = carrier->AddComponent<VARNAudioManager>();
  // Makes a channel as a child of the carrier. Playing on awake is turned off, so that a channel
  // found playing was started by the cauldron.
  const auto source = [&](const char* name) {
    auto* s = Engine::GameObject::Create(name, carrier->GetTransform())->AddComponent<Engine::AudioSource>();
    s->SetPlayOnAwake(false);
    return s;
  };
  Engine::AudioSource* player = source("Player");
  Engine::AudioSource* opponent = source("Opponent");
  sound->SFXStopableAudioSource_Player = player;
  sound->SFXStopableAudioSource_Opponent = opponent;
  // The two lists are matched by position: the clip at index 0 belongs to the name at index 0.
  sound->SoundKey = {SoundEffects::Boiling};
  sound->SoundValue = {audio.FindClip(SoundEffects::Boiling)};
  host.Step();

  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(player->IsPlaying()) << "the cauldron boils";
  EXPECT_TRUE(player->Loop());
  EXPECT_EQ(player->Clip()->Name(), SoundEffects::Boiling);
  EXPECT_FALSE(opponent->IsPlaying()) << "on the player's side only";
  Step(3.0f);
  EXPECT_TRUE(player->IsPlaying()) << "looping past the clip's length";
  PressBack();
  Step(1.5f);
  ASSERT_EQ(Engine::GameObject::Find(kPopupPath), nullptr);
  EXPECT_FALSE(player->IsPlaying()) << "stopped with the cauldron";
  // Removes the manager together with both of its channels, which hang under it.
  Engine::Object::Destroy(carrier);
  host.Step();
}

TEST_F(PotionRecipes, ClosingWhileThePanelOpensKillsItsOpeningAndKeepsTheChoice) {
  List* list = Open();
  ASSERT_NE(list, nullptr);
  UICollectedResources* panel = list->collectedResources.Get();
  panel->ToggleResourcesVisibility();
  // A single frame, so that the opening is caught under way. A longer wait could let it finish,
  // and there would be nothing to kill.
  host.Step();
  ASSERT_TRUE(Engine::Tweens::IsTweening(UICollectedResources::ShowSequenceId));
  PressBack();
  // Checked before any further waiting, so the sequence was stopped by the close and did not
  // simply run out.
  EXPECT_FALSE(Engine::Tweens::IsTweening(UICollectedResources::ShowSequenceId));
  Step(1.5f);
  EXPECT_EQ(Engine::GameObject::Find(kPopupPath), nullptr);
  // The choice is stored although the opening was cut short.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(UICollectedResources::VisibilityKey, -1), 1);
}

TEST_F(PotionRecipes, ASecondCloseTapDuringTheExitIsIgnoredAndTheBubblesStop) {
  List* list = Open();
  ASSERT_NE(list, nullptr);
  auto* screen = Engine::GameObject::Find(kPopupPath)->GetComponent<PotionsCreationPopupController>();
  EXPECT_TRUE(Engine::Tweens::IsTweening(BubblePop::LoopId)) << "the cauldron bubbles";
  // Capturing starts after the screen has opened, so that only lines from the closing are counted.
  Testing::LogCapture log;
  screen->buttonClose->OnClick.Raise();
  // Must stay shorter than the exit: the second tap goes through the screen pointer, which is
  // valid only while the popup exists.
  Step(0.2f);
  screen->buttonClose->OnClick.Raise();
  Step(1.5f);
  EXPECT_EQ(Engine::GameObject::Find(kPopupPath), nullptr);
  size_t closes = 0;
  // Counts the lines and does not just look for one, since a close that ran twice would still
  // contain the text.
  for (const auto& line : log.Lines()) closes += line.message.find("Potion cauldron: closed") != std::string::npos ? 1 : 0;
  EXPECT_EQ(closes, 1u);
  // The bubbles' loop has to be stopped by the exit, as a loop does not end by itself.
  EXPECT_FALSE(Engine::Tweens::IsTweening(BubblePop::LoopId));
  EXPECT_FALSE(BackLocked());
}


// Plays the taps of the tour's script against the real screen, so that renaming a button or
// changing the number of taps needed is noticed here.
TEST_F(PotionRecipes, TheToursTapsOpenThePanelBrewAndLogTheBrewThenClose) {
  Stock(P::HPBoost, 1);
  const std::optional<std::vector<std::string>> paths =
      Testing::TourClicks("cauldron-tour.txt", "VARNManagers/UICamera/PopupsParent/VARNPopupPotionsCreation/");
  ASSERT_TRUE(paths.has_value());
  // The waits below are indexed by tap, so the script must hold exactly as many taps as there are
  // waits.
  ASSERT_EQ(paths->size(), 4u);
  List* list = Open();
  ASSERT_NE(list, nullptr);
  Testing::LogCapture log;
  // After each tap: the panel opens, the button rises, the brew plays, the screen goes.
  const float waits[] = {1.0f, 0.4f, 3.0f, 1.5f};
  for (size_t i = 0; i < paths->size(); ++i) {
    const std::string& path = (*paths)[i];
    SCOPED_TRACE(path);
    // Stops at the first path that cannot be tapped, because the later taps depend on the earlier
    // ones. The trace names the path.
    ASSERT_TRUE(Testing::TapShown(path));
    Step(waits[i]);
  }
  // Built from the recipe itself, in its own order, as a space, the name, a space and the amount.
  // The log line has to list the resources in the same order.
  std::string spent;
  for (const auto& [type, amount] : potions->GetConsumableItem(P::HPBoost)->itemRecipe)
    spent += " " + std::string(EnumName(type)) + " " + std::to_string(amount);
  // The stock is 1 from this brew, and the level is still 0 because the passive level takes two
  // brews.
  EXPECT_TRUE(log.Contains("Potion brewed: HPBoost, spent" + spent + ", stock 1, level 0"));
  EXPECT_TRUE(log.Contains("Potion cauldron: closed"));
  // Left by the first tap, which opened the panel, and kept through the exit made by the last one.
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(UICollectedResources::VisibilityKey, -1), 1);
}

}  // namespace
}  // namespace Quenthal
