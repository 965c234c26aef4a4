#include "app/widgets/icons/ItemIconManager.h"

#include "balance/utils/VARNUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UIItem.h"

namespace Quenthal {

ItemIconManager::ItemIconManager() = default;

ItemIconManager::~ItemIconManager() = default;

void ItemIconManager::RefreshAllIcons() {
  if (!OnRefreshIcon.Empty()) OnRefreshIcon.Raise();
}

// ---- Pools ----------------------------------------------------------------------------

void ItemIconManager::Return(::Engine::GameObject* icon, ::Engine::Transform* parent) {
  if (!icon) return;
  if (parent && icon->GetTransform()->Parent() != parent) return;
  icon->SetActive(false);
  icon->GetTransform()->SetParent(GetTransform());
}

void ItemIconManager::DisableAllIcons(::Engine::Transform* parent, bool disableOnlyCurrencyIcons) {
  for (const auto* icon : {&goldIcon2, &diamondIcon2, &skillPointsIcon2, &chestTokensIcon2})
    Return(icon->Get(), parent);
  if (disableOnlyCurrencyIcons) return;
  for (const auto& icon : resourceIcons) Return(icon.Get(), parent);
  for (const auto& icon : itemIcons) Return(icon.Get(), parent);
}

std::vector<::Engine::GameObject*> ItemIconManager::PooledIcons() const {
  std::vector<::Engine::GameObject*> icons;
  for (const auto* icon : {&goldIcon2, &diamondIcon2, &skillPointsIcon2, &chestTokensIcon2})
    if (auto* object = icon->Get()) icons.push_back(object);
  for (const auto* list : {&resourceIcons, &itemIcons})
    for (const auto& icon : *list)
      if (auto* object = icon.Get()) icons.push_back(object);
  return icons;
}

void ItemIconManager::ResetAllParents() {
  for (auto* icon : PooledIcons()) icon->GetTransform()->SetParent(GetTransform());
}

void ItemIconManager::EnableButtons() {
  for (auto* icon : PooledIcons())
    for (auto* button : icon->GetComponentsInChildren<::Engine::UIItem>(true)) button->SetEnabled(true);
}

::Engine::GameObject* ItemIconManager::GetFreeResourceIcon(::Engine::Transform* parent) {
  if (resourceIcons.empty()) return nullptr;
  // Taken in turn, so the icons of one reward list are all different ones.
  for (size_t tried = 0; tried < resourceIcons.size(); ++tried) {
    ::Engine::GameObject* icon = resourceIcons[nextResourceIcon_ % resourceIcons.size()].Get();
    nextResourceIcon_ = (nextResourceIcon_ + 1) % resourceIcons.size();
    if (!icon) continue;
    if (parent) icon->GetTransform()->SetParent(parent);
    return icon;
  }
  return nullptr;
}

// ---- Bursts ---------------------------------------------------------------------------

void ItemIconManager::Play(const Burst& burst, ::Engine::Transform* target) {
  if (!target) return;
  const ::Engine::Vector3 at = target->Position();
  const std::pair<const ::Engine::Handle<::Engine::ParticleSystem>*, float> parts[] = {
      {&burst.appear, 26.0f}, {&burst.dispersion, 27.0f}};
  const float offSeconds[] = {1.2f, 1.7f};
  for (size_t i = 0; i < 2; ++i) {
    auto* particles = parts[i].first->Get();
    if (!particles) continue;
    ::Engine::GameObject* object = particles->GetGameObject();
    object->GetTransform()->SetPosition({at.x, at.y, at.z - parts[i].second});
    object->SetActive(true);
    particles->Play();
    ::Engine::Handle<::Engine::GameObject> handle(object);
    VARNUtils::WaitForSecondsGlobal(this, offSeconds[i], VARNUtils::Action([handle] {
                                      if (auto* o = handle.Get()) o->SetActive(false);
                                    }));
  }
}

void ItemIconManager::SetItemAppearParticleSystem(::Engine::Transform* target, EnumItemRarity rarity) {
  if (rarity < EnumItemRarity::Common || rarity > EnumItemRarity::Mythic) return;
  if (auto found = itemBursts.find(rarity); found != itemBursts.end()) Play(found->second, target);
}

void ItemIconManager::SetCurrencyAppearParticleSystem(::Engine::Transform* target, EnumCurrencyType currency) {
  switch (currency) {
    case EnumCurrencyType::Gold:
    case EnumCurrencyType::Diamonds:
    case EnumCurrencyType::Rubies:
    case EnumCurrencyType::SkipTokens:
    case EnumCurrencyType::ChestTokens:
      if (auto found = currencyBursts.find(currency); found != currencyBursts.end()) Play(found->second, target);
      break;
    default: break;
  }
}

void ItemIconManager::SetResourcesAppearParticleSystem(::Engine::Transform* target) { Play(resourceBurst, target); }

void ItemIconManager::SetBookAppearParticleSystem(::Engine::Transform* target) { Play(bookBurst, target); }

void ItemIconManager::SetSkinAppearParticleSystem(::Engine::Transform* target, EnumClass heroClass) {
  if (heroClass == EnumClass::WeaponShield || heroClass == EnumClass::Archer || heroClass == EnumClass::Mage)
    SetItemAppearParticleSystem(target, EnumItemRarity::Epic);
}

}  // namespace Quenthal
