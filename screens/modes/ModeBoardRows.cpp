#include "screens/modes/ModeBoardRows.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

namespace Quenthal::ModeBoardRows {

void Clear(::Engine::Transform* container, Rows& rows) {
  if (container) {
    // Walked from a copy: a row switched off may move or take away rows of
    // the live list, and a row gone by its turn is passed over.
    std::vector<::Engine::Handle<::Engine::GameObject>> children;
    for (::Engine::Transform* child : container->Children()) children.emplace_back(child->GetGameObject());
    for (const auto& child : children)
      if (::Engine::GameObject* row = child.Get()) {
        // Off at once, so the board's length is measured without it.
        row->SetActive(false);
        ::Engine::Object::Destroy(row);
      }
  }
  rows.clear();
}

::Engine::Transform* Add(const std::string& templatePath, ::Engine::Transform* container, size_t index, float step,
                         Rows& rows) {
  ::Engine::GameObject* item = templatePath.empty() ? nullptr : ::Engine::Templates::Instantiate(templatePath, container);
  if (!item) return nullptr;
  item->SetActive(true);
  ::Engine::Transform* t = item->GetTransform();
  t->SetLocalScale({1, 1, 1});
  t->SetLocalPosition({0, -step * static_cast<float>(index), -0.5f});
  rows.emplace_back(t);
  return t;
}

}  // namespace Quenthal::ModeBoardRows
