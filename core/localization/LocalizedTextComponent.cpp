/*
 * Ties a LocalizedText to a component's life. Initialize subscribes to ValueUpdated, registers for
 * language changes and marks the text dirty; the resolved text then comes back through
 * TextUpdated. A language change takes the same path through Refresh, and Deinitialize undoes both
 * ties.
 */
#include "core/localization/LocalizedTextComponent.h"

#include "core/Core.h"
#include "core/localization/ILocalizationService.h"
#include "core/logging/Log.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace Orvandel::Localization {
namespace {

ILocalizationService* RunningService() {
  if (!::Engine::Application::IsPlaying()) return nullptr;
  return Core::Localization();
}

}  // namespace

// Covers a component that dies while still registered, so the service is not left holding a
// dangling pointer.
LocalizedTextComponent::~LocalizedTextComponent() {
  if (registeredInLocalizationService)
    if (auto* service = Core::Localization()) service->UnregisterILanguageChangeObserver(this);
}

void LocalizedTextComponent::SetLocalizedText(std::unique_ptr<LocalizedText> text) {
  if (!text) return;
  // The subscription moves over only if there was one; otherwise Initialize makes it later. The
  // new text is not resolved here.
  const bool wasSubscribed = subscribed_;
  Unsubscribe();
  localizedText = std::move(text);
  if (wasSubscribed) Subscribe();
}

void LocalizedTextComponent::Subscribe() {
  if (subscribed_) return;
  // Built once and kept, so that Unsubscribe removes the same delegate that was added here.
  if (!textUpdated_) textUpdated_ = ::Engine::Delegate<void()>([this] { TextUpdated(); });
  localizedText->ValueUpdated += textUpdated_;
  subscribed_ = true;
}

void LocalizedTextComponent::Unsubscribe() {
  if (!subscribed_) return;
  localizedText->ValueUpdated -= textUpdated_;
  subscribed_ = false;
}

void LocalizedTextComponent::Start() {
  Initialize();
  // Delivered even when there was no service to refresh against.
  Refresh();
}

void LocalizedTextComponent::Initialize() {
  // Has to precede Refresh, or the first ValueUpdated would be raised with nobody listening.
  Subscribe();
  auto* service = RunningService();
  if (!service) return;  // no service: nothing to refresh against
  // The flag is set in OnRegisteredToLanguageChanges, not here.
  if (!registeredInLocalizationService) service->RegisterILanguageChangeObserver(this);
  Refresh();
}

void LocalizedTextComponent::Deinitialize() {
  if (registeredInLocalizationService)
    if (auto* service = Core::Localization()) service->UnregisterILanguageChangeObserver(this);
  Unsubscribe();
}

void LocalizedTextComponent::OnDestroy() { Deinitialize(); }

void LocalizedTextComponent::Refresh() { localizedText->MarkDirty(); }

namespace Internal {

void LocalizedTextSetter::Initialize() {
  // Runs before the base Initialize, so the restored text is the one that gets subscribed. The key
  // is cleared once moved, which keeps a later Initialize from restoring it again; if a text is
  // already filled in, the key stays and only an error is logged.
  if (!localizedStringKey.empty()) {
    if (Text().Value().empty()) {
      SetLocalizedText(std::make_unique<LocalizedText>(localizedStringKey));
      localizedStringKey.clear();
    } else {
      Log::Error("LocalizedTextSetter contains legacy localization key (" + localizedStringKey +
                     "), but it cannot be restored to already filled localizedText (" +
                     Text().localizedEntry.localizedStringKey + ").",
                 GetGameObject());
    }
  }
  LocalizedTextComponent::Initialize();
}

void LocalizedTextSetter::TextUpdated() { textChanged.Raise(Text().Value()); }

}  // namespace Internal
}  // namespace Orvandel::Localization
