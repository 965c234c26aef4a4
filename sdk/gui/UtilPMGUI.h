#pragma once
// The GUI kit's helpers: screen and pointer conversions, simple meshes,
// bounds of objects, layers, colour texts, text wrapping and waits. All
// class-level; main thread.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Mesh.h"

namespace Orvandel::Assets {
class Texture2D;
}

namespace Engine {
class Camera;
class Collider;
class MeshRenderer;
}  // namespace Engine

namespace PM {

class UtilPMGUI {
 public:
  // Parts of a colour text (U+001E, the record separator).
  static constexpr char separator = '\x1e';

  // True on the desktop, which plays the editor's part for the kit (the
  // mouse drives touches there).
  static bool IsInEditor() { return true; }
  // Inclusive on both axes; an axis whose minimum lies above its maximum
  // (a negative size) is not tested.
  static bool Contains(const Engine::Rect& rect, Engine::Vector2 point);
  static float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }
  static float Sign(float value, float defaultWhenZero) {
    return value > 0 ? 1.0f : (value < 0 ? -1.0f : defaultWhenZero);
  }
  // The longer screen side above 1000 pixels and the shorter above 700.
  static bool IsScreenHD();
  static std::shared_ptr<Engine::Mesh> CreateMeshCopy(const Engine::Mesh& mesh);
  static void SetMeshColors(Engine::Mesh& mesh, Engine::Color color);
  // The camera's screen-to-world conversion, z one unit in front of it.
  static Engine::Vector3 TranslatePointerPosition(const Engine::Camera& camera, Engine::Vector3 screenPoint);
  static void ResetTransform(Engine::Transform& transform);
  // The root and every descendant, active or not.
  static void MoveToLayer(Engine::Transform& root, int layer);
  // Red, green and blue in the invariant culture; white for fewer than three
  // parts or a part that is no number. Alpha is 1 and is not written.
  static Engine::Color ColorFromString(std::string_view text);
  static std::string ColorToString(Engine::Color color);
  static int BoolToInt(bool value) { return value ? 1 : 0; }
  static bool IntToBool(int value) { return value != 0; }
  // A quad of width/10 x height/10 centred on the origin, named
  // "plane<width>x<height>".
  static std::shared_ptr<Engine::Mesh> PrepareMesh(float width, float height);
  // Lines of at most textWidth code points, each ending in "\n", cut back to
  // the last space (which starts the next line); a piece with no space to
  // cut at is cut hard at textWidth.
  static std::string Wrap(std::string_view text, int textWidth);
  static std::string StripBOM(std::string text) { return text; }
  // The first enabled camera on an object of that tag, or null.
  static Engine::Camera* GetCameraWithTag(std::string_view tag);
  static Engine::Routine WaitForFrames(int frames);
  static Engine::Routine WaitForSecondsRealTime(float seconds);
  // 2 x orthographic size x the screen's aspect; -1 for no camera (logged)
  // or one that is not orthographic.
  static float ScreenWorldWidth(const Engine::Camera* camera);
  // The world bounds of the meshes drawn by the object and its active
  // descendants; empty bounds when none has any.
  static Engine::Bounds CalculateObjectBounds(const Engine::GameObject& object);
  static Engine::Bounds CalculateObjectBounds(const std::vector<Engine::MeshRenderer*>& renderers);
  // The world bounds one renderer's mesh covers; empty without a mesh.
  static Engine::Bounds RendererBounds(const Engine::MeshRenderer& renderer);
  // Gives the target a collider like the source (a box); any other kind
  // logs "Unsupported collider type".
  static void CopyColliderToObject(const Engine::Collider* source, Engine::GameObject& target);
  // A new picture of that size, sampled bilinearly from the source; alpha 1.
  static std::shared_ptr<Orvandel::Assets::Texture2D> ResizeTexture(const Orvandel::Assets::Texture2D& texture,
                                                                    int width, int height);
  // The iOS version at the start of the system's description, -1 when it
  // names none (as on the desktop).
  static float GetiOSVersion();
  // Seconds since 1970, as a 32-bit number; a unique id adds a random
  // 0..999,999 to it.
  static int32_t TimeStamp();
  static int32_t CreateUniqueId();

  // Components of type T on the object and its active descendants, depth
  // first, each once.
  template <class T>
  static std::vector<T*> GetComponentsInChildrenRecursively(const Engine::GameObject& object) {
    std::vector<T*> out;
    Collect(object, out);
    return out;
  }

  // A component of type T on the object or an active descendant.
  template <class T>
  static bool HasComponentInChildren(const Engine::GameObject& object) {
    return !GetComponentsInChildrenRecursively<T>(object).empty();
  }
  // The object's own component first, then those of the object and its
  // active descendants depth first, each once.
  template <class T>
  static std::vector<T*> GetComponentsInChildrenAndParent(const Engine::GameObject& object) {
    std::vector<T*> out;
    if (T* own = object.GetComponent<T>()) out.push_back(own);
    for (T* c : GetComponentsInChildrenRecursively<T>(object)) {
      if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
  }

  static bool IsEmpty(const Engine::Bounds& bounds) {
    return bounds.center == Engine::Vector3{} && bounds.extents == Engine::Vector3{};
  }
  // The smallest box around both.
  static Engine::Bounds Encapsulate(const Engine::Bounds& a, const Engine::Bounds& b);

 private:
  template <class T>
  static void Collect(const Engine::GameObject& object, std::vector<T*>& out) {
    for (T* c : object.GetComponents<T>()) out.push_back(c);
    for (Engine::Transform* child : object.GetTransform()->Children()) {
      if (child->GetGameObject()->ActiveSelf()) Collect(*child->GetGameObject(), out);
    }
  }
};

// Calls a callback only when one is set.
struct ActionExtension {
  template <class F, class... A>
  static void fire(const F& callback, A&&... args) {
    if (callback) callback(std::forward<A>(args)...);
  }
};

}  // namespace PM
