#include "game/content/EventCurrencyIcons.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/content/BuiltInBundles.h"
#include "game/content/UIParts.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

void RegisterEventCurrencyIconTemplates() {
  const std::string folder = Event_Manager::TemplateFolder;
  Engine::Templates::Register(folder + "Currency_Shared", [] {
    // On the UI layer, as whatever holds it: the UI camera draws no other.
    auto* icon = UIChild("Currency_Shared", nullptr, {0, 0, 0});
    AddUISprite(icon, "Icons", "iconCurrencyShared");
    return icon;
  });
  for (int32_t id = 1; id <= kBuiltInEventDesigns; ++id) {
    const std::string suffix = Event_Manager::EventAssetSuffix(id);
    Engine::Templates::Register(folder + "Currency_E" + suffix, [suffix] {
      auto* icon = UIChild(("Currency_E" + suffix).c_str(), nullptr, {0, 0, 0});
      AddUISprite(icon, "EventBG" + suffix, "icon-currency");
      return icon;
    });
  }
}

}  // namespace Quenthal
