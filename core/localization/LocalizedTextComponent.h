#pragma once
// A component that owns a localized text value and re-resolves it when the
// language changes; subclasses deliver the resolved text (TextUpdated).
// LocalizedTextSetter delivers it through its textChanged event.

#include <memory>
#include <string>

#include "core/localization/ILanguageChangeObserver.h"
#include "core/localization/LocalizedText.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Orvandel::Localization {

class LocalizedTextComponent : public ::Engine::Behaviour, public ILanguageChangeObserver {
 public:
  ~LocalizedTextComponent() override;

  LocalizedText& Text() { return *localizedText; }
  // Replaces the text value (the old one stops delivering).
  void SetLocalizedText(std::unique_ptr<LocalizedText> text);
  bool RegisteredInLocalizationService() const { return registeredInLocalizationService; }

  void OnRegisteredToLanguageChanges() override { registeredInLocalizationService = true; }
  void OnUnregisteredFromLanguageChanges() override { registeredInLocalizationService = false; }
  void OnLanguageChanged(const ILanguage&) override { Refresh(); }
  void OnLanguageChanged(const std::string&) override { Refresh(); }

  virtual void Initialize();
  virtual void Deinitialize();

 protected:
  virtual void TextUpdated() = 0;
  void Start() override;
  void OnDestroy() override;

  std::unique_ptr<LocalizedText> localizedText = std::make_unique<LocalizedText>();
  bool registeredInLocalizationService = false;

 private:
  void Refresh();
  void Subscribe();
  void Unsubscribe();

  ::Engine::Delegate<void()> textUpdated_;
  bool subscribed_ = false;
};

namespace Internal {

class LocalizedTextSetter : public LocalizedTextComponent {
 public:
  ::Engine::Event<const std::string&> textChanged;
  // A key stored by older versions of the component.
  std::string localizedStringKey;

  void Initialize() override;

 protected:
  void TextUpdated() override;
};

// The older name.
class LocaleTextSetter : public LocalizedTextSetter {};

}  // namespace Internal
}  // namespace Orvandel::Localization
