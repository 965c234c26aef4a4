/*
 * Works out availability from the award flag, the enabled switch and the reward count, and
 * publishes it through a shared property. Once Initialize has attached to the award flag, a change
 * of the flag leads to UpdateAvailability, which calls the virtual CheckAvailability and so
 * includes the subclass's review-mode condition. PluginsIncentive also recomputes once when the
 * plugins service reports that it is initialized.
 */
#include "core/incentives/Incentive.h"

#include "core/Core.h"
#include "core/services/IPluginsService.h"
#include "core/logging/Log.h"
#include "data/IDataService.h"
#include "engine/text/StringFormat.h"

namespace SocialIncentive {

namespace {
using BoolHandler = ::Engine::Delegate<void(const bool&)>;
using Handler = ::Engine::Delegate<void()>;
}  // namespace

Incentive::Incentive() : isAvailable_(std::make_shared<Orvandel::SmartProperty<bool>>(false)) {}

Incentive::~Incentive() {
  // The property is shared and can outlive this object, while the handler is bound to the raw this
  // pointer, so it must be removed here.
  if (wasAwarded_) wasAwarded_->ValueChanged().Remove(BoolHandler::Bind(this, &Incentive::OnWasAwardedChanged));
}

void Incentive::Initialize(const std::string& wasAwardedKey, std::shared_ptr<IncentiveData> data) {
  incentiveData_ = std::move(data);
  // On a repeated Initialize the former flag is detached first; otherwise its changes would still
  // reach this object.
  if (wasAwarded_) wasAwarded_->ValueChanged().Remove(BoolHandler::Bind(this, &Incentive::OnWasAwardedChanged));
  wasAwarded_.reset();
  if (auto* dataService = Orvandel::Core::Data()) wasAwarded_ = dataService->GetProperty<bool>(wasAwardedKey, false);
  if (!wasAwarded_) {
    Orvandel::Log::Error("Incentive needs the data service to keep '" + wasAwardedKey + "'.");
    // The substitute flag lives only in memory, so an award made on it is not kept.
    wasAwarded_ = std::make_shared<Orvandel::SmartProperty<bool>>(false);
  }
  wasAwarded_->ValueChanged().Add(BoolHandler::Bind(this, &Incentive::OnWasAwardedChanged));
  UpdateAvailability();
}

void Incentive::OnWasAwardedChanged(const bool&) { UpdateAvailability(); }

void Incentive::UpdateAvailability() {
  if (isAvailable_) isAvailable_->SetValue(CheckAvailability());
}

bool Incentive::CheckAvailability() {
  if (WasAwarded()) return false;
  return IsEnabled() && RewardCount() > 0;
}

void Incentive::SetWasAwarded(bool value) {
  if (wasAwarded_) wasAwarded_->SetValue(value);
  // Raised on each call with true, even when the flag was already set.
  if (value) awarded_.Raise();
  UpdateAvailability();
}

void Incentive::Enable() {
  // Changes only the shared data; IsAvailable keeps its value until the next UpdateAvailability.
  if (incentiveData_) incentiveData_->isEnabled = true;
}

void Incentive::Disable() {
  if (incentiveData_) incentiveData_->isEnabled = false;
}

std::string Incentive::RewardText() const {
  const std::string format = incentiveData_ ? incentiveData_->rewardDisplayFormat : "+{0}";
  try {
    // A count of 10 with "+{0}" gives "+10"; if the format is rejected, the plain "10" is
    // returned.
    return ::Engine::Format(format, RewardCount());
  } catch (const std::exception& e) {
    Orvandel::Log::Error(std::string("Incentive reward format is not valid: ") + e.what());
    return std::to_string(RewardCount());
  }
}

PluginsIncentive::~PluginsIncentive() {
  if (subscribed_)
    if (auto* plugins = Orvandel::Core::Plugins())
      plugins->Initialized().Remove(Handler::Bind(this, &PluginsIncentive::OnPluginsInitialized));
}

void PluginsIncentive::Initialize(const std::string& wasAwardedKey, std::shared_ptr<IncentiveData> data) {
  // The base call already publishes a first value, using the override of CheckAvailability below.
  Incentive::Initialize(wasAwardedKey, std::move(data));
  auto* plugins = Orvandel::Core::Plugins();
  // The subscribed_ test keeps a repeated Initialize from adding the handler twice.
  if (plugins && !plugins->IsInitialized() && !subscribed_) {
    plugins->Initialized().Add(Handler::Bind(this, &PluginsIncentive::OnPluginsInitialized));
    subscribed_ = true;
  }
}

void PluginsIncentive::OnPluginsInitialized() {
  if (auto* plugins = Orvandel::Core::Plugins())
    plugins->Initialized().Remove(Handler::Bind(this, &PluginsIncentive::OnPluginsInitialized));
  subscribed_ = false;
  UpdateAvailability();
}

bool PluginsIncentive::CheckAvailability() { return Incentive::CheckAvailability() && !IsInReview(); }

bool PluginsIncentive::IsInReview() const {
  auto* plugins = Orvandel::Core::Plugins();
  // Without plugins or their config the app counts as not in review, so only the base conditions
  // apply.
  if (!plugins || !plugins->Config()) return false;
  return plugins->Config()->IsInReview();
}

}  // namespace SocialIncentive
