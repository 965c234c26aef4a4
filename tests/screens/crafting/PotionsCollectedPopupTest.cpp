// The collected potions as the pre-fight boosts screen opens them: the
// shipped core with its cloud save, the popup managers and the game state,
// the boosts screen shown through the popup manager and its created-potions
// button tapped.
// Every kind listed (held ones first), a potion chosen and the badge that
// follows once the popup has gone, a close without a choice, and the
// container's waiting and leaving poses.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "combat/fight/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIItem.h"
#include "screens/crafting/PotionsCollectedPopupController.h"
#include "screens/crafting/potions/UICreatedPotionsController.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/HUDController.h"
#include "config/EnumNames.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/UIScrollArea.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/ui/TextMesh.h"
#include "screens/fight_entry/BoostsPopupController.h"
#include "state/ConsumableItemsManager.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StoryProgressSave.h"

namespace Quenthal {
namespace {

using P = ConsumableItemType;
using Screen = PotionsCollectedPopupController;
using Tweens = PotionsCollectedPopupTweens;

// The null checks on this path count as "gone" only because OpenFrom has first found the popup
// under the same path; if the path went stale, the tests would stop at that step.
constexpr const char* kPopupPath = "VARNManagers/UICamera/PopupsParent/VARNPopupPotionsCollected";

// Each test sets its stock first and then opens the popup through OpenBoosts and OpenFrom. Rows
// belong to the open popup, so pointers taken from a screen hold only until it closes.
class PotionsCollected : public PopupTests::PopupFixture {
 protected:
  // The order matters: the base fixture comes before the core built on its host, and the core must
  // have started before SharedManager is added. A failed assert here makes gtest skip the test
  // body, but TearDown still runs.
  void SetUp() override {
    PopupFixture::SetUp();
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    ASSERT_TRUE(core->Started());
    Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    host.Step();
    potions = ConsumableItemsManager::Instance();
    ASSERT_NE(potions, nullptr);
    // With all stock at zero, the kinds held are exactly those a test sets, which is why front()
    // can be taken as the stocked row.
    for (ConsumableItem& potion : potions->allConsumableItems) potion.quantity = 0;
    // The potion button comes with the hero valley.
    Testing::SetRewardLevel(20);
  }
  // Tweens go first, so none is left running on objects being torn down. The core is reset by hand
  // because as a member it would otherwise outlive the base TearDown.
  void TearDown() override {
    Engine::Tweens::KillAll();
    core.reset();
    PopupFixture::TearDown();
  }
  void Step(float seconds) { host.StepSeconds(seconds); }

  BoostsPopupController* OpenBoosts() {
    VARNPopupManager::Instance()->ShowBoostsPopup();
    // The wait is bounded, so a screen that never appears gives null and the caller's assert
    // reports it.
    host.RunUntil([] { return BoostsPopupController::Instance() != nullptr; }, 400);
    Step(1.0f);
    return BoostsPopupController::Instance();
  }
  // Null means absent, inactive or without the component. This is looser than looking up the path
  // itself, which the tests use to show that the object is destroyed.
  static Screen* Find() {
    Engine::GameObject* popup = Engine::GameObject::Find(kPopupPath);
    return popup && popup->ActiveInHierarchy() ? popup->GetComponent<Screen>() : nullptr;
  }
  // The boosts screen's button, and the popup's entrance over.
  Screen* OpenFrom(BoostsPopupController& boosts) {
    boosts.buttonCreatedPotions->OnClick.Raise();
    Screen* screen = nullptr;
    // Waiting for the tween to begin, not just for the popup to exist, gives the 0.6 seconds below
    // a known starting point.
    host.RunUntil(
        [&] {
          screen = Find();
          return screen && screen->tweensController && screen->tweensController->isTweening;
        },
        400);
    Step(0.6f);
    return screen;
  }
  // This is the order of the controller's rows, not where they sit on screen; the row test checks
  // positions separately.
  static std::vector<P> Listed(const Screen& screen) {
    std::vector<P> shown;
    for (const auto& potion : screen.createdPotionsController->createdPotions)
      shown.push_back(potion->currentConsumableItemType);
    return shown;
  }
  // Read from the manager, so expectations built on it follow the configured order instead of
  // repeating it.
  std::vector<P> Catalogue() const {
    std::vector<P> order;
    for (const ConsumableItem& potion : potions->allConsumableItems) order.push_back(potion.type);
    return order;
  }

  std::unique_ptr<Testing::ShippedCoreHost> core;
  ConsumableItemsManager* potions = nullptr;
};

TEST_F(PotionsCollected, EveryKindIsListedHeldOnesFirstAndTheContainerWaitsAndLeavesSmall) {
  // As made, before any showing: hidden, high and small.
  {
    Engine::GameObject* made = Engine::Templates::Instantiate("Zuli2/UIPrefabs/VARNPopupPotionsCollected");
    ASSERT_NE(made, nullptr);
    const Engine::Transform* waiting = made->GetComponent<Tweens>()->containerCreatedPotions.Get();
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(waiting->LocalPosition().y, 494);
    EXPECT_FLOAT_EQ(waiting->LocalScale().x, Tweens::ScaleWaiting);
    // The copy is destroyed and a frame run before the manager opens the real popup, so that the
    // two don't overlap.
    Engine::Object::Destroy(made);
    host.Step();
  }
  BoostsPopupController* boosts = OpenBoosts();
  ASSERT_NE(boosts, nullptr);
  Screen* screen = OpenFrom(*boosts);
  ASSERT_NE(screen, nullptr);
  // Kept across the close to read the leaving pose. It must not be touched after the one-second
  // step below, when the popup has been destroyed.
  Engine::Transform* container = screen->tweensController->containerCreatedPotions.Get();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(Listed(*screen), Catalogue()) << "none held: all nine in catalogue order";
  EXPECT_FLOAT_EQ(container->LocalPosition().y, screen->tweensController->ePosContainerPotions);
  EXPECT_FLOAT_EQ(container->LocalScale().x, 1);

  // Closing without a choice: the boosts screen keeps its potion button.
  PressBack();
  Step(0.25f);
  // Sampled while the popup still exists, so the pose is allowed a margin: 0.68 to 0.72 in scale
  // here, and 474 to 514 in height.
  EXPECT_NEAR(container->LocalScale().x, Tweens::ScaleLeaving, 0.02f) << "it leaves at 0.7";
  EXPECT_NEAR(container->LocalPosition().y, 494, 20);
  Step(1.0f);
  EXPECT_EQ(Engine::GameObject::Find(kPopupPath), nullptr) << "destroyed when hidden";
  EXPECT_FALSE(boosts->potionUsed.has_value());
  EXPECT_TRUE(boosts->buttonCreatedPotions->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(boosts->containerUsedPotion->ActiveSelf());

  // Held kinds come first, each group in catalogue order.
  potions->GetConsumableItem(P::DmgReduction)->quantity = 1;
  // Stocked in the reverse of the expected order, so the list can't simply be following the order
  // in which stock was set.
  potions->GetConsumableItem(P::AttackSpeed)->quantity = 4;
  screen = OpenFrom(*boosts);
  ASSERT_NE(screen, nullptr);
  std::vector<P> expected{P::AttackSpeed, P::DmgReduction};
  for (P type : Catalogue())
    if (type != P::AttackSpeed && type != P::DmgReduction) expected.push_back(type);
  EXPECT_EQ(Listed(*screen), expected);
}

TEST_F(PotionsCollected, AChosenPotionIsStoredTheScreenClosesAndThenTheBadgeComesIn) {
  // Created before any tap, so that the message logged by the choice falls within the capture.
  Testing::LogCapture log;
  potions->GetConsumableItem(P::MovementSpeed)->quantity = 2;
  BoostsPopupController* boosts = OpenBoosts();
  ASSERT_NE(boosts, nullptr);
  Screen* screen = OpenFrom(*boosts);
  ASSERT_NE(screen, nullptr);
  UICreatedPotion* swiftness = screen->createdPotionsController->createdPotions.front().Get();
  ASSERT_EQ(swiftness->currentConsumableItemType, P::MovementSpeed);
  // A kind not held cannot be chosen.
  for (int tap = 0; tap < 2; ++tap) screen->createdPotionsController->createdPotions.back()->buttonUsePotion->OnClick.Raise();
  // Two taps are needed for this to mean anything: even a held kind is stored only on its second
  // tap.
  EXPECT_FALSE(boosts->potionUsed.has_value());

  swiftness->buttonUsePotion->OnClick.Raise();
  EXPECT_FALSE(boosts->potionUsed.has_value()) << "the first tap only asks";
  swiftness->buttonUsePotion->OnClick.Raise();
  ASSERT_TRUE(boosts->potionUsed.has_value());
  EXPECT_EQ(boosts->potionUsed->type, P::MovementSpeed);
  EXPECT_TRUE(log.Contains("Potion chosen: MovementSpeed"));
  EXPECT_FALSE(boosts->containerUsedPotion->ActiveSelf()) << "the badge waits for the popup to go";
  // The close is checked in two stages: at 0.35 seconds the potion button is already off, and by
  // 1.35 the popup is gone and the badge is on.
  Step(0.35f);
  EXPECT_FALSE(boosts->buttonCreatedPotions->GetGameObject()->ActiveSelf()) << "the potion button went";
  Step(1.0f);
  EXPECT_EQ(Engine::GameObject::Find(kPopupPath), nullptr);
  EXPECT_TRUE(boosts->containerUsedPotion->ActiveSelf());
  EXPECT_EQ(boosts->spriteUsedPotion->SpriteName(), "potionMovementSpeed");
  EXPECT_FALSE(VARNBackButtonManager::Instance()->isLocked());

  // One potion a fight: the list is not offered again.
  boosts->ShowCreatedPotions();
  // Time passes before the check because a popup takes a while to appear; looking at once would
  // find nothing in either case.
  Step(0.5f);
  EXPECT_EQ(Find(), nullptr);
}


TEST_F(PotionsCollected, InStockRowsComeFirstGreenAndNineRowsSpanTheirLength) {
  // The kind with one held is expected ahead of the kind with two, so the held group keeps
  // catalogue order and is not sorted by amount.
  potions->GetConsumableItem(P::HPRegen)->quantity = 1;
  potions->GetConsumableItem(P::DodgeBoost)->quantity = 2;
  BoostsPopupController* boosts = OpenBoosts();
  ASSERT_NE(boosts, nullptr);
  Screen* screen = OpenFrom(*boosts);
  ASSERT_NE(screen, nullptr);
  // Written out in full, so unlike Catalogue() it also pins the order of the kinds themselves.
  const std::vector<P> expected{P::HPRegen,       P::DodgeBoost,    P::HPBoost,
                                P::DmgBoost,      P::AttackSpeed,   P::MovementSpeed,
                                P::StunReduction, P::CooldownReduction, P::DmgReduction};
  EXPECT_EQ(Listed(*screen), expected);
  const auto& rows = screen->createdPotionsController->createdPotions;
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->spriteButtonUseBackground->SpriteName(), i < 2 ? "buttonSlicedBigGreen" : "buttonSlicedBigBW");
    EXPECT_FLOAT_EQ(rows[i]->GetTransform()->LocalPosition().x, 206.0f * static_cast<float>(i));
    EXPECT_EQ(rows[i]->GetGameObject()->Name(), "Container - Potion Recipe - " + std::string(EnumName(expected[i])));
  }
  // Rows are 206 apart, so the ninth starts at 8 * 206 = 1648 and the content ends 24 beyond that.
  EXPECT_FLOAT_EQ(screen->createdPotionsController->scrollArea->ContentLength(), 1672);
}

TEST_F(PotionsCollected, AConfirmedUseSetsTheFightsPotionSpendsOneShowsTheHudIconAndRefusesMoreTaps) {
  // A fight to take the potion: its manager and the player's HUD.
  auto* fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  host.Step();
  auto* player = Engine::GameObject::Create("Player")->AddComponent<CharacterBase>();
  auto* hud = Engine::GameObject::Create("HUD")->AddComponent<HUDController>();
  hud->spriteUsedPotion = Engine::GameObject::Create("UsedPotion", hud->GetTransform())->AddComponent<Engine::Sprite>();
  // Starts with another potion's sprite and switched off, so the later checks pass only if the use
  // changes both.
  hud->spriteUsedPotion->SetSprite(Engine::SpriteCollection::Get("UI"), "potionHPBoost");
  hud->spriteUsedPotion->GetGameObject()->SetActive(false);
  // The icon is reached from the fight through its player and that player's HUD, so both links
  // must be set before the potion is used.
  player->ReferencedHUD = hud;
  fight->Player = player;

  ConsumableItem* record = potions->GetConsumableItem(P::StunReduction);
  // Two are held so that one is left after the use; with a single potion, the third tap could be
  // refused merely for lack of stock.
  record->quantity = 2;
  record->activeBonus = 0.25f;
  BoostsPopupController* boosts = OpenBoosts();
  ASSERT_NE(boosts, nullptr);
  Screen* screen = OpenFrom(*boosts);
  ASSERT_NE(screen, nullptr);
  UICreatedPotion* row = screen->createdPotionsController->createdPotions.front().Get();
  ASSERT_EQ(row->currentConsumableItemType, P::StunReduction);
  host.Step();
  // The bonus is stored as a fraction and shown as a percentage with one decimal: 0.25 reads
  // +25.0%.
  EXPECT_NE(row->labelPotionEffect->TextMesh()->Text().find("+25.0%"), std::string::npos)
      << row->labelPotionEffect->TextMesh()->Text();
  EXPECT_EQ(row->labelNumberOfCreatedPotions->TextMesh()->Text(), "2x");

  // Three taps: the third, while the popup closes, must not spend a second potion.
  for (int tap = 0; tap < 3; ++tap) row->buttonUsePotion->OnClick.Raise();
  EXPECT_EQ(fight->currentConsumableItemUsed, P::StunReduction);
  EXPECT_EQ(record->quantity, 1);
  EXPECT_TRUE(hud->spriteUsedPotion->GetGameObject()->ActiveSelf());
  EXPECT_EQ(hud->spriteUsedPotion->SpriteName(), "potionStunReduction");
  Step(1.5f);
  EXPECT_EQ(Find(), nullptr) << "the popup closed";
  // Checked again after the close, in case a second potion were spent only as the popup leaves.
  EXPECT_EQ(record->quantity, 1);
}

TEST_F(PotionsCollected, AUseChecksTheLiveStockNotTheOneDrawn) {
  ConsumableItem* record = potions->GetConsumableItem(P::HPBoost);
  record->quantity = 1;
  BoostsPopupController* boosts = OpenBoosts();
  ASSERT_NE(boosts, nullptr);
  Screen* screen = OpenFrom(*boosts);
  ASSERT_NE(screen, nullptr);
  UICreatedPotion* row = screen->createdPotionsController->createdPotions.front().Get();
  row->buttonUsePotion->OnClick.Raise();
  // Changed between the asking tap and the confirming one, while the row still shows the one
  // potion it was drawn with.
  record->quantity = 0;  // spent elsewhere meanwhile
  row->buttonUsePotion->OnClick.Raise();
  EXPECT_EQ(record->quantity, 0) << "never below nothing";
  EXPECT_FALSE(boosts->potionUsed.has_value());
  // The refused tap also resets the row: it no longer waits for confirmation, and its button takes
  // the look of a kind not held.
  EXPECT_FALSE(row->isUseButtonConfirmationActive);
  EXPECT_EQ(row->spriteButtonUseBackground->SpriteName(), "buttonSlicedBigBW");
}

}  // namespace
}  // namespace Quenthal
