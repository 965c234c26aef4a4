#include "app/widgets/icons/EventItemIconController.h"

#include <optional>
#include <string>
#include <vector>

#include "balance/utils/VARNExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "state/events/Event_Manager.h"

namespace Quenthal {

namespace {

// The running event's content as it stands: a reward list never sends the
// event scene to fetch a missing bundle (that reload would take the list
// and the popups with it).
std::optional<std::string> IconTemplate(EnumCurrencyType currency) {
  if (currency == EnumCurrencyType::SharedCurrency) return Event_Manager::FindSharedCurrencyIcon();
  return Event_Manager::LoadCurrencyIcon(Event_Manager::eventID);
}

}  // namespace

void EventItemIconController::Setup(EnumCurrencyType currency, int64_t value) {
  if (auto* label = currencyValue.Get()) label->SetTextDirectly(VARNExtensions::KiloFormat(value));
  ::Engine::Transform* holder = containerItem.Get();
  if (!holder) return;
  for (::Engine::Transform* child : std::vector<::Engine::Transform*>(holder->Children()))
    ::Engine::Object::Destroy(child->GetGameObject());
  const std::optional<std::string> icon = IconTemplate(currency);
  ::Engine::GameObject* copy = icon ? ::Engine::Templates::Instantiate(*icon, holder) : nullptr;
  if (!copy) return;
  copy->GetTransform()->SetLocalPosition({0, 0, 0});
  copy->GetTransform()->SetLocalScale({1, 1, 1});
}

}  // namespace Quenthal
