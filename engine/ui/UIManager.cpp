/*
 * Turns touches or the mouse button into presses on UI items. OnInput first drops pointers that
 * are no longer valid, then feeds each sample to the item its pointer holds: a new one goes
 * through Began, a held one through Hover, a lifted one through Hover and Release. The pointer
 * list pairs a pointer id with its item, and an entry counts only while the item reports that same
 * id. HitTest decides both what a press lands on and whether a held pointer is still over its
 * item.
 */
#include "engine/ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"

namespace Engine {
UIManager& UIManager::Install(Runtime& runtime) {
  InputSystem::Install(runtime);
  if (auto* existing = runtime.GetSystem<UIManager>()) return *existing;
  return *runtime.AddSystem(std::make_unique<UIManager>());
}

UIManager* UIManager::Instance() {
  Runtime* runtime = Runtime::Current();
  return runtime ? runtime->GetSystem<UIManager>() : nullptr;
}

LockToken UIManager::DisableInput(std::string holder) {
  SetInputEnabled(false);
  return inputLedger_.Track(std::move(holder));
}

std::vector<UIItem*> UIManager::PressedUIItems() const {
  std::vector<UIItem*> out;
  for (const auto& p : pointers_)
    if (UIItem* item = p.item.Get()) out.push_back(item);
  return out;
}

std::optional<UIManager::Hit> UIManager::HitTest(Vector2 screenPoint) const {
  std::vector<Camera*> cameras = Camera::AllCameras();
  // Highest depth draws last, on top; equal depths keep their order.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() > b->Depth(); });
  const std::vector<UIHitArea*> areas = UIHitArea::AllAreas();
  for (Camera* camera : cameras) {
    const Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    const float cameraZ = world.z;
    UIHitArea* best = nullptr;
    float bestDepth = 0;
    for (UIHitArea* area : areas) {
      if (!camera->SeesLayer(area->GetGameObject()->Layer())) continue;
      if (!area->ContainsWorldPoint({world.x, world.y})) continue;
      const float depth = area->WorldDepth();
      if (depth < cameraZ) continue;  // behind the camera: not drawn, not touched
      // On a tie the later area wins: it was added on top.
      if (!best || depth <= bestDepth) {
        best = area;
        bestDepth = depth;
      }
    }
    // Cameras are tried from the top down and the first with a hit ends the search, so an area
    // seen by a higher camera wins even over one with a smaller z under a lower camera.
    if (best) return Hit{best, camera, {world.x, world.y, bestDepth}};
  }
  return std::nullopt;
}

UIItem* UIManager::ItemOf(const Hit& hit) const {
  UIItem* item = hit.area->GetComponent<UIItem>();
  return item && item->IsActiveAndEnabled() ? item : nullptr;
}

// The item must be the front-most hit, so a held item covered by another area counts as left even
// with the pointer inside its box.
bool UIManager::IsOver(UIItem& item, Vector2 position) const {
  auto hit = HitTest(position);
  return hit && ItemOf(*hit) == &item;
}

std::vector<UIManager::Sample> UIManager::GatherSamples() const {
  std::vector<Sample> samples;
  const InputSystem* input = InputSystem::Current();
  if (!input) return samples;
  const auto& touches = input->Touches();
  // While there are touches the mouse is ignored, so a finger is not also reported as a mouse
  // press.
  if (!touches.empty()) {
    for (const Touch& t : touches) {
      Phase phase = Phase::Held;
      if (t.phase == TouchPhase::Began) phase = Phase::Began;
      else if (t.phase == TouchPhase::Ended) phase = Phase::Ended;
      else if (t.phase == TouchPhase::Canceled) phase = Phase::Canceled;
      samples.push_back({t.fingerId, t.position, phase});
      if (!useMultiTouch_) break;
    }
    return samples;
  }
  const Vector2 mouse = input->MousePosition();
  if (input->GetMouseButtonDown(0)) samples.push_back({UIItem::MousePointer, mouse, Phase::Began});
  else if (input->GetMouseButton(0)) samples.push_back({UIItem::MousePointer, mouse, Phase::Held});
  else if (input->GetMouseButtonUp(0)) samples.push_back({UIItem::MousePointer, mouse, Phase::Ended});
  return samples;
}

// Hands a press from a child to the given parent, as when a drag begun on a list's button becomes
// a scroll. It applies only where the parent holds the same pointer; the child gets no click, and
// the parent's hold goes on unbroken.
void UIManager::OverrideClearAllChildrenPresses(UIItem* parent) {
  if (!parent) return;
  for (auto& p : pointers_) {
    UIItem* item = p.item.Get();
    if (!item || item == parent || item->PointerId() != p.id) continue;
    bool isChild = false;
    for (UIItem* up = item; up && up->isChildOfAnotherUIItem;) {
      up = up->parentUIItem.Get();
      if (up == parent) {
        isChild = true;
        break;
      }
      // Ends the walk when the parent links lead back to the starting item.
      if (up == item) break;
    }
    if (!isChild || parent->PointerId() != p.id) continue;
    p.item = parent;
    Guarded("UI item", [&] { item->ExitAlone(); });
  }
}

UIManager::Pointer* UIManager::Find(int id) {
  for (auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

void UIManager::CancelAll() {
  // The list is emptied before any Exit, so listeners find no pointers left and cannot disturb the
  // loop by changing the member list.
  auto pointers = std::move(pointers_);
  pointers_.clear();
  for (auto& p : pointers) {
    UIItem* item = p.item.Get();
    if (item && item->PointerId() == p.id) Guarded("UI item", [&] { item->Exit(); });
  }
}

void UIManager::Began(const Sample& s, bool itemsReact) {
  std::optional<Hit> hit = HitTest(s.position);
  UIItem* item = hit ? ItemOf(*hit) : nullptr;
  lastPressed_ = item;
  Guarded("OnAnyPress", [&] { OnAnyPress.Raise(); });
  // Both flags are needed: itemsReact is the state when OnInput started, while inputEnabled_ is
  // read again because an OnAnyPress listener may have changed it.
  if (!itemsReact || !item || !inputEnabled_) return;
  if (item->IsHeld()) return;  // another finger has it
  if (Find(s.id)) return;
  Guarded("UI item", [&] {
    if (item->Press(s.id, s.position, hit->camera)) pointers_.push_back({s.id, item});
  });
}

void UIManager::OnInput() {
  if (!inputEnabled_ && !pointers_.empty()) CancelAll();
  const bool itemsReact = inputEnabled_;
  const std::vector<Sample> samples = GatherSamples();

  // Pointers that vanished without being lifted, or whose item let go.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    UIItem* item = it->item.Get();
    const bool present = std::any_of(samples.begin(), samples.end(), [&](const Sample& s) { return s.id == it->id; });
    if (!item || item->PointerId() != it->id || !item->IsActiveAndEnabled() || !present) {
      // Exit is called only if this pointer still holds the item; otherwise it could cancel a
      // press that another pointer has since made.
      if (item && item->PointerId() == it->id) Guarded("UI item", [&] { item->Exit(); });
      it = pointers_.erase(it);
    } else {
      ++it;
    }
  }

  for (const Sample& s : samples) {
    if (s.phase == Phase::Began) {
      Began(s, itemsReact);
      continue;
    }
    Pointer* p = Find(s.id);
    if (!p) continue;
    UIItem* item = p->item.Get();
    // The id is copied because the erase below invalidates p.
    const int id = p->id;
    if (s.phase == Phase::Held) {
      if (item) Guarded("UI item", [&] { item->Hover(IsOver(*item, s.position), s.position); });
      continue;
    }
    pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(), [id](const Pointer& q) { return q.id == id; }),
                    pointers_.end());
    if (!item || item->PointerId() != id) continue;
    if (s.phase == Phase::Ended) {
      const bool over = IsOver(*item, s.position);
      Guarded("UI item", [&] {
        // Hover runs first to bring the pressed state up to date, since Release clicks only a
        // pressed item. Lifted outside, the item gets OnUp if it was still pressed, then
        // OnRelease, and no OnClick.
        item->Hover(over, s.position);
        item->Release(s.position);
      });
    } else {
      Guarded("UI item", [&] { item->Exit(); });
    }
  }

  // Raised after all samples are handled, so listeners see this round's final pointer state.
  Guarded("OnInputUpdate", [&] { OnInputUpdate.Raise(); });
}

}  // namespace Engine
