#include "screens/engagement/missions/MissionsRowParts.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UIProgressBar.h"

namespace Quenthal::MissionsRowParts {

void ShowProgress(::Engine::UIProgressBar* bar, float fraction) {
  if (!bar) return;
  if (fraction == 0) {
    bar->SetValue(0);
    bar->GetGameObject()->SetActive(false);
    return;
  }
  bar->GetGameObject()->SetActive(true);
  bar->SetValue(std::clamp(fraction, MinimumFill, 1.0f));
}

std::string Coloured(std::string_view hex, std::string_view value) {
  std::string text;
  text.reserve(hex.size() + value.size() + 16);
  text.append("<color=").append(hex).append(">").append(value).append("</color>");
  return text;
}

}  // namespace Quenthal::MissionsRowParts
