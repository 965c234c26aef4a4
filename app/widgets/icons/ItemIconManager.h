#pragma once
// The hub's pool of reward icons, their appear bursts, and the game-wide
// refresh signal of item icons: every enabled item icon subscribes its
// refresh to OnRefreshIcon, and RefreshAllIcons raises it.
//
// Pooled icons are objects carrying an icon component; the manager's own
// object is the container they return to when hidden. The bursts are
// particle effects placed in front of the icon that appears (the appear
// burst 26 units nearer the camera, the dispersion 27) and switched off
// again after 1.2 s and 1.7 s of game time. Instance is set when created and
// cleared when destroyed. Main thread.

#include <map>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/ItemEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/SceneSingleton.h"
#include "state/SharedManagerNeighbours.h"

namespace Engine {
class ParticleSystem;
}

namespace Quenthal {

class ItemIconManager : public ::Engine::Behaviour, public ::Engine::SceneSingleton<ItemIconManager> {
 public:
  ItemIconManager();
  ~ItemIconManager() override;

  static inline ::Engine::Event<> OnRefreshIcon;
  // Raises OnRefreshIcon when anything listens.
  static void RefreshAllIcons();

  // Hides the pooled icons (those under parent when given; with
  // disableOnlyCurrencyIcons only the currency icons) and takes them back.
  void DisableAllIcons(::Engine::Transform* parent = nullptr, bool disableOnlyCurrencyIcons = false);
  // The next resource icon of the pool, in turn; moved under parent when one
  // is given. None while the pool is empty.
  // Every pooled icon back under the manager's object, shown or not.
  void ResetAllParents();
  // The pooled icons' buttons react to touches again.
  void EnableButtons();
  ::Engine::GameObject* GetFreeResourceIcon(::Engine::Transform* parent = nullptr);

  // Bursts in front of `target`: item rarities Common to Mythic; currencies
  // Gold, Diamonds, Rubies, SkipTokens and ChestTokens; resources and books
  // whatever their kind; skins of WeaponShield, Archer and Mage with the
  // Epic bursts. Anything else shows nothing.
  void SetItemAppearParticleSystem(::Engine::Transform* target, EnumItemRarity rarity);
  void SetCurrencyAppearParticleSystem(::Engine::Transform* target, EnumCurrencyType currency);
  void SetResourcesAppearParticleSystem(::Engine::Transform* target);
  void SetBookAppearParticleSystem(::Engine::Transform* target);
  void SetSkinAppearParticleSystem(::Engine::Transform* target, EnumClass heroClass);

  struct Burst {
    ::Engine::Handle<::Engine::ParticleSystem> appear;
    ::Engine::Handle<::Engine::ParticleSystem> dispersion;
  };

  // ---- Set by the hub's builder ----
  // Spare currency icons.
  ::Engine::Handle<::Engine::GameObject> goldIcon2, diamondIcon2, skillPointsIcon2, chestTokensIcon2;
  std::vector<::Engine::Handle<::Engine::GameObject>> resourceIcons;
  std::vector<::Engine::Handle<::Engine::GameObject>> itemIcons;
  std::map<EnumItemRarity, Burst> itemBursts;
  std::map<EnumCurrencyType, Burst> currencyBursts;
  Burst resourceBurst;
  Burst bookBurst;

 private:
  void Play(const Burst& burst, ::Engine::Transform* target);
  void Return(::Engine::GameObject* icon, ::Engine::Transform* parent);
  // The live icons of the pool: the spare currency ones, then resources, then items.
  std::vector<::Engine::GameObject*> PooledIcons() const;

  size_t nextResourceIcon_ = 0;
  // The central state's reload hides the icons through this entry.
  NeighbourEntry<void()> disableIconsEntry_{SharedManagerNeighbours::DisableAllIcons, [this] { DisableAllIcons(); }};
  NeighbourEntry<void()> refreshIconsEntry_{SharedManagerNeighbours::RefreshAllItemIcons, [] { RefreshAllIcons(); }};
  NeighbourEntry<void()> enableButtonsEntry_{SharedManagerNeighbours::EnableItemIconButtons,
                                             [this] { EnableButtons(); }};
  NeighbourEntry<void()> resetParentsEntry_{SharedManagerNeighbours::ResetAllIconParents,
                                            [this] { ResetAllParents(); }};
};

}  // namespace Quenthal
