/*
 * Splits an incentive into shared, changeable data and an object that watches the award flag and
 * publishes the result as a property others can hold. Initialize connects the two and must run
 * before an award can be stored. PluginsIncentive overrides both Initialize and CheckAvailability,
 * and relies on the base calling the latter virtually.
 */
#pragma once
// A one-time reward for a social action: available while enabled, with a
// positive reward and not yet awarded; the award flag lives in the data
// service so it survives restarts. PluginsIncentive also stays unavailable
// while the app runs in store-review mode.

#include <cstdint>
#include <memory>
#include <string>

#include "core/utility/SmartProperty.h"
#include "engine/core/Event.h"
#include "engine/core/LifetimeGuard.h"
#include "engine/core/StdFunction.h"

namespace SocialIncentive {

// Held by shared pointer and read afresh on each query, so a change made by another holder shows
// without a new Initialize.
struct IncentiveData {
  bool isEnabled = false;
  int32_t rewardCount = 0;
  std::string rewardCurrency;
  std::string rewardDisplayFormat = "+{0}";
};

class Incentive {
 public:
  using Result = std::function<void(bool wasCallSuccessful, bool wasIncentiveAwarded)>;

  Incentive();
  virtual ~Incentive();
  // Handlers are bound to the object's address, so a copy would not be subscribed.
  Incentive(const Incentive&) = delete;
  Incentive& operator=(const Incentive&) = delete;

  // Null data is accepted and acts as disabled with a reward of 0.
  virtual void Initialize(const std::string& wasAwardedKey, std::shared_ptr<IncentiveData> data);
  virtual bool CheckAvailability();

  const std::shared_ptr<Orvandel::SmartProperty<bool>>& IsAvailable() const { return isAvailable_; }
  // The new property receives its value at the next UpdateAvailability, and holders of the old one
  // get no more updates. With null nothing is published.
  void SetIsAvailable(std::shared_ptr<Orvandel::SmartProperty<bool>> property) { isAvailable_ = std::move(property); }
  bool WasAwarded() const { return wasAwarded_ && wasAwarded_->Value(); }
  void SetWasAwarded(bool value);
  bool IsEnabled() const { return incentiveData_ && incentiveData_->isEnabled; }
  void Enable();
  void Disable();
  int32_t RewardCount() const { return incentiveData_ ? incentiveData_->rewardCount : 0; }
  std::string RewardCurrency() const { return incentiveData_ ? incentiveData_->rewardCurrency : std::string(); }
  std::string RewardText() const;
  ::Engine::Event<>& Awarded() { return awarded_; }
  const ::Engine::LifetimeGuard& Guard() const { return guard_; }

 protected:
  // Call it after changing anything CheckAvailability depends on.
  void UpdateAvailability();

 private:
  void OnWasAwardedChanged(const bool& value);

  std::shared_ptr<IncentiveData> incentiveData_;
  // Null until Initialize, which makes WasAwarded false.
  std::shared_ptr<Orvandel::SmartProperty<bool>> wasAwarded_;
  std::shared_ptr<Orvandel::SmartProperty<bool>> isAvailable_;
  ::Engine::Event<> awarded_;

  ::Engine::LifetimeGuard guard_;
};

class PluginsIncentive : public Incentive {
 public:
  ~PluginsIncentive() override;
  void Initialize(const std::string& wasAwardedKey, std::shared_ptr<IncentiveData> data) override;
  bool CheckAvailability() override;
  bool IsInReview() const;

 private:
  void OnPluginsInitialized();
  // True while OnPluginsInitialized is registered; the destructor removes the handler only then.
  bool subscribed_ = false;
};

}  // namespace SocialIncentive
