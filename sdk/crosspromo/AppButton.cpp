/*
 * Turns one activation into one logged event and at most one opening, with the derived element
 * naming the application through the virtual appId().
 */
#include "sdk/crosspromo/AppButton.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "sdk/manager/PluginManager.h"
#include "sdk/plugins/AndroidUtilitiesManager.h"
#include "sdk/utilities/QZLogger.h"

namespace PM {

bool AppButton::isInstalled() const { return PluginManager::AppIsInstalled(appId()); }

void AppButton::OnSelect() { UISelectable::OnSelect(); }

// Undoes any scaling left from the time the element was selected.
void AppButton::OnDeselect() {
  UISelectable::OnDeselect();
  GetTransform()->SetLocalScale(::Engine::Vector3::one());
}

void AppButton::OnSubmit() {
  // Read once, so the log and the opening name the same application. Logging comes before the
  // empty test, so an activation without an id is recorded too.
  const std::string id = appId();
  PluginManager::LogEvent(DisplayStoreEvent, {{"appId", id}});
  if (isInstalled()) {
    if (id.empty()) {
      QZLogger::Warning("[Velmo More Games] Was about to open an app, but the app id is null!");
      return;
    }
    AndroidUtilitiesManager::Instance().OpenApp(id);
    return;
  }
  if (id.empty()) {
    QZLogger::Warning("[Velmo More Games] Was about to show app in the store, but the app id is null!");
    return;
  }
  PluginManager::DisplayAppInStore(id, Campaign, PluginManager::GetLocalParameter("appId"));
}

}  // namespace PM
