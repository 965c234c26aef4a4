#include "app/widgets/RadialSprite.h"

#include "engine/math/Mathf.h"

namespace Quenthal {

const std::array<int32_t, RadialSprite::IndexCount> RadialSprite::Indices = {
    0, 4, 1, 1, 4, 5, 1, 1, 1, 2, 2, 2, 2, 6, 3, 3, 6, 7, 4, 4, 4, 5, 5, 5, 6, 6, 6,
    7, 7, 7, 8, 12, 9, 9, 12, 13, 9, 9, 9, 10, 10, 10, 10, 14, 11, 11, 14, 15, 5, 5, 5, 5, 5, 5};

void RadialSpriteGeomGen::SetRadialSpriteGeom(std::array<Engine::Vector3, VertexCount>&,
                                              std::array<Engine::Vector2, VertexCount>&,
                                              std::array<Engine::Vector3, VertexCount>&,
                                              std::array<Engine::Vector4, VertexCount>&,
                                              const Engine::SpriteDefinition&, Engine::Vector3) {}

RadialSprite::RadialSprite() = default;
void RadialSprite::SetVisibleAmount(float amount) { _visibleAmount = Engine::Mathf::Clamp01(amount); }
void RadialSprite::SetRotationDirection(Direction direction) { _rotationDirection = direction; }
void RadialSprite::SetCreateBoxCollider(bool create) { _createBoxCollider = create; }
void RadialSprite::UpdateMaterial() {}
void RadialSprite::UpdateColors() {}
void RadialSprite::UpdateVertices() {}
void RadialSprite::UpdateGeometry() {}
void RadialSprite::UpdateCollider() {}
void RadialSprite::CreateCollider() {}
void RadialSprite::Awake() {}
void RadialSprite::Build() {}

}  // namespace Quenthal
