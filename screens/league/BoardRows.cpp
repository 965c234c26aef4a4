/*
 * Shared steps for ranking boards: sizing a request, keeping a pinned row inside the list's
 * limits, switching rows by visibility, and starting the close. The functions keep no state of
 * their own; the rows, the hide flag, the lock token and the rank tween belong to the caller and
 * are passed in. RevealYourRank and HideYourRank must be given the same sequence, so that one can
 * stop the other's animation.
 */
#include "screens/league/BoardRows.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/audio/VARNAudioManager.h"
#include "app/popups/VARNBackButtonManager.h"
#include "combat/records/SoundEffects.h"
#include "core/localization/TextMeshOutline.h"
#include "core/logging/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIScrollArea.h"
#include "screens/league/RankingEntry.h"

namespace Quenthal::BoardRows {

// For 25 records outside the top the result is "+17" and "-7": 17.5 and 7.5 both lose their
// fraction, so the two parts can add up to less than the request.
std::pair<std::string, std::string> RequestWindow(bool top, int32_t records) {
  if (top) return {std::to_string(records), "1"};
  // Single precision and truncation, as the server's windows were sized.
  return {"+" + std::to_string(static_cast<int32_t>(0.7f * static_cast<float>(records))),
          "-" + std::to_string(static_cast<int32_t>(0.3f * static_cast<float>(records)))};
}

void Pin(::Engine::Transform* real, const ::Engine::Component* pinned, float lowest, float top, float z,
         std::optional<float> x) {
  if (!real || !pinned) return;
  ::Engine::Transform* t = pinned->GetTransform();
  // The world position is copied first because the two rows may have different parents; the limits
  // then apply in the pinned row's own local space. With limits -300 and 200, a row at 350 is held
  // at 200. lowest must not exceed top, as std::clamp requires.
  t->SetPosition(real->Position());
  const ::Engine::Vector3 local = t->LocalPosition();
  t->SetLocalPosition({x.value_or(local.x), std::clamp(local.y, lowest, top), z});
}

void ShowInWindow(const ::Engine::UIScrollArea* area, const std::vector<::Engine::Handle<::Engine::Transform>>& rows,
                  float lowest, float top) {
  if (!area) return;
  // The limits are local to the area, so they are converted to world heights once and compared
  // with each row's world y.
  const float high = area->GetTransform()->TransformPoint({0, top, 0}).y;
  const float low = area->GetTransform()->TransformPoint({0, lowest, 0}).y;
  for (const auto& row : rows)
    if (::Engine::Transform* t = row.Get()) {
      const float y = t->Position().y;
      const bool inView = y <= high && y >= low;
      // Switches a row only when its state changes; rows exactly on a limit count as visible.
      if (t->GetGameObject()->ActiveSelf() != inView) t->GetGameObject()->SetActive(inView);
    }
}

// Distance is measured from world height 0, in both directions. The list itself is not shortened.
void DropFarFromView(const std::vector<::Engine::Handle<::Engine::Transform>>& rows, float distance) {
  for (const auto& row : rows)
    if (::Engine::Transform* t = row.Get())
      if (std::fabs(t->Position().y) > distance) ::Engine::Object::Destroy(t->GetGameObject());
}

bool BeginClosing(std::string_view board, std::string holder,
                  const std::vector<::Engine::Handle<::Engine::Transform>>& rows, float farFromView, bool& hide,
                  ::Engine::LockToken& closeLock, std::source_location caller) {
  // Set even when the close is refused below, so callers must go by the return value to know
  // whether closing began.
  hide = true;
  const std::string name(board);
  if (VARNBackButtonManager::IsLockedNow()) {
    ::Orvandel::Log::Info(name + ": close asked while the back key is locked; staying", 0, caller);
    return false;
  }
  // Rows far outside the view are not animated out.
  DropFarFromView(rows, farFromView);
  // The caller owns the token and with it decides how long the back key stays locked.
  closeLock = VARNBackButtonManager::Hold(std::move(holder));
  ::Orvandel::Log::Info(name + ": closing", 0, caller);
  if (auto* audio = VARNAudioManager::Instance()) audio->PlayOneShoot(SoundEffects::ShowPopup);
  return true;
}

void RevealYourRank(::Orvandel::Localization::TextMeshOutline* label, const std::string& rankText,
                    ::Engine::Sequence& tween, ::Engine::Object* owner) {
  if (!label) return;
  label->GetGameObject()->SetActive(true);
  label->SetText("ID_YOUR_RANK_PARAM", rankText);
  ::Engine::Transform* t = label->GetTransform();
  t->SetLocalScale({0, 0, 0});
  // Stops a reveal still running, so two sequences never scale the same label.
  tween.Kill();
  tween = ::Engine::Tweens::NewSequence();
  tween.Append(::Engine::Tweens::Scale(t, 1.0f, 0.2f)).SetUpdate(true).SetTarget(owner);
}

void HideYourRank(::Orvandel::Localization::TextMeshOutline* label, ::Engine::Sequence& tween) {
  // Runs before the null check, so the tween stops even when there is no label.
  tween.Kill();
  if (!label) return;
  label->GetTransform()->SetLocalScale({0, 0, 0});
  label->GetGameObject()->SetActive(false);
}

}  // namespace Quenthal::BoardRows
