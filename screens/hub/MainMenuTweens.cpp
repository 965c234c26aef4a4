/*
 * Slides and scales the hub's parts between hidden start values and shown end values, and puts the
 * hero choice in the hub's place when the new-heroes tutorial asks for it. TweenScreen is the
 * entry: In resets the parts with PrepareScreen and plays one joined sequence, Out plays the way
 * back, and the step after it switches the main groups off before it runs the caller's callback,
 * where the controller's routes open their target. isVisible and the controller's
 * isMainMenuVisible change as a direction starts, not when it ends. The side buttons and the
 * direct-deals toast run in sequences of their own.
 */
#include "screens/hub/MainMenuTweens.h"

#include <string>

#include "app/popups/OpenHoldingBackKey.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/save/VARNSaveLoadManager.h"
#include "app/scenes/EnumTopHudState.h"
#include "balance/calculator/Chests.h"
#include "balance/constants/UIConstants.h"
#include "balance/utils/TutorialProgress.h"
#include "balance/utils/VARNUtils.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/items/WeaponController.h"
#include "combat/rig/SkeletonController.h"
#include "config/PM_RemoteParameters.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "core/logging/Log.h"
#include "engine/core/ActiveSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/core/TransformAxes.h"
#include "engine/tween/Tweens.h"
#include "screens/chests/UIButtonFreeRewards.h"
#include "screens/chests/UIChestProgressMini.h"
#include "screens/events/HolidaysManager.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MainMenuController.h"
#include "screens/hub/MenuManager.h"
#include "screens/inventory/InventoryPopupControllerNew.h"
#include "screens/shop/DirectDealsManager.h"
#include "screens/shop/ShopManager.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using ::Engine::Sequence;
using ::Engine::Transform;
using ::Engine::Tweens;
using Remote = PMBindings::PM_RemoteParameters;

constexpr float kTimeIn = UIConstants::tweenTimeIn;
constexpr float kTimeOut = UIConstants::tweenTimeOut;
constexpr ::Engine::Ease kEaseIn = UIConstants::tweenEaseIn;
constexpr ::Engine::Ease kEaseOut = UIConstants::tweenEaseOut;
// The shop's subscription state is read again this long after each show and
// hide, for a restore of the purchases that answers late.
constexpr float kSubscriptionRecheckSeconds = 5;
constexpr float kToastKillSeconds = 0.15f;

// Asks for the part's own active flag, not its parents'; a part the scene lacks counts as
// inactive.
bool IsActive(const MainMenuTweens::Part& part) {
  const Transform* t = part.Get();
  return t && t->GetGameObject()->ActiveSelf();
}

void SetScale(const MainMenuTweens::Part& part, ::Engine::Vector3 scale) {
  if (Transform* t = part.Get()) t->SetLocalScale(scale);
}

// Joins the tween `make(transform)` into the sequence, when the scene has the part.
template <class Make>
void Join(Sequence& sequence, const MainMenuTweens::Part& part, Make make) {
  if (Transform* t = part.Get()) sequence.Join(make(t));
}

auto MoveY(float y, float time, ::Engine::Ease ease, float delay = 0) {
  return [=](Transform* t) { return Tweens::LocalMoveY(t, y, time).SetEase(ease).SetDelay(delay); };
}
auto MoveX(float x, float time, ::Engine::Ease ease) {
  return [=](Transform* t) { return Tweens::LocalMoveX(t, x, time).SetEase(ease); };
}
auto ScaleTo(float scale, float time, ::Engine::Ease ease) {
  return [=](Transform* t) { return Tweens::Scale(t, scale, time).SetEase(ease); };
}

bool FightAndInventoryFinished() {
  return TutorialProgress::FightAndInventoryStep() == EnumTutorialFightAndInventoryStep::Finished;
}

using TutorialProgress::NewCharactersStep;

int32_t AvailableHeroes() { return MainMenuCharactersTweens::UnlockedHeroes(); }

// Switches the rig's container and leaves the figure object itself alone; a slot with no figure,
// rig or container is passed over.
void SetRigShown(CharacterBase* figure, bool shown) {
  if (figure)
    if (SkeletonController* rig = figure->Skeleton.Get())
      if (::Engine::GameObject* container = rig->Container.Get()) container->SetActive(shown);
}

}  // namespace

MainMenuTweens::MainMenuTweens() {
  RegisterInvocable(DelayedSetTutorialElementsName, &MainMenuTweens::DelayedSetTutorialElements);
}

MainMenuTweens::~MainMenuTweens() = default;

// Null without a SharedManager, for a slot outside PlayerUI or when the owner is no CharacterBase,
// so callers test the result.
CharacterBase* MainMenuTweens::HeroFigure(int32_t slot) {
  SharedManager* shared = SharedManager::Instance();
  if (!shared || slot < 0 || slot >= static_cast<int32_t>(shared->PlayerUI.size())) return nullptr;
  return dynamic_cast<CharacterBase*>(shared->PlayerUI[static_cast<size_t>(slot)].owner.Get());
}

MainMenuController* MainMenuTweens::Controller() const {
  if (MainMenuController* controller = mainMenuController.Get()) return controller;
  return MainMenuController::Instance();
}

// ---------------------------------------------------------------- life cycle

void MainMenuTweens::OnEnable() {
  firstEntry = true;
  ::Engine::SetActive(containerDirectDealsToast, false);
  SetScale(containerDirectDealsToast, minScale);
  ::Engine::SetLocalY(containerDirectDealsToast.Get(), sPosContainerDirectDealsToast);
  // OnDisable removes the same binding; without that pair, a day change would still reach a hub
  // that is switched off, or one destroyed since.
  HolidaysManager::actionDayChanged.Add(::Engine::Delegate<void()>::Bind(this, &MainMenuTweens::OnDayChange));
}

void MainMenuTweens::OnDisable() {
  HolidaysManager::actionDayChanged.Remove(::Engine::Delegate<void()>::Bind(this, &MainMenuTweens::OnDayChange));
}

// ---------------------------------------------------------------- show and hide

void MainMenuTweens::TweenScreen(EnumTweenDirection direction, Callback callback) {
  if (direction == EnumTweenDirection::Out) {
    Tweens::Kill(std::string("ChampionsChestAddPoint"));
    // Ends the toast, which then slides away.
    Tweens::Kill(std::string("DirectDealsToast"));
    // Cleared before the parts move, so OnClickEditCharacter refuses taps on the figures while the
    // hub slides out.
    isVisible = false;
    if (MainMenuController* controller = Controller()) controller->HideCharacterNewItemBadges();
    OutMainMenu(std::move(callback));
    RefreshSubscriptions();
    return;
  }

  const bool oneCharacter = Remote::USE_ONLY_ONE_CHARACTER();
  // The first choice replaces the hub in either mode. The second and third do so without the
  // one-character mode: SecondCharacterChose opens slot 1, ThirdCharacterChose slot 2. In
  // one-character mode those two steps show the hub as usual. On the paths that return here the
  // callback is not run, so a caller cannot count on it after every In.
  switch (NewCharactersStep()) {
    case EnumTutorialNewCharacters::FirstCharacterChose: OpenHeroSelection(0); return;
    case EnumTutorialNewCharacters::SecondCharacterChose:
    case EnumTutorialNewCharacters::ThirdCharacterChose:
      if (!oneCharacter) {
        OpenHeroSelection(NewCharactersStep() == EnumTutorialNewCharacters::SecondCharacterChose ? 1 : 2);
        return;
      }
      if (MenuManager* menu = MenuManager::Instance()) menu->ToggleSocialButtons(true);
      break;
    default: break;
  }
  // Set as the entrance starts, so OnClickEditCharacter's visibility test passes before the tweens
  // are done.
  isVisible = true;
  if (MainMenuController* controller = Controller()) controller->CheckSkillsNewIndicator();
  InMainMenu(std::move(callback));
  RefreshSubscriptions();
}

// Switches the hub off at once, without the exit tweens, and queues the hero choice with the back
// key held. The slot goes into the shared currentCharacterSlot first, since the popup is not given
// it.
void MainMenuTweens::OpenHeroSelection(int32_t slot) {
  if (auto* figures = MainMenuCharactersTweens::Instance()) figures->TweenCharacters(true, slot);
  InventoryPopupControllerNew::currentCharacterSlot = slot;
  if (MenuManager* menu = MenuManager::Instance()) {
    menu->ToggleTopHUD(EnumTopHudState::VisibleCurrenciesOnly);
    menu->ToggleSocialButtons(false);
  }
  HideMainMenu();
  // The slot being chosen has no hero yet: its figure stays empty behind the choice.
  SetRigShown(HeroFigure(slot), false);
  if (MainMenuController* controller = Controller()) controller->HideCharacterNewItemBadges();
  QueueHoldingBackKey("Hub: hero choice",
                      [](VARNPopupManager& popups) { popups.ShowCharactersSelectionPopup(EnumClass::Count); });
}

void MainMenuTweens::RefreshSubscriptions() {
  RefreshSubscriptionsNow();
  VARNUtils::WaitForSecondsGlobal(this, kSubscriptionRecheckSeconds,
                                  ::Engine::Delegate<void()>::Bind(this, &MainMenuTweens::RefreshSubscriptionsNow));
}

void MainMenuTweens::RefreshSubscriptionsNow() {
  ShopManager* shop = ShopManager::Instance();
  if (!shop) return;
  shop->SetPropertiesFromSubscriptions();
  shop->HandleSubscriptionDayChanged();
}

// Puts the parts at their hidden start values, whatever an earlier entrance or exit left behind.
// InMainMenu's tweens start from the values set here, so a part left out would not move or would
// start half-way. The listed parts are switched off as well, and InMainMenu turns on the ones it
// needs.
void MainMenuTweens::PrepareScreen() {
  for (const Part* part : {&containerMainScreenButtons, &containerPlayableButtons, &buttonShop, &buttonFreeRewards,
                           &buttonHoliday, &buttonWheelOfFortune, &buttonChoseCharacter2, &buttonChoseCharacter3})
    ::Engine::SetActive(*part, false);

  if (Transform* t = containerMainScreenButtons.Get()) t->SetLocalPosition({0, sPosContainerMainScreenButtons, 0});
  // The bottom group waits below its shown place: the negated start value.
  if (Transform* t = containerPlayableButtons.Get()) t->SetLocalPosition({0, -sPosContainerPlayableButtons, 0});
  ::Engine::SetLocalX(buttonHoliday.Get(), sPosButtonHoliday);
  ::Engine::SetLocalX(buttonWheelOfFortune.Get(), sPosButtonHoliday);

  for (const Part* part : {&buttonShop, &buttonFreeRewards, &buttonSkins, &buttonSkills, &buttonSpecialEvents,
                           &buttonEvent, &buttonMissions, &containerQuickmatch, &containerArenaBattle,
                           &containerWorldBoss, &buttonHoliday, &buttonWheelOfFortune})
    SetScale(*part, minScale);
  // Zero rather than minScale, as HideChoseCharacter2 and HideChoseCharacter3 shrink these two to
  // zero.
  SetScale(buttonChoseCharacter2, {0, 0, 0});
  SetScale(buttonChoseCharacter3, {0, 0, 0});

  // The chest progress waits at x 240, where OutMainMenu leaves it; InMainMenu slides it 399 to
  // the left, to -159. The y of -112 is not touched by either tween.
  if (Transform* t = containerChestsProgressParent.Get()) {
    t->SetLocalPosition({240, -112, 0});
    t->SetLocalScale(minScale);
  }
  // Prepares the chest widget for the hub; OnOutCompleted puts it back into its independent mode.
  if (auto* chests = UIChestProgressMini::Instance()) chests->PrepareMainModeMainMenu();

  ::Engine::SetActive(containerDirectDealsToast, false);
  SetScale(containerDirectDealsToast, minScale);
  ::Engine::SetLocalY(containerDirectDealsToast.Get(), sPosContainerDirectDealsToast);

  PrepareHeroRigs();
}

void MainMenuTweens::PrepareHeroRigs() {
  // All three rigs come back first, which undoes a figure emptied by OpenHeroSelection; the checks
  // below then hide those without a hero.
  for (int32_t slot = 0; slot < 3; ++slot) SetRigShown(HeroFigure(slot), true);
  const bool oneCharacter = Remote::USE_ONLY_ONE_CHARACTER();
  if (oneCharacter) {
    const int32_t heroes = AvailableHeroes();
    // One hero hides slots 1 and 2, two heroes hide slot 2, and with three all stay shown.
    if (heroes == 1) {
      SetRigShown(HeroFigure(1), false);
      SetRigShown(HeroFigure(2), false);
    } else if (heroes == 2) {
      SetRigShown(HeroFigure(2), false);
    }
    return;
  }
  ::Orvandel::Log::Error(std::string("PM_RemoteParameters.DISABLE_SELECT_CHARACTER_TUTORIAL ") +
                         (oneCharacter ? "True" : "False"));
  switch (NewCharactersStep()) {
    case EnumTutorialNewCharacters::FirstCharacterChose: SetRigShown(HeroFigure(0), false); break;
    case EnumTutorialNewCharacters::SecondCharacterChose: SetRigShown(HeroFigure(1), false); break;
    case EnumTutorialNewCharacters::ThirdCharacterChose: SetRigShown(HeroFigure(2), false); break;
    default: break;
  }
}

// Builds the entrance: reset, switch on, then one sequence in which the tweens run side by side.
// The side and choose buttons are animated outside that sequence, so OnInCompleted does not wait
// for them.
void MainMenuTweens::InMainMenu(Callback callback) {
  MainMenuController* controller = Controller();
  if (controller) controller->isMainMenuVisible = true;
  Sequence sequence = Tweens::NewSequence();
  PrepareScreen();

  ::Engine::SetActive(containerPlayableButtons, true);
  if (controller) {
    controller->CheckPVPIndicator(false);
    controller->CheckModesMapIndicator();
  }
  ::Engine::SetActive(buttonShop, true);
  ::Engine::SetActive(buttonFreeRewards, true);
  if (Transform* t = buttonFreeRewards.Get())
    if (auto* freeRewards = t->GetGameObject()->GetComponent<UIButtonFreeRewards>())
      freeRewards->SetCurrentButtonState(true);
  ::Engine::SetActive(containerMainScreenButtons, true);

  Join(sequence, containerMainScreenButtons, MoveY(ePosContainerMainScreenButtons, kTimeIn, kEaseIn));
  // The shop and free rewards rise with the exit's timing but grow with the entrance's.
  Join(sequence, buttonShop, MoveY(ePosButtonShop, kTimeOut, kEaseOut));
  Join(sequence, buttonFreeRewards, MoveY(ePosButtonFreeRewards, kTimeOut, kEaseOut));
  for (const Part* part : {&buttonSkins, &buttonSkills, &buttonSpecialEvents, &buttonEvent, &buttonMissions})
    Join(sequence, *part, ScaleTo(1, kTimeIn, kEaseIn));
  Join(sequence, containerChestsProgressParent, MoveX(-159, kTimeIn, kEaseIn));
  Join(sequence, containerChestsProgressParent, ScaleTo(1, kTimeIn, kEaseIn));
  // The bottom group follows the top one a moment later.
  Join(sequence, containerPlayableButtons, MoveY(ePosContainerPlayableButtons, kTimeIn, kEaseIn, 0.05f));
  for (const Part* part : {&buttonShop, &buttonFreeRewards, &containerArenaBattle, &containerQuickmatch,
                           &containerWorldBoss})
    Join(sequence, *part, ScaleTo(1, kTimeIn, kEaseIn));

  const bool finished = FightAndInventoryFinished();
  if (finished) InButtonWheelOfFortune();
  // Needs both the remote holiday type and the hopa_christmas bundle, so without the bundle the
  // button is not slid in here.
  if (finished && Remote::HOLIDAYS_TYPE() == Remote::HolidaysType::christmas)
    if (auto* bundles = SharedManager::AssetsManager(); bundles && bundles->AssetBundleExist("hopa_christmas"))
      InButtonHoliday();
  if (finished && Remote::USE_ONLY_ONE_CHARACTER()) {
    const int32_t heroes = AvailableHeroes();
    // The button offered is the next free slot: with one hero the second, with two the third, with
    // three none.
    if (heroes == 2) ShowChoseCharacter3();
    if (heroes == 1) ShowChoseCharacter2();
  }
  if (controller) controller->SetHolidaysButton();

  ::Engine::Handle<MainMenuTweens> self(this);
  // The hub can be destroyed while the sequence plays; the handle then reads null and the callback
  // is not run.
  sequence.SetTarget(this).OnComplete([self, callback] {
    if (MainMenuTweens* hub = self.Get()) hub->OnInCompleted(callback);
  });
}

// Builds the exit, the counterpart of InMainMenu. The sequence ends with its longest tween, the
// larger of kTimeIn and kTimeOut because the shop and free rewards shrink with the entrance's
// time, and OnOutCompleted runs then.
void MainMenuTweens::OutMainMenu(Callback callback) {
  Tweens::Kill(std::string("FloatingStatistics"));
  if (MainMenuController* controller = Controller()) controller->isMainMenuVisible = false;
  if (auto* chests = UIChestProgressMini::Instance()) chests->DeactivateComponent();
  Sequence sequence = Tweens::NewSequence();

  Join(sequence, containerPlayableButtons, MoveY(sPosContainerPlayableButtons, kTimeOut, kEaseOut));
  Join(sequence, buttonShop, MoveY(sPosButtonShop, kTimeOut, kEaseOut));
  Join(sequence, buttonFreeRewards, MoveY(sPosButtonFreeRewards, kTimeOut, kEaseOut));
  // They shrink with the entrance's timing.
  Join(sequence, buttonShop, ScaleTo(minScale.x, kTimeIn, kEaseIn));
  Join(sequence, buttonFreeRewards, ScaleTo(minScale.x, kTimeIn, kEaseIn));
  for (const Part* part : {&containerArenaBattle, &containerQuickmatch, &containerWorldBoss})
    Join(sequence, *part, ScaleTo(minScale.x, kTimeOut, kEaseOut));
  Join(sequence, containerMainScreenButtons, MoveY(sPosContainerMainScreenButtons, kTimeOut, kEaseOut));
  for (const Part* part : {&buttonSkins, &buttonSkills, &buttonSpecialEvents, &buttonEvent, &buttonMissions})
    Join(sequence, *part, ScaleTo(minScale.x, kTimeOut, kEaseOut));
  Join(sequence, containerChestsProgressParent, MoveX(240, kTimeOut, kEaseOut));
  Join(sequence, containerChestsProgressParent, ScaleTo(minScale.x, kTimeOut, kEaseOut));

  // The side and choose buttons are sent out only if shown, and in tweens of their own, so the
  // caller's callback does not wait for them.
  if (IsActive(buttonWheelOfFortune)) OutButtonWheelOfFortune();
  // False keeps the third button from appearing while the hub is leaving.
  if (IsActive(buttonChoseCharacter2)) HideChoseCharacter2(false);
  if (IsActive(buttonChoseCharacter3)) HideChoseCharacter3();
  if (IsActive(buttonHoliday)) OutButtonHoliday();

  ::Engine::Handle<MainMenuTweens> self(this);
  sequence.SetTarget(this).OnComplete([self, callback] {
    if (MainMenuTweens* hub = self.Get()) hub->OnOutCompleted(callback);
  });
}

// Runs when the exit sequence is done. The groups go off and the character buttons are disabled
// before the callback, so a target opened by LeaveHub finds the hub already cleared away.
void MainMenuTweens::OnOutCompleted(const Callback& callback) {
  if (auto* chests = UIChestProgressMini::Instance()) chests->PrepareMainModeIndependent();
  for (const Part* part : {&containerPlayableButtons, &buttonShop, &buttonFreeRewards, &containerMainScreenButtons})
    ::Engine::SetActive(*part, false);
  // The chest tutorial darkened the first hero while the second waits for
  // its first upgrade; leaving the hub gives it its colour back.
  VARNSaveLoadManager& save = VARNSaveLoadManager::Instance();
  if (save.GetIntFromCore(GMCalculator::Chests::ChestOpenedKey, 0) == 2 && !save.GetBoolFromCore("UpgradeDone", false) &&
      AvailableHeroes() == 2)
    if (CharacterBase* figure = HeroFigure(0)) figure->SetBlackOutColor(0, 0.2f);
  if (MainMenuController* controller = Controller()) controller->DisableCharacterButtons();
  callback.InvokeIfSet();
}

void MainMenuTweens::HideMainMenu() {
  for (const Part* part :
       {&buttonShop, &buttonFreeRewards, &containerPlayableButtons, &containerMainScreenButtons, &buttonWheelOfFortune})
    ::Engine::SetActive(*part, false);
  RefreshSubscriptionsNow();
}

// ---------------------------------------------------------------- choose-hero buttons

void MainMenuTweens::ShowChoseCharacter2() { ShowChoseCharacter(buttonChoseCharacter2); }
void MainMenuTweens::ShowChoseCharacter3() { ShowChoseCharacter(buttonChoseCharacter3); }

// Grows from the scale it finds, which is zero after PrepareScreen or a finished hide; the object
// goes on first so that the growth can be seen.
void MainMenuTweens::ShowChoseCharacter(const Part& button) {
  Transform* t = button.Get();
  if (!t) return;
  t->GetGameObject()->SetActive(true);
  Tweens::Scale(t, 1, kTimeIn).SetEase(kEaseIn);
}

// With showCharacter3 the third button follows when the second has shrunk away, so the two do not
// overlap in time.
void MainMenuTweens::HideChoseCharacter2(bool showCharacter3) {
  Transform* t = buttonChoseCharacter2.Get();
  if (!t) return;
  ::Engine::Handle<MainMenuTweens> self(this);
  Tweens::Scale(t, 0, kTimeOut).SetEase(kEaseOut).OnComplete([self, t, showCharacter3] {
    t->GetGameObject()->SetActive(false);
    if (MainMenuTweens* hub = self.Get(); hub && showCharacter3) hub->ShowChoseCharacter3();
  });
}

void MainMenuTweens::HideChoseCharacter3() {
  Transform* t = buttonChoseCharacter3.Get();
  if (!t) return;
  Tweens::Scale(t, 0, kTimeOut).SetEase(kEaseOut).OnComplete([t] { t->GetGameObject()->SetActive(false); });
}

// ---------------------------------------------------------------- side buttons

void MainMenuTweens::InButtonWheelOfFortune() { SlideSideButtonIn(buttonWheelOfFortune); }
void MainMenuTweens::InButtonHoliday() { SlideSideButtonIn(buttonHoliday); }
void MainMenuTweens::OutButtonWheelOfFortune() { SlideSideButtonOut(buttonWheelOfFortune); }
void MainMenuTweens::OutButtonHoliday() { SlideSideButtonOut(buttonHoliday); }

// The wheel and the holiday button share this path and the holiday's x values, the same ones
// PrepareScreen starts them from.
void MainMenuTweens::SlideSideButtonIn(const Part& button) {
  Transform* t = button.Get();
  if (!t) return;
  t->GetGameObject()->SetActive(true);
  Sequence sequence = Tweens::NewSequence();
  sequence.Join(Tweens::LocalMoveX(t, ePosButtonHoliday, kTimeIn).SetEase(kEaseOut));
  sequence.Join(Tweens::Scale(t, 1, kTimeIn).SetEase(kEaseIn));
  sequence.SetTarget(t);
}

void MainMenuTweens::SlideSideButtonOut(const Part& button) {
  Transform* t = button.Get();
  if (!t) return;
  Sequence sequence = Tweens::NewSequence();
  sequence.Join(Tweens::LocalMoveX(t, sPosButtonHoliday, kTimeOut).SetEase(kEaseOut));
  sequence.Join(Tweens::Scale(t, minScale.x, kTimeOut).SetEase(kEaseOut));
  // Switching off at the end makes IsActive false, so the next OutMainMenu does not send the
  // button out again.
  sequence.SetTarget(t).OnComplete([t] { t->GetGameObject()->SetActive(false); });
}

// Handles a holiday that ends while the hub is enabled. One that begins is not shown from here;
// its button comes in with a later InMainMenu.
void MainMenuTweens::OnDayChange() {
  if (Remote::HOLIDAYS_TYPE() == Remote::HolidaysType::none && IsActive(buttonHoliday)) OutButtonHoliday();
}

// ---------------------------------------------------------------- direct-deals toast

void MainMenuTweens::ShowDirectDealsToast() {
  // Stops a slide-away still running from the last toast, whose final step would switch off the
  // toast being shown now.
  Tweens::Kill(std::string("DirectDealsToastKill"));
  // The request is cleared before the toast is looked up, so it is used up even when the scene has
  // none.
  if (auto* deals = DirectDealsManager::Instance()) deals->showDirectDealToast = false;
  Transform* toast = containerDirectDealsToast.Get();
  if (!toast) return;
  toast->GetGameObject()->SetActive(true);
  toast->SetLocalScale(minScale);
  ::Engine::SetLocalY(toast, sPosContainerDirectDealsToast);

  ::Engine::Handle<MainMenuTweens> self(this);
  ::Engine::Handle<::Engine::ParticleSystem> particles = psDirectDealsAppeard;
  Sequence sequence = Tweens::NewSequence();
  // Timeline in seconds: the toast slides in from 0, the particles play 0.1 before it arrives, and
  // the way out starts at 2.4. That figure is the sum of the two intervals, 1 + 1.4, and fits
  // while kTimeIn is at most 1; a change of either interval needs both 2.4 values changed with it.
  // The last callback comes after the way out, at 2.4 + kTimeOut.
  sequence.AppendInterval(1)
      .Insert(0, Tweens::LocalMoveY(toast, ePosContainerDirectDealsToast, kTimeIn).SetEase(kEaseIn))
      .Insert(0, Tweens::Scale(toast, 1, kTimeIn).SetEase(kEaseIn))
      .InsertCallback(kTimeIn - 0.1f,
                      [particles] {
                        if (auto* ps = particles.Get()) ps->Play();
                      })
      .AppendInterval(1.4f)
      .Insert(2.4f, Tweens::LocalMoveY(toast, sPosContainerDirectDealsToast, kTimeOut).SetEase(kEaseOut))
      .Insert(2.4f, Tweens::Scale(toast, minScale.x, kTimeOut).SetEase(kEaseOut))
      .AppendCallback([toast] { toast->GetGameObject()->SetActive(false); });
  // However it ends, completed or cut short by leaving the hub, the toast
  // slides away.
  sequence.SetId(std::string("DirectDealsToast")).SetTarget(toast).OnKill([self] {
    if (MainMenuTweens* hub = self.Get()) hub->SlideToastAway();
  });
}

void MainMenuTweens::SlideToastAway() {
  Transform* toast = containerDirectDealsToast.Get();
  if (!toast) return;
  Sequence sequence = Tweens::NewSequence();
  sequence.Join(Tweens::LocalMoveY(toast, sPosContainerDirectDealsToast, kToastKillSeconds).SetEase(kEaseOut))
      .Join(Tweens::Scale(toast, minScale.x, kToastKillSeconds).SetEase(kEaseOut))
      .AppendCallback([toast] { toast->GetGameObject()->SetActive(false); });
  // Its own id lets ShowDirectDealsToast stop this slide, while TweenScreen's kill of
  // DirectDealsToast does not touch it. It has no OnKill, so ending it starts nothing further.
  sequence.SetId(std::string("DirectDealsToastKill")).SetTarget(toast);
}

// ---------------------------------------------------------------- screens opened from the hub

namespace {
// A free function bound to no object: the hub is looked up when the popup hides, so a hub that has
// gone by then is simply skipped.
void TweenHubIn() {
  if (auto* hub = MainMenuTweens::Instance()) hub->TweenScreen(MainMenuTweens::EnumTweenDirection::In);
}
}  // namespace

// Brings the hub back after a popup has closed. The subscription is for one hide, so a popup shown
// again needs this call again.
void MainMenuTweens::TweenInWhenHidden(PopupController& popup) {
  popup.SubscribeToOnHideOnce(::Engine::Delegate<void()>(&TweenHubIn));
}

// ---------------------------------------------------------------- weapon particles

void MainMenuTweens::EnableParticlesOnPlayers() { ToggleParticlesOnPlayers(true); }
void MainMenuTweens::DisableParticlesOnPlayers() { ToggleParticlesOnPlayers(false); }

// Slots without a figure or a weapon are skipped, so this also works with fewer than three heroes.
void MainMenuTweens::ToggleParticlesOnPlayers(bool value) {
  for (int32_t slot = 0; slot < 3; ++slot)
    if (CharacterBase* figure = HeroFigure(slot))
      if (WeaponController* weapon = figure->Weapon.Get()) weapon->ToggleParticles(value);
}

}  // namespace Quenthal
