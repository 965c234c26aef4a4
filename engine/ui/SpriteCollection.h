#pragma once
// A named set of sprite definitions (one atlas of pictures). Sprites pick a
// definition by name or id. The picture data itself is the renderer's
// business; a definition carries what layout and hit tests need: the
// sprite's rectangle in local units around its anchor point and its
// collider box.
//
// Collections are known by name. A name may hold a loader instead, which
// makes the collection the first time the name is asked for: reading every
// atlas at start costs more than a start draws. Looked up on the main thread
// today; a first lookup elsewhere is safe too, since the loader runs once,
// outside the registry's lock, and a second caller waits for it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StdFunction.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct SpriteDefinition {
  std::string name;
  Rect bounds;        // local units, relative to the sprite's anchor
  Rect colliderBox;   // local units; the bounds when left empty
  Rect uv{0, 0, 1, 1};  // where the picture sits in its atlas (0..1)
  // The picture under resources/Sprites/ (no extension) when several sprites
  // share one; empty: "<collection>/<name>".
  std::string picture;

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

  // Makes a collection when its name is first asked for; null when it cannot
  // (it says why in the log). It must not ask for its own name.
  using Loader = std::function<std::shared_ptr<const SpriteCollection>()>;

  // Collections known by name, as content registers them at start-up. Each
  // call replaces what the name held, collection or loader.
  static void Register(std::shared_ptr<const SpriteCollection> collection);
  // The loader is called once, by the first Get of `name`. What it makes is
  // kept under that name; when it makes nothing, the name answers what it
  // held before the loader came.
  static void RegisterLoader(std::string name, Loader loader);
  static std::shared_ptr<const SpriteCollection> Get(std::string_view name);
  static void Unregister(std::string_view name);

 private:
  std::string name_;
  std::vector<SpriteDefinition> definitions_;
};

}  // namespace Engine
