#pragma once
// The radio's plug-in manager provider ("BRV"). The registry creates it by
// class name and starts it like every provider; its start decides whether
// the radio exists at all: only with the player's granted consent, outside
// store review, and where "Brevund_AvailableLocalizations" (";"-separated
// country codes, compared exactly) lists the device's country. Then it
// builds the radio player on an object "VPlayer" beneath its own, the
// promoted-track player on its own object, and the facade. The player's
// consent counts for the GDPR too: the radio starts with the GDPR in
// effect and the consent given, and reads or fetches its consent string.
// The radio is built at most once a process; a failed gate is logged once,
// through the plug-in manager's logger.
// Main thread.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunWide.h"
#include "sdk/providers/IConsent.h"
#include "sdk/providers/IProvider.h"

namespace PM {

class VPlayerProvider final : public ::Engine::Behaviour, public IProvider, public IConsent {
 public:
  static constexpr const char* Tag = "BRV";
  static constexpr const char* AvailableLocalizationsKey = "Brevund_AvailableLocalizations";
  static constexpr const char* NoConsentLine = "Radio: no consent; no radio";
  static constexpr const char* NotOfferedLine = "Radio: not offered in this country";

  ::Engine::Event<>& FalseBackFromBackgroundEvent() override { return falseBackFromBackground_; }
  bool IsProviderEnable() const override { return _isProviderEnable; }
  void SetIsProviderEnable(bool enable) override { _isProviderEnable = enable; }
  std::string PluginVersion() const override { return pluginVersion_; }
  void SetPluginVersion(std::string version) override { pluginVersion_ = std::move(version); }
  // ids: the values of the record's parameters; the first is the music
  // service's application id.
  void Initialize(::Engine::Transform* parent, const std::vector<std::string>& ids) override;
  void SetConsent(bool hasConsent) override { _consent = hasConsent; }
  // A later change of mind does not take the radio down or build it.
  void ChangeConsent(bool) override {}

  static bool AlreadyInitialized() { return alreadyInitialized; }
  // The device's country is one of the listed codes.
  static bool IsOfferedIn(const std::string& availableLocalizations, const std::string& country);

 private:
  // One line a process for each gate that keeps the radio out.
  static void LogOnce(bool& logged, const char* line);

  ::Engine::Event<> falseBackFromBackground_;  // this provider never sends the game to the background
  bool _consent = false;
  bool _isProviderEnable = false;
  std::string pluginVersion_;

  static inline bool alreadyInitialized = false;
  static inline bool toldNoConsent_ = false;
  static inline bool toldNotOffered_ = false;

 public:
  static inline ::Engine::RunWide runWide_{alreadyInitialized, toldNoConsent_, toldNotOffered_};
};

}  // namespace PM
