#version 330 core
// A shine band sweeping over the sprite.
//   channel 1: x band position offset, y band width, z edge smoothing
//   channel 2: the band's colour (alpha is its strength)
//   channel 3: x seconds one sweep takes, y seconds of rest between sweeps
uniform sampler2D uMainTex;
uniform float uTime;
in vec2 vUv;
in vec4 vColor;
in vec4 vUv1;
in vec4 vUv2;
in vec4 vUv3;
out vec4 fragColor;
void main() {
  vec4 base = texture(uMainTex, vUv) * vColor;
  float cycle = max(vUv3.x, 0.001);
  float t = mod(uTime, cycle + max(vUv3.y, 0.0));
  float width = max(vUv1.y, 0.001);
  // The band runs from before the sprite's left to past its right.
  float centre = mix(-width, 1.0 + width, clamp(t / cycle, 0.0, 1.0)) + vUv1.x;
  float across = (vUv.x + vUv.y) * 0.5;
  float band = 1.0 - smoothstep(width * 0.5 - vUv1.z, width * 0.5 + vUv1.z, abs(across - centre));
  if (t > cycle) band = 0.0;
  vec3 lit = mix(base.rgb, vUv2.rgb, clamp(band * vUv2.a, 0.0, 1.0));
  fragColor = vec4(lit, base.a);
}
