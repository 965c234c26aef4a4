/*
 * Builds the small banner's quad, adjusts picture coordinates and writes a mesh's contents to the
 * debug log. CreateMeshFilterOfType adds a filter to an object and fills it through
 * CreateMeshOfType, which makes a separate mesh on each call, so changing one banner's mesh leaves
 * the others alone. Kinds other than the small banner get empty results instead of an error.
 */
#include "sdk/gui/TextureOperations.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/MeshFilter.h"

namespace PM {

// The order matters when combined with ScaleUv: 0.5 moved by 0.25 and then scaled by 2 is 1.5, but
// scaled first it is 1.25.
std::vector<Engine::Vector2>& TextureOperations::MoveUvByOffset(std::vector<Engine::Vector2>& uv, Engine::Vector2 offset) {
  for (Engine::Vector2& p : uv) p = p + offset;
  return uv;
}

std::vector<Engine::Vector2>& TextureOperations::ScaleUv(std::vector<Engine::Vector2>& uv, float factor) {
  for (Engine::Vector2& p : uv) p = p * factor;
  return uv;
}

Engine::Vector2 TextureOperations::TilingToAtlasElementOfType(GraphicsComponent type) {
  if (type != GraphicsComponent::SmallBanner) return {};
  Engine::Debug::Log("TextureOperations: small banner tiling (1, 0.325)");
  return {1, 0.325f};
}

std::shared_ptr<Engine::Mesh> TextureOperations::CreateMeshOfType(GraphicsComponent type) {
  auto mesh = std::make_shared<Engine::Mesh>();
  if (type != GraphicsComponent::SmallBanner) return mesh;
  // Top edge first, then the bottom one from right to left; the triangle indices below rely on
  // this order. The quad is 1 - 0.375 = 0.625 high.
  mesh->vertices = {{0, 1, 0}, {1, 1, 0}, {1, 0.375f, 0}, {0, 0.375f, 0}};
  for (const Engine::Vector3& v : mesh->vertices) {
    mesh->uv[0].push_back({v.x, v.y, 0, 0});
    mesh->uv[1].push_back({v.x, v.y, 0, 0});
  }
  mesh->triangles = {0, 1, 2, 2, 3, 0};
  mesh->RecalculateBounds();
  return mesh;
}

Engine::MeshFilter* TextureOperations::CreateMeshFilterOfType(Engine::GameObject& object, GraphicsComponent type) {
  auto* filter = object.AddComponent<Engine::MeshFilter>();
  filter->mesh = CreateMeshOfType(type);
  return filter;
}

void TextureOperations::LogVertices(const Engine::Mesh& mesh) {
  for (const Engine::Vector3& v : mesh.vertices) {
    Engine::Debug::Log("vertex " + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z));
  }
}

void TextureOperations::LogTriangles(const Engine::Mesh& mesh) {
  for (int32_t i : mesh.triangles) Engine::Debug::Log("triangle index " + std::to_string(i));
}

void TextureOperations::LogUv(const Engine::Mesh& mesh) {
  for (const Engine::Vector4& p : mesh.uv[0]) Engine::Debug::Log("uv " + std::to_string(p.x) + ", " + std::to_string(p.y));
}

}  // namespace PM
