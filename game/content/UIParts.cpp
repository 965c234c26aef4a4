#include "game/content/UIParts.h"

#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/TextMesh.h"
#include "game/content/PopupPrefabs.h"

namespace Quenthal {

using Orvandel::Localization::TextMeshOutline;

Engine::GameObject* UIChild(const char* name, Engine::Transform* parent, Engine::Vector3 localPosition) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  object->SetLayer(kUILayer);
  object->GetTransform()->SetLocalPosition(localPosition);
  return object;
}

Engine::Sprite* AddUISprite(Engine::GameObject* object, const std::string& collection, const std::string& name,
                            float width, float height) {
  auto* sprite = object->AddComponent<Engine::Sprite>();
  if (auto atlas = Engine::SpriteCollection::Get(collection)) {
    sprite->SetSprite(atlas, name);
    // Stretched to the wanted size from the atlas size.
    if (const auto* definition = sprite->CurrentSprite(); definition && width > 0 && height > 0)
      sprite->SetScale({width / definition->bounds.width, height / definition->bounds.height, 1});
  }
  return sprite;
}

Engine::SlicedSprite* AddUISlicedSprite(Engine::GameObject* object, const std::string& collection,
                                        const std::string& name, float width, float height, float border) {
  auto* sprite = object->AddComponent<Engine::SlicedSprite>();
  if (auto atlas = Engine::SpriteCollection::Get(collection)) sprite->SetSprite(atlas, name);
  sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = border;
  sprite->SetDimensions({width, height});
  return sprite;
}

TextMeshOutline* AddUILabel(Engine::GameObject* object, int pixels, float maxWidth, float maxHeight, bool wrap) {
  auto* mesh = object->AddComponent<Engine::TextMesh>();
  mesh->SetFont(Engine::FontRegistry::Default());
  mesh->SetFontSize(pixels);
  mesh->SetCharacterSize(10);
  mesh->SetAnchor(Engine::TextAnchor::MiddleCenter);
  mesh->SetAlignment(Engine::TextAlignment::Center);
  object->AddComponent<Engine::MeshRenderer>();
  auto* label = object->AddComponent<TextMeshOutline>();
  label->maximumWidth = maxWidth;
  label->maximumHeight = maxHeight;
  label->outlineColor = Engine::Color::FromBytes(42, 30, 83, 255);
  // A thin outline: the shift counts in font units, which the character size scales.
  label->baseShift = {0.2f, 0, 0};
  label->labelController.wrapMode = wrap ? Orvandel::Localization::Internal::WrapMode::Allowed
                                         : Orvandel::Localization::Internal::WrapMode::NotAllowed;
  return label;
}

}  // namespace Quenthal
