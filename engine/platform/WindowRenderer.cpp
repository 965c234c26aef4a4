#include "engine/platform/WindowRenderer.h"

#include "engine/platform/GlFunctions.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/platform/DrawOrder.h"
#include "engine/platform/GlyphAtlas.h"
#include "engine/platform/PictureCache.h"
#include "engine/platform/ShaderLibrary.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/Material.h"
#include "engine/ui/MeshFilter.h"
#include "engine/ui/MeshRenderer.h"
#include "engine/ui/RadialFillSprite.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIHitArea.h"
#include "engine/ui/UIItem.h"
#include "engine/ui/UIClipArea.h"
#include "engine/ui/UIScrollArea.h"

namespace Engine {
namespace {

struct Rgba8 {
  uint8_t r, g, b, a;
};

// What the default shader reads. Kept small: the software GL fetches and
// copies every byte of every vertex.
struct Vertex {
  float x, y;
  float u, v;
  Rgba8 color;
};

// A mesh vertex for a content shader that reads the extra channels.
struct WideVertex {
  Vertex base;
  float uv1[4], uv2[4], uv3[4];
};

// Rounds half away from zero as lround does (exactly: a float below 256 plus
// one half is exact in double), without the library call per channel.
uint8_t Byte(float v) {
  const float x = std::clamp(v, 0.0f, 1.0f) * 255.0f;
  return static_cast<uint8_t>(x >= 0 ? static_cast<int>(static_cast<double>(x) + 0.5) : 0);  // NaN gives 0
}
Rgba8 Pack(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// What the renderer draws of a component, by its dynamic type.
enum Kind : uint16_t {
  kSprite = 1 << 0,
  kSlicedSprite = 1 << 1,
  kClippedSprite = 1 << 2,
  kRadialFillSprite = 1 << 3,
  kTextMesh = 1 << 4,
  kMeshFilter = 1 << 5,
  kMeshRenderer = 1 << 6,
  kTrailRenderer = 1 << 7,
  kScrollArea = 1 << 8,
  kClipArea = 1 << 9,
  kParticleSystem = 1 << 10,
  kRawImage = 1 << 11,
};

// What an item is, for the frame's counts.
enum class Drawn : uint8_t { Sprite, Glyphs, Particles, Other };

// A transform's world mapping of local (x, y): origin plus two axes.
struct Frame2D {
  Vector3 origin, ax, ay;
  explicit Frame2D(const Transform& t) {
    const Transform::Affine& m = t.WorldMatrix();
    origin = {m.tx, m.ty, m.tz};
    ax = {m.a, m.c, 0};
    ay = {m.b, m.d, 0};
  }
  void Map(float x, float y, float& wx, float& wy) const {
    wx = origin.x + ax.x * x + ay.x * y;
    wy = origin.y + ax.y * x + ay.y * y;
  }
};

struct Item {
  float z;
  int order;
  int layer;
  GLuint texture;
  const ShaderProgram* shader;
  GLuint atlas = 0;  // the material's second picture; 0 for none
  int clip;  // index into the frame's clip rectangles, -1 for none
  uint32_t firstIndex = 0;  // gathering: into the scratch indices; sorted: into the frame's indices
  uint32_t indexCount = 0;
  uint32_t firstVertex = 0;
  bool wide = false;   // indices into the wide vertices
  bool quads = false;  // only quads from firstVertex on: its indices follow from them, none are kept
  Drawn what = Drawn::Other;
};

// The components of one active object that draw, each the first of its kind
// that is not being destroyed (as GetComponent finds it).
struct Drawable {
  GameObject* object = nullptr;
  const Transform* transform = nullptr;
  Sprite* sprite = nullptr;
  uint16_t spriteKind = 0;
  TextMesh* text = nullptr;
  MeshFilter* filter = nullptr;
  MeshRenderer* meshRenderer = nullptr;
  TrailRenderer* trail = nullptr;
  ParticleSystem* particles = nullptr;
};

// A growing array of plain values written in place: Append makes room and
// hands it out unset, and the storage is kept from frame to frame, so
// filling it costs no check per element and no clearing.
template <class T>
class FrameArray {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  T* Append(size_t n) {
    if (size_ + n > capacity_) Grow(size_ + n);
    T* at = data_.get() + size_;
    size_ += n;
    return at;
  }
  void Clear() { size_ = 0; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T* data() const { return data_.get(); }

 private:
  void Grow(size_t atLeast) {
    capacity_ = std::max({atLeast, capacity_ * 2, size_t{256}});
    auto grown = std::make_unique_for_overwrite<T[]>(capacity_);
    if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_ * sizeof(T));
    data_ = std::move(grown);
  }

  std::unique_ptr<T[]> data_;
  size_t size_ = 0, capacity_ = 0;
};

// A vertex array with its own growing buffer.
struct Stream {
  GLuint vao = 0, vbo = 0;
  size_t capacity = 0;  // bytes

  // Replaces the buffer's contents, reallocating only when it must grow.
  void Upload(const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    if (bytes > capacity) {
      capacity = std::max(bytes, capacity * 2);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
  }
};

// One glyph of a text mesh in the mesh's local space, cached per build version.
struct LocalGlyph {
  float x0, y0, x1, y1;
  Rect uv;
  GLuint texture;
  Rgba8 color;
};
struct TextCache {
  uint64_t version = UINT64_MAX;
  std::vector<LocalGlyph> glyphs;
};

}  // namespace

struct WindowRenderer::Impl {
  PictureCache pictures;
  GlyphAtlas glyphs;
  ShaderLibrary shaders;
  Stream lean, wide;
  GLuint ibo = 0;
  size_t indexCapacity = 0;  // bytes

  FrameArray<Vertex> vertices;
  std::vector<WideVertex> wideVertices;
  std::vector<uint32_t> scratchIndices;  // of the items that are not only quads, in gather order
  FrameArray<uint32_t> indices;          // in draw order
  std::vector<Item> items;
  std::vector<DrawKey> keys, keyScratch;  // the items that draw, in draw order
  std::vector<Rect> clips;  // world rectangles
  std::unordered_map<int, TextCache> texts;  // by text mesh instance id
  // Finding a component's kind with dynamic_cast on every component of every
  // object each frame costs more than the rest of the gathering; the kinds
  // of a type are found once. Runs of one type skip the lookup.
  std::unordered_map<const std::type_info*, uint16_t> kinds;
  const std::type_info* lastType = nullptr;
  uint16_t lastKind = 0;
  // What draws, found again only when the object tree changes shape: most
  // frames move things and change nothing else.
  std::vector<Drawable> drawables;
  std::vector<const UIScrollArea*> areas;  // of the active objects, in creation order
  std::vector<const UIClipArea*> clipAreas;  // likewise
  const Runtime* collectedRuntime = nullptr;
  uint64_t collectedVersion = 0;
  std::vector<std::pair<const Transform*, int>> containers;  // scroll and clip areas' contents, each with its clip
  std::vector<int> liveTexts;
  const ShaderProgram* defaultShader = nullptr;  // this frame's
  std::vector<ParticleQuad> particleQuads;  // one system's, reused
  std::vector<Rect> views;  // this frame's cameras' world rectangles, for culling particles
  RenderStats counts;  // this frame's sprites, particles and glyphs
  // The shader and second picture of each material name a mesh has asked
  // for, found again only when the material table changes.
  struct MaterialLook {
    const ShaderProgram* shader = nullptr;
    GLuint atlas = 0;
  };
  std::map<std::string, MaterialLook, std::less<>> materialLooks;
  uint64_t materialsVersion = UINT64_MAX;
  // The pictures of one sprite collection, by sprite id.
  struct CollectionPictures {
    std::string name;  // of the collection they were found for
    uint64_t checkedFrame = 0;
    std::vector<SpritePicture> byId;
    std::vector<bool> known;
  };
  std::unordered_map<const SpriteCollection*, CollectionPictures> collectionPictures;
  // Consecutive sprites mostly share a collection.
  const SpriteCollection* lastCollection = nullptr;
  CollectionPictures* lastPictures = nullptr;
  uint64_t frame = 0;

  Impl() {
    glGenBuffers(1, &ibo);
    for (Stream* stream : {&lean, &wide}) {
      glGenVertexArrays(1, &stream->vao);
      glGenBuffers(1, &stream->vbo);
      glBindVertexArray(stream->vao);
      glBindBuffer(GL_ARRAY_BUFFER, stream->vbo);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
      const GLsizei stride = stream == &lean ? sizeof(Vertex) : sizeof(WideVertex);
      const auto attribute = [stride](GLuint index, GLint count, GLenum type, GLboolean normalized, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, normalized, stride, reinterpret_cast<const void*>(offset));
      };
      attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, x));
      attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, u));
      attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
      if (stream == &wide) {
        attribute(3, 4, GL_FLOAT, GL_FALSE, offsetof(WideVertex, uv1));
        attribute(4, 4, GL_FLOAT, GL_FALSE, offsetof(WideVertex, uv2));
        attribute(5, 4, GL_FLOAT, GL_FALSE, offsetof(WideVertex, uv3));
      }
    }
    glBindVertexArray(0);
  }
  ~Impl() {
    for (Stream* stream : {&lean, &wide}) {
      glDeleteBuffers(1, &stream->vbo);
      glDeleteVertexArrays(1, &stream->vao);
    }
    glDeleteBuffers(1, &ibo);
  }

  uint16_t KindOf(const Component& c) {
    const std::type_info* type = &typeid(c);
    if (type == lastType) return lastKind;
    lastType = type;
    lastKind = FindKind(c);
    return lastKind;
  }
  uint16_t FindKind(const Component& c) {
    auto [it, fresh] = kinds.try_emplace(&typeid(c), 0);
    if (fresh) {
      uint16_t kind = 0;
      if (dynamic_cast<const Sprite*>(&c)) kind |= kSprite;
      if (dynamic_cast<const SlicedSprite*>(&c)) kind |= kSlicedSprite;
      if (dynamic_cast<const ClippedSprite*>(&c)) kind |= kClippedSprite;
      if (dynamic_cast<const RadialFillSprite*>(&c)) kind |= kRadialFillSprite;
      if (dynamic_cast<const RawImage*>(&c)) kind |= kRawImage;
      if (dynamic_cast<const TextMesh*>(&c)) kind |= kTextMesh;
      if (dynamic_cast<const MeshFilter*>(&c)) kind |= kMeshFilter;
      if (dynamic_cast<const MeshRenderer*>(&c)) kind |= kMeshRenderer;
      if (dynamic_cast<const TrailRenderer*>(&c)) kind |= kTrailRenderer;
      if (dynamic_cast<const UIScrollArea*>(&c)) kind |= kScrollArea;
      if (dynamic_cast<const UIClipArea*>(&c)) kind |= kClipArea;
      if (dynamic_cast<const ParticleSystem*>(&c)) kind |= kParticleSystem;
      it->second = kind;
    }
    return it->second;
  }

  // ---- gathering -----------------------------------------------------------

  Item& Begin(const Component& c, float z, GLuint texture, const ShaderProgram* shader, int clip) {
    Item& item = items.emplace_back();
    item.z = z;
    item.order = c.GetInstanceID();
    item.layer = c.GetGameObject()->Layer();
    item.texture = texture;
    item.shader = shader;
    item.atlas = 0;
    item.clip = clip;
    item.what = Drawn::Other;
    item.firstIndex = static_cast<uint32_t>(scratchIndices.size());
    item.firstVertex = static_cast<uint32_t>(vertices.size());
    return item;
  }

  static void Set(Vertex& vx, const Frame2D& f, float x, float y, float u, float v, Rgba8 color) {
    f.Map(x, y, vx.x, vx.y);
    vx.u = u;
    vx.v = v;
    vx.color = color;
  }

  uint32_t Push(const Frame2D& f, float x, float y, float u, float v, Rgba8 color) {
    const auto at = static_cast<uint32_t>(vertices.size());
    Set(*vertices.Append(1), f, x, y, u, v, color);
    return at;
  }

  // A quad from local (x0, y0)-(x1, y1) with picture coordinates (u0, v0)-(u1, v1):
  // lower left, lower right, upper right, upper left.
  void Quad(Item& item, const Frame2D& f, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
            float v1, Rgba8 color) {
    assert(item.quads || item.indexCount == 0);  // an item is all quads or all indexed
    Vertex* v = vertices.Append(4);
    Set(v[0], f, x0, y0, u0, v0, color);
    Set(v[1], f, x1, y0, u1, v0, color);
    Set(v[2], f, x1, y1, u1, v1, color);
    Set(v[3], f, x0, y1, u0, v1, color);
    item.quads = true;
    item.indexCount += 6;
  }

  // The clip rectangle a scroll area puts on what lies under its content.
  void AddClip(const UIScrollArea& area) {
    if (!area.IsActiveAndEnabled()) return;
    const UIItem* background = area.backgroundUIItem.Get();
    AddClip(area.contentContainer.Get(), background ? background->GetGameObject()->GetComponent<UIHitArea>() : nullptr);
  }
  void AddClip(const UIClipArea& area) {
    if (area.IsActiveAndEnabled()) AddClip(area.contentContainer.Get(), area.bounds.Get());
  }
  void AddClip(const Transform* content, const UIHitArea* hit) {
    if (!content || !hit) return;
    clips.push_back(hit->WorldBounds());
    containers.push_back({content, static_cast<int>(clips.size() - 1)});
  }

  int ClipOf(const Transform* t) {
    if (containers.empty()) return -1;
    int found = -1;
    for (const Transform* up = t; up; up = up->Parent()) {
      for (const auto& [content, clip] : containers) {
        if (content != up) continue;
        if (found < 0) {
          found = clip;
        } else {
          // Nested lists: the inner rectangle cut by the outer one.
          const Rect a = clips[static_cast<size_t>(found)], b = clips[static_cast<size_t>(clip)];
          const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
          const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
          clips.push_back({x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
          found = static_cast<int>(clips.size() - 1);
        }
      }
    }
    return found;
  }

  // The picture of a sprite's current definition `def`, without building
  // its name every frame.
  SpritePicture PictureOf(const Sprite& sprite, const SpriteDefinition& def) {
    const SpriteCollection* collection = sprite.Collection().get();
    if (collection != lastCollection) {
      CollectionPictures& entry = collectionPictures[collection];
      // A collection freed and another made at its address is told by its
      // name; nothing is freed while a frame gathers, so once a frame will do.
      if (entry.checkedFrame != frame) {
        entry.checkedFrame = frame;
        if (entry.name != collection->Name()) {
          entry.name = collection->Name();
          entry.byId.clear();
          entry.known.clear();
        }
      }
      lastCollection = collection;
      lastPictures = &entry;
    }
    CollectionPictures& entry = *lastPictures;
    const auto id = static_cast<size_t>(sprite.SpriteId());
    if (id >= entry.known.size()) {
      entry.known.resize(id + 1);
      entry.byId.resize(id + 1);
    }
    if (!entry.known[id]) {
      entry.byId[id] = pictures.Find(entry.name, def.name, def.picture);
      entry.known[id] = true;
    }
    return entry.byId[id];
  }

  void GatherSprite(const Sprite& sprite, const Transform& transform, uint16_t kind, int clip) {
    const SpriteDefinition* def = sprite.CurrentSprite();
    if (!def || sprite.Alpha() <= 0) return;
    // A run-time picture not given yet draws nothing, not a placeholder.
    if ((kind & kRawImage) && !static_cast<const RawImage&>(sprite).HasTexture()) return;
    const SpritePicture picture = PictureOf(sprite, *def);
    Rect uv = picture.wholePicture ? Rect{0, 0, 1, 1} : def->uv;
    Color tint = sprite.GetColor();
    if (picture.placeholder) tint = {picture.tint.r * tint.r, picture.tint.g * tint.g, picture.tint.b * tint.b, tint.a};
    const Rgba8 color = Pack(tint);
    const Frame2D f(transform);
    Item& item = Begin(sprite, f.origin.z, picture.texture, defaultShader, clip);  // the sprite's depth
    item.what = Drawn::Sprite;

    const Rect r = sprite.LocalBounds();
    if (r.width <= 0 || r.height <= 0) return;
    float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();

    if (kind & kClippedSprite) {
      const Rect c = static_cast<const ClippedSprite&>(sprite).VisibleClipRect();
      u0 = uv.x + c.xMin() * uv.width;
      u1 = uv.x + c.xMax() * uv.width;
      v0 = uv.y + c.yMin() * uv.height;
      v1 = uv.y + c.yMax() * uv.height;
    }
    if (sprite.FlipX()) std::swap(u0, u1);
    if (sprite.FlipY()) std::swap(v0, v1);

    if (kind & kRadialFillSprite) {
      const auto& polygon = static_cast<const RadialFillSprite&>(sprite).VisiblePolygon();
      if (polygon.size() < 3) return;
      // The polygon's points are consecutive vertices: a fan from the first.
      const uint32_t first = static_cast<uint32_t>(vertices.size());
      for (const Vector2& p : polygon) {
        const float s = (p.x - r.x) / r.width, t = (p.y - r.y) / r.height;
        Push(f, p.x, p.y, u0 + (u1 - u0) * s, v0 + (v1 - v0) * t, color);
      }
      for (uint32_t i = 1; i + 1 < polygon.size(); ++i)
        scratchIndices.insert(scratchIndices.end(), {first, first + i, first + i + 1});
      item.indexCount += static_cast<uint32_t>((polygon.size() - 2) * 3);
      return;
    }

    if (kind & kSlicedSprite) {
      const auto* sliced = static_cast<const SlicedSprite*>(&sprite);
      const SlicedSprite::Grid g = sliced->SliceGrid(r, u0, v0, u1, v1);
      const float* xs = g.xs;
      const float* ys = g.ys;
      const float* us = g.us;
      const float* vs = g.vs;
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
          if (i == 1 && j == 1 && sliced->BorderOnly()) continue;
          if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
          Quad(item, f, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], color);
        }
      return;
    }

    Quad(item, f, r.xMin(), r.yMin(), r.xMax(), r.yMax(), u0, v0, u1, v1, color);
  }

  // A mesh in place of the sprite's quads, with the sprite's picture and the
  // shader of the renderer's material.
  void GatherMesh(const Mesh& mesh, const MeshRenderer& renderer, const Sprite* sprite, const Transform& transform,
                  int clip) {
    const size_t n = mesh.vertices.size();
    if (n == 0 || mesh.triangles.size() < 3) return;
    GLuint texture = pictures.White();
    Rect atlas{0, 0, 1, 1};  // where mesh picture coordinates point
    bool remap = false;
    Color placeholderTint = Color::white();
    if (const SpriteDefinition* def = sprite ? sprite->CurrentSprite() : nullptr) {
      const SpritePicture picture = PictureOf(*sprite, *def);
      texture = picture.texture;
      // A missing picture keeps the colour that tells it apart, as its quads would.
      if (picture.placeholder) placeholderTint = {picture.tint.r, picture.tint.g, picture.tint.b, 1};
      // A sprite's own picture file is the whole of what the atlas rectangle was.
      remap = picture.wholePicture && def->uv.width > 0 && def->uv.height > 0;
      atlas = def->uv;
    }
    const MaterialLook look = LookOf(renderer.sharedMaterial);
    const ShaderProgram* shader = look.shader;
    const Frame2D f(transform);
    const Component& order = sprite ? static_cast<const Component&>(*sprite) : renderer;
    Item& item = Begin(order, sprite ? sprite->Depth() : f.origin.z, texture, shader, clip);
    item.atlas = look.atlas;
    item.what = Drawn::Sprite;
    // Only a shader that reads the extra channels pays for carrying them.
    item.wide = shader && shader->readsChannels;
    const uint32_t base = static_cast<uint32_t>(item.wide ? wideVertices.size() : vertices.size());
    for (size_t i = 0; i < n; ++i) {
      Vertex v{};
      f.Map(mesh.vertices[i].x, mesh.vertices[i].y, v.x, v.y);
      const Vector4 uv4 = i < mesh.uv[0].size() ? mesh.uv[0][i] : Vector4{};
      Vector2 uv{uv4.x, uv4.y};
      if (remap) uv = {(uv.x - atlas.x) / atlas.width, (uv.y - atlas.y) / atlas.height};
      v.u = uv.x;
      v.v = uv.y;
      const Color color = i < mesh.colors32.size() ? mesh.colors32[i].ToColor() : Color::white();
      v.color = Pack(color * placeholderTint);
      if (!item.wide) {
        *vertices.Append(1) = v;
        continue;
      }
      WideVertex& w = wideVertices.emplace_back();
      w.base = v;
      float* channels[3] = {w.uv1, w.uv2, w.uv3};
      for (size_t k = 0; k < 3; ++k) {
        if (i >= mesh.uv[k + 1].size()) continue;
        const Vector4 value = mesh.uv[k + 1][i];
        channels[k][0] = value.x;
        channels[k][1] = value.y;
        channels[k][2] = value.z;
        channels[k][3] = value.w;
      }
    }
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
      const int32_t a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
      if (a < 0 || b < 0 || c < 0 || static_cast<size_t>(std::max({a, b, c})) >= n) continue;  // a broken triangle
      scratchIndices.insert(scratchIndices.end(), {base + static_cast<uint32_t>(a), base + static_cast<uint32_t>(b),
                                                   base + static_cast<uint32_t>(c)});
      item.indexCount += 3;
    }
  }

  MaterialLook LookOf(const std::string& name) {
    if (materialsVersion != Materials::Version()) {
      materialsVersion = Materials::Version();
      materialLooks.clear();
    }
    if (auto it = materialLooks.find(name); it != materialLooks.end()) return it->second;
    const std::optional<Material> material = Materials::Find(name);
    MaterialLook look;
    look.shader = shaders.Get(material ? std::string_view(material->shader) : std::string_view());
    // Only a shader that samples a second picture gets one.
    if (material && look.shader && look.shader->atlasTex >= 0) {
      const auto slot = material->textures.find(Material::AtlasTextureSlot);
      look.atlas = slot != material->textures.end() ? pictures.Texture(slot->second) : pictures.White();
    }
    materialLooks.emplace(name, look);
    return look;
  }

  const std::vector<LocalGlyph>& TextGlyphs(const TextMesh& text) {
    TextCache& cache = texts[text.GetInstanceID()];
    if (cache.version == text.BuildVersion()) return cache.glyphs;
    cache.version = text.BuildVersion();
    cache.glyphs.clear();
    const std::shared_ptr<Font>& font = text.GetFont();
    if (!font) return cache.glyphs;
    const TextLayout layout = text.Layout();
    const Rect bounds = text.LocalBounds();
    const float unit = TextMesh::PixelSize * text.CharacterSize();
    const int baseSize = text.EffectiveFontSize();
    const float lineStep = static_cast<float>(font->LineHeight(baseSize)) * unit * text.LineSpacing();
    float lineTop = bounds.yMax();
    for (const TextLine& line : layout.lines) {
      for (const TextRun& run : line.runs) {
        const float baseline = lineTop - static_cast<float>(font->Ascent(run.size)) * unit;
        float pen = bounds.x + run.x;
        char32_t previous = 0;
        for (size_t pos = 0; pos < run.text.size();) {
          const char32_t c = Utf8::Decode(run.text, pos);
          if (previous) pen += static_cast<float>(font->Kerning(previous, c, run.size)) * unit;
          previous = c;
          if (c == U'\t') {
            pen += std::lround(text.TabSize() * static_cast<float>(font->Advance(U' ', baseSize, text.GetFontStyle()))) * unit;
            continue;
          }
          const AtlasGlyph& g = glyphs.Get(*font, c, run.size, run.style);
          if (g.visible) {
            const float x0 = pen + static_cast<float>(g.left) * unit;
            const float y1 = baseline + static_cast<float>(g.top) * unit;
            cache.glyphs.push_back({x0, y1 - static_cast<float>(g.height) * unit, x0 + static_cast<float>(g.width) * unit,
                                    y1, g.uv, g.texture, Pack(run.color)});
          }
          pen += static_cast<float>(font->Advance(c, run.size, run.style)) * unit;
        }
      }
      lineTop -= lineStep;
    }
    return cache.glyphs;
  }

  void GatherText(const TextMesh& text, const Transform& transform, int clip) {
    const std::vector<LocalGlyph>& local = TextGlyphs(text);
    if (local.empty()) return;
    const Frame2D f(transform);
    const float z = f.origin.z + text.OffsetZ();
    Item* item = nullptr;
    for (const LocalGlyph& g : local) {
      // Glyphs of one page share an item; a new page starts another.
      if (!item || item->texture != g.texture) {
        item = &Begin(text, z, g.texture, defaultShader, clip);
        item->what = Drawn::Glyphs;
      }
      Quad(*item, f, g.x0, g.y0, g.x1, g.y1, g.uv.xMin(), g.uv.yMin(), g.uv.xMax(), g.uv.yMax(), g.color);
    }
  }

  // A strip along the trail's points, oldest first, its width and colour
  // running from the end values (oldest) to the start values (newest).
  void GatherTrail(const TrailRenderer& trail, const Transform& transform, int clip) {
    const int n = trail.PositionCount();
    if (n < 2) return;
    Frame2D identity(transform);
    identity.origin = {0, 0, 0};
    identity.ax = {1, 0, 0};
    identity.ay = {0, 1, 0};
    Item& item = Begin(trail, transform.Position().z, pictures.White(), defaultShader, clip);
    uint32_t previousLeft = 0, previousRight = 0;
    for (int i = 0; i < n; ++i) {
      const Vector3 p = trail.GetPosition(i);
      const Vector3 q = trail.GetPosition(i + 1 < n ? i + 1 : i);
      const Vector3 o = trail.GetPosition(i > 0 ? i - 1 : i);
      float dx = q.x - o.x, dy = q.y - o.y;
      const float length = std::sqrt(dx * dx + dy * dy);
      if (length > 0) dx /= length, dy /= length;
      const float t = static_cast<float>(i) / static_cast<float>(n - 1);
      const float half = 0.5f * (trail.EndWidth() + (trail.StartWidth() - trail.EndWidth()) * t);
      const Color a = trail.EndColor(), b = trail.StartColor();
      const Rgba8 color =
          Pack({a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
      const uint32_t left = Push(identity, p.x - dy * half, p.y + dx * half, 0, 1, color);
      const uint32_t right = Push(identity, p.x + dy * half, p.y - dx * half, 0, 0, color);
      if (i > 0) {
        scratchIndices.insert(scratchIndices.end(), {previousLeft, previousRight, right, previousLeft, right, left});
        item.indexCount += 6;
      }
      previousLeft = left;
      previousRight = right;
    }
  }

  // The world rectangle a camera sees, widened to hold any turn of it.
  static Rect ViewOf(const Camera& camera) {
    const Vector3 p = camera.ViewPosition();
    const float h = camera.OrthographicSize(), w = h * camera.Aspect();
    const float half = camera.ViewEulerZ() == 0 ? 0 : std::sqrt(w * w + h * h);
    const float hw = half > 0 ? half : w, hh = half > 0 ? half : h;
    return {p.x - hw, p.y - hh, 2 * hw, 2 * hh};
  }

  // The live particles as quads of the look's picture, in the system's
  // space (or the world's), turned by their own rotation. Sizes and paths
  // are in world units times the system's own scale: the scale of what it
  // hangs under (a rig drawn at a fifth of its size) does not shrink them.
  void GatherParticles(const ParticleSystem& system, const Transform& transform, int clip) {
    const ParticleLook& look = system.Look();
    if (look.picture.empty()) return;
    Frame2D f(transform);
    const Vector3 own = transform.LocalScale();
    const auto rescale = [](Vector3& axis, float scale) {
      const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y);
      if (length > 0) axis = {axis.x / length * scale, axis.y / length * scale, 0};
    };
    rescale(f.ax, own.x);
    rescale(f.ay, own.y);
    const bool world = look.space == ParticleSimulationSpace::World;
    const float scale = std::abs(own.x);
    // Culled by the reach of its particles, before any is laid out: around
    // its origin, or for a world-space system around where they were born.
    const float reach = system.Reach() * (world ? std::max(1.0f, scale) : (scale > 0 ? scale : 1));
    const Rect born = world ? system.EmittedBounds() : Rect{f.origin.x, f.origin.y, 0, 0};
    const auto seen = [&](const Rect& v) {
      return born.xMax() + reach >= v.xMin() && born.xMin() - reach <= v.xMax() && born.yMax() + reach >= v.yMin() &&
             born.yMin() - reach <= v.yMax();
    };
    if (std::none_of(views.begin(), views.end(), seen)) return;
    const SpritePicture picture = pictures.Find(std::string(), look.picture, look.picture);
    particleQuads.clear();
    system.BuildQuads(particleQuads);
    Item& item = Begin(system, f.origin.z, picture.texture, defaultShader, clip);
    item.what = Drawn::Particles;
    Frame2D worldFrame = f;
    worldFrame.origin = {0, 0, 0};
    worldFrame.ax = {1, 0, 0};
    worldFrame.ay = {0, 1, 0};
    const Frame2D& frame = world ? worldFrame : f;
    const float sizeScale = world ? scale : 1;
    for (const ParticleQuad& q : particleQuads) {
      if (q.color.a <= 0 || q.size <= 0) continue;
      Color c = q.color;
      if (picture.placeholder) c = {picture.tint.r * c.r, picture.tint.g * c.g, picture.tint.b * c.b, c.a};
      const Rgba8 color = Pack(c);
      const float half = 0.5f * q.size * sizeScale;
      const float angle = q.rotation * Mathf::Deg2Rad;
      const float cx = std::cos(angle) * half, sx = std::sin(angle) * half;
      // Corners of the turned square: lower left, lower right, upper right, upper left.
      Vertex* v = vertices.Append(4);
      Set(v[0], frame, q.x - cx + sx, q.y - sx - cx, 0, 0, color);
      Set(v[1], frame, q.x + cx + sx, q.y + sx - cx, 1, 0, color);
      Set(v[2], frame, q.x + cx - sx, q.y + sx + cx, 1, 1, color);
      Set(v[3], frame, q.x - cx - sx, q.y - sx + cx, 0, 1, color);
      item.quads = true;
      item.indexCount += 6;
    }
  }

  // The active objects' drawing components, scroll areas and clip areas.
  void Collect(const std::vector<GameObject*>& objects) {
    drawables.clear();
    areas.clear();
    clipAreas.clear();
    // The objects lie scattered in memory, and drawing the last frame has
    // pushed them out of the caches: each object, then its component list,
    // then its components are fetched a few objects ahead of their use.
    constexpr size_t kAhead = 6;
    const size_t n = objects.size();
    for (size_t i = 0; i < n; ++i) {
      if (i + 3 * kAhead < n) __builtin_prefetch(objects[i + 3 * kAhead]);
      if (i + 2 * kAhead < n) {
        const GameObject* next = objects[i + 2 * kAhead];
        __builtin_prefetch(next->Components().data());
        __builtin_prefetch(next->GetTransform());
      }
      if (i + kAhead < n)
        for (const auto& c : objects[i + kAhead]->Components()) __builtin_prefetch(c.get());
      GameObject* o = objects[i];
      if (!o->ActiveInHierarchy()) continue;
      Drawable d;
      d.object = o;
      d.transform = o->GetTransform();
      const UIScrollArea* area = nullptr;
      for (const auto& owned : o->Components()) {
        Component* c = owned.get();
        if (c == static_cast<const Component*>(o->GetTransform()) || c->IsBeingDestroyed()) continue;
        const uint16_t kind = KindOf(*c);
        if (!kind) continue;
        if ((kind & kSprite) && !d.sprite) {
          d.sprite = static_cast<Sprite*>(c);
          d.spriteKind = kind;
        }
        if ((kind & kTextMesh) && !d.text) d.text = static_cast<TextMesh*>(c);
        if ((kind & kMeshFilter) && !d.filter) d.filter = static_cast<MeshFilter*>(c);
        if ((kind & kMeshRenderer) && !d.meshRenderer) d.meshRenderer = static_cast<MeshRenderer*>(c);
        if ((kind & kTrailRenderer) && !d.trail) d.trail = static_cast<TrailRenderer*>(c);
        if ((kind & kParticleSystem) && !d.particles) d.particles = static_cast<ParticleSystem*>(c);
        if ((kind & kScrollArea) && !area) area = static_cast<const UIScrollArea*>(c);
        if (kind & kClipArea) clipAreas.push_back(static_cast<const UIClipArea*>(c));
      }
      if (area) areas.push_back(area);
      if (d.sprite || d.text || d.trail || d.particles || (d.filter && d.meshRenderer)) drawables.push_back(d);
    }
  }

  void Gather() {
    vertices.Clear();
    wideVertices.clear();
    scratchIndices.clear();
    items.clear();
    clips.clear();
    ++frame;
    lastCollection = nullptr;
    Runtime* runtime = Runtime::Current();
    if (!runtime) return;
    if (runtime != collectedRuntime || HierarchyVersion() != collectedVersion) {
      Collect(runtime->AllGameObjects());
      collectedRuntime = runtime;
      collectedVersion = HierarchyVersion();
    }
    containers.clear();
    for (const UIScrollArea* area : areas) AddClip(*area);
    for (const UIClipArea* area : clipAreas) AddClip(*area);
    liveTexts.clear();
    defaultShader = shaders.Get({});
    views.clear();
    for (const Camera* camera : Camera::AllCameras()) views.push_back(ViewOf(*camera));
    constexpr size_t kAhead = 4;
    for (size_t i = 0; i < drawables.size(); ++i) {
      // As in Collect: the drawing component's fields and the transform's
      // world matrix, then the sprite's definition, ahead of their use.
      if (i + 2 * kAhead < drawables.size()) {
        const Drawable& next = drawables[i + 2 * kAhead];
        const Component* drawn = next.sprite ? static_cast<const Component*>(next.sprite) : next.text;
        for (const void* part : {static_cast<const void*>(drawn), static_cast<const void*>(next.transform)})
          if (part)
            for (int line = 0; line < 192; line += 64) __builtin_prefetch(static_cast<const char*>(part) + line);
      }
      if (i + kAhead < drawables.size())
        if (const Sprite* next = drawables[i + kAhead].sprite) __builtin_prefetch(next->CurrentSprite());
      const Drawable& d = drawables[i];
      const int clip = ClipOf(d.transform);
      if (d.filter && d.filter->mesh && d.meshRenderer) {
        if (d.meshRenderer->IsActiveAndEnabled() && (!d.sprite || d.sprite->IsActiveAndEnabled())) {
          if (d.sprite) d.sprite->GetMesh();  // lays out geometry moved since it was last drawn
          GatherMesh(*d.filter->mesh, *d.meshRenderer, d.sprite, *d.transform, clip);
        }
      } else if (d.sprite && d.sprite->IsActiveAndEnabled()) {
        GatherSprite(*d.sprite, *d.transform, d.spriteKind, clip);
      }
      if (d.text && d.text->IsActiveAndEnabled()) {
        if (!d.meshRenderer || d.meshRenderer->IsActiveAndEnabled()) GatherText(*d.text, *d.transform, clip);
        liveTexts.push_back(d.text->GetInstanceID());
      }
      if (d.trail && d.trail->IsActiveAndEnabled()) GatherTrail(*d.trail, *d.transform, clip);
      if (d.particles && d.particles->ParticleCount() > 0 && d.particles->IsActiveAndEnabled())
        GatherParticles(*d.particles, *d.transform, clip);
    }
    // Text meshes that are gone no longer need their glyphs.
    if (texts.size() > liveTexts.size() * 2 + 16) {
      std::sort(liveTexts.begin(), liveTexts.end());
      std::erase_if(texts, [&](const auto& entry) {
        return !std::binary_search(liveTexts.begin(), liveTexts.end(), entry.first);
      });
    }
    Order();
  }

  // Puts the items that draw anything in draw order (the keys, which the
  // items stay beside) and writes their indices in that order.
  void Order() {
    keys.clear();
    counts = {};
    size_t total = 0;
    bool inCreationOrder = true;
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].indexCount == 0) continue;
      switch (items[i].what) {
        case Drawn::Sprite: ++counts.sprites; break;
        case Drawn::Glyphs: counts.glyphs += static_cast<int>(items[i].indexCount / 6); break;
        case Drawn::Particles: counts.particles += static_cast<int>(items[i].indexCount / 6); break;
        case Drawn::Other: break;
      }
      if (!keys.empty()) inCreationOrder &= items[keys.back().item].order <= items[i].order;
      keys.push_back({MakeDrawKey(items[i].z, items[i].order), static_cast<uint32_t>(i)});
      total += items[i].indexCount;
    }
    // Gathered in creation order (as objects mostly are), the stable sort
    // keeps that order among equal depths by itself: sorting by depth alone
    // gives the same order in fewer passes.
    if (inCreationOrder)
      for (DrawKey& k : keys) k.key &= ~uint64_t{0xFFFFFFFF};
    SortDrawKeys(keys, keyScratch);
    indices.Clear();
    uint32_t* out = indices.Append(total);
    uint32_t written = 0;
    for (size_t k = 0; k < keys.size(); ++k) {
      Item& item = items[keys[k].item];
      uint32_t* at = out + written;
      if (item.quads) {
        for (uint32_t i = 0, v = item.firstVertex; i < item.indexCount; i += 6, v += 4) {
          at[i] = v;
          at[i + 1] = v + 1;
          at[i + 2] = v + 2;
          at[i + 3] = v;
          at[i + 4] = v + 2;
          at[i + 5] = v + 3;
        }
      } else {
        std::memcpy(at, scratchIndices.data() + item.firstIndex, item.indexCount * sizeof(uint32_t));
      }
      item.firstIndex = written;
      written += item.indexCount;
    }
  }

  // ---- submission ----------------------------------------------------------

  static void ViewProjection(const Camera& camera, float out[16]) {
    const Vector3 p = camera.ViewPosition();
    const float angle = camera.ViewEulerZ() * Mathf::Deg2Rad;
    const float c = std::cos(angle), s = std::sin(angle);
    const float size = camera.OrthographicSize() > 0 ? camera.OrthographicSize() : 1e-6f;
    const float sx = 1.0f / (size * camera.Aspect()), sy = 1.0f / size;
    // clip = S * R(-angle) * (world - p), column-major.
    std::memset(out, 0, sizeof(float) * 16);
    out[0] = c * sx;
    out[1] = -s * sy;
    out[4] = s * sx;
    out[5] = c * sy;
    out[10] = 1;
    out[12] = -(c * p.x + s * p.y) * sx;
    out[13] = -(-s * p.x + c * p.y) * sy;
    out[15] = 1;
  }

  // The clip rectangle in framebuffer pixels as this camera shows it.
  static void Scissor(const Camera& camera, const Rect& world) {
    const Vector3 corners[4] = {camera.WorldToScreenPoint({world.xMin(), world.yMin(), 0}),
                                camera.WorldToScreenPoint({world.xMax(), world.yMin(), 0}),
                                camera.WorldToScreenPoint({world.xMin(), world.yMax(), 0}),
                                camera.WorldToScreenPoint({world.xMax(), world.yMax(), 0})};
    const Rect screen = Rect::Enclosing(corners);
    const GLint left = static_cast<GLint>(std::lround(screen.xMin()));
    const GLint bottom = static_cast<GLint>(std::lround(screen.yMin()));
    glScissor(left, bottom, std::max(0, static_cast<GLint>(std::lround(screen.xMax())) - left),
              std::max(0, static_cast<GLint>(std::lround(screen.yMax())) - bottom));
  }

  // Returns the draw calls made; adds the triangles drawn to `triangles`.
  int DrawCamera(const Camera& camera, double time, int& triangles) {
    const Rect pixels = camera.PixelRect();
    glViewport(static_cast<GLint>(std::lround(pixels.x)), static_cast<GLint>(std::lround(pixels.y)),
               camera.PixelWidth(), camera.PixelHeight());
    float matrix[16];
    ViewProjection(camera, matrix);
    int calls = 0;
    const ShaderProgram* bound = nullptr;
    GLuint boundArray = 0;
    GLuint boundAtlas = 0;
    // What lies behind the camera is not seen (as the UI's hit tests skip it).
    const float nearest = camera.GetTransform()->Position().z;
    const auto sees = [&](const Item& item) { return camera.SeesLayer(item.layer) && item.z >= nearest; };
    const auto drawn = [&](size_t k) -> const Item& { return items[keys[k].item]; };
    size_t i = 0;
    while (i < keys.size()) {
      const Item& first = drawn(i);
      if (!sees(first) || !first.shader) {
        ++i;
        continue;
      }
      // Consecutive items of one picture, shader and clip are one call.
      uint32_t count = first.indexCount;
      size_t j = i + 1;
      for (; j < keys.size(); ++j) {
        const Item& next = drawn(j);
        if (next.texture != first.texture || next.shader != first.shader || next.atlas != first.atlas ||
            next.wide != first.wide || next.clip != first.clip || !sees(next))
          break;
        count += next.indexCount;
      }
      if (first.shader != bound) {
        bound = first.shader;
        glUseProgram(bound->program);
        glUniformMatrix4fv(bound->viewProjection, 1, GL_FALSE, matrix);
        glUniform1i(bound->mainTex, 0);
        if (bound->atlasTex >= 0) glUniform1i(bound->atlasTex, 1);
        if (bound->time >= 0) glUniform1f(bound->time, static_cast<float>(time));
      }
      if (first.atlas && first.atlas != boundAtlas) {
        boundAtlas = first.atlas;
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, boundAtlas);
        glActiveTexture(GL_TEXTURE0);
      }
      if (first.clip >= 0) {
        glEnable(GL_SCISSOR_TEST);
        Scissor(camera, clips[static_cast<size_t>(first.clip)]);
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      const GLuint array = first.wide ? wide.vao : lean.vao;
      if (array != boundArray) {
        boundArray = array;
        glBindVertexArray(array);
      }
      glBindTexture(GL_TEXTURE_2D, first.texture);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<size_t>(first.firstIndex) * sizeof(uint32_t)));
      ++calls;
      triangles += static_cast<int>(count / 3);
      i = j;
    }
    glDisable(GL_SCISSOR_TEST);
    return calls;
  }
};

WindowRenderer::WindowRenderer() : impl_(std::make_unique<Impl>()) {}
WindowRenderer::~WindowRenderer() = default;

void WindowRenderer::Draw(int width, int height) {
  Impl& r = *impl_;
  r.pictures.RefreshRuntimePictures();
  r.Gather();
  r.glyphs.Upload();
  stats_ = {};
  stats_.items = static_cast<int>(r.keys.size());
  stats_.pictureLoads = r.pictures.TakeLoadCount();
  stats_.sprites = r.counts.sprites;
  stats_.particles = r.counts.particles;
  stats_.glyphs = r.counts.glyphs;

  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
  glClear(GL_COLOR_BUFFER_BIT);
  if (r.keys.empty()) return;

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  r.lean.Upload(r.vertices.data(), r.vertices.size() * sizeof(Vertex));
  if (!r.wideVertices.empty()) r.wide.Upload(r.wideVertices.data(), r.wideVertices.size() * sizeof(WideVertex));
  // The element buffer binding belongs to the vertex array.
  glBindVertexArray(r.lean.vao);
  const size_t indexBytes = r.indices.size() * sizeof(uint32_t);
  if (indexBytes > r.indexCapacity) {
    r.indexCapacity = std::max(indexBytes, r.indexCapacity * 2);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(r.indexCapacity), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), r.indices.data());

  std::vector<Camera*> cameras = Camera::AllCameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
  const Runtime* runtime = Runtime::Current();
  const double time = runtime ? runtime->GetTime().realtime : 0.0;
  for (Camera* camera : cameras) {
    camera->PreRender.Raise();
    stats_.drawCalls += r.DrawCamera(*camera, time, stats_.triangles);
    camera->PostRender.Raise();
  }
  glBindVertexArray(0);
  glUseProgram(0);
  glViewport(0, 0, width, height);
}

void WindowRenderer::Finish() { glFinish(); }

}  // namespace Engine
