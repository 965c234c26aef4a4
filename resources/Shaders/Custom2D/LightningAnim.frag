#version 330 core
// Bolts flashing over a sprite, frame by frame from the "lightnings" atlas
// (four frames in a 2 x 2 grid, the first one upper left).
//   channel 1: xy the fragment's place inside the sprite's bounds (the
//              longer side 0..1, the shorter one centred on the same scale)
// The bolts add to the sprite's colour where it is drawn, dimmed by its
// tint and faded with its alpha.
uniform sampler2D uMainTex;
uniform sampler2D uAtlasTex;
uniform float uTime;
in vec2 vUv;
in vec4 vColor;
in vec2 vAtlasUv;
out vec4 fragColor;

const float FramesPerSecond = 12.0;

void main() {
  vec4 base = texture(uMainTex, vUv) * vColor;
  int frame = int(mod(floor(uTime * FramesPerSecond), 4.0));
  vec2 cell = vec2(float(frame % 2), float(1 - frame / 2));
  vec2 atlasUv = (cell + clamp(vAtlasUv, 0.0, 1.0)) * 0.5;
  vec4 bolt = texture(uAtlasTex, atlasUv);
  float dim = max(max(vColor.r, vColor.g), vColor.b);
  fragColor = vec4(base.rgb + bolt.rgb * bolt.a * dim * base.a, base.a);
}
