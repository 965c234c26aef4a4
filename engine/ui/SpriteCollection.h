#pragma once
// A named set of sprite definitions (one atlas of pictures). Sprites pick a
// definition by name or id. The picture data itself is the renderer's
// business; a definition carries what layout and hit tests need: the
// sprite's rectangle in local units around its anchor point and its
// collider box.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct SpriteDefinition {
  std::string name;
  Rect bounds;        // local units, relative to the sprite's anchor
  Rect colliderBox;   // local units; the bounds when left empty
  Rect uv{0, 0, 1, 1};  // where the picture sits in its atlas (0..1)

  // A definition of the given size centred on its anchor.
  static SpriteDefinition Centered(std::string name, float width, float height);
  Rect ColliderBox() const { return colliderBox.width > 0 || colliderBox.height > 0 ? colliderBox : bounds; }
};

class SpriteCollection {
 public:
  explicit SpriteCollection(std::string name, std::vector<SpriteDefinition> definitions = {});

  const std::string& Name() const { return name_; }
  int Add(SpriteDefinition definition);
  int Count() const { return static_cast<int>(definitions_.size()); }
  bool IsValidSpriteId(int id) const { return id >= 0 && id < Count(); }
  // The id of the named definition, or -1.
  int GetSpriteIdByName(std::string_view name) const;
  // The definition with that id, or null.
  const SpriteDefinition* Definition(int id) const;
  const SpriteDefinition* Find(std::string_view name) const { return Definition(GetSpriteIdByName(name)); }

  // Collections known by name, as content registers them at start-up.
  static void Register(std::shared_ptr<const SpriteCollection> collection);
  static std::shared_ptr<const SpriteCollection> Get(std::string_view name);
  static void Unregister(std::string_view name);

 private:
  std::string name_;
  std::vector<SpriteDefinition> definitions_;
};

}  // namespace Engine
