#version 330 core
// Sprite effect meshes: the sprite's vertices with extra channels.
uniform mat4 uViewProjection;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aUv1;
layout(location = 4) in vec4 aUv2;
out vec2 vUv;
out vec4 vColor;
out vec4 vUv1;
out vec4 vUv2;
void main() {
  vUv = aUv;
  vColor = aColor;
  vUv1 = aUv1;
  vUv2 = aUv2;
  gl_Position = uViewProjection * vec4(aPosition, 0.0, 1.0);
}
