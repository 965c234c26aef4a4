#pragma once
// The achievements tab: one row per achievement, ready ones first (each
// group in achievement order), the share of all tiers claimed above them,
// and the tab's badge.
//
// Rules it keeps:
//   - the rows are made once per life of the screen and never reordered;
//   - claim-all claims each ready row once, one after another, then calls
//     back, at once when none is ready.
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
class Transform;
class UIScrollArea;
}  // namespace Engine

namespace Orvandel::Localization {
class TextMeshOutline;
}

namespace Quenthal {

class UIMissionsAchievement;

class UIMissionsAchievementsController final : public ::Engine::Behaviour {
 public:
  using Action = ::Engine::Delegate<void()>;
  using Rows = std::vector<::Engine::Handle<UIMissionsAchievement>>;
  static constexpr const char* RowNamePrefix = "Container - Achievement - ";

  // ---- Set by the template ----
  ::Engine::Handle<::Engine::UIScrollArea> scrollArea;
  ::Engine::Handle<::Engine::Transform> containerAchievementsParent;
  // The row template's path; each copy is handed this list.
  std::string containerAchievementTemplate;
  ::Engine::Handle<::Engine::GameObject> containerNotificationBadgeAchievements;
  ::Engine::Handle<::Orvandel::Localization::TextMeshOutline> labelAchievementsProgress;
  float scrollElementsInitialVerticalPosition = -175;
  float scrollElementVerticalOffset = 100;

  // ---- State ----
  Rows achievements;
  bool scrollIsPopulated = false;
  bool showNotificationsBadge = false;

  void TryToPopuplateScroll();
  void SetNotificationBadge();
  void SetAchievementsProgress();
  bool IsSomethingToClaim() const;
  void ClaimAll(Action callback);
  void ClaimAll(Rows achievementsReadyToClaim, Action callback);

  // "43.5%" for 0.435: the share with one decimal.
  static std::string ProgressText(float share);
};

}  // namespace Quenthal
