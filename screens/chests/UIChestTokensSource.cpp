/*
 * Ties the marker to the widget's static token event while it is enabled; when that event fires,
 * the marker appends itself to the widget's source list if no handle there points to it already.
 */
#include "screens/chests/UIChestTokensSource.h"

#include <algorithm>

namespace Quenthal {

void UIChestTokensSource::OnEnable() {
  const auto handler = UIChestProgressMini::TokensChange::Bind(this, &UIChestTokensSource::TryToAddToMainList);
  // Removed before it is added, so a repeated enable leaves a single subscription.
  UIChestProgressMini::OnAddTokens.Remove(handler);
  UIChestProgressMini::OnAddTokens.Add(handler);
}

void UIChestTokensSource::OnDisable() {
  UIChestProgressMini::OnAddTokens.Remove(
      UIChestProgressMini::TokensChange::Bind(this, &UIChestTokensSource::TryToAddToMainList));
}

void UIChestTokensSource::TryToAddToMainList() {
  UIChestProgressMini* widget = UIChestProgressMini::Instance();
  if (!widget) return;
  auto& list = widget->chestTokensSources;
  const bool listed = std::any_of(list.begin(), list.end(), [this](const auto& h) { return h.Get() == this; });
  if (!listed) list.emplace_back(this);
}

}  // namespace Quenthal
