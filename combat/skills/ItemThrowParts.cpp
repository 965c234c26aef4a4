/*
 * Gives each thrown item of an Item Throw skill an explosion sprite, then registers a separate
 * item template for the yeti. Add works on a root that already carries the skill and its filled
 * ItemsToThrow, since it walks that list once. The yeti's item is not built here: a builder stays
 * registered under kYetiItemPath until Unregister removes it, and the skill keeps only the path.
 */
#include "combat/skills/ItemThrowParts.h"

#include <string>

#include <fmt/format.h>

#include "combat/skills/SkillController_ItemThrow.h"
#include "combat/skills/SkillTemplates.h"
#include "combat/skills/ThrowItemTemplate.h"
#include "combat/skills/props/ThrowingItemController.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonValue.h"
#include "engine/resources/Resources.h"

namespace Quenthal::ItemThrowParts {
namespace {

constexpr const char* kSkillName = "ItemThrow";

void AddBurst(ThrowingItemController& item, const std::string& clip, const Engine::JsonValue& clips) {
  Engine::GameObject* burst =
      SkillTemplates::AddClipSprite(item.GetTransform(), "Explosion", "explosion", clip, clips, kSkillName);
  auto* animator = burst ? burst->GetComponent<Engine::SpriteAnimator>() : nullptr;
  // Without a sprite or animator the item keeps the ExplosionAnimator it had.
  if (!animator) return;
  // A burst plays once where its item ended, then is gone until the next.
  animator->AnimationCompleted += Engine::Delegate<void(Engine::SpriteAnimator*, const Engine::SpriteAnimationClip&)>(
      [](Engine::SpriteAnimator* done, const Engine::SpriteAnimationClip&) { done->GetGameObject()->SetActive(false); });
  item.ExplosionAnimator = animator;
}

}  // namespace

void Add(Engine::GameObject* root, const Engine::JsonValue& entry, const Engine::JsonValue& clips) {
  auto* skill = root->GetComponent<SkillController_ItemThrow>();
  if (!skill) return;
  const std::string clip = entry["explosion"].AsString();
  // Runs before the yeti check, so an entry without a yeti still gets its bursts; empty handles
  // are skipped.
  for (const auto& handle : skill->ItemsToThrow)
    if (ThrowingItemController* item = handle.Get()) AddBurst(*item, clip, clips);
  const Engine::JsonValue* yeti = entry.Find("yeti");
  if (!yeti || !yeti->IsObject()) {
    Engine::Debug::LogError(fmt::format("{}: ItemThrow's \"itemThrow\" has no \"yeti\" item; the yeti boss throws "
                                        "the template's items.",
                                        SkillTemplates::kSkillsTable));
    return;
  }
  // The builder runs after Add has returned, so it captures its own copies of the look, clip name
  // and clips instead of the references passed in.
  Engine::Templates::Register(kYetiItemPath, [look = *yeti, clip, clips]() -> Engine::GameObject* {
    ThrowingItemController* item = ThrowItemTemplate::BuildItem(look, nullptr, 0);
    AddBurst(*item, clip, clips);
    return item->GetGameObject();
  });
  skill->YetiItemToThrowPrefab = kYetiItemPath;
}

void Unregister() { Engine::Templates::Unregister(kYetiItemPath); }

}  // namespace Quenthal::ItemThrowParts
