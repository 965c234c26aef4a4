/*
 * Ties the marker to the badge's OnAddPoints only while it is enabled, so a raise is answered by
 * live elements alone, and the badge can choose among them straight after.
 */
#include "screens/engagement/vip/UIVipPointsSource.h"

#include <algorithm>

#include "screens/engagement/vip/UIVipProgressMini.h"

namespace Quenthal {

void UIVipPointsSource::OnEnable() {
  UIVipProgressMini::OnAddPoints += ::Engine::Delegate<void()>::Bind(this, &UIVipPointsSource::TryToAddToMainList);
}

void UIVipPointsSource::OnDisable() {
  UIVipProgressMini::OnAddPoints -= ::Engine::Delegate<void()>::Bind(this, &UIVipPointsSource::TryToAddToMainList);
}

void UIVipPointsSource::TryToAddToMainList() {
  UIVipProgressMini* badge = UIVipProgressMini::Instance();
  if (!badge) return;
  auto& list = badge->vipPointsSources;
  // Every raise runs this again, so an unchecked append would list the marker twice.
  const bool listed = std::any_of(list.begin(), list.end(), [this](const auto& h) { return h.Get() == this; });
  if (!listed) list.emplace_back(this);
}

}  // namespace Quenthal
