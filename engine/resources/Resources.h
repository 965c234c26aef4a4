#pragma once
// Built-in resources: text files under resources/, looked up by path without
// extension ("Core/config" finds resources/Core/config.json), and object
// templates registered by path.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/StdFunction.h"

namespace Engine {

class GameObject;
class Transform;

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
  static bool Exists(std::string_view path);
  // The file a resource path resolves to, if any.
  static std::optional<std::filesystem::path> Locate(std::string_view path);

  // Releases loaded assets that nothing references any more. Nothing is
  // cached yet, so there is nothing to release; a renderer that keeps
  // textures fills this in.
  static void UnloadUnusedAssets() {}
};

// Object templates: a builder per resource path that makes a fresh object.
class Templates {
 public:
  using Builder = std::function<GameObject*()>;
  static void Register(const std::string& path, Builder builder);
  // Forgets the builder of a path (a test's own templates, once it ends).
  static void Unregister(std::string_view path);
  static bool Contains(std::string_view path);
  // Builds an instance inside a build scope (so Awake sees the builder's
  // values) and parents it. Null, with a log line, for an unknown path.
  static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr,
                                 bool worldPositionStays = false);
};

}  // namespace Engine
