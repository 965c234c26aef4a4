#pragma once
// The reward icon pool: every icon the reward, chest and inventory screens
// show (items, skins, resources, the book, the currencies, the tutorial's
// item) and the appear and dispersion effects that play when one comes into
// view, all made once when the manager wakes and lent out ever after.
//
// Rules it keeps:
//   - Everything is made in Awake, from one template path per row (the 13
//     currency icons share one, each effect has its own), so a builder sets
//     the paths and poolSize before it; an empty path makes nothing. Lending,
//     resetting and hiding never create an object.
//   - Item and resource icons are lent in turn: each call takes the head of
//     its queue and puts it straight back at the tail, given back or not.
//   - The effects of a kind are shared; its counter holds the plays whose
//     appear step has not yet ended. The appear effect hides at the end step
//     that brings it to 0, the dispersion at the first of its end steps that
//     finds it at 0.
//   - Instance is the manager made last, set once its pools are made and
//     cleared when it goes. OnRefreshIcon is the game-wide redraw of item
//     icons: a shown icon listens, RefreshAllIcons raises it.
// Main thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "balance/types/EnumClass.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/EnumSkeleton.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Transform.h"
#include "state/SharedManagerNeighbours.h"

namespace Engine {
class ParticleSystem;
}

namespace Quenthal {

class ItemIcon;
class ItemIconBook;
class ItemIconCurrency;
class ItemIconResource;
class ItemIconSkin;

class ItemIconManager : public ::Engine::Behaviour,
                        public ::Engine::SceneSingleton<ItemIconManager, ::Engine::Registration::WhenFound> {
 public:
  template <class T>
  using Ref = ::Engine::Handle<T>;

  // The kinds of appear effects, in the order they are made.
  enum class EffectKind : int {
    Gold,
    Diamonds,
    SkipTokens,
    Common,
    Rare,
    Epic,
    Legendary,
    Mythic,
    Rubies,
    Resources,
    Books,
    ChestTokens,
  };
  static constexpr size_t EffectKindCount = 12;
  static std::string_view EffectKindName(EffectKind kind);

  static constexpr int32_t DefaultPoolSize = 36;
  static constexpr size_t SkinIconCount = 22;
  static constexpr size_t ResourceIconCount = 5;
  static constexpr size_t CurrencyIconCount = 13;
  // Each effect plays this much nearer the camera than the icon it marks,
  // and ends its step after so many seconds of game time.
  static constexpr float AppearDepth = 26;
  static constexpr float DispersionDepth = 27;
  static constexpr float AppearSeconds = 1.2f;
  static constexpr float DispersionSeconds = 1.7f;
  // The picture flash standing in for each effect's particles grows from
  // this scale and lasts this share of the step, so it has faded before the
  // effect is hidden.
  static constexpr float AppearFlashScale = 0.3f;
  static constexpr float AppearFlashShare = 0.8f;
  static constexpr float DispersionFlashScale = 0.5f;
  static constexpr float DispersionFlashShare = 0.9f;

  ItemIconManager();
  ~ItemIconManager() override;

  static inline ::Engine::Event<> OnRefreshIcon;
  // Raises OnRefreshIcon when anything listens.
  static void RefreshAllIcons();

  // ---- Content: set by the builder before Awake ------------------------------------
  int32_t poolSize = DefaultPoolSize;
  std::string itemIconTemplate;      // an ItemIcon at its root
  std::string skinIconTemplate;      // an ItemIconSkin at its root
  std::string resourceIconTemplate;  // an ItemIconResource at its root
  std::string bookIconTemplate;      // an ItemIconBook at its root
  std::string currencyIconTemplate;  // an ItemIconCurrency at its root
  // The container object, with the ItemIcon inside it.
  std::string tutorialItemIconTemplate;
  // Per kind, in kind order: each a ParticleSystem at its root.
  struct EffectTemplates {
    std::string appear;
    std::string dispersion;
  };
  std::array<EffectTemplates, EffectKindCount> effectTemplates;

  // ---- The pools ------------------------------------------------------------------
  std::vector<Ref<ItemIcon>> itemsIcon;
  std::deque<Ref<ItemIcon>> itemsQueue;
  std::vector<Ref<ItemIconSkin>> skinsIcon;
  std::vector<Ref<ItemIconResource>> resourcesIcon;
  std::deque<Ref<ItemIconResource>> resourcesQueue;
  Ref<ItemIconBook> booksIcon;
  Ref<ItemIconCurrency> goldIcon, goldIcon2, diamondIcon, diamondIcon2, skipTokensIcon, skipTokensIcon2,
      chestTokensIcon, chestTokensIcon2, skillPointsIcon, skillPointsIcon2, rubiesIcon, rubiesIcon2,
      famePointsIcon;
  Ref<ItemIcon> tutoriaItemIcon;

  // The 13 currency fields in the order they are made.
  std::array<Ref<ItemIconCurrency>*, CurrencyIconCount> CurrencyIcons();

  // ---- The effects ----------------------------------------------------------------
  struct Effect {
    Ref<::Engine::GameObject> appearObject;
    Ref<::Engine::ParticleSystem> appear;
    Ref<::Engine::GameObject> dispersionObject;
    Ref<::Engine::ParticleSystem> dispersion;
    // Plays of the kind whose appear step has not yet ended.
    int32_t count = 0;
  };
  std::array<Effect, EffectKindCount> effects;
  Effect& EffectOf(EffectKind kind) { return effects[static_cast<size_t>(kind)]; }
  const Effect& EffectOf(EffectKind kind) const { return effects[static_cast<size_t>(kind)]; }

  // Only tests read these (the pool goes through `effects`): they keep the fields' own names.
  // Each kind's effects under their own names, e.g. goParticleItemAppearsGold,
  // particleSystemItemAppearsGold, goParticleItemDispersionGold,
  // particleSystemItemDispersionGold and particlesGoldCount.
#define QUENTHAL_ITEM_ICON_EFFECT_NAMES(Kind)                                                                   \
  Ref<::Engine::GameObject>& goParticleItemAppears##Kind = EffectOf(EffectKind::Kind).appearObject;             \
  Ref<::Engine::ParticleSystem>& particleSystemItemAppears##Kind = EffectOf(EffectKind::Kind).appear;           \
  Ref<::Engine::GameObject>& goParticleItemDispersion##Kind = EffectOf(EffectKind::Kind).dispersionObject;      \
  Ref<::Engine::ParticleSystem>& particleSystemItemDispersion##Kind = EffectOf(EffectKind::Kind).dispersion;    \
  int32_t& particles##Kind##Count = EffectOf(EffectKind::Kind).count;
  QUENTHAL_ITEM_ICON_EFFECT_NAMES(Gold)
  QUENTHAL_ITEM_ICON_EFFECT_NAMES(Diamonds)
  QUENTHAL_ITEM_ICON_EFFECT_NAMES(SkipTokens)
  QUENTHAL_ITEM_ICON_EFFECT_NAMES(Common)
  QUENTHAL_ITEM_ICON_EFFECT_NAMES(Rare)
  QUENTHAL_ITEM_ICON_EFFECT_NAMES(Epic)
  QUENTHAL_ITEM_ICON_EFFECT_NAMES(Legendary)
  QUENTHAL_ITEM_ICON_EFFECT_NAMES(Mythic)
  QUENTHAL_ITEM_ICON_EFFECT_NAMES(Rubies)
  QUENTHAL_ITEM_ICON_EFFECT_NAMES(Resources)
  QUENTHAL_ITEM_ICON_EFFECT_NAMES(Books)
  QUENTHAL_ITEM_ICON_EFFECT_NAMES(ChestTokens)
#undef QUENTHAL_ITEM_ICON_EFFECT_NAMES

  // ---- Lending --------------------------------------------------------------------
  // The next item icon in lending order, moved under parent when one is
  // given; its visibility stays. None for an empty pool.
  ItemIcon* GetFreeItemIcon(::Engine::Transform* parent = nullptr);
  // The same over the resource icons.
  ItemIconResource* GetFreeResourceIcon(::Engine::Transform* parent = nullptr);
  // The icon of the skeleton's fixed slot (slot 0 for a skeleton without
  // one of its own); not moved.
  ItemIconSkin* GetSkinIcon(EnumSkeleton skeleton);
  static size_t SkinIconSlot(EnumSkeleton skeleton);
  // Shows the tutorial icon's container and, with a parent, moves the
  // container under it.
  ItemIcon* GetTutorialItemIcon(::Engine::Transform* parent = nullptr);

  // ---- Taking back ----------------------------------------------------------------
  // Hides the first poolSize item icons and every skin icon (unless
  // onlyCurrencyIcons), then every resource icon, the currency icons and the
  // book icon. The parent is accepted and ignored.
  void DisableAllIcons(::Engine::Transform* parent = nullptr, bool onlyCurrencyIcons = false);
  // Every pooled icon back under the manager's object; the tutorial icon's
  // container stays where it is.
  void ResetAllParents();
  // The click collider of each item icon on or off.
  void EnableButtons();
  void DisableButtons();

  // ---- Effects --------------------------------------------------------------------
  // Play the matching kind's appear and dispersion effects at the target's
  // position: item rarities Common to Mythic; currencies Gold, Diamonds,
  // Rubies, SkipTokens and ChestTokens; skins of WeaponShield, Archer and
  // Mage with the Epic pair; every resource and book. Anything else plays
  // nothing.
  void SetItemAppearParticleSystem(::Engine::Transform* target, EnumItemRarity rarity);
  void SetCurrencyAppearParticleSystem(::Engine::Transform* target, EnumCurrencyType currency);
  void SetSkinAppearParticleSystem(::Engine::Transform* target, EnumClass heroClass);
  void SetResourcesAppearParticleSystem(::Engine::Transform* target, ItemResourceType resourceType);
  void SetBookAppearParticleSystem(::Engine::Transform* target, EnchantmentType bookType);

  // The first object of the array that is not itself active; none (logged)
  // when every one is, or the array is empty.
  static ::Engine::GameObject* GetInactiveObj(std::span<::Engine::GameObject* const> objects);

 protected:
  void Awake() override;

 private:
  void MakePools();
  template <class Card>
  Card* MakeIcon(const std::string& path, ::Engine::Transform* parent);
  // `count` icons of a row, stopping at the first that cannot be made.
  template <class Card>
  void MakeRow(const std::string& path, size_t count, bool hide, std::vector<Ref<Card>>& row);
  void MakeEffect(const std::string& path, Ref<::Engine::GameObject>& object, Ref<::Engine::ParticleSystem>& system);
  void Play(EffectKind kind, ::Engine::Transform* target);
  void AppearEnded(int kind);
  void DispersionEnded(int kind);
  void SetItemCollidersEnabled(bool enabled);
  // The item icons DisableAllIcons and ResetAllParents reach: the first poolSize.
  size_t ReachedItemIcons() const;

  // The central state's neighbour entries: reload, item changes, set-up.
  NeighbourEntry<void()> disableIconsEntry_{SharedManagerNeighbours::DisableAllIcons, [this] { DisableAllIcons(); }};
  NeighbourEntry<void()> refreshIconsEntry_{SharedManagerNeighbours::RefreshAllItemIcons, [] { RefreshAllIcons(); }};
  NeighbourEntry<void()> enableButtonsEntry_{SharedManagerNeighbours::EnableItemIconButtons,
                                             [this] { EnableButtons(); }};
  NeighbourEntry<void()> resetParentsEntry_{SharedManagerNeighbours::ResetAllIconParents,
                                            [this] { ResetAllParents(); }};
};

}  // namespace Quenthal
