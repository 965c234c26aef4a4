#pragma once
// One perk row of the subscription card: its icon, its description, and
// either the period it pays in or, while subscribed for a chest or currency
// perk, the countdown to the next server day. Main thread.

#include <cstdint>
#include <string>

#include "balance/types/EnumChestType.h"
#include "balance/types/EnumCurrencyType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "screens/shop/ShopOfferRecords.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}  // namespace Orvandel::Localization

namespace Quenthal {

class UISubscriptionRewardSlot final : public ::Engine::Behaviour {
 public:
  // The chest perk's key, sprite, icon y and scale; none for a chest type outside the table.
  struct ChestLook {
    const char* key;
    const char* sprite;
    float y, scale;
  };
  static std::optional<ChestLook> ChestLookOf(EnumChestType chest);
  // The period label's key; null for a value outside the four.
  static const char* PeriodKey(ContentActivityPeriod period);
  // The next-day countdown; empty below one second.
  static std::string NextDayText(int32_t seconds);

  void SetupUniqueAvatarFrame(bool isSubscribed, int32_t avatarFrameType);
  void SetupIncreasedDropRate(bool isSubscribed, IncreasedDropRateType type, int32_t dropPercentage);
  void SetupAdditionalChest(bool isSubscribed, EnumChestType chestType, ContentActivityPeriod period);
  void SetupAdditionalCurrency(bool isSubscribed, EnumCurrencyType currency, int32_t quantity,
                               ContentActivityPeriod period);
  void SetupChestTokensReduction(bool isSubscribed, int32_t percentage);
  void SetupAdditionalSurvivalTickets(bool isSubscribed, int32_t quantity, ContentActivityPeriod period);
  void SetupAdditionalColosseumEntry(bool isSubscribed, int32_t quantity, ContentActivityPeriod period);
  void SetupAdditionalVipPoints(bool isSubscribed, int32_t percentage, ContentActivityPeriod period);
  void SetupDailyStoryLimit(bool isSubscribed, int32_t extraFights, ContentActivityPeriod period);
  void SetupAdditionalGoldPurchase(bool isSubscribed, int32_t quantity, ContentActivityPeriod period);
  // Every frame while the timer shows.
  void UpdateTimeToNextDay();

  bool showTimer = false;
  std::string currentNextDayTime;
  std::string availableInTimeLocalized;

  // ---- set by the template ----
  ::Engine::Handle<::Engine::Sprite> spriteIcon;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelDescription, labelPeriod, labelTimer;
  ::Engine::Handle<::Engine::GameObject> containerTimer;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Icon(const char* sprite, float scale);
  void Describe(const char* key, int32_t plus);
  // "Active" while subscribed, else the constant-period text.
  void ConstantPeriod(bool isSubscribed);
  void Period(bool isSubscribed, ContentActivityPeriod period);
  void TimerOrPeriod(bool isSubscribed, ContentActivityPeriod period);
};

}  // namespace Quenthal
