#pragma once
// Built-in resources: text files under resources/, looked up by path without
// extension ("Core/config" finds resources/Core/config.json), and object
// templates registered by path, one by one or as a family that one rule makes
// from its paths.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StdFunction.h"

namespace Engine {

class GameObject;
class Transform;
class TemplateFamily;

class Resources {
 public:
  // QUENTHAL_RESOURCES when set, else resources/ beside the executable, else
  // the source tree's resources/.
  static std::filesystem::path Root();
  // Points resources somewhere else; an empty path goes back to the default.
  static void SetRoot(std::filesystem::path root);

  // The text of a resource, or nothing when there is none. Paths that would
  // leave the resource folder are refused.
  static std::optional<std::string> LoadText(std::string_view path);
  // The text of a file already found (through Locate or under Root), read
  // the same way.
  static std::optional<std::string> LoadFile(const std::filesystem::path& file);
  static bool Exists(std::string_view path);
  // The file a resource path resolves to, if any.
  static std::optional<std::filesystem::path> Locate(std::string_view path);

  // Releases loaded assets that nothing references any more. Nothing is
  // cached yet, so there is nothing to release; a renderer that keeps
  // textures fills this in.
  static void UnloadUnusedAssets() {}
};

// Object templates: a builder per resource path that makes a fresh object.
// A path registered by itself comes before a family's answer for it.
class Templates {
 public:
  using Builder = std::function<GameObject*()>;
  static void Register(const std::string& path, Builder builder);
  // Forgets the builder of a path (a test's own templates, once it ends).
  // A family's paths go only with their family.
  static void Unregister(std::string_view path);
  // Asks `family` for every path that starts with `folder`; a second family
  // for the same folder replaces the first.
  static void RegisterFamily(std::string folder, std::shared_ptr<const TemplateFamily> family);
  static void UnregisterFamily(std::string_view folder);
  // The family asked for `folder`, or null.
  static std::shared_ptr<const TemplateFamily> FamilyAt(std::string_view folder);
  static bool Contains(std::string_view path);
  // Builds an instance inside a build scope (so Awake sees the builder's
  // values) and parents it. Null, with a log line, for an unknown path.
  static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr,
                                 bool worldPositionStays = false);

 private:
  static Builder Find(std::string_view path);
};

// Templates whose paths follow from a table (every class, level and type of
// an item, say): registering them costs one entry, and a template's builder
// is made when its path is asked for. Asked on the main thread, outside the
// registry's lock, so it may read resources and log.
class TemplateFamily {
 public:
  virtual ~TemplateFamily() = default;
  // The builder of one of the family's paths; empty for any other path.
  virtual Templates::Builder Find(std::string_view path) const = 0;
  // Whether the path is one of the family's; a family whose builders cost
  // something to make answers without making one.
  virtual bool Has(std::string_view path) const { return static_cast<bool>(Find(path)); }
  // Every path of the family, in its own order.
  virtual std::vector<std::string> Paths() const = 0;
};

}  // namespace Engine
