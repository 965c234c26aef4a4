// InventoryPopupControllerNew: set-up, the selected hero, equipment,
// statistics and equipping (see the header's file list).

#include "screens/inventory/InventoryPopupControllerNew.h"

#include <array>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/PopupController.h"
#include "app/popups/VARNPopupManager.h"
#include "app/widgets/icons/ItemIcon.h"
#include "balance/utils/CharactersManager.h"
#include "balance/utils/TutorialProgress.h"
#include "combat/fighters/CharacterBase.h"
#include "combat/records/SoundEffects.h"
#include "config/EnumNames.h"
#include "config/PM_RemoteParameters.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/GeneralFormat.h"
#include "engine/ui/UIItem.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/hub/MainMenuController.h"
#include "screens/hub/UIBackgroundLight.h"
#include "screens/hub/UIMenuCharacterFeedback.h"
#include "screens/inventory/InventoryClassSlotsController.h"
#include "screens/inventory/InventoryItemScrollManager.h"
#include "screens/inventory/UIHeroStatisticsController.h"
#include "screens/tutorial/MentorController.h"
#include "state/SharedManager.h"

namespace Quenthal {
namespace {

using Remote = PMBindings::PM_RemoteParameters;
// The order pairs with the icons array in SetupEquipedItems, which walks both by the same index,
// so a change of order here has to be made there too. EquippedEntry doesn't use this position; it
// indexes by the type's enum value.
constexpr std::array<EnumItemType, 4> kWornTypes = {EnumItemType::Helmet, EnumItemType::Armor, EnumItemType::Weapon,
                                                     EnumItemType::AdditionalGear};

// The list's count of new items of a class, cleared as the class is shown.
int32_t* NewItemCounter(InventoryItemScrollManager& list, EnumClass characterClass) {
  // The pointer leads into the list itself, so writing through it changes the live counter.
  // SetCurrentClass may arrive with EnumClass::Count when the slot has no hero; that takes the
  // default branch, and the caller tests for null before writing. A class without a case here
  // would keep its count after being shown.
  switch (characterClass) {
    case EnumClass::WeaponShield: return &list.readyForUpgradeItemsCountWarrior;
    case EnumClass::Archer: return &list.readyForUpgradeItemsCountArcher;
    case EnumClass::Mage: return &list.readyForUpgradeItemsCountMage;
    case EnumClass::Assassin: return &list.readyForUpgradeItemsCountAssassin;
    case EnumClass::Reaper: return &list.readyForUpgradeItemsCountReaper;
    case EnumClass::Spearman: return &list.readyForUpgradeItemsCountSpearman;
    case EnumClass::Paladin: return &list.readyForUpgradeItemsCountPaladin;
    case EnumClass::Shinobi: return &list.readyForUpgradeItemsCountShinobi;
    default: return nullptr;
  }
}

// The worn piece of the slot's hero: the entry at slot * 4 + type, or, when
// a hero without a piece has shifted the list, the hero's piece of that type.
const JsonEntity_Item* EquippedEntry(const SharedManager& shared, int32_t slot, EnumItemType type,
                                     EnumClass heroClass) {
  const auto& items = shared.EquippedItems;
  // Four entries per slot: slot 1 and a type of enum value 2 give 1 * 4 + 2 = 6. A negative slot
  // wraps to a huge unsigned value here, which is harmless because the next condition rejects it
  // before any access.
  const size_t at = static_cast<size_t>(slot) * 4 + static_cast<size_t>(type);
  // Being in range is not enough: the entry may be null or belong to another hero or type. If the
  // list is one entry short before slot 1, index 4 holds what would otherwise sit at 5, and the
  // type or class comparison exposes that.
  if (slot >= 0 && at < items.size() && items[at] && items[at]->Type == type && items[at]->ItemClass == heroClass)
    return items[at].get();
  // The slot plays no part in this search; the first entry with the right type and class wins.
  for (const auto& item : items)
    if (item && item->Type == type && item->ItemClass == heroClass) return item.get();
  return nullptr;
}

}  // namespace

// ---- Creation, listening -------------------------------------------------------------------

void InventoryPopupControllerNew::Awake() {
  // Without a PopupController the registration is skipped as a whole, and the object still gets
  // hidden at the end.
  auto* popup = GetComponent<PopupController>();
  popupController = popup;
  // The hub's screen stands in for the template: the opener shows this one.
  if (popup) {
    popup->Type = EnumPopup::Inventory;
    if (auto* manager = VARNPopupManager::Instance()) {
      // An earlier hub's screen, kept beside the popups, gives way to this one.
      if (PopupController* earlier = manager->Inventory.Get(); earlier && earlier != popup)
        ::Engine::Object::Destroy(earlier->GetGameObject());
      // Set after the earlier screen was read from the same handle; the other way round, the
      // earlier one could no longer be found here to be destroyed.
      manager->Inventory = popup;
      if (::Engine::GameObject* parent = manager->PopupsParent.Get()) {
        // The popups' parent outlives the hub, and the manager forgets its
        // kept screens on every change between hub and fight: an earlier
        // hub's screen it no longer holds still goes, or each visit to the
        // hub would leave one more behind.
        for (const ::Engine::Transform* child : parent->GetTransform()->Children())
          if (::Engine::GameObject* other = child->GetGameObject();
              other != GetGameObject() && other->GetComponent<InventoryPopupControllerNew>())
            ::Engine::Object::Destroy(other);
        // Among the other popups, where the hub's tours find it.
        if (!GetTransform()->Parent()) GetTransform()->SetParent(parent->GetTransform(), false);
      }
    }
  }
  // Done whether or not a popup was registered. Setup is what activates the object again.
  GetGameObject()->SetActive(false);
}

InventoryPopupControllerNew::~InventoryPopupControllerNew() = default;

// Binding and unbinding run the same table, so a button added there is covered both ways and a
// handler isn't left on a button or on the shared state while the screen is disabled.
void InventoryPopupControllerNew::OnEnable() { BindHandlers(true); }
void InventoryPopupControllerNew::OnDisable() { BindHandlers(false); }

void InventoryPopupControllerNew::BindHandlers(bool bind) {
  using D = ::Engine::Delegate<void()>;
  // The table points at the handles rather than copying them, and the delegates are bound afresh
  // on each call. Remove therefore relies on two delegates bound to the same object and method
  // comparing equal.
  const std::pair<const Button*, D> taps[] = {
      {&buttonBack, D::Bind(this, &InventoryPopupControllerNew::InitiateHidePopup)},
      {&buttonEvolveAll, D::Bind(this, &InventoryPopupControllerNew::EvolveAll)},
      {&buttonSelectTalisman, D::Bind(this, &InventoryPopupControllerNew::ShowSelectTalisman)},
      {&buttonSelectCharacters, D::Bind(this, &InventoryPopupControllerNew::ShowSelectCharacters)},
      {&buttonSwapInventory, D::Bind(this, &InventoryPopupControllerNew::ShowSwapInventory)},
  };
  for (const auto& [button, handler] : taps)
    if (::Engine::UIItem* item = button->Get()) {
      if (bind)
        item->OnClick.Add(handler);
      else
        item->OnClick.Remove(handler);
    }
  // Balance changes while the screen is disabled don't reach SetIngots; Setup calls it directly,
  // so the label catches up at the next opening.
  if (SharedManager* shared = SharedManager::Instance()) {
    const D ingots = D::Bind(this, &InventoryPopupControllerNew::SetIngots);
    if (bind)
      shared->OnIngotsChanged.Add(ingots);
    else
      shared->OnIngotsChanged.Remove(ingots);
  }
}

void InventoryPopupControllerNew::MakeEquipmentIcons() {
  // With no usable template the four handles stay as they are, and SetupEquipedItems skips the
  // empty ones.
  if (itemIconTemplate.empty() || !::Engine::Templates::Contains(itemIconTemplate)) return;
  const std::pair<::Engine::Handle<::Engine::Transform>*, ::Engine::Handle<ItemIcon>*> places[] = {
      {&itemIconSlotPlaceHelmet, &itemIconEquipmentSlotHelmet},
      {&itemIconSlotPlaceArmor, &itemIconEquipmentSlotArmor},
      {&itemIconSlotPlaceWeapon, &itemIconEquipmentSlotWeapon},
      {&itemIconSlotPlaceAdditionalGear, &itemIconEquipmentSlotAdditionalGear},
  };
  for (const auto& [place, icon] : places) {
    // Setup calls this at each opening; a filled handle is left alone, so icons don't pile up on
    // their places. A place missing from the template is passed over.
    if (*icon || !*place) continue;
    ::Engine::GameObject* made = ::Engine::Templates::Instantiate(itemIconTemplate, place->Get());
    if (!made) continue;
    // Puts the icon exactly on its place, whatever offset the template carries.
    made->GetTransform()->SetLocalPosition({0, 0, 0});
    *icon = made->GetComponent<ItemIcon>();
  }
}

// ---- Opening ---------------------------------------------------------------------------------

void InventoryPopupControllerNew::Setup(PlayerUIController* characterToShow, int32_t slotId) {
  characterToShow_ = ::Engine::Handle<PlayerUIController>(characterToShow);
  // Written before anything below runs, because PartyHero(currentCharacterSlot) is how the later
  // steps find the hero to show.
  currentCharacterSlot = slotId;
  // Comes before the routine is started and the parts are filled, since Awake or an earlier close
  // left the object inactive.
  GetGameObject()->SetActive(true);
  MakeEquipmentIcons();
  if (auto* popup = GetComponent<PopupController>()) {
    popupController = popup;
    popup->AfterAddBackButtonAction = ::Engine::Delegate<void()>::Bind(this, &InventoryPopupControllerNew::SetupBack);
    popup->SubscribeToOnHideOnce(::Engine::Delegate<void()>::Bind(this, &InventoryPopupControllerNew::OnHide));
    UIBackgroundLight::LightInventoryWhileShown(*popup);
  }
  if (auto* stats = heroStatisticsController.Get()) stats->PrepareDefaultDisplayMode();
  // The evolve-all button comes at the end of the entrance, when an item is ready.
  if (auto* evolve = buttonEvolveAll.Get()) evolve->GetGameObject()->SetActive(false);
  SetIngots();
  // A second set-up may come while the first one's routine is still waiting. Stopping it keeps the
  // earlier hero from being filled in over the new one.
  StopRoutine(initClass_);
  initClass_ = StartRoutine(SetInitClass(characterToShow_));
  // Swapping needs a second hero: with one available class the button stays hidden even after the
  // tutorial, with two it shows.
  const bool swap = HeroChoiceTutorialOver() && CharactersManager::GetAvailableClasses(false).size() > 1;
  if (auto* button = buttonSwapInventory.Get()) button->GetGameObject()->SetActive(swap);
}

bool InventoryPopupControllerNew::HeroChoiceTutorialOver() {
  // Which tutorial gates the choice depends on the remote setting: with a single character the
  // new-characters tutorial is not consulted at all.
  return Remote::USE_ONLY_ONE_CHARACTER()
             ? TutorialProgress::FightAndInventoryStep() == EnumTutorialFightAndInventoryStep::Finished
             : TutorialProgress::NewCharactersStep() == EnumTutorialNewCharacters::Finished;
}

::Engine::Routine InventoryPopupControllerNew::SetInitClass(::Engine::Handle<PlayerUIController> character) {
  // Everything below runs after Setup has returned, so callers can't expect the class, list or
  // hero to be in place right after calling it.
  co_await ::Engine::WaitForEndOfFrame{};
  // InitSetup recounts the new items, so it has to precede SetCurrentClass, which zeroes the shown
  // class's counter; in the reverse order the count would come back.
  if (auto* list = scrollManager.Get()) list->InitSetup();
  // Without a hero given, the slot's hub hero is shown.
  PlayerUIController* shown = character ? character.Get() : PartyHero(currentCharacterSlot);
  // EnumClass::Count stands for "no hero" from here on; NewItemCounter answers it with null.
  const EnumClass heroClass = shown ? shown->HeroClass() : EnumClass::Count;
  if (auto* slots = slotsController.Get()) {
    slots->SetSlotsInformation();
    slots->SelectAvatarOnStart(heroClass);
  }
  SetCurrentClass(heroClass);
  referencedCharacter = shown;
  SetPositionCharacters();
  // The entrance starts a frame after the content was filled, not in the same frame as that work.
  co_await ::Engine::NextFrame{};
  co_await ::Engine::WaitForEndOfFrame{};
  if (auto* tweens = tweensController.Get()) tweens->TweenPopup(InventoryPopupTweens::EnumTweenDirection::In);
}

// ---- The selected hero -----------------------------------------------------------------------

void InventoryPopupControllerNew::SetCurrentClass(EnumClass characterClass) {
  // The argument sets the selected class and picks the counter to clear. Power, list filter and
  // worn items follow the hero of currentCharacterSlot instead.
  currentlySelectedClass = characterClass;
  InventoryItemScrollManager* list = scrollManager.Get();
  if (list)
    if (int32_t* counter = NewItemCounter(*list, characterClass)) *counter = 0;
  PlayerUIController* hero = PartyHero(currentCharacterSlot);
  if (auto* stats = heroStatisticsController.Get(); stats && hero) stats->SetPower(hero->POWER());
  // Has to be set before SetupEquipedItems, which ends in SetHeroStatistics, and that reads this
  // handle. With no hero in the slot it becomes empty and the statistics are left untouched.
  referencedCharacter = hero;
  if (list && hero) list->SetClassFilter(hero->HeroClass(), true);
  SetupEquipedItems();
  if (auto* slots = slotsController.Get()) slots->SetUpgradeAvailableBadges();
  SetupTalismanView();
  LogShownHero();
}

void InventoryPopupControllerNew::LogShownHero() const {
  const PlayerUIController* hero = referencedCharacter.Get();
  const InventoryItemScrollManager* list = scrollManager.Get();
  ::Engine::Debug::Log(fmt::format("Inventory: slot {} {}, {} items, power {}", currentCharacterSlot,
                                   hero ? EnumName(hero->HeroClass()) : "None", list ? list->itemsInScroll.size() : 0,
                                   ::Engine::FloatToText(hero ? hero->POWER() : 0)));
}

void InventoryPopupControllerNew::SetPositionCharacters() {
  // Hides all the heroes first; the slot's hero is brought back below. Swapping the two steps
  // would hide the shown hero as well.
  if (SharedManager* shared = SharedManager::Instance()) shared->ShowCharacters(false);
  PlayerUIController* hero = PartyHero(currentCharacterSlot);
  referencedCharacter = hero;
  if (!hero) return;
  ::Engine::Transform* model = hero->GetTransform();
  if (::Engine::Transform* container = model->Parent()) {
    // The hub hides its stands with the heroes; the shown hero's comes back alone.
    container->GetGameObject()->SetActive(true);
    container->SetLocalScale({HeroContainerScale, HeroContainerScale, 1});
    ::Engine::Vector3 at = container->LocalPosition();
    // Takes the height from the hub's own figures; without them the container keeps its present y.
    // Its x and z are unchanged either way.
    if (const MainMenuCharactersTweens* figures = MainMenuCharactersTweens::Instance())
      at.y = figures->defaultPosYContainerPlayer1;
    container->SetLocalPosition(at);
  }
  ::Engine::Vector3 at = model->Position();
  // This is the world x, set after the container was scaled and moved, because either change can
  // shift the model. Height and depth stay as the container gives them.
  at.x = 0;
  model->SetPosition(at);
}

// ---- Equipment and statistics ----------------------------------------------------------------

void InventoryPopupControllerNew::SetupEquipedItems() {
  SharedManager* shared = SharedManager::Instance();
  if (!shared) return;
  // Runs before EquippedItems is read below, so the icons show what the state holds after its own
  // update.
  shared->SetupEquipedItems();
  const PlayerUIController* hero = PartyHero(currentCharacterSlot);
  const EnumClass heroClass = hero ? hero->HeroClass() : EnumClass::Count;
  const ::Engine::Handle<ItemIcon>* icons[] = {&itemIconEquipmentSlotHelmet, &itemIconEquipmentSlotArmor,
                                               &itemIconEquipmentSlotWeapon, &itemIconEquipmentSlotAdditionalGear};
  for (size_t t = 0; t < kWornTypes.size(); ++t) {
    ItemIcon* icon = icons[t]->Get();
    if (!icon) continue;
    // A raw pointer into the state's list, used at once and not kept, since a later change to the
    // list could leave it dangling.
    const JsonEntity_Item* worn = EquippedEntry(*shared, currentCharacterSlot, kWornTypes[t], heroClass);
    if (!worn) {
      // An empty slot hides its icon, so a piece worn by the previously shown hero doesn't stay
      // visible.
      icon->GetGameObject()->SetActive(false);
      continue;
    }
    icon->Setup(*worn, EquipmentIconScale, true, false, nullptr, true, false, false, false, false, false, false, false,
                false);
  }
  // Works on referencedCharacter, not on the local hero, so callers must have set that handle
  // beforehand.
  SetHeroStatistics();
  if (auto* slots = slotsController.Get()) slots->SetSlotsInformation();
}

void InventoryPopupControllerNew::SetHeroStatistics() {
  UIHeroStatisticsController* stats = heroStatisticsController.Get();
  const PlayerUIController* hero = referencedCharacter.Get();
  if (!stats || !hero) return;
  stats->ShowHeroStatistics(*hero);
}

void InventoryPopupControllerNew::SpawnFloatingText(PlayerUIController* hero, float statBefore, EnumItemStat stat,
                                                    float delay) {
  // The floating-text entry passes PartyHero's result straight in, which is null for a slot
  // without a hero.
  if (!hero) return;
  float now = 0;
  if (stat == EnumItemStat::HP)
    now = hero->MaxHP();
  else if (stat == EnumItemStat::Damage)
    now = hero->AverageDamage();
  else
    return;
  // The size is kept positive and the direction goes into the flag: 120 before and 150 now give a
  // gain of 30, 150 before and 120 now a loss of 30.
  const bool gain = statBefore < now;
  const float value = gain ? now - statBefore : statBefore - now;
  const MainMenuController* hub = MainMenuController::Instance();
  // Written as a negated comparison so that NaN is dropped along with an unchanged stat.
  if (!(value > 0) || !hub) return;
  const MainMenuController::Button* buttons[] = {&hub->editCharacter1, &hub->editCharacter2, &hub->editCharacter3};
  // The array above has three entries, so this test must stay ahead of the indexing.
  if (currentCharacterSlot < 0 || currentCharacterSlot > 2) return;
  ::Engine::UIItem* button = buttons[currentCharacterSlot]->Get();
  auto* badge = button ? button->GetGameObject()->GetComponent<UIMenuCharacterFeedback>() : nullptr;
  if (badge) badge->ShowFloatingStatDifference(value, gain, stat, delay);
}

// ---- Equipping -------------------------------------------------------------------------------

void InventoryPopupControllerNew::EquipCurrentItem(const JsonEntity_Item& item, bool, bool) {
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::Inventory_Set_Item);
  if (SharedManager* shared = SharedManager::Instance()) {
    // Equipping works on the inventory's own record where there is one, so the change reaches the
    // entry that the list and the save share. A copy is used when the inventory doesn't hold the
    // item.
    std::shared_ptr<JsonEntity_Item> entry = shared->GetEntityFromInventory(item);
    if (!entry) entry = std::make_shared<JsonEntity_Item>(item);
    shared->EquipItemBase(entry);
    const IMenuHero* hero = shared->PlayerUI[static_cast<size_t>(shared->GetPlayerIDByClass(item.ItemClass))].Get();
    // The line is logged when the result can be confirmed: a hero of the item's class, the entry
    // flagged as worn, and the hero wearing that rarity in that place.
    if (hero && hero->HeroClass() == item.ItemClass && entry->IsEquiped && hero->WornRarity(item.Type) == item.Rarity)
      ::Engine::Debug::Log(
          fmt::format("Inventory: equipped {} {}", EnumName(item.Type), EnumName(item.Rarity)));
  }
  SetupEquipedItems();
  if (auto* list = scrollManager.Get()) {
    // Sorting reorders the state's list and the refresh then builds the row from it, so the order
    // of the two matters. The row needs rebuilding because worn items are left out of it.
    list->SortBy(list->currentSort);
    list->RefreshScroll();
  }
  if (auto* slots = slotsController.Get()) slots->SetUpgradeAvailableBadges();
  const MentorController* mentor = MentorController::Instance();
  // The hero stays silent while the mentor talks, and also when there is no mentor.
  if (mentor && !mentor->isTalking)
    if (PlayerUIController* hero = PartyHero(currentCharacterSlot))
      hero->PlayVoice(CharacterBase::EnumCharacterVoices::GEAR_UP, false);
}

void InventoryPopupControllerNew::EvolveAll() {
  // Evolving comes before the sort, so the order is worked out from the items as they are
  // afterwards.
  if (SharedManager* shared = SharedManager::Instance()) shared->EvolveAll();
  if (auto* list = scrollManager.Get()) {
    list->currentSort = InventoryItemScrollManager::EnumSortType::PowerDescending;
    list->SortBy(list->currentSort);
  }
  if (auto* slots = slotsController.Get()) slots->SetUpgradeAvailableBadges();
}

int32_t InventoryPopupControllerNew::GetNewItemCountClass(EnumClass characterClass) const {
  const auto* list = scrollManager.Get();
  return list ? list->NewItemsCount(characterClass) : 0;
}

PlayerUIController* InventoryPopupControllerNew::PartyHero(int32_t heroSlot) {
  const auto* shared = SharedManager::Instance();
  if (!shared || heroSlot < 0 || heroSlot >= static_cast<int32_t>(shared->PlayerUI.size())) return nullptr;
  // The cast gives null both for an empty handle and for a hero that isn't a PlayerUIController,
  // so callers need a single null test for every case.
  return dynamic_cast<PlayerUIController*>(shared->PlayerUI[static_cast<size_t>(heroSlot)].Get());
}

bool ItemIcon::InventoryOpen() {
  auto* inventory = InventoryPopupControllerNew::Instance();
  // Asks whether the object is active in the hierarchy; unlike IsOpen, it doesn't look at whether
  // the component is enabled. Without an instance the answer is false.
  return inventory && inventory->GetGameObject()->ActiveInHierarchy();
}

}  // namespace Quenthal
