#pragma once
// The least of the plug-in manager's remote configuration: the address of
// its parameter document, after the testers' next-launch choices, and what
// each downloaded document leaves on the device for the cross-promotion
// start.

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/RunWide.h"

namespace PM {

class RemoteConfig {
 public:
  using Document = std::map<std::string, std::string>;

  // The document address for this run: a tester's lasting choice over the
  // configured one, a single-use choice over both (deleted as it is read).
  // Read once, at the first call.
  static const std::string& XmlUrl();
  static void SetConfiguredUrl(std::string address) { configuredUrl_ = std::move(address); }

  // Writes "PM_CP_START_ON" = "FALSE" when the document says so,
  // "PM_CP_START_IS_VIDEO" and "PM_CP_AFTER_WHICH_START" (when a number);
  // the first document whose "PM_CROSS_PROMO_CONFIG" matches the stored
  // "PM_CP_CONF" raises TryShowFirstCrossPromo.
  static void ApplyNewConfig(const Document& document);
  static inline Engine::Event<> TryShowFirstCrossPromo;

 private:
  static inline std::string configuredUrl_;
  static inline std::string resolvedUrl_;
  static inline bool resolved_ = false;
  static inline bool firstApplied_ = false;

 public:
  static inline ::Engine::RunWide runWide_{configuredUrl_, resolvedUrl_, resolved_, firstApplied_,
                                           TryShowFirstCrossPromo};
};

}  // namespace PM
