#pragma once
// Base of every configuration section object: a typed view of one nested
// tree of the configuration, made by the JSON object mapper and told when a
// patch was written into it.

#include <string>

#include "core/config/GoogleSheetsCache.h"
#include "engine/core/Event.h"

namespace Orvandel::Config {

// A section (or any object) that may refuse patches written into it.
class IExternalUpdateController {
 public:
  virtual ~IExternalUpdateController() = default;
  virtual bool WantsExternalUpdates() const = 0;
};

// A section (or any object) told after a patch was written into it.
class IExternalUpdateNotifier {
 public:
  virtual ~IExternalUpdateNotifier() = default;
  virtual void UpdatedExternally() = 0;
};

// An object made from the whole configuration, told when it changes.
class IContainerUpdateWatcher {
 public:
  virtual ~IContainerUpdateWatcher() = default;
  virtual void OwnerContainerUpdated() = 0;
};
class IPropertyTreeUpdateWatcher {
 public:
  virtual ~IPropertyTreeUpdateWatcher() = default;
  virtual void OwnerPropertyTreeUpdated() = 0;
};

class ConfigNode : public IExternalUpdateController, public IExternalUpdateNotifier {
 public:
  ~ConfigNode() override = default;

  virtual std::string Key() const = 0;
  virtual bool SupportsCache() const { return true; }
  virtual bool SupportsGoogleSheets() const { return false; }
  virtual void OnWillSerialize() {}
  virtual void OnDeserialization() {}
  virtual bool IsValid() const { return true; }
  virtual bool Validate() { return false; }
  virtual void OnOwnerContainerUpdated() {}
  virtual void OnContentExternallyUpdated() {}
  bool WantsExternalUpdates() const override { return true; }

  // Runs OnContentExternallyUpdated, then raises the event.
  void UpdatedExternally() override {
    OnContentExternallyUpdated();
    UpdatedExternallyEvent.Raise();
  }
  ::Engine::Event<> UpdatedExternallyEvent;

  // Sections never report container updates: subscribing is allowed and
  // has no effect.
  struct IgnoredEvent {
    template <class Handler>
    IgnoredEvent& operator+=(Handler&&) { return *this; }
    template <class Handler>
    IgnoredEvent& operator-=(Handler&&) { return *this; }
  };
  IgnoredEvent ContainerUpdated;

  bool useThisConfig = true;
  bool isUpToDateWithConfig = true;
  std::string cachedValue;
  GoogleSheetsCache googleSheetsCache;
};

}  // namespace Orvandel::Config
