/*
 * Converts between screen, world and text forms, builds and measures meshes, and offers waits as
 * coroutines. The functions keep no state of their own, so they need no set order of calls. Bounds
 * are built up in layers: the object overload gathers renderers, the list overload merges them,
 * and RendererBounds turns each local box into a world one. Bad input mostly yields a fallback
 * value, such as white, -1 or empty bounds, so callers have to test for it.
 */
#include "sdk/gui/UtilPMGUI.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>

#include "core/assets/Texture2D.h"
#include "engine/core/Debug.h"
#include "engine/device/Device.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Time.h"
#include "engine/math/Color32.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Camera.h"
#include "engine/ui/MeshFilter.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/Screen.h"

namespace PM {

using Engine::Bounds;
using Engine::Vector3;

// A rectangle negative in both sizes therefore contains every point.
bool UtilPMGUI::Contains(const Engine::Rect& rect, Engine::Vector2 point) {
  const bool testX = rect.xMin() <= rect.xMax();
  const bool testY = rect.yMin() <= rect.yMax();
  if (testX && (point.x < rect.xMin() || point.x > rect.xMax())) return false;
  if (testY && (point.y < rect.yMin() || point.y > rect.yMax())) return false;
  return true;
}

// Comparing the longer and shorter side makes the answer the same in portrait and landscape. Both
// limits are exclusive: 1024 x 768 passes, 1280 x 700 does not.
bool UtilPMGUI::IsScreenHD() {
  const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
  return std::max(w, h) > 1000 && std::min(w, h) > 700;
}

std::shared_ptr<Engine::Mesh> UtilPMGUI::CreateMeshCopy(const Engine::Mesh& mesh) {
  auto copy = std::make_shared<Engine::Mesh>();
  copy->name = mesh.name;
  copy->vertices = mesh.vertices;
  copy->uv[0] = mesh.uv[0];
  copy->colors32 = mesh.colors32;
  copy->triangles = mesh.triangles;
  copy->RecalculateBounds();
  return copy;
}

// Writes one colour per vertex and replaces earlier ones, so it has to run again after vertices
// are added.
void UtilPMGUI::SetMeshColors(Engine::Mesh& mesh, Engine::Color color) {
  mesh.colors32.assign(mesh.vertices.size(), Engine::Color32::FromColor(color));
}

Vector3 UtilPMGUI::TranslatePointerPosition(const Engine::Camera& camera, Vector3 screenPoint) {
  Vector3 world = camera.ScreenToWorldPoint(screenPoint);
  // Replaces whatever depth the conversion gave, so z depends on the camera alone. One unit along
  // positive z is in front only for a camera facing that way.
  world.z = camera.GetTransform()->Position().z + 1;
  return world;
}

void UtilPMGUI::ResetTransform(Engine::Transform& transform) {
  transform.SetLocalPosition({});
  transform.SetLocalScale(Vector3::one());
  transform.SetLocalEulerZ(0);
}

void UtilPMGUI::MoveToLayer(Engine::Transform& root, int layer) {
  // An explicit stack: a deep hierarchy must not exhaust the call stack.
  std::vector<Engine::Transform*> pending{&root};
  // Children come off the stack last to first, which does no harm because each object gets the
  // same layer.
  while (!pending.empty()) {
    Engine::Transform* t = pending.back();
    pending.pop_back();
    t->GetGameObject()->SetLayer(layer);
    for (Engine::Transform* child : t->Children()) pending.push_back(child);
  }
}

Engine::Color UtilPMGUI::ColorFromString(std::string_view text) {
  float parts[3];
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    // After the last part, start is one past the text's end, so a missing part is caught here;
    // substr would throw on such a position. With only two parts, the third pass ends here in
    // white. Anything after the third part is ignored.
    if (start > text.size()) return Engine::Color::white();
    const size_t end = std::min(text.find(separator, start), text.size());
    const auto value = Engine::ParseFloat(text.substr(start, end - start));
    if (!value) return Engine::Color::white();
    parts[i] = *value;
    start = end + 1;
  }
  return {parts[0], parts[1], parts[2], 1};
}

std::string UtilPMGUI::ColorToString(Engine::Color color) {
  return Engine::FormatNumber(color.r, "") + separator + Engine::FormatNumber(color.g, "") + separator +
         Engine::FormatNumber(color.b, "");
}

std::shared_ptr<Engine::Mesh> UtilPMGUI::PrepareMesh(float width, float height) {
  auto mesh = std::make_shared<Engine::Mesh>();
  // Half the quad's size, since the corners span a tenth of width and height: for 20 x 10 the
  // shift is (-1, -0.5) and the corners run from (-1, -0.5) to (1, 0.5).
  const Vector3 shift{-width / 20, -height / 20, 0};
  for (int i = 0; i < 4; ++i) {
    // Bit by bit, i gives bottom left, bottom right, top left, top right.
    const float col = static_cast<float>(i % 2), row = static_cast<float>(i / 2);
    mesh->vertices.push_back(Vector3{col * width * 0.1f, row * height * 0.1f, 0} + shift);
    mesh->uv[0].push_back({col, row, 0, 0});
    mesh->uv[1].push_back({col, row, 0, 0});
    mesh->normals.push_back({0, 0, -1});
  }
  // Both triangles wind so that they face negative z, in agreement with the normals; changing the
  // corner order means changing these too.
  mesh->triangles = {0, 2, 1, 2, 3, 1};
  mesh->name = "plane" + Engine::FormatNumber(width, "") + "x" + Engine::FormatNumber(height, "");
  mesh->RecalculateBounds();
  return mesh;
}

// With width 7, "hello big world" becomes "hello", " big" and " world", each followed by a line
// break. A text that already fits comes back unchanged, without a line break at its end.
std::string UtilPMGUI::Wrap(std::string_view text, int textWidth) {
  // At least one code point per line, so each pass takes something off the rest and the loop ends.
  const size_t width = textWidth > 0 ? static_cast<size_t>(textWidth) : 1;
  if (Engine::CodePointCount(text) <= width) return std::string(text);
  std::string out;
  std::string_view rest = text;
  while (!rest.empty()) {
    if (Engine::CodePointCount(rest) < width) {
      out.append(rest).push_back('\n');
      break;
    }
    std::string_view piece = Engine::TruncateToCodePoints(rest, width);
    // Back to the last space; one at the very start cannot end a line.
    const size_t space = piece.rfind(' ');
    if (space != std::string_view::npos && space > 0) piece = piece.substr(0, space);
    out.append(piece).push_back('\n');
    // Only what was written is removed, so the space at the cut stays and no character is lost.
    rest.remove_prefix(piece.size());
  }
  return out;
}

Engine::Camera* UtilPMGUI::GetCameraWithTag(std::string_view tag) {
  for (Engine::Camera* camera : Engine::Camera::AllCameras()) {
    if (camera->GetGameObject()->CompareTag(tag)) return camera;
  }
  return nullptr;
}

// Zero or a negative count finishes without waiting.
Engine::Routine UtilPMGUI::WaitForFrames(int frames) {
  for (int i = 0; i < frames; ++i) co_await Engine::WaitForEndOfFrame{};
}

// The clock is looked at once a frame, so the wait ends on the first frame at or after the given
// time, not exactly on it.
Engine::Routine UtilPMGUI::WaitForSecondsRealTime(float seconds) {
  const float start = Engine::Time::RealtimeSinceStartup();
  while (Engine::Time::RealtimeSinceStartup() - start < seconds) co_await Engine::NextFrame{};
}

float UtilPMGUI::ScreenWorldWidth(const Engine::Camera* camera) {
  if (!camera) {
    Engine::Debug::LogWarning("Camera is null");
    return -1;
  }
  if (!camera->Orthographic()) return -1;
  // The orthographic size is half the visible height: size 5 on a 1920 x 1080 screen gives 10 x
  // 1920 / 1080, about 17.8.
  return 2 * camera->OrthographicSize() * static_cast<float>(Engine::Screen::Width()) /
         static_cast<float>(Engine::Screen::Height());
}

Bounds UtilPMGUI::Encapsulate(const Bounds& a, const Bounds& b) {
  const Vector3 lo{std::min(a.min().x, b.min().x), std::min(a.min().y, b.min().y), std::min(a.min().z, b.min().z)};
  const Vector3 hi{std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y), std::max(a.max().z, b.max().z)};
  return Bounds::FromMinMax(lo, hi);
}

Bounds UtilPMGUI::RendererBounds(const Engine::MeshRenderer& renderer) {
  const auto* filter = renderer.GetComponent<Engine::MeshFilter>();
  if (!filter || !filter->mesh || filter->mesh->vertices.empty()) return {};
  const Engine::Transform& t = *renderer.GetTransform();
  const Bounds& local = filter->mesh->bounds;
  bool first = true;
  Vector3 lo, hi;
  // The three bits of the number pick minimum or maximum per axis: corner 5 is maximum x, minimum
  // y, maximum z. All eight are needed because a rotation can turn any of them into an extreme.
  // The result encloses the turned local box, so it can be larger than the mesh itself.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 p{corner & 1 ? local.max().x : local.min().x, corner & 2 ? local.max().y : local.min().y,
                    corner & 4 ? local.max().z : local.min().z};
    const Vector3 w = t.TransformPoint(p);
    if (first) {
      // Starting from the first corner rather than from zero keeps the world origin out of the
      // box.
      lo = hi = w;
      first = false;
    }
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
  }
  return Bounds::FromMinMax(lo, hi);
}

Bounds UtilPMGUI::CalculateObjectBounds(const std::vector<Engine::MeshRenderer*>& renderers) {
  Bounds result;
  bool started = false;
  for (const Engine::MeshRenderer* renderer : renderers) {
    if (!renderer) continue;
    const Bounds b = RendererBounds(*renderer);
    if (!started) {
      if (IsEmpty(b)) continue;
      result = b;
      started = true;
    } else {
      result = Encapsulate(result, b);
    }
  }
  return result;
}

Bounds UtilPMGUI::CalculateObjectBounds(const Engine::GameObject& object) {
  // The object itself is measured even when inactive; the active check applies to its descendants,
  // and an inactive one hides its whole subtree.
  return CalculateObjectBounds(GetComponentsInChildrenRecursively<Engine::MeshRenderer>(object));
}

void UtilPMGUI::CopyColliderToObject(const Engine::Collider* source, Engine::GameObject& target) {
  // The cast of a null source is null as well, so a missing collider ends in the same error and
  // leaves the target unchanged.
  const auto* box = dynamic_cast<const Engine::BoxCollider*>(source);
  if (!box) {
    Engine::Debug::LogError("Unsupported collider type");
    return;
  }
  auto* copy = Engine::GetOrAddComponent<Engine::BoxCollider>(target);
  copy->SetCenter(box->Center());
  copy->SetSize(box->Size());
}

std::shared_ptr<Orvandel::Assets::Texture2D> UtilPMGUI::ResizeTexture(const Orvandel::Assets::Texture2D& texture,
                                                                       int width, int height) {
  auto out = std::make_shared<Orvandel::Assets::Texture2D>(width, height);
  const int sw = texture.Width(), sh = texture.Height();
  // Avoids dividing by a zero size and reading pixels from an empty source.
  if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0) return out;
  const float rx = static_cast<float>(sw) / static_cast<float>(width), ry = static_cast<float>(sh) / static_cast<float>(height);
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      const float x = rx * static_cast<float>(i), y = ry * static_cast<float>(j);
      const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
      // At the right and bottom limits the neighbour is the pixel itself. Going from 4 to 8 pixels
      // wide, i = 3 lands on x = 1.5 and mixes pixels 1 and 2 equally, while i = 7 lands on 3.5
      // and uses pixel 3 twice.
      const int x1 = x0 + 1 < sw ? x0 + 1 : x0, y1 = y0 + 1 < sh ? y0 + 1 : y0;
      const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
      const auto p00 = texture.GetPixel(x0, y0), p10 = texture.GetPixel(x1, y0);
      const auto p01 = texture.GetPixel(x0, y1), p11 = texture.GetPixel(x1, y1);
      std::array<uint8_t, 4> to{0, 0, 0, 255};
      for (size_t k = 0; k < 3; ++k) {
        const float v = (1 - fy) * ((1 - fx) * p00[k] + fx * p10[k]) + fy * ((1 - fx) * p01[k] + fx * p11[k]);
        to[k] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
      }
      out->SetPixel(i, j, to);
    }
  }
  return out;
}

float UtilPMGUI::GetiOSVersion() {
  std::string description = Engine::Device::OperatingSystem();
  const std::string marker = "iPhone OS ";
  // "iPhone OS 8.1.2" becomes "8.1.2"; the scan below stops at the second dot and 8.1 is returned.
  if (const size_t at = description.find(marker); at != std::string::npos) description.erase(at, marker.size());
  // The leading "major.minor" of what is left.
  size_t end = 0;
  bool dot = false;
  while (end < description.size() && (std::isdigit(static_cast<unsigned char>(description[end])) ||
                                      (description[end] == '.' && !dot))) {
    dot = dot || description[end] == '.';
    ++end;
  }
  const auto version = Engine::ParseFloat(description.substr(0, end));
  return version ? *version : -1.0f;
}

int32_t UtilPMGUI::TimeStamp() {
  // Fractions of a second are dropped, so calls within the same second give the same number.
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return static_cast<int32_t>(seconds);
}

int32_t UtilPMGUI::CreateUniqueId() { return TimeStamp() + Engine::Random::Range(0, 1000000); }

}  // namespace PM
