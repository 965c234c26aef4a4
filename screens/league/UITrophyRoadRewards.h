#pragma once
// The trophy road's reward widgets, one per kind of reward: each shows its
// reward (a picture and the amount) and grants it when claimed. For now a
// claim records the grant and its source and calls back at once; the real
// grant, its report and the claim presentation come with the trophy road.
// Main thread.

#include <cstdint>
#include <string>

#include "app/popups/generic/RewardClaimPopupController.h"
#include "balance/types/EnumChestType.h"
#include "balance/types/EnumClass.h"
#include "balance/types/EnumCurrencyType.h"
#include "balance/types/ItemEnums.h"
#include "balance/types/ItemStatEnums.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UITrophyRoadReward : public ::Engine::Behaviour {
 public:
  using Callback = ::Engine::Delegate<void()>;

  // Grants the reward shown and calls back when its presentation ends.
  void ClaimReward_Base(const std::string& source, Callback callback);

  int32_t sectionId = 0;
  int32_t quantity = 0;
  bool setFromFallback = false;
  // Grants made, and the source of the last one.
  int32_t grants = 0;
  std::string grantedSource;

  ::Engine::Handle<::Engine::Sprite> spriteReward;
  ::Engine::Handle<Orvandel::Localization::TextMeshOutline> labelQuantity;

 protected:
  // The picture (kept when the name is empty) and the amount (hidden below 1).
  void Show(const std::string& spriteName, int32_t amount);
  void Record(int32_t section, int32_t amount, bool fromFallback);
};

class UITrophyRoadRewardChest final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, EnumChestType type, int32_t amount, bool fromFallback);
  EnumChestType chestType = EnumChestType::Regular;
};

class UITrophyRoadRewardCurrency final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, EnumCurrencyType type, int32_t amount, bool fromFallback);
  bool EnableParticles() const { return enableParticles_; }
  // Switches the widget's sparkle on or off.
  void SetEnableParticles(bool value);
  EnumCurrencyType currencyType = EnumCurrencyType::Gold;
  ::Engine::Handle<::Engine::GameObject> particles;

 private:
  bool enableParticles_ = false;
};

class UITrophyRoadRewardItem final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, EnumItemRarity rarity, int32_t amount, bool fromFallback);
  EnumItemRarity itemRarity = EnumItemRarity::Common;
};

class UITrophyRoadRewardCharacter final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, EnumClass characterClass, bool fromFallback);
  EnumClass characterClass = EnumClass::WeaponShield;
};

class UITrophyRoadRewardTalisman final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, int32_t type, bool fromFallback);
  int32_t talismanType = 0;
};

class UITrophyRoadRewardSkillPoint final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, int32_t amount, bool fromFallback);
};

class UITrophyRoadRewardResources final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, ItemResourceType type, int32_t amount, bool fromFallback);
  ItemResourceType resourcesType = ItemResourceType::None;
};

class UITrophyRoadRewardVipPoints final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, int32_t amount, bool fromFallback);
};

class UITrophyRoadRewardToms final : public UITrophyRoadReward {
 public:
  void SetupReward(int32_t section, EnchantmentType type, int32_t amount, bool fromFallback);
  EnchantmentType tomsType = EnchantmentType::None;
};

class UITrophyRoadRewardTickets final : public UITrophyRoadReward {
 public:
  void SetupReward(RewardClaimPopupController::RewardType type, int32_t amount);
  RewardClaimPopupController::RewardType ticketType = RewardClaimPopupController::RewardType::SpecialEventTicket;
};

}  // namespace Quenthal
