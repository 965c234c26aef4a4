#pragma once
// A highlight element as the content builds one, for tests that activate
// it: a container (hidden) holding the glow, hand and arrow sprites and the
// lock. Made without an id it fills no registry slot; tests assign it.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "screens/tutorial/UITutorialElement.h"

namespace Quenthal::Testing {

inline UITutorialElement* MakeHighlightElement(const char* name, ::Engine::Transform* parent = nullptr,
                                               EnumUITutorialElements id = EnumUITutorialElements::none) {
  ::Engine::GameObject* object = ::Engine::GameObject::Create(name, parent);
  ::Engine::GameObject* container = ::Engine::GameObject::Create("Container", object->GetTransform());
  auto sprite = [&](const char* part) {
    return ::Engine::GameObject::Create(part, container->GetTransform())->AddComponent<::Engine::Sprite>();
  };
  auto* glow = sprite("Glow");
  auto* hand = sprite("Hand");
  auto* arrow = sprite("Arrow");
  ::Engine::GameObject* lock = ::Engine::GameObject::Create("Lock", container->GetTransform());
  container->SetActive(false);
  auto* element = object->AddComponent<UITutorialElement>(id);
  element->containerTutorialElements = container;
  element->spriteGlow = glow;
  element->spriteHand = hand;
  element->spriteArrow = arrow;
  element->spriteLock = lock;
  return element;
}

}  // namespace Quenthal::Testing
