#version 330 core
// Lightning sprites: the sprite's vertices with their place in the atlas.
uniform mat4 uViewProjection;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aUv1;
out vec2 vUv;
out vec4 vColor;
out vec2 vAtlasUv;
void main() {
  vUv = aUv;
  vColor = aColor;
  vAtlasUv = aUv1.xy;
  gl_Position = uViewProjection * vec4(aPosition, 0.0, 1.0);
}
