/*
 * Names a template for each popup kind and turns a template path into a popup instance. The table
 * holds bare names without a folder, while instantiation uses its path exactly as given, so the
 * path must be complete by then. Neither half keeps state between calls.
 */
#include "app/popups/PopupTemplates.h"

#include <utility>

#include "app/popups/PopupController.h"
#include "core/logging/Log.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

namespace Quenthal {

std::map<EnumPopup, std::string> BuildPopupTemplateNames() {
  std::map<EnumPopup, std::string> names;
  // Each index is cast straight to a kind, so the kinds must run from 0 without gaps.
  for (int32_t i = 0; i < kPopupKindCount; ++i) {
    const auto kind = static_cast<EnumPopup>(i);
    names.emplace(kind, "VARNPopup" + std::string(EnumName(kind)));
  }
  const std::pair<EnumPopup, const char*> exceptions[] = {
      {EnumPopup::Pause, "VARNPopupPause_NoRestart"},
      {EnumPopup::ItemDetails, "VARNPopupItemDetailsNew"},
      {EnumPopup::GameResults, "VARNPopupGameResult"},
      {EnumPopup::OpenChest, "VARNPopupChestOpen"},
      {EnumPopup::NoInternet, "VARNPopupInformation"},
      {EnumPopup::SkinsSelection, "VARNPopupSkinSelection"},
      {EnumPopup::ProfilDetails, "VARNPopupProfileDetails"},
      {EnumPopup::LastLeague, "VARNPopupPVPLastLeague"},
      {EnumPopup::ChangeTier, "VARNPopupPVPChangeLeague"},
      {EnumPopup::TalismansSelection, "VARNPopupTalismanSelection"},
      {EnumPopup::MailBox, "VARNPopupMailbox"},
      {EnumPopup::Info, "VARNPopupInfoNew"},
      {EnumPopup::EventSummaryPopup, "SummaryPopup"},
  };
  // Assignment replaces the default entered by the loop; emplace would keep it, as the key already
  // exists.
  for (const auto& [kind, name] : exceptions) names[kind] = name;
  return names;
}

PopupController* PopupTemplate::Instantiate(Engine::Transform* parent) const {
  Engine::GameObject* instance = Engine::Templates::Instantiate(path, parent);
  if (!instance) {
    ::Orvandel::Log::Error("Popup template " + path + " could not be built");
    return nullptr;
  }
  auto* popup = instance->GetComponent<PopupController>();
  if (!popup) {
    ::Orvandel::Log::Error("Popup template " + path + " has no PopupController on its root; it is not a popup");
    // The instance already sits under the parent, so returning null alone would leave it there
    // with no popup to hide it.
    Engine::Object::Destroy(instance);
    return nullptr;
  }
  return popup;
}

}  // namespace Quenthal
