// The pre-fight boosts screen as the fight opens it: its buttons from the
// remote lists, buying by video and by diamonds with the boost reaching the
// whole hero team, the potion button by story level, the used-potion badge,
// and the screen's animations.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/effects/EffectsFactory.h"
#include "combat/fight/GameManager.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/presentation/AvatarsController.h"
#include "combat/presentation/DamageDisplayController.h"
#include "combat/presentation/HUDController.h"
#include "combat/records/StoryManager.h"
#include "combat/rig/SkeletonController.h"
#include "config/binding/PluginManagerBinding.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/RunWide.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIItem.h"
#include "game/content/EffectTemplates.h"
#include "screens/fight_entry/BoostsPopupController.h"
#include "screens/fight_entry/UIBoostController.h"
#include "state/SharedManager.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/StoryProgressSave.h"

namespace PopupTests {
namespace {

using namespace Quenthal;
using Orvandel::Localization::TextMeshOutline;

// Runs the boosts screen against a small real fight: two heroes, one opponent, a HUD for each side
// and the plug-ins bridge for videos and the event log. A test sets the remote values, the
// diamonds or the story level, calls Open, clicks, and then reads the fighters, the HUD marks and
// the log.
class BoostsPopupTest : public PopupFixture {
 protected:
  // The order matters. The base fixture comes first because the host is needed for the bridge, the
  // game mode is set before the GameManager exists, and the HUDs are made before the fighters,
  // since Fighter hands each one its side's HUD.
  void SetUp() override {
    PopupFixture::SetUp();
    // The plug-ins bridge: rewarded videos and the event log go through it.
    core = std::make_unique<Testing::ShippedCoreHost>(host);
    // A failed assertion here makes gtest skip the test's body, while TearDown still runs.
    ASSERT_TRUE(core->Started());
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    RegisterEffectTemplates();
    // The tests open the popup themselves: outside the single-player mode
    // the fight's own start opens none.
    GameManager::CurrentGameMode = GameMode::MultiPlayer;
    fight = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    fight->LeftBoundary = -1000;
    fight->RightBoundary = 1000;
    // The fight's first frame sets its own teams up; the fighters come after.
    Step();
    Engine::GameObject::Create("EffectsFactory")->AddComponent<EffectsFactory>();
    fight->HUDPlayerController = Hud(true);
    fight->HUDEnemyController = Hud(false);
    // Two heroes, so that a boost given only to the main fighter would be noticed. The first one
    // made also becomes the fight's Player.
    hero = Fighter(-100, false);
    second = Fighter(-200, false);
    enemy = Fighter(300, true);
    Step();
    // Far enough into the story that video offers are not limited in any
    // country tier (the state's start has read the empty save's level).
    StoryManager::SetLastPassedLevelMain(40);
  }
  // Undoes SetUp from the outside in: the bridge was built on the host, so it goes before the base
  // fixture takes its own parts down.
  void TearDown() override {
    // A video still pending must not answer into the next test.
    PluginManagerBinding::VideoCallback = {};
    UnregisterEffectTemplates();
    core.reset();
    Engine::RunWideState::Reset();
    PopupFixture::TearDown();
  }

  // A side's HUD whose big portrait carries three boost marks.
  static HUDController* Hud(bool player) {
    Engine::GameObject* object = Engine::GameObject::Create("HUD");
    auto* hud = object->AddComponent<HUDController>();
    auto* avatars = object->AddComponent<AvatarsController>();
    avatars->player = player;
    avatars->currentAvatar.avatarObject = Engine::GameObject::Create("CurrentAvatar", object->GetTransform());
    for (int k = 0; k < 3; ++k) {
      Engine::GameObject* mark = Engine::GameObject::Create("BoostLvl", avatars->currentAvatar.avatarObject->GetTransform());
      // The marks start hidden, so the number of active ones is the boost level shown, and zero
      // before any purchase.
      mark->SetActive(false);
      avatars->currentAvatar.boostLvl.emplace_back(mark);
    }
    hud->avatars = avatars;
    return hud;
  }
  // Counts the marks that are switched on themselves: level 2 must give 2, whatever the state of
  // their parents.
  static int ShownBoostMarks(const HUDController& hud) {
    int shown = 0;
    for (const auto& mark : hud.avatars->currentAvatar.boostLvl) shown += mark->ActiveSelf() ? 1 : 0;
    return shown;
  }
  // A fighter of its side on a bare rig with a fixed maximum HP.
  CharacterBase* Fighter(float x, bool isEnemy) {
    // Builds the fighter by hand and links it both ways: the rig knows its character and the
    // character its rig. It reads the HUDs from the fight, so they must be set before the first
    // call.
    Engine::GameObject* object = Engine::GameObject::Create(isEnemy ? "Enemy" : "Player");
    object->AddComponent<Engine::Rigidbody>();
    auto* fighter = object->AddComponent<CharacterBase>();
    fighter->GetTransform()->SetPosition({x, -70, 0});
    auto* rig = Engine::GameObject::Create("Skeleton", fighter->GetTransform())->AddComponent<SkeletonController>();
    rig->IsEnemy = isEnemy;
    rig->IsFlipped = isEnemy;
    rig->ReferencedCharacter = fighter;
    rig->damageDisplay =
        Engine::GameObject::Create("Damage", fighter->GetTransform())->AddComponent<DamageDisplayController>();
    rig->EffectsContainer = Engine::GameObject::Create("EffectsContainer", rig->GetTransform());
    rig->BlobShadow = Engine::GameObject::Create("BlobShadow", rig->GetTransform());
    fighter->Skeleton = rig;
    fighter->Stats.emplace();
    fighter->IsEnemy = isEnemy;
    fighter->IsAI = isEnemy;
    fighter->IsMainCharacter = true;
    // The maximum is forced to 1000 and HP starts full, so no character data has to be loaded to
    // get a known value.
    fighter->IS_FORCED_MAX_HP = true;
    fighter->FORCED_MAX_HP = 1000;
    fighter->HP = 1000;
    fighter->ReferencedHUD = isEnemy ? fight->HUDEnemyController : fight->HUDPlayerController;
    (isEnemy ? fight->Enemies : fight->Players).emplace_back(fighter);
    // Only the first fighter of a side becomes its leader; later ones just join the list.
    if (isEnemy && !fight->Enemy) fight->Enemy = fighter;
    if (!isEnemy && !fight->Player) fight->Player = fighter;
    return fighter;
  }

  // Opens the screen and runs it past its entrance and first frame.
  BoostsPopupController* Open() {
    // Returns null when another popup, or none, is in front afterwards, which is why the callers
    // assert on the result before using it. The screen reads its settings while opening, so remote
    // values, diamonds and story level have to be set before this call.
    popups->ShowBoostsPopup();
    Settle();
    StepSeconds(0.5);
    PopupController* front = Front();
    return front && front->Type == EnumPopup::Boosts ? front->GetComponent<BoostsPopupController>() : nullptr;
  }
  bool BoostsShown() const { return Front() && Front()->Type == EnumPopup::Boosts; }
  static std::string Text(const Engine::Handle<TextMeshOutline>& label) {
    return label ? label->TextMesh()->Text() : std::string("<none>");
  }
  // Looks at the whole chain of parents, so a widget under a hidden container counts as hidden,
  // and so does a null one.
  static bool Active(const Engine::Component* widget) {
    return widget && widget->GetGameObject()->ActiveInHierarchy();
  }
  static int PlayingParticles(const UIBoostController& boost) {
    int playing = 0;
    for (const auto& p : {boost.particleLvl1, boost.particleLvl2, boost.particleLvl3})
      playing += p && p->IsPlaying() ? 1 : 0;
    return playing;
  }
  // The event-log names in the order they were sent.
  static std::vector<std::string> TrackedEvents(const Testing::LogCapture& log) {
    // Cuts the name out of each line between the mark and the next quote: "Tracking event
    // 'BOOST_1'" gives BOOST_1. Lines without the mark are passed over.
    std::vector<std::string> events;
    const std::string mark = "Tracking event '";
    for (const auto& line : log.Lines())
      if (const size_t at = line.message.find(mark); at != std::string::npos) {
        const size_t start = at + mark.size();
        events.push_back(line.message.substr(start, line.message.find('\'', start) - start));
      }
    return events;
  }
  // Checks all the places a boost has to reach together: damage and HP of both heroes, the fight's
  // level and the marks on the player's HUD. The opponent's factor and HUD must stay untouched.
  // For the second boost the call is (1.35, 2).
  void ExpectTeamBoosted(float factor, int32_t level) const {
    for (const CharacterBase* f : {hero, second}) {
      EXPECT_FLOAT_EQ(f->Boost_Increased_Damage_Percent, factor);
      EXPECT_FLOAT_EQ(f->Boost_Increased_HP_Percent, factor);
    }
    EXPECT_FLOAT_EQ(enemy->Boost_Increased_Damage_Percent, 1) << "the opponents keep their own";
    EXPECT_EQ(GameManager::currentBoost, level);
    EXPECT_EQ(ShownBoostMarks(*fight->HUDPlayerController), level);
    EXPECT_EQ(ShownBoostMarks(*fight->HUDEnemyController), 0) << "the opponent's HUD shows no boost";
  }

  // The remote lists and the video's availability as the screen will see them. A key left out
  // gives the built-in value.
  Testing::RemoteParametersFake remote;
  std::unique_ptr<Testing::ShippedCoreHost> core;
  // Plain pointers to objects that live in the engine's scene; the fixture does not delete them.
  SharedManager* shared = nullptr;
  GameManager* fight = nullptr;
  CharacterBase* hero = nullptr;
  CharacterBase* second = nullptr;
  CharacterBase* enemy = nullptr;
};

TEST_F(BoostsPopupTest, WithDefaultsAndAVideoTheFirstBoostIsWatchedAndTheOthersCostDiamonds) {
  remote.videoAvailable = true;
  shared->SetDiamonds(12345, "Test");
  BoostsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(BoostsPopupController::Instance(), screen);
  EXPECT_TRUE(screen->isVideoAdAvailable);
  EXPECT_EQ(Text(screen->labelCurrentDiamondsAmount), "12,345");

  struct Case {
    // The text and the factor are two forms of one value: "+35%" is shown for a multiplier of
    // 1.35.
    Engine::Handle<UIBoostController> boost;
    const char* value;
    float factor;
    bool watchAd;
    const char* price;
    const char* icon;
  } cases[] = {
      {screen->boost1, "+20%", 1.2f, true, "25", "boostLevel1"},
      {screen->boost2, "+35%", 1.35f, false, "50", "boostLevel2"},
      {screen->boost3, "+75%", 1.75f, false, "100", "boostLevel3"},
  };
  int level = 0;
  for (const Case& c : cases) {
    ++level;
    SCOPED_TRACE(c.value);
    ASSERT_TRUE(c.boost);
    EXPECT_EQ(c.boost->boostID, level);
    EXPECT_EQ(Text(c.boost->labelBoostValue), c.value);
    EXPECT_FLOAT_EQ(c.boost->boostByValue, c.factor);
    // Each button shows either the pair for watching or the pair for paying, never parts of both.
    EXPECT_EQ(Active(c.boost->labelTextWatchAd.Get()), c.watchAd);
    EXPECT_EQ(Active(c.boost->spriteIconWatchAd.Get()), c.watchAd);
    EXPECT_EQ(Active(c.boost->labelPrice.Get()), !c.watchAd);
    EXPECT_EQ(Active(c.boost->spriteIconCurrency.Get()), !c.watchAd);
    // The price is filled in even where it is hidden: the first boost holds "25" behind its video
    // offer.
    EXPECT_EQ(Text(c.boost->labelPrice), c.price);
    EXPECT_EQ(c.boost->spriteIcon->SpriteName(), c.icon);
    // Level 1 plays one system, level 2 two and level 3 all three.
    EXPECT_EQ(PlayingParticles(*c.boost), level) << "one more particle system for each level";
  }
}

TEST_F(BoostsPopupTest, WithoutAVideoTheFirstBoostCostsDiamondsAndBoostsTheWholeTeam) {
  shared->SetDiamonds(100, "Test");
  BoostsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->isVideoAdAvailable);
  UIBoostController* boost = screen->boost1.Get();
  EXPECT_TRUE(Active(boost->labelPrice.Get()));
  EXPECT_FALSE(Active(boost->labelTextWatchAd.Get()));
  EXPECT_EQ(Text(boost->labelPrice), "25");

  // Starts after the opening, so only the events of the click are captured.
  Testing::LogCapture log;
  boost->buttonBuy->SimulateClick();
  // 100 - 25 = 75, read with no frame run since the click: the payment and the boost take effect
  // at once, and only the closing takes time.
  EXPECT_EQ(shared->Diamonds(), 75);
  ExpectTeamBoosted(1.2f, 1);
  EXPECT_EQ(TrackedEvents(log), (std::vector<std::string>{"GEMS_USED_BOOST_1", "BOOST_1"}));
  Settle();
  EXPECT_FALSE(BoostsShown()) << "buying closes the screen";
}

TEST_F(BoostsPopupTest, TapsWhileTheScreenClosesAfterAPurchasePayNothingMore) {
  shared->SetDiamonds(200, "Test");
  BoostsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  screen->boost2->buttonBuy->SimulateClick();
  EXPECT_EQ(shared->Diamonds(), 150);
  // Both further taps could be paid for, as 150 covers another 50 or the third boost's 100. So it
  // is not a lack of diamonds that keeps the balance at 150, and the team keeps the second boost.
  screen->boost2->buttonBuy->SimulateClick();
  screen->boost3->buttonBuy->SimulateClick();
  EXPECT_EQ(shared->Diamonds(), 150);
  ExpectTeamBoosted(1.35f, 2);
  Settle();
  EXPECT_FALSE(BoostsShown());
}

TEST_F(BoostsPopupTest, APlayerEarlyInTheStoryIsOfferedNoVideoEvenWhenOneIsReady) {
  remote.videoAvailable = true;
  // Replaces the level 40 from SetUp and has to come before Open. The button then falls back to
  // its price although a video is ready.
  StoryManager::SetLastPassedLevelMain(19);
  BoostsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->isVideoAdAvailable);
  EXPECT_FALSE(Active(screen->boost1->labelTextWatchAd.Get()));
  EXPECT_EQ(Text(screen->boost1->labelPrice), "25");
}

TEST_F(BoostsPopupTest, TheVideoBoostIsGrantedOnlyForAFinishedVideo) {
  remote.videoAvailable = true;
  shared->SetDiamonds(100, "Test");
  BoostsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  UIBoostController* boost = screen->boost1.Get();

  Testing::LogCapture log;
  // The click only asks for the video. The answer stays open until AnswerVideo plays the part of
  // the plug-in, with false for a cancelled video and true for a finished one.
  boost->buttonBuy->SimulateClick();
  ASSERT_TRUE(PluginManagerBinding::VideoCallback) << "the video is asked for";
  PluginManagerBinding::AnswerVideo(false);
  Settle();
  EXPECT_TRUE(BoostsShown()) << "a cancelled video leaves the screen open";
  EXPECT_EQ(GameManager::currentBoost, 0);
  EXPECT_FLOAT_EQ(hero->Boost_Increased_Damage_Percent, 1);

  // The same button is clicked again, so a cancelled video must not leave it blocked.
  boost->buttonBuy->SimulateClick();
  PluginManagerBinding::AnswerVideo(true);
  ExpectTeamBoosted(1.2f, 1);
  EXPECT_EQ(shared->Diamonds(), 100) << "a watched boost costs nothing";
  // The capture spans both clicks, so a single VIDEO_BOOST shows that the cancelled video sent no
  // event. No event for spent diamonds may appear either.
  EXPECT_EQ(TrackedEvents(log), (std::vector<std::string>{"VIDEO_BOOST", "BOOST_1"}));
  Settle();
  EXPECT_FALSE(BoostsShown());
}

TEST_F(BoostsPopupTest, TooFewDiamondsAskForTheMissingOnesAndSpendNothing) {
  shared->SetDiamonds(40, "Test");
  BoostsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  // The second boost costs 50 and 40 are there, so the prompt has to name the difference of 10,
  // not the price.
  screen->boost2->buttonBuy->SimulateClick();
  Settle();
  PopupController* prompt = Front();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->Type, EnumPopup::Confirmation);
  ASSERT_TRUE(prompt->Body);
  EXPECT_EQ(prompt->Body->TextMesh()->Text(), "You need 10 more diamonds.");
  EXPECT_EQ(shared->Diamonds(), 40);
  EXPECT_EQ(GameManager::currentBoost, 0);
  EXPECT_TRUE(screen->boost2->clicked);
}

TEST_F(BoostsPopupTest, OpeningTheScreenTakesBackTheLastFightsBoost) {
  // Plants what a fight boosted at level 3 would leave behind. Opening must bring the factor back
  // to 1, not to 0, because it is a multiplier.
  hero->Boost_Increased_Damage_Percent = 1.75f;
  GameManager::currentBoost = 3;
  ASSERT_NE(Open(), nullptr);
  EXPECT_FLOAT_EQ(hero->Boost_Increased_Damage_Percent, 1);
  EXPECT_EQ(GameManager::currentBoost, 0);
  EXPECT_EQ(ShownBoostMarks(*fight->HUDPlayerController), 0);
}

TEST_F(BoostsPopupTest, ThePotionButtonComesWithTheHeroValley) {
  struct Case {
    int32_t rewardsLevel;
    bool shown;
    float boostsY;
  };
  // The default unlock level is 10: it must be passed.
  for (const Case c : {Case{10, false, 0}, Case{11, true, 40}}) {
    SCOPED_TRACE(c.rewardsLevel);
    // The level is read at each opening, so the same test can open the screen on both sides of the
    // limit. Level 10 still hides the button; at 11 it shows and the boosts move up by 40 to y =
    // 40.
    StoryManager::SetLastPassedLevelMain(c.rewardsLevel);
    BoostsPopupController* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Active(screen->buttonCreatedPotions.Get()), c.shown);
    EXPECT_FLOAT_EQ(screen->containerBoosts->GetTransform()->LocalPosition().y, c.boostsY);
    StepSeconds(0.5);
    if (c.shown) {
      EXPECT_FLOAT_EQ(screen->spriteButtonCreatedPotionsBg->Alpha(), 1) << "tweened in once shown";
      EXPECT_FLOAT_EQ(screen->labelButtonCreatedPotions->Alpha(), 1);
    }
    // The popup has to be gone before the next pass opens it again.
    CloseFront();
  }
}

TEST_F(BoostsPopupTest, ThePotionButtonGrowsInPieceByPieceAndShrinksAwayOnExit) {
  // Level 20 is past the unlock level of 10, so the button exists on this screen.
  Quenthal::Testing::SetRewardLevel(20);
  BoostsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  Engine::Sprite* bg = screen->spriteButtonCreatedPotionsBg.Get();
  Engine::Sprite* icon = screen->spriteButtonCreatedPotionsIcon.Get();
  TextMeshOutline* label = screen->labelButtonCreatedPotions.Get();

  // The entrance has already run inside Open, so the pieces are put back to their starting state
  // by hand, and the tween can then be timed from zero.
  screen->PrepareScreen();
  // The background grows from 0.7 to 1 while the icon shrinks from 1.5 to 1.
  EXPECT_FLOAT_EQ(bg->GetTransform()->LocalScale().x, 0.7f);
  EXPECT_FLOAT_EQ(icon->GetTransform()->LocalScale().x, 1.5f);
  for (float alpha : {bg->Alpha(), icon->Alpha(), label->Alpha()}) EXPECT_FLOAT_EQ(alpha, 0);

  screen->TweenInButtonCreatedPotions();
  StepSeconds(0.1);
  EXPECT_GT(bg->Alpha(), 0);
  EXPECT_FLOAT_EQ(icon->Alpha(), 0) << "the icon starts at 0.2 s";
  // 0.25 s in all, between the icon's start at 0.2 s and the label's at 0.35 s, so each delay is
  // checked on its own. After another 0.5 s all three are done.
  StepSeconds(0.15);
  EXPECT_GT(icon->Alpha(), 0);
  EXPECT_FLOAT_EQ(label->Alpha(), 0) << "the label starts at 0.35 s";
  StepSeconds(0.5);
  for (float alpha : {bg->Alpha(), icon->Alpha(), label->Alpha()}) EXPECT_FLOAT_EQ(alpha, 1);
  EXPECT_FLOAT_EQ(bg->GetTransform()->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(icon->GetTransform()->LocalScale().x, 1);

  Engine::Handle<Engine::UIItem> button = screen->buttonCreatedPotions;
  screen->HandleExitTweens();
  // The fade is over by 0.25 s, but the shrinking to 0.8 goes on, and the button is switched off
  // only after that.
  StepSeconds(0.25);
  for (float alpha : {bg->Alpha(), icon->Alpha(), label->Alpha()}) EXPECT_FLOAT_EQ(alpha, 0);
  StepSeconds(0.1);
  EXPECT_NEAR(bg->GetTransform()->LocalScale().x, 0.8f, 1e-4);
  EXPECT_FALSE(button->GetGameObject()->ActiveSelf()) << "hidden at the end";
}

TEST_F(BoostsPopupTest, ADrunkPotionShowsItsBadgeAndThePotionListIsNotOfferedAgain) {
  Quenthal::Testing::SetRewardLevel(20);
  BoostsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  // Read from the screen and not written out as a number. The pieces start at their place minus
  // this offset, come to rest at their place, and leave to their place plus it, so they pass
  // through in one direction.
  const float offset = screen->usedPotionElementsStartingOffset;
  EXPECT_FALSE(screen->containerUsedPotion->ActiveSelf());
  EXPECT_FLOAT_EQ(screen->labelTextUsedPotions->GetTransform()->LocalPosition().y, 52 - offset);
  EXPECT_FLOAT_EQ(screen->spriteUsedPotion->GetTransform()->LocalPosition().y, -8 - offset);
  EXPECT_FLOAT_EQ(screen->labelPotionEffect->Alpha(), 0);

  // Without a drunk potion the button opens the list.
  screen->buttonCreatedPotions->SimulateClick();
  // Opening the list puts it in front of the boosts screen, which stays open below and is in front
  // again once the list is closed.
  Settle();
  ASSERT_NE(Front(), nullptr);
  EXPECT_EQ(Front()->Type, EnumPopup::PotionsCollected);
  CloseFront();
  ASSERT_TRUE(BoostsShown());

  ConsumableItem potion;
  potion.type = ConsumableItemType::HPBoost;
  potion.nameID = "ID_CONSUMABLE_ITEM_HPBOOST_NAME";
  potion.descriptionID = "ID_CONSUMABLE_ITEM_HPBOOST_DSC";
  potion.activeBonus = 0.2f;
  // Must be set before TweenInUsedPotion, which takes the sprite, the name and the effect text
  // from it.
  screen->potionUsed = potion;
  screen->TweenInUsedPotion();
  EXPECT_TRUE(screen->containerUsedPotion->ActiveSelf());
  EXPECT_FALSE(Active(screen->buttonCreatedPotions.Get()));
  EXPECT_EQ(screen->spriteUsedPotion->SpriteName(), "potionHPBoost");
  EXPECT_EQ(screen->labelPotionName->LocalizedStringKey(), potion.nameID);
  EXPECT_EQ(screen->labelPotionEffect->LocalizedStringKey(), potion.descriptionID);
  // Guards the index in the next check, which is undefined on an empty list.
  ASSERT_FALSE(screen->labelPotionEffect->Parameters().empty());
  EXPECT_EQ(screen->labelPotionEffect->Parameters()[0], "+20.0%");
  StepSeconds(0.6);
  // The resting height of each piece, used for the entrance and again for the exit, where the
  // offset is added.
  const struct {
    Engine::Component* widget;
    float y;
  } pieces[] = {{screen->labelTextUsedPotions.Get(), 52},
                {screen->spriteUsedPotion.Get(), -8},
                {screen->labelPotionName.Get(), 6},
                {screen->labelPotionEffect.Get(), -18}};
  for (const auto& piece : pieces) EXPECT_FLOAT_EQ(piece.widget->GetTransform()->LocalPosition().y, piece.y);
  EXPECT_FLOAT_EQ(screen->labelPotionEffect->Alpha(), 1);
  EXPECT_FLOAT_EQ(screen->spriteUsedPotion->Alpha(), 1);

  // One potion a fight: the list stays shut.
  screen->ShowCreatedPotions();
  // ShowCreatedPotions is called directly because the button is hidden by now. Were the list
  // opened, it would be in front after the popups settle, and the check would fail.
  Settle();
  EXPECT_TRUE(BoostsShown());

  // Going away takes the badge down past its place.
  screen->HandleExitTweens();
  StepSeconds(0.3);
  for (const auto& piece : pieces)
    EXPECT_FLOAT_EQ(piece.widget->GetTransform()->LocalPosition().y, piece.y + offset);
  EXPECT_FLOAT_EQ(screen->labelPotionName->Alpha(), 0);
  EXPECT_FALSE(screen->containerUsedPotion->ActiveSelf());
}

TEST_F(BoostsPopupTest, ThePotionEffectShowsOneDecimalBelowAWholeBonus) {
  // The limit lies at a bonus of 1: 0.055 gives "+5.5%" with one decimal, while exactly 1.0
  // already drops it and gives "+100%".
  struct Case {
    float bonus;
    const char* text;
  } cases[] = {{0.2f, "+20.0%"}, {0.055f, "+5.5%"}, {1.0f, "+100%"}, {1.5f, "+150%"}};
  for (const Case& c : cases) EXPECT_EQ(BoostsPopupController::PotionEffectText(c.bonus), c.text) << c.bonus;
}

TEST_F(BoostsPopupTest, TheCurrencyIconAndPriceMoveLeftAsThePriceGrowsLonger) {
  // Prices of one, two and four digits, so three buttons cover three widths in one opening; the
  // width of three digits is asked for directly below.
  remote.remote["_GAME_BOOSTS_PRICES"] = "7;25;1000";
  BoostsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  struct Case {
    Engine::Handle<UIBoostController> boost;
    const char* price;
    float icon, label;
  } cases[] = {{screen->boost1, "7", -14, 5}, {screen->boost2, "25", -21, -2}, {screen->boost3, "1000", -40, -21}};
  // Icon and label move together and stay 19 apart: -14 and 5, -21 and -2, -40 and -21.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    EXPECT_EQ(Text(c.boost->labelPrice), c.price);
    EXPECT_FLOAT_EQ(c.boost->spriteIconCurrency->GetTransform()->LocalPosition().x, c.icon);
    EXPECT_FLOAT_EQ(c.boost->labelPrice->GetTransform()->LocalPosition().x, c.label);
  }
  const auto threeDigits = UIBoostController::PlacementForDigits(3);
  EXPECT_FLOAT_EQ(threeDigits.icon, -32);
  EXPECT_FLOAT_EQ(threeDigits.label, -13);
}

TEST_F(BoostsPopupTest, ABrokenRemoteListFallsBackToTheBuiltInOneWithAnError) {
  // Four ways for a list to be broken: too few entries, a word for a number, a fraction where
  // whole numbers are read, and an empty entry.
  struct Case {
    const char* key;
    const char* text;
  } cases[] = {
      {"_GAME_BOOSTS_PRICES", "30;60"},
      {"_GAME_BOOSTS_PRICES", "30;sixty;90"},
      {"_GAME_BOOSTS_VALUES", "10;1.5;30"},
      {"_GAME_BOOSTS_VALUES", "20;;75"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.text);
    // Drops the key of the previous pass, so one list at a time is broken and the other keeps its
    // built-in values. That is what makes exactly one error the right count.
    remote.remote.clear();
    remote.remote[c.key] = c.text;
    Testing::LogCapture log;
    BoostsPopupController* screen = Open();
    ASSERT_NE(screen, nullptr);
    const std::string named = std::string("\"") + c.key + "\" is";
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [&](const auto& line) {
                              return line.type == Engine::LogType::Error && line.message.find(named) != std::string::npos;
                            }),
              1);
    // The whole list is replaced, not just its bad entry: for "30;60" the first price is 25 and
    // not the readable 30.
    EXPECT_EQ(screen->boost1->boostPrice, 25);
    EXPECT_EQ(screen->boost3->boostPrice, 100);
    EXPECT_EQ(screen->boost2->boostVisualIncrease, 35);
    EXPECT_EQ(screen->boost3->boostVisualIncrease, 75);
    CloseFront();
  }
  // A longer list is read as its first three entries.
  remote.remote.clear();
  // Four entries are not an error: the first three are used, so the third boost shows 15 and the
  // 20 is ignored.
  remote.remote["_GAME_BOOSTS_VALUES"] = "5;10;15;20";
  BoostsPopupController* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Text(screen->boost3->labelBoostValue), "+15%");
}

}  // namespace
}  // namespace PopupTests
