#pragma once
// The player's consents: the kinds (flags), their statuses, what a consent
// view answers, and the interfaces of the views and the status stores.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/StdFunction.h"

namespace Orvandel::Privacy {

enum class ConsentType : int32_t {
  None = 0,
  PrivacyPolicy = 1,
  Analytics = 2,
  Profiling = 4,
  AdvertisingIdentifier = 8,
  Over16YearsOld = 16,
  All = 31,
};

enum class ConsentStatus : int32_t { Unknown = 0, Granted = 1, Denied = 2 };

constexpr ConsentType operator|(ConsentType a, ConsentType b) {
  return static_cast<ConsentType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr ConsentType operator&(ConsentType a, ConsentType b) {
  return static_cast<ConsentType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr ConsentType operator~(ConsentType a) { return static_cast<ConsentType>(~static_cast<int32_t>(a) & 31); }
constexpr ConsentType& operator|=(ConsentType& a, ConsentType b) { return a = a | b; }
constexpr bool HasAny(ConsentType mask, ConsentType part) { return (mask & part) != ConsentType::None; }
constexpr bool HasAll(ConsentType mask, ConsentType part) { return (mask & part) == part; }

// The single kinds, ascending.
const std::vector<ConsentType>& ConsentTypeValues();
// A single kind is one set bit among the known ones.
bool IsSingleConsentType(ConsentType type);
// The member names joined by ", " ("Analytics, Profiling"); "None" for 0,
// "All" for every kind; unknown bits as the number.
std::string ToText(ConsentType type);
std::string ToText(ConsentStatus status);

using ConsentStatusPair = std::pair<ConsentType, ConsentStatus>;
using ConsentStatusList = std::vector<ConsentStatusPair>;

// A view's answer: either the statuses it collected or an error text.
class ConsentViewResult {
 public:
  ConsentViewResult() = default;
  explicit ConsentViewResult(ConsentStatusList statuses) : consentsStatuses_(std::move(statuses)) {}
  explicit ConsentViewResult(std::string error) : error_(std::move(error)) {}

  const std::string& Error() const { return error_; }
  bool HasError() const { return !error_.empty(); }
  const ConsentStatusList& ConsentsStatuses() const { return consentsStatuses_; }

 private:
  std::string error_;
  ConsentStatusList consentsStatuses_;
};

using ConsentViewCallback = std::function<void(const ConsentViewResult&)>;
using CompletionCallback = std::function<void()>;
using SaveCallback = std::function<void(bool success)>;

// A screen that asks for some kinds of consent. Made anew for every showing.
class IConsentView {
 public:
  virtual ~IConsentView() = default;
  virtual ConsentType SupportedConsentTypes() const = 0;
  // Called with the answer once, on the main thread.
  virtual void Show(const ConsentStatusList& statuses, ConsentViewCallback done) = 0;
};

// Where the statuses of the stored kinds live.
class IConsentStatusData {
 public:
  virtual ~IConsentStatusData() = default;
  virtual void WaitForInitialization(CompletionCallback done) = 0;
  virtual ConsentStatus GetConsentStatus(ConsentType type) = 0;
  virtual void SetConsentStatus(ConsentType type, ConsentStatus status) = 0;
  virtual void SaveConsentStatuses(SaveCallback done) = 0;
};

// The advertising-identifier consent, read from the platform.
class IAdvertisingIdentifierStatusData {
 public:
  virtual ~IAdvertisingIdentifierStatusData() = default;
  virtual ::Engine::Event<ConsentStatus>& ConsentStatusChanged() = 0;
  virtual void WaitForInitialization(CompletionCallback done) = 0;
  virtual ConsentStatus GetConsentStatus() = 0;
  virtual void SetConsentStatus(ConsentStatus status) = 0;
};

struct ConsentStatusDataUtility {
  static constexpr const char* ConsentStatusPrefKeyPrefix = "consent_status_";
  static std::string GetConsentStatusPrefKey(ConsentType type) { return ConsentStatusPrefKeyPrefix + ToText(type); }
};

}  // namespace Orvandel::Privacy
