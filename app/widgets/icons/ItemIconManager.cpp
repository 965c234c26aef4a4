/*
 * Builds a fixed stock of icons and effect objects once, then lends, hides and reparents them.
 * Awake fills the pools from the template paths; after that the two queues decide which item or
 * resource icon is lent next, while the vectors keep creation order for hiding and resetting. Play
 * starts the two shared effects of a kind and two timers, whose callbacks hide the effects again.
 * A counter per kind links them, so that an earlier play's timer does not hide an appear effect
 * that a newer play still needs.
 */
#include "app/widgets/icons/ItemIconManager.h"

#include <string>

#include "app/widgets/ParticlePictureFlash.h"
#include "app/widgets/icons/ItemIcon.h"
#include "app/widgets/icons/ItemIconBook.h"
#include "app/widgets/icons/ItemIconCurrency.h"
#include "app/widgets/icons/ItemIconResource.h"
#include "app/widgets/icons/ItemIconSkin.h"
#include "balance/utils/VARNUtils.h"
#include "engine/core/Debug.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIHitArea.h"

namespace Quenthal {
namespace {

using Kind = ItemIconManager::EffectKind;
using S = EnumSkeleton;

// The names follow the order of EffectKind. The assertion below checks only their number, so a
// swapped pair would still compile.
constexpr std::string_view kEffectKindNames[] = {"Gold",      "Diamonds", "SkipTokens", "Common",
                                                 "Rare",      "Epic",     "Legendary",  "Mythic",
                                                 "Rubies",    "Resources", "Books",     "ChestTokens"};
static_assert(std::size(kEffectKindNames) == ItemIconManager::EffectKindCount, "one name per effect kind");

// The skin icon slots, three per race (male, female, second male); every
// other skeleton takes slot 0. The last icon of the pool has no skeleton.
constexpr S kSkinSlots[] = {
    S::HumanMale,   S::HumanFemale,  S::HumanMale2,  S::BeastMale,  S::BeastFemale, S::BeastMale2,
    S::UndeadMale,  S::UndeadFemale, S::UndeadMale2, S::OrcMale,    S::OrcFemale,   S::OrcMale2,
    S::DrowMale,    S::DrowFemale,   S::DrowMale2,   S::DemonMale,  S::DemonFemale, S::DemonMale2,
    S::ChaosMale,   S::ChaosFemale,  S::ChaosMale2,
};
// 21 slots and one spare icon make 22.
static_assert(std::size(kSkinSlots) + 1 == ItemIconManager::SkinIconCount, "every skin icon but the last has a slot");

// Runs at compile time. An empty name marks a value that is no member of the enum. Duplicates are
// refused because SkinIconSlot stops at the first match, which would leave the icon of the second
// slot unreachable.
constexpr bool SlotsAreDistinctSkeletons() {
  for (size_t i = 0; i < std::size(kSkinSlots); ++i) {
    if (EnumName(kSkinSlots[i]).empty()) return false;
    for (size_t j = i + 1; j < std::size(kSkinSlots); ++j)
      if (kSkinSlots[i] == kSkinSlots[j]) return false;
  }
  return true;
}
static_assert(SlotsAreDistinctSkeletons(), "each slot holds its own EnumSkeleton member");

// Without a parent the icon stays where it is, so lending with a null parent does not detach it.
void MoveUnder(::Engine::Component* icon, ::Engine::Transform* parent) {
  if (icon && parent) icon->GetTransform()->SetParent(parent);
}

// The head of the queue, put straight back at the tail: the next calls go
// round the whole row, whether or not earlier icons were given back.
template <class Card>
Card* LendInTurn(std::deque<::Engine::Handle<Card>>& queue, ::Engine::Transform* parent) {
  if (queue.empty()) return nullptr;
  ::Engine::Handle<Card> icon = queue.front();
  queue.pop_front();
  // With 5 resource icons the sixth call returns the first one again, even if a screen still shows
  // it. A caller can therefore hold at most one row's worth at a time.
  queue.push_back(icon);
  MoveUnder(icon.Get(), parent);
  return icon.Get();
}

void Hide(::Engine::Component* icon) {
  if (icon) icon->GetGameObject()->SetActive(false);
}

}  // namespace

// A negative kind becomes a huge size_t, so the one comparison refuses values on both sides of the
// range.
std::string_view ItemIconManager::EffectKindName(EffectKind kind) {
  const auto index = static_cast<size_t>(kind);
  return index < EffectKindCount ? kEffectKindNames[index] : std::string_view{};
}

ItemIconManager::ItemIconManager() = default;

ItemIconManager::~ItemIconManager() = default;

void ItemIconManager::RefreshAllIcons() {
  if (!OnRefreshIcon.Empty()) OnRefreshIcon.Raise();
}

// Hands out pointers to the fields, so MakePools can fill them through the same list that hiding
// and resetting walk. A new currency field has to be added here to be made at all.
std::array<ItemIconManager::Ref<ItemIconCurrency>*, ItemIconManager::CurrencyIconCount>
ItemIconManager::CurrencyIcons() {
  return {&goldIcon,        &goldIcon2,        &diamondIcon,     &diamondIcon2,     &skipTokensIcon,
          &skipTokensIcon2, &chestTokensIcon,  &chestTokensIcon2, &skillPointsIcon, &skillPointsIcon2,
          &rubiesIcon,      &rubiesIcon2,      &famePointsIcon};
}

// ---- Creation ----------------------------------------------------------------------------

void ItemIconManager::Awake() {
  MakePools();
  ClaimInstance();
  // Has to follow MakePools, which fills these handles. The effects stay hidden until Play shows
  // them.
  for (Effect& effect : effects) {
    if (auto* object = effect.appearObject.Get()) object->SetActive(false);
    if (auto* object = effect.dispersionObject.Get()) object->SetActive(false);
  }
}

// Looks for the card below the root as well, because the tutorial template keeps its ItemIcon
// inside a container. The result is null for an empty path, a failed instantiation or a template
// without the card; the last is logged.
template <class Card>
Card* ItemIconManager::MakeIcon(const std::string& path, ::Engine::Transform* parent) {
  if (path.empty()) return nullptr;
  ::Engine::GameObject* made = ::Engine::Templates::Instantiate(path, parent);
  if (!made) return nullptr;
  Card* card = made->GetComponentInChildren<Card>(true);
  if (!card) ::Engine::Debug::LogError("ItemIconManager: the template " + path + " carries no icon of its row");
  return card;
}

template <class Card>
void ItemIconManager::MakeRow(const std::string& path, size_t count, bool hide, std::vector<Ref<Card>>& row) {
  if (path.empty()) return;
  row.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    Card* icon = MakeIcon<Card>(path, GetTransform());
    // Stopping here keeps null entries out of the row. The row may end up shorter than count, so
    // its users check its size.
    if (!icon) return;
    if (hide) icon->GetGameObject()->SetActive(false);
    row.emplace_back(icon);
  }
}

void ItemIconManager::MakeEffect(const std::string& path, Ref<::Engine::GameObject>& object,
                                 Ref<::Engine::ParticleSystem>& system) {
  if (path.empty()) return;
  ::Engine::GameObject* made = ::Engine::Templates::Instantiate(path, GetTransform());
  if (!made) return;
  // The object is kept even if the particle system turns out to be missing, so Awake can still
  // hide it.
  object = made;
  system = made->GetComponent<::Engine::ParticleSystem>();
  if (!system) ::Engine::Debug::LogError("ItemIconManager: the effect template " + path + " has no particle system");
}

void ItemIconManager::MakePools() {
  ::Engine::Transform* self = GetTransform();
  for (Ref<ItemIconCurrency>* field : CurrencyIcons()) *field = MakeIcon<ItemIconCurrency>(currencyIconTemplate, self);
  tutoriaItemIcon = MakeIcon<ItemIcon>(tutorialItemIconTemplate, self);
  for (size_t k = 0; k < EffectKindCount; ++k)
    MakeEffect(effectTemplates[k].appear, effects[k].appearObject, effects[k].appear);
  for (size_t k = 0; k < EffectKindCount; ++k)
    MakeEffect(effectTemplates[k].dispersion, effects[k].dispersionObject, effects[k].dispersion);

  // A negative poolSize counts as 0; cast directly to size_t it would ask for an enormous row.
  // Item icons keep the visibility of their template, whereas skin and resource icons start
  // hidden.
  MakeRow(itemIconTemplate, static_cast<size_t>(poolSize > 0 ? poolSize : 0), false, itemsIcon);
  // The queue holds handles to the same icons, so its turning order leaves the vector as it was
  // made.
  itemsQueue.assign(itemsIcon.begin(), itemsIcon.end());
  MakeRow(skinIconTemplate, SkinIconCount, true, skinsIcon);
  MakeRow(resourceIconTemplate, ResourceIconCount, true, resourcesIcon);
  resourcesQueue.assign(resourcesIcon.begin(), resourcesIcon.end());
  booksIcon = MakeIcon<ItemIconBook>(bookIconTemplate, self);
}

// ---- Lending -----------------------------------------------------------------------------

ItemIcon* ItemIconManager::GetFreeItemIcon(::Engine::Transform* parent) { return LendInTurn(itemsQueue, parent); }

ItemIconResource* ItemIconManager::GetFreeResourceIcon(::Engine::Transform* parent) {
  return LendInTurn(resourcesQueue, parent);
}

// The position in kSkinSlots is the slot: OrcFemale gives 10, and a skeleton outside the list
// gives 0, the slot of HumanMale. The highest result is 20, so the last icon of the full row is
// not reached this way.
size_t ItemIconManager::SkinIconSlot(EnumSkeleton skeleton) {
  for (size_t slot = 0; slot < std::size(kSkinSlots); ++slot)
    if (kSkinSlots[slot] == skeleton) return slot;
  return 0;
}

ItemIconSkin* ItemIconManager::GetSkinIcon(EnumSkeleton skeleton) {
  const size_t slot = SkinIconSlot(skeleton);
  // The row is shorter than the slot table when making the skin icons stopped early or no template
  // was set.
  return slot < skinsIcon.size() ? skinsIcon[slot].Get() : nullptr;
}

ItemIcon* ItemIconManager::GetTutorialItemIcon(::Engine::Transform* parent) {
  ItemIcon* icon = tutoriaItemIcon.Get();
  if (!icon) return nullptr;
  // The container is the icon's parent, made with it from the row's template.
  ::Engine::Transform* container = icon->GetTransform()->Parent();
  // An icon made directly under the manager has no container of its own. Taking the manager's
  // transform instead would show and move the whole pool, so the icon serves as its own container.
  if (!container || container == GetTransform()) container = icon->GetTransform();
  container->GetGameObject()->SetActive(true);
  if (parent) container->SetParent(parent);
  return icon;
}

// ---- Taking back -------------------------------------------------------------------------

size_t ItemIconManager::ReachedItemIcons() const {
  // poolSize can be changed after the row is made, so the smaller number counts: with 36 icons
  // made, a poolSize of 20 reaches 20 and one of 50 reaches 36.
  const size_t wanted = poolSize > 0 ? static_cast<size_t>(poolSize) : 0;
  return wanted < itemsIcon.size() ? wanted : itemsIcon.size();
}

// The lending queues are not rewound, so the next call goes on after the icon lent last. An icon
// lent after this stays hidden until its user shows it. The tutorial icon is not touched.
void ItemIconManager::DisableAllIcons(::Engine::Transform* /*parent*/, bool onlyCurrencyIcons) {
  if (!onlyCurrencyIcons) {
    for (size_t i = 0; i < ReachedItemIcons(); ++i) Hide(itemsIcon[i].Get());
    for (const auto& icon : skinsIcon) Hide(icon.Get());
  }
  for (const auto& icon : resourcesIcon) Hide(icon.Get());
  for (Ref<ItemIconCurrency>* field : CurrencyIcons()) Hide(field->Get());
  Hide(booksIcon.Get());
}

// Changes parents only; the lending order goes on from where it was.
void ItemIconManager::ResetAllParents() {
  ::Engine::Transform* self = GetTransform();
  for (size_t i = 0; i < ReachedItemIcons(); ++i) MoveUnder(itemsIcon[i].Get(), self);
  for (const auto& icon : skinsIcon) MoveUnder(icon.Get(), self);
  for (const auto& icon : resourcesIcon) MoveUnder(icon.Get(), self);
  for (Ref<ItemIconCurrency>* field : CurrencyIcons()) MoveUnder(field->Get(), self);
  MoveUnder(booksIcon.Get(), self);
}

void ItemIconManager::SetItemCollidersEnabled(bool enabled) {
  for (size_t i = 0; i < ReachedItemIcons(); ++i) {
    ItemIcon* icon = itemsIcon[i].Get();
    if (!icon) continue;
    ::Engine::UIHitArea* collider = icon->colliderButtonItemIcon.Get();
    // The collider assigned on the icon comes first; the one on the icon's own object is the
    // fallback.
    if (!collider) collider = icon->GetComponent<::Engine::UIHitArea>();
    if (collider) collider->SetEnabled(enabled);
  }
}

void ItemIconManager::EnableButtons() { SetItemCollidersEnabled(true); }

void ItemIconManager::DisableButtons() { SetItemCollidersEnabled(false); }

// ---- Effects -----------------------------------------------------------------------------

void ItemIconManager::Play(EffectKind kind, ::Engine::Transform* target) {
  // Returns before the counter is raised, since no timer would be started to lower it again.
  if (!target) return;
  const auto k = static_cast<int>(kind);
  Effect& effect = EffectOf(kind);
  const ::Engine::Vector3 p = target->Position();
  // Raised even if the kind has no appear system, because the timer below runs in any case and
  // AppearEnded lowers the count once per play.
  ++effect.count;
  if (auto* system = effect.appear.Get()) {
    system->GetGameObject()->SetActive(true);
    // For an icon at z 0 the appear effect sits at -26 and the dispersion at -27. The objects are
    // shared, so a new play moves an effect that is still running to the new target.
    system->GetTransform()->SetPosition({p.x, p.y, p.z - AppearDepth});
    system->Play();
    // The flash lasts 1.2 * 0.8 = 0.96 seconds and is over before AppearEnded may hide the object
    // at 1.2.
    FlashParticlePicture(*system, AppearFlashScale, AppearSeconds * AppearFlashShare);
  }
  // The kind travels as a number, so one callback serves all kinds and finds its effect by index.
  VARNUtils::WaitForSecondsGlobalParam<int>(this, AppearSeconds,
                                            ::Engine::Delegate<void(int)>::Bind(this, &ItemIconManager::AppearEnded), k);
  if (auto* system = effect.dispersion.Get()) {
    system->GetGameObject()->SetActive(true);
    system->GetTransform()->SetPosition({p.x, p.y, p.z - DispersionDepth});
    system->Play();
    // Lasts 1.7 * 0.9 = 1.53 seconds, again short of the end of its step.
    FlashParticlePicture(*system, DispersionFlashScale, DispersionSeconds * DispersionFlashShare);
  }
  VARNUtils::WaitForSecondsGlobalParam<int>(
      this, DispersionSeconds, ::Engine::Delegate<void(int)>::Bind(this, &ItemIconManager::DispersionEnded), k);
}

void ItemIconManager::AppearEnded(int kind) {
  Effect& effect = effects[static_cast<size_t>(kind)];
  --effect.count;
  // Two plays at 0 and 1.0 seconds raise the count to 2. The first end at 1.2 leaves 1 and the
  // effect stays; the second at 2.2 reaches 0 and hides it.
  if (effect.count == 0)
    if (auto* object = effect.appearObject.Get()) object->SetActive(false);
}

// Only reads the count, which AppearEnded has already lowered for this play because its delay is
// the shorter one. With plays at 0 and 1.0 seconds, the end at 1.7 still finds 1 and keeps the
// effect, and the one at 2.7 finds 0 and hides it.
void ItemIconManager::DispersionEnded(int kind) {
  Effect& effect = effects[static_cast<size_t>(kind)];
  if (effect.count == 0)
    if (auto* object = effect.dispersionObject.Get()) object->SetActive(false);
}

void ItemIconManager::SetItemAppearParticleSystem(::Engine::Transform* target, EnumItemRarity rarity) {
  // Mapped by name, since EffectKind mixes currencies and rarities and its numbers follow no
  // rarity order.
  switch (rarity) {
    case EnumItemRarity::Common: Play(Kind::Common, target); break;
    case EnumItemRarity::Rare: Play(Kind::Rare, target); break;
    case EnumItemRarity::Epic: Play(Kind::Epic, target); break;
    case EnumItemRarity::Legendary: Play(Kind::Legendary, target); break;
    case EnumItemRarity::Mythic: Play(Kind::Mythic, target); break;
    default: break;
  }
}

void ItemIconManager::SetCurrencyAppearParticleSystem(::Engine::Transform* target, EnumCurrencyType currency) {
  switch (currency) {
    case EnumCurrencyType::Gold: Play(Kind::Gold, target); break;
    case EnumCurrencyType::Diamonds: Play(Kind::Diamonds, target); break;
    case EnumCurrencyType::Rubies: Play(Kind::Rubies, target); break;
    case EnumCurrencyType::SkipTokens: Play(Kind::SkipTokens, target); break;
    case EnumCurrencyType::ChestTokens: Play(Kind::ChestTokens, target); break;
    // Currencies that have a card but no effect kind, such as SkillPoints and Ingots, end here.
    default: break;
  }
}

// Skins have no effect kind of their own. Borrowing Epic means sharing its objects and counter
// with epic items, so a skin and an epic item shown together compete for one effect.
void ItemIconManager::SetSkinAppearParticleSystem(::Engine::Transform* target, EnumClass heroClass) {
  if (heroClass == EnumClass::WeaponShield || heroClass == EnumClass::Archer || heroClass == EnumClass::Mage)
    Play(Kind::Epic, target);
}

void ItemIconManager::SetResourcesAppearParticleSystem(::Engine::Transform* target, ItemResourceType /*resourceType*/) {
  Play(Kind::Resources, target);
}

void ItemIconManager::SetBookAppearParticleSystem(::Engine::Transform* target, EnchantmentType /*bookType*/) {
  Play(Kind::Books, target);
}

::Engine::GameObject* ItemIconManager::GetInactiveObj(std::span<::Engine::GameObject* const> objects) {
  // Looks at the object's own flag, so one that is switched on under an inactive parent counts as
  // in use. Nothing is reserved: a second call returns the same object unless the caller has
  // activated it.
  for (::Engine::GameObject* object : objects)
    if (object && !object->ActiveSelf()) return object;
  // The two messages tell an empty array from one without a usable object. The first entry may be
  // null, hence the check before its name is read.
  if (objects.empty())
    ::Engine::Debug::Log("Array is empty");
  else
    ::Engine::Debug::Log("Not Enought Objects in Array: " + (objects.front() ? objects.front()->Name() : std::string()));
  return nullptr;
}

}  // namespace Quenthal
