// The item details screen's motion in the booted hub: the entrance and its
// tutorial hint, the dimmed upgrade and evolve flows with their card
// stacks, the camera shake by rarity, the evolve bursts, the more-options
// panel and the mythic tooltips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/widgets/icons/ItemIcon.h"
#include "balance/calculator/UpgradeCosts.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "screens/inventory/ItemDetailsPopupController.h"
#include "screens/inventory/ItemDetailsPopupTweens.h"
#include "screens/tutorial/MentorController.h"
#include "screens/tutorial/UITutorialElementsManager.h"
#include "state/SharedManagerNeighbours.h"
#include "tests/screens/inventory/InventoryScreenFixture.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/RosterStates.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/UITutorialElementParts.h"

namespace Quenthal {
namespace {

using C = EnumClass;
using R = EnumItemRarity;
using T = EnumItemType;
using Details = ItemDetailsPopupController;
using Tw = ItemDetailsPopupTweens;
using Action = Engine::Delegate<void()>;

constexpr float kNear = 1e-3f;

class ItemDetailsTweensTest : public Testing::InventoryScreenFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(InventoryScreenFixture::SetUp());
    // The tutorial counter and flags live in the core's cloud save.
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    ASSERT_TRUE(core->Started());
    SharedManager::IsOfflineGameMode = false;
    network.Set(true);
    noInternet.emplace(SharedManagerNeighbours::ShowNoInternetPopup, [] {});
    Roster(3);
    Save().SetIntFromCore(Details::ChestOpenedKey, 3);
    Save().SetBoolFromCore(Details::UpgradeDoneKey, true);
    Save().SetBoolFromCore("ItemEvolved", true);
    ScriptInput();
    heroClass = Hero(0)->HeroClass();
    shared->LoadInventoryObjects(0);
    shared->SetGold(1e8f);
    Engine::Tweens::SetRandomSeed(7);
    // Sixty frames a second, so that times between frames can be told apart.
    host.SetFrameTime(1.0f / 60);
  }
  void TearDown() override {
    noInternet.reset();
    Engine::InputSystem::Install(host.GetRuntime()).SetSource(nullptr);
    core.reset();
    host.SetFrameTime(0.1f);
    InventoryScreenFixture::TearDown();
  }

  // Three classes keep more options closed to the party; four open them.
  static void Roster(int classes) {
    if (classes >= 4)
      Testing::SetRosterStates({{C::WeaponShield, 2}, {C::Archer, 2}, {C::Mage, 2}, {C::Spearman, 2}});
    else
      Testing::SetRosterStates({{C::WeaponShield, 2}, {C::Archer, 2}, {C::Mage, 2}});
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }
  static VARNBackButtonManager* Back() { return VARNBackButtonManager::Instance(); }

  std::shared_ptr<JsonEntity_Item> Unworn(T type, R rarity, int32_t level, int64_t parts) {
    auto entry = shared->GetEntityFromInventory(rarity, type, heroClass);
    if (entry) {
      entry->IsEquiped = false;
      entry->ItemLevel = level;
      entry->ItemQuantity = parts;
    }
    return entry;
  }

  // Asks for the item's details and runs until its own entrance has begun.
  Details* StartOpening(const JsonEntity_Item& item) {
    VARNPopupManager::Instance()->ShowItemDetailsNew(item, false, {}, {}, false, {}, false);
    const bool started = host.RunUntil(
        [] {
          const Details* details = Details::Instance();
          const Tw* tw = details ? details->tweensController.Get() : nullptr;
          return tw && tw->isTweening && details->popupController && !details->popupController->IsWhileAnimation();
        },
        400);
    return started ? Details::Instance() : nullptr;
  }
  // The details opened, the entrance over.
  Details* Open(const JsonEntity_Item& item) {
    Details* details = StartOpening(item);
    if (!details) return nullptr;
    const bool in = host.RunUntil([details] { return !details->tweensController->isTweening && !Back()->isLocked(); },
                                  400);
    return in ? details : nullptr;
  }
  void Close(Details* details) {
    details->InitiateHidePopup();
    host.StepSeconds(1);
  }
  // Runs the frames up to `at` seconds after `Mark`.
  void Mark() { elapsed = 0; }
  void RunTo(double at) {
    if (at > elapsed) host.StepSeconds(at - elapsed);
    elapsed = std::max(elapsed, at);
  }

  static float Alpha(const Engine::Handle<Engine::SlicedSprite>& s) { return s ? s->GetColor().a : -1; }
  static bool Shown(Engine::GameObject* o) { return o && o->ActiveSelf(); }
  template <class H>
  static bool Shown(const H& h) {
    return h && h->GetGameObject()->ActiveSelf();
  }
  static std::string TextOf(const Engine::Handle<Tw::Label>& label) {
    return label ? label->TextMesh()->Text() : "<none>";
  }
  static bool Playing(const Tw::Particles& p) { return p && p->IsPlaying(); }

  std::unique_ptr<Testing::ShippedCoreHost> core;
  TestSupport::NetworkReachabilityFake network;
  std::optional<NeighbourEntry<void()>> noInternet;
  C heroClass = C::WeaponShield;
  double elapsed = 0;
};

// ---- Entrance ----------------------------------------------------------------------------

TEST_F(ItemDetailsTweensTest, TheEntranceSlidesTheDetailsInOverTheBackgroundAndGivesTheBackKeyBack) {
  auto entry = Unworn(T::Helmet, R::Epic, 1, 1);
  ASSERT_NE(entry, nullptr);
  VARNPopupManager::Instance()->ShowItemDetailsNew(*entry, false, {}, {}, false, {}, false);
  ASSERT_TRUE(host.RunUntil(
      [] {
        const Details* d = Details::Instance();
        const PopupController* p = d ? d->popupController.Get() : nullptr;
        return p && (p->IsWhileAnimation() || p->IsVisible());
      },
      400));
  Details* details = Details::Instance();
  Tw* tw = details->tweensController.Get();
  EXPECT_TRUE(tw->isTweening) << "the slide starts as the popup appears, not after an entrance of its own";
  Engine::Transform* container = tw->containerItemDetails.Get();
  ASSERT_NE(container, nullptr);
  int shownCompletions = 0;
  tw->OnShowComplete = Action([&shownCompletions] { ++shownCompletions; });
  Mark();
  EXPECT_TRUE(Shown(container->GetGameObject()));
  RunTo(0.2);
  EXPECT_GT(container->LocalPosition().y, Tw::sPosContainerItemDetails);
  // Nothing drawn stands still while the rest slides, but the dark background and the popup's overlay.
  for (const Engine::Sprite* s : details->GetGameObject()->GetComponentsInChildren<Engine::Sprite>())
    if (s->GetColor().a > 0 && !s->GetTransform()->IsChildOf(container) && s != tw->spriteBackground.Get() &&
        s != details->popupController->Overlay.Get())
      ADD_FAILURE() << s->GetGameObject()->Name() << " does not slide with the details";
  EXPECT_TRUE(tw->isTweening);
  EXPECT_GT(Alpha(tw->spriteBackground), 0.0f);
  EXPECT_LT(Alpha(tw->spriteBackground), Tw::BackgroundAlpha);
  RunTo(0.45);
  EXPECT_FALSE(tw->isTweening) << "0.4 s with no tutorial";
  EXPECT_EQ(shownCompletions, 1);
  EXPECT_NEAR(container->LocalPosition().y, Tw::ePosContainerItemDetails, kNear);
  EXPECT_NEAR(container->LocalScale().x, 1, kNear);
  EXPECT_NEAR(Alpha(tw->spriteBackground), Tw::BackgroundAlpha, kNear);
  EXPECT_FALSE(Back()->isLocked());

  details->InitiateHidePopup();
  host.StepSeconds(0.5);
  EXPECT_FALSE(Shown(container->GetGameObject()));
  EXPECT_NEAR(Alpha(tw->spriteBackground), 0, kNear);
  EXPECT_EQ(shownCompletions, 1);
}

TEST_F(ItemDetailsTweensTest, AtTutorialTwoTheEntryPointsAtTheUpgradeButtonWithTheMoveStep) {
  ASSERT_NE(InventoryScreenFixture::Open(0), nullptr);
  UITutorialElement* slot =
      Testing::MakeHighlightElement("WeaponSlotUpgrade", nullptr, EnumUITutorialElements::inventoryWeaponSlot);
  UITutorialElementsManager::Instance()->Register(*slot);
  slot->Activate(EnumIndicatorType::Hand, EnumIndicatorSide::Bottom, EnumIndicatorTweenType::Point, true, false, true,
                 0);
  Save().SetIntFromCore(Details::ChestOpenedKey, 2);
  Save().SetBoolFromCore(Details::UpgradeDoneKey, false);
  auto entry = Unworn(T::Weapon, R::Rare, 0, 0);
  ASSERT_NE(entry, nullptr);
  Details* details = StartOpening(*entry);
  ASSERT_NE(details, nullptr);
  // The screen's own Upgrade button carries the highlight the hint lights.
  UITutorialElement* upgrade = UITutorialElementsManager::Live(&UITutorialElementsManager::buttonUpgradeItem);
  ASSERT_NE(upgrade, nullptr);
  EXPECT_EQ(upgrade->GetGameObject(), details->buttonUpgrade.Get()->GetGameObject());
  Mark();
  EXPECT_FALSE(slot->isActive) << "the inventory's pointer goes as the entrance starts";
  RunTo(0.6);
  EXPECT_TRUE(details->tweensController->isTweening) << "the hint waits half a second past the slide";
  EXPECT_FALSE(upgrade->isActive);
  RunTo(0.95);
  EXPECT_FALSE(details->tweensController->isTweening);
  EXPECT_TRUE(upgrade->isActive);
  const MentorController* mentor = MentorController::Instance();
  ASSERT_NE(mentor, nullptr);
  EXPECT_EQ(mentor->currentAudioID, MentorController::StepKey(EnumTutorialStep::TutorialUpgradeInventoryMove));
  EXPECT_NE(mentor->currentMentorState, EnumMentorState::Hidden);
  upgrade->Deactivate();
  if (MentorController* m = MentorController::Instance()) m->Hide();
  host.StepSeconds(1);
  Close(details);
}

TEST_F(ItemDetailsTweensTest, BeforeTheFirstEvolutionTheEntryPointsAtTheEvolveButton) {
  ASSERT_NE(InventoryScreenFixture::Open(0), nullptr);
  Save().SetBoolFromCore("ItemEvolved", false);
  // Evolving needs the next rarity's item owned.
  ASSERT_NE(Unworn(T::Weapon, R::Rare, 1, 1), nullptr);
  auto entry = Unworn(T::Weapon, R::Common, 0, 1000);
  ASSERT_NE(entry, nullptr);
  Details* details = StartOpening(*entry);
  ASSERT_NE(details, nullptr);
  ASSERT_TRUE(details->isActiveButtonEvolve) << "parts enough to evolve";
  // The screen's own Evolve button carries the highlight the hint lights.
  UITutorialElement* evolve = UITutorialElementsManager::Live(&UITutorialElementsManager::buttonEvolveItem);
  ASSERT_NE(evolve, nullptr);
  EXPECT_EQ(evolve->GetGameObject(), details->buttonEvolve.Get()->GetGameObject());
  host.StepSeconds(1.5);
  EXPECT_TRUE(evolve->isActive);
  const MentorController* mentor = MentorController::Instance();
  ASSERT_NE(mentor, nullptr);
  EXPECT_EQ(mentor->currentAudioID, "ID_TUTORIAL_EVOLVE");
  evolve->Deactivate();
  if (MentorController* m = MentorController::Instance()) m->Hide();
  host.StepSeconds(1);
  Close(details);
}

// ---- Flows -------------------------------------------------------------------------------

TEST_F(ItemDetailsTweensTest, EachFlowDimsTheScreenForItsLengthAndEndsOnceUnlessTheDimmerIsReset) {
  struct Case {
    const char* name;
    bool evolve;
    float length;
    bool reset;  // ResetUpgradeDimmer half-way, as a skip does
  };
  const Case cases[] = {
      {"upgrade", false, 2.0f, false},
      {"evolve", true, 2.7f, false},
      {"upgrade reset", false, 2.0f, true},
      {"evolve reset", true, 2.7f, true},
  };
  auto entry = Unworn(T::Helmet, R::Epic, 1, 1);
  ASSERT_NE(entry, nullptr);
  Details* details = Open(*entry);
  ASSERT_NE(details, nullptr);
  Tw* tw = details->tweensController.Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int completions = 0;
    const Action done([&completions] { ++completions; });
    Mark();
    if (c.evolve)
      tw->EvolveItem(done);
    else
      tw->UpgradeItem(done);
    EXPECT_TRUE(Back()->isLocked()) << "the flow holds the back key";
    EXPECT_TRUE(Engine::Tweens::IsTweening(Tw::BackgroundAlphaId));
    EXPECT_TRUE(Shown(tw->spriteUpgradeDimmer));
    RunTo(0.2);
    EXPECT_GT(Alpha(tw->spriteUpgradeDimmer), 0.05f);
    EXPECT_LT(Alpha(tw->spriteUpgradeDimmer), Tw::DimmerAlpha);
    RunTo(1.0);
    EXPECT_NEAR(Alpha(tw->spriteUpgradeDimmer), Tw::DimmerAlpha, kNear);
    if (c.reset) {
      tw->ResetUpgradeDimmer();
      EXPECT_FALSE(Shown(tw->spriteUpgradeDimmer));
      RunTo(c.length + 0.5);
      EXPECT_EQ(completions, 0) << "a stopped flow never completes";
    } else {
      RunTo(c.length - 0.35);
      EXPECT_LT(Alpha(tw->spriteUpgradeDimmer), Tw::DimmerAlpha) << "the dimmer fades over the last 0.4 s";
      RunTo(c.length - 0.05);
      EXPECT_EQ(completions, 0);
      RunTo(c.length + 0.05);
      EXPECT_EQ(completions, 1);
    }
    EXPECT_FALSE(Shown(tw->spriteUpgradeDimmer));
    EXPECT_EQ(tw->spriteUpgradeDimmer->GetColor(), Engine::Color(0, 0, 0, 0));
    EXPECT_TRUE(Back()->isLocked()) << "the screen gives the level back, not the flow";
    tw->ReleaseFlowLock();
    EXPECT_FALSE(Back()->isLocked());
    tw->FinishEvolveFlow();
  }
  Close(details);
}

TEST_F(ItemDetailsTweensTest, TheEvolveFlowBringsThePreparedCardStacksInAndTakesThemOut) {
  auto entry = Unworn(T::Helmet, R::Epic, 1, 1);
  ASSERT_NE(entry, nullptr);
  Details* details = Open(*entry);
  ASSERT_NE(details, nullptr);
  Tw* tw = details->tweensController.Get();
  tw->PrepareEvolve(36, 3, "cardsStackRare", "cardsStackEpic");
  Engine::Transform* cards = tw->containerEvolveCards.Get();
  ASSERT_TRUE(cards && tw->spriteEvolveCardsFrom && tw->spriteEvolveCardsTo && tw->containerEvolveCardsFrom);
  EXPECT_FALSE(Shown(cards->GetGameObject()));
  EXPECT_EQ(tw->spriteEvolveCardsFrom->SpriteName(), "cardsStackRare");
  EXPECT_EQ(tw->spriteEvolveCardsTo->SpriteName(), "cardsStackEpic");
  EXPECT_NEAR(tw->spriteEvolveCardsFrom->GetColor().a, 0, kNear);

  tw->EvolveItem({});
  Mark();
  RunTo(0.35);
  EXPECT_FALSE(Shown(cards->GetGameObject())) << "the cards come in from 0.4 s";
  RunTo(0.85);
  EXPECT_TRUE(Shown(cards->GetGameObject()));
  EXPECT_NEAR(cards->LocalPosition().y, Tw::ePosContainerEvolveCards, kNear);
  EXPECT_NEAR(tw->containerEvolveCardsFrom->LocalScale().x, 1, kNear);
  EXPECT_NEAR(tw->spriteEvolveCardsTo->GetColor().a, 1, kNear);
  EXPECT_NEAR(tw->labelEvolveCardsFrom->Color().a, 1, kNear);
  EXPECT_NEAR(details->containerItemIconEvolve->LocalPosition().x, 0, kNear) << "the evolved icon centred";
  EXPECT_EQ(TextOf(tw->labelEvolveCardsFrom), "-36");
  EXPECT_EQ(TextOf(tw->labelEvolveCardsTo), "+3");
  RunTo(1.35);
  EXPECT_NEAR(cards->LocalPosition().y, Tw::sPosContainerEvolveCards, kNear);
  EXPECT_NEAR(tw->containerEvolveCardsTo->LocalScale().x, 0.7f, kNear);
  EXPECT_NEAR(tw->spriteEvolveCardsFrom->GetColor().a, 0, kNear);
  tw->ResetUpgradeDimmer();
  tw->FinishEvolveFlow();
  EXPECT_FALSE(Shown(cards->GetGameObject()));
  EXPECT_EQ(cards->LocalPosition(), (Engine::Vector3{0, Tw::sPosContainerEvolveCards, -7}));
  tw->ReleaseFlowLock();
  Close(details);
}

TEST_F(ItemDetailsTweensTest, ACommonToRareEvolvePlaysTheCommonCardsOutAndTheRareCardsIn) {
  auto entry = Unworn(T::Armor, R::Common, 1, 0);
  auto next = Unworn(T::Armor, R::Rare, 0, 1);
  ASSERT_TRUE(entry && next);
  entry->ItemQuantity = 2 * UpgradeCosts::Instance()->GetEvolveCostParts(1, R::Common, entry->Tier) + 1;
  Details* details = Open(*entry);
  ASSERT_NE(details, nullptr);
  ASSERT_TRUE(details->isActiveButtonEvolve);
  Tw* tw = details->tweensController.Get();
  details->TryToEvolve();
  ASSERT_TRUE(details->evolveFlowIsTweening);
  ASSERT_TRUE(details->itemIconEvolve);
  EXPECT_EQ(details->itemIconEvolve->itemRarity, R::Rare) << "the evolved icon's shake is the Rare one";
  host.StepSeconds(0.85);
  EXPECT_TRUE(Playing(tw->particleEvolveCardsOutCommon));
  EXPECT_TRUE(Playing(tw->particleEvolveCardsInRare));
  for (const Tw::Particles* other : {&tw->particleEvolveCardsOutRare, &tw->particleEvolveCardsOutEpic,
                                     &tw->particleEvolveCardsInEpic, &tw->particleEvolveCardsInLegendary})
    EXPECT_FALSE(Playing(*other));
  host.StepSeconds(2);
  EXPECT_FALSE(details->evolveFlowIsTweening);
  EXPECT_FALSE(Back()->isLocked()) << "the flow's level is back at completion";
  Close(details);
}

TEST_F(ItemDetailsTweensTest, AnEvolvePassedOnWhileNotOfferedCountsThisItemsPartsNotTheLastItems) {
  // An earlier item prepared three batches.
  auto earlier = Unworn(T::Helmet, R::Rare, 1, 0);
  ASSERT_NE(Unworn(T::Helmet, R::Epic, 0, 1), nullptr);
  ASSERT_NE(earlier, nullptr);
  earlier->ItemQuantity = 3 * UpgradeCosts::Instance()->GetEvolveCostParts(1, R::Rare, earlier->Tier) + 1;
  Details* details = Open(*earlier);
  ASSERT_NE(details, nullptr);
  ASSERT_TRUE(details->isActiveButtonEvolve);
  EXPECT_EQ(details->tweensController->evolveValueTo, 3);
  Close(details);

  auto entry = Unworn(T::Armor, R::Epic, 1, 0);
  ASSERT_NE(Unworn(T::Armor, R::Legendary, 0, 1), nullptr);
  ASSERT_NE(entry, nullptr);
  const int64_t cost = UpgradeCosts::Instance()->GetEvolveCostParts(1, R::Epic, entry->Tier);
  ASSERT_GT(cost, 0);
  entry->ItemQuantity = cost;
  details = Open(*entry);
  ASSERT_NE(details, nullptr);
  ASSERT_FALSE(details->isActiveButtonEvolve);
  Tw* tw = details->tweensController.Get();
  details->TryToEvolve();
  ASSERT_TRUE(details->evolveFlowIsTweening);
  EXPECT_EQ(tw->evolveValueFrom, cost);
  EXPECT_EQ(tw->evolveValueTo, 1);
  EXPECT_EQ(tw->evolveCardNameFrom, "cardsStackEpic");
  host.StepSeconds(0.6);
  EXPECT_EQ(TextOf(tw->labelEvolveCardsFrom), "-" + std::to_string(cost));
  EXPECT_EQ(TextOf(tw->labelEvolveCardsTo), "+1");
  EXPECT_EQ(tw->spriteEvolveCardsTo->SpriteName(), "cardsStackLegendary");
  host.StepSeconds(3);
  Close(details);
}

// ---- Shakes ------------------------------------------------------------------------------

TEST_F(ItemDetailsTweensTest, EachRarityShakesTheCameraWithinItsRowAndLeavesItAtRest) {
  struct Case {
    R rarity;
    float rotation, rotationVibrato, position, positionVibrato, positionRandomness;
  };
  const Case cases[] = {
      {R::Common, 2, 10, 10, 15, 30}, {R::Rare, 4, 15, 15, 20, 35},   {R::Epic, 6, 20, 20, 25, 40},
      {R::Legendary, 8, 25, 25, 30, 45}, {R::Mythic, 8, 25, 27, 35, 45},
  };
  auto entry = Unworn(T::Helmet, R::Epic, 1, 1);
  ASSERT_NE(entry, nullptr);
  Details* details = Open(*entry);
  ASSERT_NE(details, nullptr);
  Tw* tw = details->tweensController.Get();
  tw->ShakeCamera(R::Common);
  ASSERT_TRUE(tw->camera) << "the shake found a camera";
  Engine::Transform* t = tw->camera->GetTransform();
  host.StepSeconds(0.6);
  const Engine::Vector3 rest = t->LocalPosition();
  const float restRotation = t->LocalEulerZ();
  tw->ShakeCamera(R::Basic);
  host.StepSeconds(0.2);
  EXPECT_EQ(tw->camera->ViewShakeOffset(), Engine::Vector3::zero()) << "a rarity outside the table does not shake";
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rarity));
    CameraShakeSpec spec{};
    ASSERT_TRUE(Tw::ShakeOf(c.rarity, spec));
    EXPECT_FLOAT_EQ(spec.rotationStrength, c.rotation);
    EXPECT_EQ(spec.rotationVibrato, c.rotationVibrato);
    EXPECT_FLOAT_EQ(spec.positionStrength, c.position);
    EXPECT_EQ(spec.positionVibrato, c.positionVibrato);
    EXPECT_FLOAT_EQ(spec.positionRandomness, c.positionRandomness);
    tw->ShakeCamera(c.rarity);
    float maxOffset = 0, maxRotation = 0;
    for (int frame = 0; frame < 30; ++frame) {
      host.Step();
      // The view shakes; the camera, which carries the screen, stays.
      EXPECT_EQ(t->LocalPosition(), rest);
      const Engine::Vector3 p = rest + tw->camera->ViewShakeOffset();
      maxOffset = std::max({maxOffset, std::abs(p.x - rest.x), std::abs(p.y - rest.y)});
      maxRotation = std::max(maxRotation, std::abs(tw->camera->ViewShakeRotation()));
      EXPECT_NEAR(p.z, rest.z, kNear);
    }
    EXPECT_GT(maxOffset, 0.2f * c.position);
    EXPECT_LE(maxOffset, c.position + kNear);
    EXPECT_LE(maxRotation, c.rotation + kNear);
    host.StepSeconds(0.1);
    EXPECT_EQ(tw->camera->ViewShakeOffset(), Engine::Vector3::zero()) << "back at rest after 0.5 s";
    EXPECT_EQ(tw->camera->ViewShakeRotation(), 0);
    EXPECT_EQ(t->LocalPosition(), rest);
    EXPECT_FLOAT_EQ(t->LocalEulerZ(), restRotation);
  }
  // A second shake over a running one still ends at rest.
  tw->ShakeCamera(R::Mythic);
  host.StepSeconds(0.2);
  tw->ShakeCamera(R::Common);
  host.StepSeconds(0.6);
  EXPECT_EQ(tw->camera->ViewShakeOffset(), Engine::Vector3::zero());
  EXPECT_EQ(t->LocalPosition(), rest);
  Close(details);
}

TEST_F(ItemDetailsTweensTest, TheCardShakeOfAnOldCardMovesBothStacksInWholeUnitsWithinItsRow) {
  struct Case {
    const char* card;
    float fromPosition, toPosition;  // 0: the stacks stay
  };
  const Case cases[] = {{"cardsStackRare", 3, 6}, {"cardsStackEpic", 6, 10}, {"cardsStackMythic", 0, 0}};
  auto entry = Unworn(T::Helmet, R::Epic, 1, 1);
  ASSERT_NE(entry, nullptr);
  Details* details = Open(*entry);
  ASSERT_NE(details, nullptr);
  Tw* tw = details->tweensController.Get();
  Engine::Transform* from = tw->containerEvolveCardsFrom.Get();
  Engine::Transform* to = tw->containerEvolveCardsTo.Get();
  ASSERT_TRUE(from && to);
  const Engine::Vector3 fromRest = from->LocalPosition(), toRest = to->LocalPosition();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    tw->ShakeCards(c.card);
    float fromMax = 0, toMax = 0;
    for (int frame = 0; frame < 80; ++frame) {
      host.Step();
      const Engine::Vector3 f = from->LocalPosition() - fromRest, t = to->LocalPosition() - toRest;
      EXPECT_FLOAT_EQ(f.x, std::round(f.x)) << "snapped";
      EXPECT_FLOAT_EQ(t.y, std::round(t.y)) << "snapped";
      fromMax = std::max({fromMax, std::abs(f.x), std::abs(f.y)});
      toMax = std::max({toMax, std::abs(t.x), std::abs(t.y)});
    }
    EXPECT_LE(fromMax, c.fromPosition + kNear);
    EXPECT_LE(toMax, c.toPosition + kNear);
    if (c.toPosition > 0) {
      EXPECT_GT(toMax, fromMax) << "the new stack shakes harder";
    }
    host.StepSeconds(0.3);
    EXPECT_EQ(from->LocalPosition(), fromRest) << "1.5 s, then back in place";
    EXPECT_EQ(to->LocalPosition(), toRest);
  }
  Close(details);
}

// ---- More options and tooltips -----------------------------------------------------------

TEST_F(ItemDetailsTweensTest, TwoQuickMoreOptionsTapsOpenThePanelOnceAndATapAfterClosesIt) {
  Roster(4);
  auto entry = Unworn(T::Helmet, R::Epic, 1, 3);
  ASSERT_NE(entry, nullptr);
  Details* details = Open(*entry);
  ASSERT_NE(details, nullptr);
  ASSERT_TRUE(details->isAvailableMoreOptions);
  Tw* tw = details->tweensController.Get();
  Engine::Transform* panel = details->containerMoreOptions.Get();
  Engine::UIItem* toggle = details->buttonMoreOptionsToggle.Get();
  ASSERT_TRUE(panel && toggle);
  toggle->SimulateClick();
  host.StepSeconds(0.1);
  toggle->SimulateClick();
  EXPECT_TRUE(tw->isActiveMoreOptions) << "the second tap during the move is ignored";
  const float y = panel->LocalPosition().y;
  EXPECT_LT(y, Tw::sPosContainerMoreOptions);
  EXPECT_NEAR(panel->LocalPosition().z, 5.1f, kNear) << "behind the screen while it moves";
  host.StepSeconds(0.2);
  EXPECT_TRUE(Shown(panel->GetGameObject()));
  EXPECT_EQ(panel->LocalPosition(), (Engine::Vector3{0, Tw::ePosContainerMoreOptions, -0.01f}));
  EXPECT_EQ(TextOf(details->labelMoreOptions), "Fewer options");

  toggle->SimulateClick();
  host.StepSeconds(0.15);
  EXPECT_TRUE(tw->isActiveMoreOptions) << "open until the closing move ends";
  host.StepSeconds(0.15);
  EXPECT_FALSE(tw->isActiveMoreOptions);
  EXPECT_FALSE(Shown(panel->GetGameObject()));
  EXPECT_NE(TextOf(details->labelMoreOptions), "Fewer options");
  Close(details);
}

TEST_F(ItemDetailsTweensTest, ATapAnywhereHidesAShownTooltipAndTheExitHidesItFirst) {
  auto entry = Unworn(T::Helmet, R::Mythic, 1, 1);
  ASSERT_NE(entry, nullptr);
  Details* details = Open(*entry);
  ASSERT_NE(details, nullptr);
  Tw* tw = details->tweensController.Get();
  ASSERT_TRUE(details->buttonTooltipMythicSynergy && tw->containerTooltipMythicSynergy);
  Engine::Transform* synergy = tw->containerTooltipMythicSynergy.Get();
  EXPECT_NEAR(synergy->LocalScale().x, 0, kNear) << "folded at set-up";

  details->buttonTooltipMythicSynergy->SimulateClick();
  EXPECT_TRUE(tw->tooltipMythicSynergyActive);
  host.StepSeconds(0.1);
  tw->TooltipMythicSynergyShow();  // again during its show: nothing restarts
  host.StepSeconds(0.2);
  EXPECT_NEAR(synergy->LocalScale().x, 1, kNear);
  EXPECT_NEAR(tw->spriteTooltipMythicSynergyBackgroundFrame->GetColor().a, 1, kNear);
  EXPECT_NEAR(tw->labelTooltipMythicSynergyDesc->Color().a, 1, kNear);

  {
    // Held, so that the tap on the overlay is no back key here.
    const Engine::LockToken held = VARNBackButtonManager::Hold("test: a tap that closes nothing");
    Tap();
  }
  EXPECT_TRUE(Engine::Tweens::IsTweening(Tw::HideMythicSynergyTooltipId));
  host.StepSeconds(0.3);
  EXPECT_FALSE(tw->tooltipMythicSynergyActive);
  EXPECT_FALSE(Shown(synergy->GetGameObject()));

  details->buttonTooltipMythicBonus->SimulateClick();
  host.StepSeconds(0.3);
  ASSERT_TRUE(tw->tooltipMythicBonusActive);
  details->InitiateHidePopup();
  EXPECT_TRUE(Engine::Tweens::IsTweening(Tw::HideMythicBonusTooltipId)) << "the exit hides it first";
  EXPECT_FALSE(Engine::Tweens::IsTweening(Tw::ShowMythicBonusTooltipId));
  host.StepSeconds(0.27);
  EXPECT_FALSE(tw->tooltipMythicBonusActive) << "hidden before the screen goes";
  host.StepSeconds(1);
}

}  // namespace
}  // namespace Quenthal
