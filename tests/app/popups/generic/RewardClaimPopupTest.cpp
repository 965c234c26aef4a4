// The reward-claim popup as the popup manager presents it: its set-up per
// reward kind, the timing of its entrance and of the claim, the VIP path
// through the mini VIP badge, and the back key.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupAction.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNBackButtonManager.h"
#include "app/popups/VARNPopupManager.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "app/popups/generic/RewardClaimPopupTweens.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "config/analytics/ExponeaManager.h"
#include "tests/support/AnalyticsRecorder.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIManager.h"
#include "game/content/AudioClipTable.h"
#include "game/content/ItemIconPrefabs.h"
#include "game/content/PopupPrefabs.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/UIAtlases.h"
#include "game/content/VARNManagers.h"
#include "game/content/RewardClaimPopupPrefab.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "screens/engagement/vip/VipManager.h"
#include "state/SharedManager.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using Action = Engine::Delegate<void()>;
using Quenthal::EnumClass;
using Quenthal::EnumPopup;
using Quenthal::PopupController;
using Quenthal::VARNBackButtonManager;
using Quenthal::VARNPopupManager;
using Quenthal::EnumCurrencyType;
using Quenthal::EnumItemRarity;
using Quenthal::EnumItemType;
using Quenthal::EnumSkeleton;
using Quenthal::EnchantmentType;
using Quenthal::ItemResourceType;
using Quenthal::PopupAction;
using Quenthal::RewardClaimPopupController;
using Quenthal::RewardClaimPopupTweens;
using Quenthal::TalismanType;
using Quenthal::UIVipProgressMini;
using Quenthal::VipManager;
using RewardType = RewardClaimPopupController::RewardType;
using Source = UIVipProgressMini::CurrencySource;

// One reward case as handed to the popup. Designated initialisers must name the fields in this
// order, so a new field belongs where existing calls still compile. The skin class and the hero
// class start out different, and both differ from the Archer that the helpers pass for items, so a
// swapped class argument changes what a test sees.
struct Reward {
  RewardType type = RewardType::Gold;
  int64_t quantity = 1;
  EnumItemRarity rarity = EnumItemRarity::Epic;
  EnumClass skinClass = EnumClass::Mage;
  EnumClass heroClass = EnumClass::Paladin;
  TalismanType talisman = TalismanType::Ice;
  bool redeemCode = false;
  bool wheel = false;
};

// A null label reads as an empty string. A test that expects empty text therefore can't tell a
// blank label from an absent one.
std::string TextOf(const Engine::Handle<Orvandel::Localization::LocalizedTextMesh>& label) {
  return label ? label->TextMesh()->Text() : std::string();
}

// Null counts as inactive. An expectation of false thus also passes for a part that was never
// wired up; only an expectation of true proves that the part exists.
bool ActiveSelf(const Engine::Component* part) { return part && part->GetGameObject()->ActiveSelf(); }

// The popup framework beside a started module core, so labels write their
// texts in English, with the game's effect sounds recorded.
class RewardClaimPopupTest : public ::testing::Test {
 protected:
  // The templates are registered before any popup is built from them, and the sound table is
  // applied only after the effect source has been handed to the audio manager. One frame then runs
  // so the new components can start.
  void SetUp() override {
    ASSERT_TRUE(core.Started());
    Quenthal::RegisterUIAtlases();
    Quenthal::RegisterPopupTemplates();
    // The reward displays are the game's own card templates.
    Quenthal::RegisterItemIconTemplate();
    Quenthal::RegisterRewardIconTemplates();
    Engine::InputSystem::Install(host.GetRuntime()).SetSource(keys);
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Main_Scene"));
    managersObject = Engine::GameObject::Create(Quenthal::kVARNManagers);
    Quenthal::BuildPopupManagers(*managersObject);
    popups = managersObject->GetComponent<VARNPopupManager>();
    back = managersObject->GetComponent<VARNBackButtonManager>();
    auto* audio = managersObject->AddComponent<Quenthal::VARNAudioManager>();
    auto* sfx = Engine::GameObject::Create("SFX", managersObject->GetTransform())->AddComponent<Engine::AudioSource>();
    sfx->SetPlayOnAwake(false);
    audio->SFXAudioSource = sfx;
    std::string error;
    auto table = Quenthal::AudioClipTable::LoadBuiltIn(error);
    ASSERT_TRUE(table) << error;
    table->Apply(Engine::AudioSystem::Install(host.GetRuntime()), *audio);
    managersObject->AddComponent<Quenthal::ExponeaManager>();
    // The VIP manager is reached through a shared instance, so levels queued by an earlier test
    // could still be here. A leftover entry would send a VIP claim down the badge path instead of
    // the immediate exit.
    VipManager::Instance()->queuePointTiersOfAchievedLevels.clear();
    host.Step();
    // Sounds logged during start-up are dropped, so a test's sound list begins with what the test
    // itself caused.
    Recorder()->Clear();
  }

  void Step(int frames = 1) { host.Step(frames); }
  void StepSeconds(double seconds) { host.StepSeconds(seconds); }
  // The tap is only scripted input; frames have to run before the input system reads it and the
  // back manager acts on it. Callers can check the result straight after this returns, with 0.1 s
  // of popup time gone by.
  void PressBack() {
    keys->TapKey(Engine::Input::BackKey);
    host.Step(2);
  }
  // Waits until the manager is neither showing nor hiding a popup and has none queued. The
  // assertion returns from this helper alone, so after a timeout the calling test is marked failed
  // but carries on.
  void Settle() {
    ASSERT_TRUE(host.RunUntil(
        [&] { return !popups->IsWhileShowing() && !popups->IsWhileHiding && popups->Queue().empty(); }, 400));
  }

  // Installing again is how the running audio system is looked up here: the helper relies on
  // getting the same system that received the clip table in the set-up, not a new one with an
  // empty log.
  Engine::NullAudioBackend* Recorder() { return Engine::AudioSystem::Install(host.GetRuntime()).Recorder(); }
  // Names of the one-shot clips in the order they were played since the log was last cleared.
  // Other audio commands are skipped, so comparing the whole list checks both the order and that
  // nothing extra was played.
  std::vector<std::string> OneShots() {
    std::vector<std::string> clips;
    for (const auto& c : Recorder()->Log())
      if (c.kind == Engine::AudioCommand::Kind::OneShot) clips.push_back(c.clip);
    return clips;
  }
  bool InputOn() { return Engine::UIManager::Install(host.GetRuntime()).InputEnabled(); }

  // A template instance set up with the reward, outside the popup manager.
  RewardClaimPopupController* SetUpAlone(const Reward& r) {
    // One at a time: the previous one would otherwise stay on screen.
    if (alone) Engine::Object::Destroy(alone.Get());
    Engine::GameObject* root = Engine::Templates::Instantiate(Quenthal::kRewardClaimPopupTemplate);
    // A fatal assertion can't be used in a function that returns a value, so a missing template is
    // recorded here and passed on as null. Callers stop on that null themselves where they go on
    // to use the controller.
    EXPECT_NE(root, nullptr);
    alone = root;
    auto* c = root ? root->GetComponent<RewardClaimPopupController>() : nullptr;
    // The reward is applied while the banner and reward groups are still as the template left
    // them; they are switched on only afterwards. The frame that follows lets the labels write the
    // texts the tests read.
    if (c) Setup(*c, r);
    // Shown as the entrance shows them, so their labels write their texts.
    if (c)
      for (auto* group : {c->tweensController->containerBanner.Get(), c->tweensController->containerReward.Get()})
        group->GetGameObject()->SetActive(true);
    host.Step();
    return c;
  }
  // The arguments that no case varies are fixed here and turn up in expected results: Archer and
  // Weapon form the reported item name "WeaponArcherEpic", and HumanMale3 is the reported skin
  // name. Changing one means changing those expectations too. The opener below passes the same
  // values.
  static void Setup(RewardClaimPopupController& c, const Reward& r) {
    c.Setup(r.type, r.quantity, EnumClass::Archer, EnumItemType::Weapon, r.rarity, r.skinClass,
            EnumSkeleton::HumanMale3, EnumCurrencyType::Gold, r.talisman, r.heroClass, ItemResourceType::Orc,
            EnchantmentType::Fire, Source::RewardClaimPopup, r.redeemCode, r.wheel);
  }

  // Queues the popup through its opener; the next frame presents it.
  void Open(const Reward& r) {
    // The handler is added once per test, however many popups are opened. It refreshes both
    // handles each time a popup is shown, so after a second opening they point at the new popup.
    if (!watching) {
      watching = true;
      // Raised as the presenting step shows its popup, after it was kept.
      popups->OnShowNewPopup.Add(Action([this] {
        presented = popups->RewardClaimPopup;
        controller = presented ? presented->GetComponent<RewardClaimPopupController>() : nullptr;
      }));
    }
    // The last argument counts completed hides. The count runs on through the whole test and is
    // not reset between openings.
    popups->ShowRewardClaimPopup(r.type, r.quantity, EnumClass::Archer, EnumItemType::Weapon, r.rarity, r.skinClass,
                                 EnumSkeleton::HumanMale3, EnumCurrencyType::Gold, r.talisman, r.heroClass,
                                 ItemResourceType::Orc, EnchantmentType::Fire, Source::RewardClaimPopup, r.redeemCode,
                                 r.wheel, {}, Action([this] { ++hidden; }));
  }
  // Opens the reward with the input off, as callers leave it, and runs the
  // whole entrance.
  void OpenAndEnter(const Reward& r) {
    // The input is off before the popup opens, so finding it on afterwards shows that the entrance
    // itself turned it on.
    Quenthal::SharedManager::DisableUiInput();
    Open(r);
    Step();
    ASSERT_TRUE(controller);
    // The entrance is over by 1.25 s, so 1.3 s, or 26 frames of 0.05 s, leaves it finished with a
    // frame to spare. Clearing the log afterwards removes the entrance's sounds, and a later list
    // holds only those of the claim.
    StepSeconds(1.3);
    ASSERT_TRUE(InputOn());
    ASSERT_EQ(back->LockCounter(), 0);
    Recorder()->Clear();
  }

  // Claims the reward and runs frames until the popup is gone.
  void ClaimAndClose() {
    // The presented handle turns false once the popup object is destroyed, which is how its end is
    // noticed. The manager may still be finishing its own work then, hence the extra wait before
    // another popup is opened.
    controller->buttonClaim->SimulateClick();
    ASSERT_TRUE(host.RunUntil([&] { return !presented; }, 200));
    Settle();
  }

  // Valid only while the popup lives. A reference kept from here dangles once the popup is
  // destroyed, so tests that run past its end switch to handles or take a new reference from the
  // next popup.
  RewardClaimPopupTweens& Tweens() { return *controller->tweensController.Get(); }
  float Y(const Engine::Handle<Engine::Transform>& t) { return t->LocalPosition().y; }
  float Scale(const Engine::Handle<Engine::Transform>& t) { return t->LocalScale().x; }
  float BackgroundAlpha() { return Tweens().spriteBackground->GetColor().a; }

  // Must stay above the host reference, since members are initialised in declaration order and the
  // reference is taken from this object. The frame time of 0.05 s is the resolution of every
  // timing check: a moment can be pinned down to one frame at best.
  Quenthal::Testing::ShippedCoreHost core{{.frameTime = 0.05f}};
  Engine::TestHost& host = core.Host();
  Quenthal::Testing::AnalyticsRecorder analytics;
  std::shared_ptr<Engine::InputScript> keys = std::make_shared<Engine::InputScript>();
  Engine::GameObject* managersObject = nullptr;
  VARNPopupManager* popups = nullptr;
  VARNBackButtonManager* back = nullptr;
  // Handles rather than plain pointers: they test false after their object is destroyed, so a test
  // can ask whether the popup is gone without touching freed memory.
  Engine::Handle<RewardClaimPopupController> controller;
  Engine::Handle<Engine::GameObject> alone;
  Engine::Handle<PopupController> presented;
  int hidden = 0;
  bool watching = false;
};

// ---- Set-up -----------------------------------------------------------------------------

TEST_F(RewardClaimPopupTest, AmountsShowOnTheCurrencyCardAndTheAmountLabel) {
  // The same quantity is formatted twice. 1500 stays "1500" on the card but becomes "+1,500" on
  // the label; 250000 stays plain on the card and shortens to "+250k" on the label. Zero still
  // shows as "0" on the card while the label is hidden.
  struct Case {
    int64_t quantity;
    const char* card;      // the card's own figure, no sign, no kilo format
    const char* label;     // the amount label; empty when it is hidden
  } cases[] = {{1500, "1500", "+1,500"}, {250000, "250000", "+250k"}, {0, "0", ""}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.quantity);
    auto* c = SetUpAlone({.type = RewardType::Gold, .quantity = k.quantity});
    ASSERT_NE(c, nullptr);
    Quenthal::ItemIconCurrency* card = c->containerRewardCurrency.Get();
    ASSERT_TRUE(ActiveSelf(card));
    EXPECT_EQ(card->currentCurrencyType, EnumCurrencyType::Gold);
    EXPECT_EQ(card->labelCurrencyValue->TextMesh()->Text(), k.card);
    EXPECT_EQ(ActiveSelf(c->labelQuantity.Get()), *k.label != '\0');
    if (*k.label) {
      EXPECT_EQ(TextOf(c->labelQuantity), k.label);
    }
    EXPECT_EQ(TextOf(c->labelRewardName), VARNPopupManager::Localized("ID_GOLD"));
    EXPECT_FALSE(ActiveSelf(c->containerRewardItem.Get()));
    EXPECT_FALSE(ActiveSelf(c->containerRewardSkin.Get()));
  }
  // Minus one is the full-stamina reward: its text, its visibility kept.
  auto* stamina = SetUpAlone({.type = RewardType::Diamond, .quantity = -1});
  // The string key is compared instead of the written text, which shows that the label was given
  // the stamina message and not a formatted minus one.
  EXPECT_EQ(stamina->labelQuantity->LocalizedStringKey(), "ID_FULL_STAMINA");
  EXPECT_TRUE(ActiveSelf(stamina->labelQuantity.Get()));
}

TEST_F(RewardClaimPopupTest, EachKindShowsItsDisplayAndBanner) {
  struct Case {
    Reward reward;
    // A null banner is expected to read as empty text, because the label then keeps what the
    // template holds. The Ingot and Heroic rows and the unknown kind 20 take this path.
    const char* banner;  // nullptr: the template's banner stays
    EnumCurrencyType currency;  // for the kinds on the currency card
    bool onCurrencyCard;
  } cases[] = {
      {{.type = RewardType::Diamond}, "ID_DIAMONDS", EnumCurrencyType::Diamonds, true},
      {{.type = RewardType::SkillPoint}, "ID_SKILLS", EnumCurrencyType::SkillPoints, true},
      {{.type = RewardType::Rubies}, "ID_RUBIES", EnumCurrencyType::Rubies, true},
      {{.type = RewardType::SpinTokenStandard}, "ID_ITEM_BOOK", EnumCurrencyType::TokensDiamond, true},
      {{.type = RewardType::SpinTokenPremium}, "ID_ITEM_BOOK", EnumCurrencyType::TokensRuby, true},
      {{.type = RewardType::SkipTokens}, "ID_SKIP_TOKEN", EnumCurrencyType::SkipTokens, true},
      {{.type = RewardType::ChestTokens}, "ID_CHEST_TOKENS", EnumCurrencyType::ChestTokens, true},
      {{.type = RewardType::SharedCurrency}, "ID_CRYSTALS", EnumCurrencyType::SharedCurrency, true},
      {{.type = RewardType::Ingot}, nullptr, EnumCurrencyType::Ingots, true},
      {{.type = RewardType::Item, .rarity = EnumItemRarity::Legendary}, "ID_TOOLTIP_ITEM_LEGENDARY", {}, false},
      {{.type = RewardType::Item, .rarity = EnumItemRarity::Heroic}, nullptr, {}, false},
      {{.type = RewardType::Resource}, "ID_ITEM_RESOURCE", {}, false},
      {{.type = RewardType::EnchantmentBook}, "ID_ITEM_BOOK", {}, false},
      {{.type = RewardType::SurvivalTicket}, "ID_TICKETS_SURVIVAL", {}, false},
      {{.type = RewardType::ColosseumTicket}, "ID_TICKETS", {}, false},
      {{.type = RewardType::Skin}, "ID_SKIN_PART", {}, false},
      {{.type = static_cast<RewardType>(20)}, nullptr, {}, false},
  };
  // Each row gets a fresh instance and is checked against the displays one by one, not just its
  // own. A kind that forgets to hide another kind's display fails here, and the unknown kind must
  // leave all the checked ones hidden.
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.reward.type));
    auto* c = SetUpAlone(k.reward);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(TextOf(c->labelRewardName), k.banner ? VARNPopupManager::Localized(k.banner) : std::string());
    EXPECT_EQ(ActiveSelf(c->containerRewardCurrency.Get()), k.onCurrencyCard);
    if (k.onCurrencyCard) {
      EXPECT_EQ(c->containerRewardCurrency->currentCurrencyType, k.currency);
    }
    const bool ticket = k.reward.type == RewardType::SurvivalTicket || k.reward.type == RewardType::ColosseumTicket;
    EXPECT_EQ(ActiveSelf(c->spriteIconSpecialEventTicket.Get()), ticket);
    if (ticket) {
      EXPECT_EQ(c->spriteIconSpecialEventTicket->SpriteName(),
                k.reward.type == RewardType::SurvivalTicket ? "iconTowerTicket" : "iconSpecialEventTicket");
    }
    EXPECT_EQ(ActiveSelf(c->containerRewardItem.Get()), k.reward.type == RewardType::Item);
    EXPECT_EQ(ActiveSelf(c->containerRewardSkin.Get()), k.reward.type == RewardType::Skin);
    EXPECT_EQ(ActiveSelf(c->containerRewardResource.Get()), k.reward.type == RewardType::Resource);
    EXPECT_EQ(ActiveSelf(c->containerRewardToms.Get()), k.reward.type == RewardType::EnchantmentBook);
  }
}

TEST_F(RewardClaimPopupTest, ANewHeroShowsItsBodyAndClassName) {
  // The skin display is reused for the hero's body. The skeleton passed in is HumanMale3, yet
  // HumanMale5 is expected, so the body comes from the hero class and not from that argument. The
  // amount label carries the class name in place of a number.
  auto* c = SetUpAlone({.type = RewardType::Character, .quantity = 1, .heroClass = EnumClass::Paladin});
  ASSERT_TRUE(ActiveSelf(c->containerRewardSkin.Get()));
  EXPECT_EQ(c->containerRewardSkin->currentSkin, EnumSkeleton::HumanMale5);
  EXPECT_EQ(TextOf(c->labelRewardName), VARNPopupManager::Localized("ID_NEW_GLADIATOR_UNLOCKED"));
  EXPECT_TRUE(ActiveSelf(c->labelQuantity.Get()));
  EXPECT_EQ(TextOf(c->labelQuantity), VARNPopupManager::Localized("ID_CHARACTER_CLASS_PALADIN"));
  // Count is not a real class; it stands for any value without a body of its own, which falls back
  // to HumanMale.
  EXPECT_EQ(RewardClaimPopupController::CharacterSkeleton(EnumClass::Count), EnumSkeleton::HumanMale);
}

TEST_F(RewardClaimPopupTest, ATalismanShowsItsColourSpritesAndName) {
  // Background tint, background sprite, icon and name all follow from the talisman type alone; the
  // case sets no rarity or amount for them.
  auto* c = SetUpAlone({.type = RewardType::Talisman, .talisman = TalismanType::Earthquake});
  ASSERT_TRUE(c->containerRewardTalisman->ActiveSelf());
  EXPECT_EQ(c->spriteTalismanBackground->GetColor(), Engine::Color::FromBytes(75, 26, 75));
  EXPECT_EQ(c->spriteTalismanBackground->SpriteName(), "backgroundRarityLegendary");
  EXPECT_EQ(c->spriteTalisman->SpriteName(), "talismanEarthquake");
  EXPECT_EQ(c->labelRewardName->LocalizedStringKey(), "ID_TALISMAN_NAME_EARTHQUAKE");
}

TEST_F(RewardClaimPopupTest, VipPointsShowTomorrowsBonusOnlyOutsideTheWheelAndRedeemCodes) {
  // The counted days pick the entry: with one day counted, tomorrow's bonus is the entry at index
  // 1, so 75 out of 50, 75 and 120. That is the figure expected in the coloured parameter below.
  VipManager::Instance()->vipDailyReward = {50, 75, 120};
  VipManager::Instance()->SetConsecutiveDailyLogin(1);
  struct Case {
    bool wheel, redeemCode;
    const char* banner;
    bool dailyLine;
  } cases[] = {{true, false, "ID_VIP_POINTS", false},
               {false, true, "ID_VIP_MAIL_TITLE", false},
               {false, false, "ID_VIP_MAIL_TITLE", true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.banner + std::string(k.dailyLine ? " with line" : ""));
    auto* c = SetUpAlone({.type = RewardType::VipPoints, .quantity = 30, .redeemCode = k.redeemCode, .wheel = k.wheel});
    EXPECT_TRUE(c->containerRewardVipPoints->ActiveSelf());
    EXPECT_EQ(TextOf(c->labelRewardName), VARNPopupManager::Localized(k.banner));
    // The line needs both flags to be off. The wheel also changes the banner to the plain points
    // text, while a redeem code keeps the mail title and loses only the line.
    EXPECT_EQ(ActiveSelf(c->labelVipDailyLogin.Get()), k.dailyLine);
    if (k.dailyLine) {
      ASSERT_FALSE(c->labelVipDailyLogin->Parameters().empty());
      EXPECT_EQ(c->labelVipDailyLogin->Parameters()[0], "<color=#95EE00FF>+75</color>");
    }
  }
}

TEST_F(RewardClaimPopupTest, TomorrowsLoginBonusFollowsTheCountedDays) {
  VipManager* vip = VipManager::Instance();
  // The day count acts as an index held inside the list. With three entries, 2 gives the last one,
  // 40, and so does 9; minus 3 gives the first, 10. An empty list has no entry to clamp to and
  // gives 0.
  vip->vipDailyReward.clear();
  EXPECT_EQ(vip->GetDailyBonusTomorrow(), 0);
  vip->vipDailyReward = {10, 20, 40};
  const struct {
    int32_t days, bonus;
  } cases[] = {{0, 10}, {1, 20}, {2, 40}, {9, 40}, {-3, 10}};
  for (const auto& k : cases) {
    vip->SetConsecutiveDailyLogin(k.days);
    EXPECT_EQ(vip->GetDailyBonusTomorrow(), k.bonus) << k.days;
  }
}

TEST_F(RewardClaimPopupTest, ItemsAndSkinsReportTheRewardAtSetUp) {
  const struct {
    Reward reward;
    const char* properties;  // nullptr: nothing is reported
  } cases[] = {
      {{.type = RewardType::Item, .quantity = 3, .rarity = EnumItemRarity::Epic},
       R"({"type":"Item","name":"WeaponArcherEpic","rarity":"Epic","amount":3,"source":"daily_deals","isBought":true})"},
      {{.type = RewardType::Skin, .quantity = 4},
       R"({"type":"Skin","name":"HumanMale3","rarity":"","amount":1,"source":"skin_reward","isBought":false})"},
      {{.type = RewardType::Gold, .quantity = 4}, nullptr},
      {{.type = RewardType::Character, .quantity = 1}, nullptr},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.reward.type));
    // The recorder keeps events from case to case, so it is emptied before each set-up. Exactly
    // one event is then expected, raised by the set-up itself and not by the claim, which never
    // happens here.
    analytics.Clear();
    SetUpAlone(k.reward);
    if (!k.properties) {
      EXPECT_TRUE(analytics.Events().empty());
      continue;
    }
    ASSERT_EQ(analytics.Events().size(), 1u);
    EXPECT_EQ(analytics.Events().back().name, "reward");
    // The skin case passes a quantity of 4 but reports an amount of 1 and an empty rarity, while
    // the item case reports its real quantity of 3. The text is compared whole, so the order of
    // the properties counts as well.
    EXPECT_EQ(analytics.Events().back().own.ToCompactJson(), k.properties);
  }
}

TEST_F(RewardClaimPopupTest, ParticleColoursFollowTheReward) {
  using C = Engine::Color;
  struct Case {
    Reward reward;
    // Sparks take a range between two colours; for the radial lines only the lower colour is
    // compared. The coloured rows give the lines an alpha of 15 out of 255, whereas the Reaper
    // skin gets opaque white throughout.
    C sparksA, sparksB, linesA;
  } cases[] = {
      {{.type = RewardType::Gold}, C::FromBytes(255, 194, 63), C::FromBytes(250, 223, 154),
       C::FromBytes(255, 194, 63, 15)},
      {{.type = RewardType::Skin, .skinClass = EnumClass::Archer}, C::FromBytes(255, 215, 129),
       C::FromBytes(255, 174, 0), C::FromBytes(255, 225, 161, 15)},
      {{.type = RewardType::Item, .rarity = EnumItemRarity::Mythic}, C::FromBytes(255, 50, 55),
       C::FromBytes(190, 20, 20), C::FromBytes(225, 90, 99, 15)},
      {{.type = RewardType::Skin, .skinClass = EnumClass::Reaper}, C::white(), C::white(), C::white()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.reward.type));
    OpenAndEnter(k.reward);
    RewardClaimPopupTweens& t = Tweens();
    EXPECT_EQ(t.psSparks->StartColor(), Engine::MinMaxGradient(k.sparksA, k.sparksB));
    EXPECT_EQ(t.psRadialLines->StartColor().colorMin, k.linesA);
    EXPECT_TRUE(t.psSparks->IsPlaying());
    // The popup has to be gone before the next case opens its own, or the tweens and handles read
    // there could still belong to this one.
    ClaimAndClose();
  }
}

// ---- Entrance and claim ----------------------------------------------------------------------

TEST_F(RewardClaimPopupTest, TheEntranceBringsInBackgroundRewardThenBannerAndButton) {
  // The waits below add up from the frame that presents the popup: 0.35, 0.45, 0.75, 0.85, 1.1 and
  // 1.25 s. Changing one shifts every later check, so a new check should split an existing wait
  // rather than add to the total.
  Quenthal::SharedManager::DisableUiInput();
  Open({.type = RewardType::Gold, .quantity = 1500});
  Step();
  ASSERT_TRUE(controller);
  RewardClaimPopupTweens& t = Tweens();
  EXPECT_FLOAT_EQ(Y(t.containerBanner), 410);
  EXPECT_FLOAT_EQ(Scale(t.containerReward), 0.7f);

  StepSeconds(0.35);
  // The reward is still at its starting height here, although it is in place at 50 half a second
  // later. Its move therefore starts after this point.
  EXPECT_FLOAT_EQ(Y(t.containerReward), -470);
  StepSeconds(0.1);  // 0.4 s and a frame
  EXPECT_NEAR(BackgroundAlpha(), 0.85f, 1e-4);
  StepSeconds(0.3);  // 0.75 s: the banner has not moved yet
  EXPECT_FLOAT_EQ(Y(t.containerBanner), 410);
  StepSeconds(0.1);
  EXPECT_NEAR(Y(t.containerReward), 50, 1e-3);
  EXPECT_NEAR(Scale(t.containerReward), 1, 1e-4);
  EXPECT_NEAR(t.spriteRadialDimmer1->GetColor().a, 1, 1e-4);
  EXPECT_NEAR(t.spriteRadialDimmer4->GetColor().a, 0.6f, 1e-4);
  StepSeconds(0.25);  // 1.1 s: still entering
  // The back lock and the disabled input both last until the banner and button have arrived, so
  // neither a tap nor the back key can start the exit during the entrance. Both are released
  // between 1.1 and 1.25 s.
  EXPECT_EQ(back->LockCounter(), 1);
  EXPECT_FALSE(InputOn());
  StepSeconds(0.15);
  EXPECT_NEAR(Y(t.containerBanner), 226, 1e-3);
  EXPECT_NEAR(Y(t.buttonClaim), -189, 1e-3);
  EXPECT_NEAR(Scale(t.buttonClaim), 1, 1e-4);
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_TRUE(InputOn());
}

TEST_F(RewardClaimPopupTest, AClaimFlashesBurstsAndClosesOnItsTimeline) {
  OpenAndEnter({.type = RewardType::Gold, .quantity = 1500});
  // This reference lives only as long as the popup, which is gone at 1.55 s. The camera is held
  // through separate handles because its position and shake are checked after that.
  RewardClaimPopupTweens& t = Tweens();
  ASSERT_TRUE(t.camera);
  Engine::Handle<Engine::Transform> cam(t.camera->GetTransform());
  // The UI camera outlives the popup.
  Engine::Handle<Engine::Camera> view(t.camera.Get());
  // The resting place is read before the click, since the shake starts with the claim. It must
  // also differ from zero, otherwise a camera wrongly reset to the origin would pass the final
  // comparison.
  const Engine::Vector3 rest = cam->LocalPosition();
  ASSERT_NE(rest, Engine::Vector3::zero());  // the UI camera stands back from the popups
  controller->buttonClaim->SimulateClick();
  EXPECT_EQ(OneShots(), (std::vector<std::string>{"ShowPopup", "Tickets"}));
  EXPECT_TRUE(ActiveSelf(t.spriteMaskReward.Get()));
  EXPECT_FALSE(ActiveSelf(t.spriteMaskRewardTicket.Get()));
  EXPECT_EQ(back->LockCounter(), 1);
  EXPECT_FALSE(InputOn());
  // Looping ends and the simulation is sped up, so particles already on screen run out quickly and
  // no endless effect is left behind the exit.
  EXPECT_FALSE(t.psSparks->Loop());
  EXPECT_FLOAT_EQ(t.psSparks->SimulationSpeed(), 15);
  EXPECT_FLOAT_EQ(t.psRadialLines->SimulationSpeed(), 10);

  StepSeconds(0.3);
  EXPECT_NE(view->ViewShakeOffset(), Engine::Vector3::zero());  // shaking
  EXPECT_NEAR(Y(t.containerBanner), 410, 1e-3);
  EXPECT_NEAR(Y(t.buttonClaim), -700, 1e-3);
  EXPECT_NEAR(Scale(t.containerBanner), 0.7f, 1e-4);
  EXPECT_NEAR(Y(t.containerReward), 50, 1e-3);  // the reward stays for its burst
  StepSeconds(0.15);  // 0.45 s
  EXPECT_TRUE(ActiveSelf(controller->containerRewardCurrency.Get()));
  EXPECT_FALSE(t.containerParticlesClaim->ActiveSelf());
  StepSeconds(0.1);  // 0.55 s
  // Between 0.45 and 0.55 s the reward's display is swapped for the claim particles. The mask lies
  // over the reward at that moment and goes only between 0.8 and 0.9 s.
  EXPECT_FALSE(ActiveSelf(controller->containerRewardCurrency.Get()));
  EXPECT_TRUE(t.containerParticlesClaim->ActiveSelf());
  StepSeconds(0.25);  // 0.8 s
  EXPECT_TRUE(ActiveSelf(t.spriteMaskReward.Get()));
  StepSeconds(0.1);  // 0.9 s
  EXPECT_FALSE(ActiveSelf(t.spriteMaskReward.Get()));
  StepSeconds(0.5);  // 1.4 s
  EXPECT_GT(BackgroundAlpha(), 0);
  EXPECT_EQ(back->LockCounter(), 1);
  StepSeconds(0.15);  // 1.55 s: faded out, hidden and gone
  EXPECT_FALSE(presented);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(back->LockCounter(), 0);
  Settle();
  StepSeconds(0.5);
  // The exit gives back its lock but leaves the UI input off, even half a second after everything
  // has settled. Whoever opened the popup has to turn the input on again.
  EXPECT_FALSE(InputOn());
  // Every shake has ended with a steady view and the camera where it rested.
  ASSERT_TRUE(view);
  EXPECT_EQ(view->ViewShakeOffset(), Engine::Vector3::zero());
  EXPECT_EQ(view->ViewShakeRotation(), 0);
  EXPECT_EQ(cam->LocalPosition(), rest);
  EXPECT_FLOAT_EQ(cam->LocalEulerZ(), 0);
}

TEST_F(RewardClaimPopupTest, TicketsAndItemsFlashTheirOwnMasks) {
  OpenAndEnter({.type = RewardType::SpecialEventTicket});
  controller->buttonClaim->SimulateClick();
  EXPECT_FALSE(ActiveSelf(Tweens().spriteMaskReward.Get()));
  // A ticket flashes through a mask of its own and leaves the common one off. An item uses the
  // common mask plus the flag mask. In both cases the display is hidden by 0.55 s, as on the
  // ordinary claim timeline.
  EXPECT_TRUE(ActiveSelf(Tweens().spriteMaskRewardTicket.Get()));
  StepSeconds(0.55);
  EXPECT_FALSE(ActiveSelf(controller->spriteIconSpecialEventTicket.Get()));
  ASSERT_TRUE(host.RunUntil([&] { return !presented; }, 200));
  Settle();

  OpenAndEnter({.type = RewardType::Item, .rarity = EnumItemRarity::Rare});
  controller->buttonClaim->SimulateClick();
  EXPECT_TRUE(ActiveSelf(Tweens().spriteMaskReward.Get()));
  EXPECT_TRUE(ActiveSelf(Tweens().spriteMaskRewardFlag.Get()));
  StepSeconds(0.55);
  EXPECT_FALSE(ActiveSelf(controller->containerRewardItem.Get()));
}

TEST_F(RewardClaimPopupTest, VipPointsWithNothingPendingCloseAtOnceWithoutAFlash) {
  // The set-up emptied the level queue, so the claim skips the flash and its "Tickets" sound. The
  // reward leaves together with the banner instead of waiting for a burst, and the popup is gone
  // by 0.65 s rather than 1.55 s.
  OpenAndEnter({.type = RewardType::VipPoints, .quantity = 30});
  RewardClaimPopupTweens& t = Tweens();
  controller->buttonClaim->SimulateClick();
  EXPECT_EQ(OneShots(), (std::vector<std::string>{"ShowPopup"}));
  EXPECT_FALSE(ActiveSelf(t.spriteMaskReward.Get()));
  StepSeconds(0.3);
  EXPECT_NEAR(Y(t.containerReward), -470, 1e-3);
  StepSeconds(0.2);  // 0.5 s
  EXPECT_GT(BackgroundAlpha(), 0);
  EXPECT_EQ(back->LockCounter(), 1);
  StepSeconds(0.15);  // 0.65 s
  EXPECT_FALSE(presented);
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(RewardClaimPopupTest, VipPointsWithALevelPendingLetTheBadgePlayFirst) {
  Engine::GameObject::Create("UIVipProgressMini")->AddComponent<UIVipProgressMini>();
  OpenAndEnter({.type = RewardType::VipPoints, .quantity = 30});
  // Two achieved levels are queued before the click, because the claim looks at the queue to
  // choose between the badge and the immediate exit. The badge object must exist by then too.
  VipManager::Instance()->queuePointTiersOfAchievedLevels = {500, 1000};
  controller->buttonClaim->SimulateClick();
  UIVipProgressMini* badge = UIVipProgressMini::Instance();
  EXPECT_TRUE(badge->isTweening);
  EXPECT_EQ(badge->currentCurrencySourceKind(), Source::RewardClaimPopup);
  EXPECT_EQ(back->LockCounter(), 1);
  EXPECT_FALSE(InputOn());
  EXPECT_TRUE(OneShots().empty());

  // The badge comes up, then two tiers fill one after the other, a level-up
  // between them, before the popup's exit begins.
  StepSeconds(UIVipProgressMini::kFlyInAt + UIVipProgressMini::kFirstFillAt + 2 * UIVipProgressMini::kFillTime +
              UIVipProgressMini::kLevelUpTextTime + UIVipProgressMini::kBarBackTime - 0.1);
  // The wait stops 0.1 s short of the badge's summed steps. No sound so far and a banner still at
  // 226 show that the popup is holding its exit back until the badge reports that it is done.
  EXPECT_TRUE(OneShots().empty());
  EXPECT_NEAR(Y(Tweens().containerBanner), 226, 1e-3);
  // Each step of the fill starts on the frame after the one before ends.
  ASSERT_TRUE(host.RunUntil([&] { return !OneShots().empty(); }, 30));
  EXPECT_EQ(OneShots(), (std::vector<std::string>{"ShowPopup"}));
  EXPECT_TRUE(VipManager::Instance()->queuePointTiersOfAchievedLevels.empty());
  // Locks are counted, not switched: the badge is still settling while the exit has begun, so each
  // holds one. The back key works again only when both have been released.
  EXPECT_EQ(back->LockCounter(), 2);  // the badge's and the exit's
  Settle();
  StepSeconds(1.5);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(RewardClaimPopupTest, TheBackKeyStartsTheSameExitOnce) {
  OpenAndEnter({.type = RewardType::Diamond, .quantity = 20});
  const size_t actions = back->BackActions().size();
  PressBack();
  EXPECT_EQ(OneShots(), (std::vector<std::string>{"ShowPopup", "Tickets"}));
  EXPECT_EQ(back->LockCounter(), 1);
  // The second press arrives while the exit holds its lock. It must start nothing: the sound list
  // stays at two, the lock count at one, and the popup reports being hidden once.
  PressBack();
  EXPECT_EQ(OneShots().size(), 2u);
  EXPECT_EQ(back->LockCounter(), 1);
  EXPECT_GE(actions, 2u);
  Settle();
  StepSeconds(2);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(back->LockCounter(), 0);
}

// ---- The mini VIP badge ------------------------------------------------------------------------

TEST_F(RewardClaimPopupTest, TheVipBadgeDoesNothingWithoutAPendingLevel) {
  auto* badge = Engine::GameObject::Create("UIVipProgressMini")->AddComponent<UIVipProgressMini>();
  int done = 0;
  // With no level queued the call returns without touching the input or the locks, and the
  // callback never runs. A caller that waits for the callback must check for a queued level first,
  // or it would wait forever.
  badge->AddPoints(Source::Fallback, Action([&] { ++done; }));
  StepSeconds(3);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(badge->isTweening);
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(back->LockCounter(), 0);
}

TEST_F(RewardClaimPopupTest, AClaimByButtonLeavesNoActionOfThePopupForTheNextBackPress) {
  // The popup registers two back actions while open. Claiming by button never uses them, so they
  // have to be removed as the popup closes; the count must return to what it was before.
  const size_t before = back->BackActions().size();
  OpenAndEnter({.type = RewardType::Gold, .quantity = 1500});
  ASSERT_EQ(back->BackActions().size(), before + 2);  // the base's and its own
  ClaimAndClose();
  EXPECT_EQ(back->BackActions().size(), before);
  EXPECT_EQ(back->LockCounter(), 0);
  // A press that reached the freed popup would stop the run under the
  // address checker.
  PressBack();
  Settle();
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(back->LockHolders().empty());
}

TEST_F(RewardClaimPopupTest, APopupEndedAtAnyMomentGivesBackItsLocksAndActions) {
  enum class When { BaseEntrance, OwnEntrance, Exit, SceneChangeMidExit };
  for (const When when : {When::BaseEntrance, When::OwnEntrance, When::Exit, When::SceneChangeMidExit}) {
    SCOPED_TRACE(static_cast<int>(when));
    // The managers are shared by all four rounds, so the count is taken anew each time. An action
    // or lock left over from one round would show up in the next.
    const size_t actions = back->BackActions().size();
    Open({.type = RewardType::Gold, .quantity = 10});
    Step();
    ASSERT_TRUE(presented);
    if (when == When::OwnEntrance) StepSeconds(0.8);
    if (when == When::Exit || when == When::SceneChangeMidExit) {
      StepSeconds(1.3);
      ASSERT_EQ(back->LockCounter(), 0);
      PressBack();  // its own back action starts the exit
      // The back press has already run two frames, so the popup is ended about 0.2 s into its exit
      // in one case and 0.35 s in the other, well before the exit would finish by itself.
      StepSeconds(when == When::Exit ? 0.1 : 0.25);
      ASSERT_TRUE(presented);
      EXPECT_GE(back->LockCounter(), 1);
    }
    if (when == When::SceneChangeMidExit) {
      // The back manager is emptied first, so the popup ends after its locks and actions have
      // already been dropped. Its own release must cope with finding nothing left: the count still
      // has to read 0.
      back->Clear();
      popups->Clear();
    } else {
      Engine::Object::Destroy(presented->GetGameObject());
    }
    // Long enough for the whole exit to have played out, so a tween or callback that survived the
    // popup would get its chance to fire before the checks.
    StepSeconds(1.5);
    EXPECT_FALSE(presented);
    EXPECT_EQ(back->LockCounter(), 0);
    EXPECT_EQ(back->BackActions().size(), actions);
    EXPECT_TRUE(back->LockHolders().empty());
    EXPECT_FALSE(popups->IsWhileShowing());
  }
}

TEST_F(RewardClaimPopupTest, TheVipBadgeGivesBackOnlyWhatItTook) {
  auto* badge = Engine::GameObject::Create("UIVipProgressMini")->AddComponent<UIVipProgressMini>();
  // The same badge runs twice, which also checks that the first run leaves it ready for another.
  // The queue is refilled each time, since a run uses up its entries.
  for (const bool inputWasOn : {true, false}) {
    SCOPED_TRACE(inputWasOn);
    if (inputWasOn)
      Quenthal::SharedManager::EnableUiInput();
    else
      Quenthal::SharedManager::DisableUiInput();
    VipManager::Instance()->queuePointTiersOfAchievedLevels = {300};
    int done = 0;
    badge->AddPoints(Source::Fallback, Action([&] { ++done; }));
    EXPECT_FALSE(InputOn());
    // The badge takes a lock only if it was the one to switch the input off. If the input was off
    // already, it takes none and leaves the input off at the end.
    EXPECT_EQ(back->LockCounter(), inputWasOn ? 1 : 0);
    StepSeconds(UIVipProgressMini::kFlyInAt + UIVipProgressMini::kFirstFillAt + UIVipProgressMini::kFillTime + 0.05);
    // The callback comes when the last fill ends, before the badge has settled, and only once. A
    // caller acting on it must expect the input to be off for the settle time still to come.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(InputOn());  // the last bump still settles
    StepSeconds(UIVipProgressMini::kSettleTime);
    EXPECT_EQ(InputOn(), inputWasOn);
    EXPECT_EQ(back->LockCounter(), 0);
    EXPECT_EQ(done, 1);
  }
}

}  // namespace
