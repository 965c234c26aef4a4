#version 330 core
// A shine band sweeping over the sprite along the shine's direction.
//   channel 1: x where the fragment lies along the direction (0 at the start
//              edge, 1 at the far edge), y band width on that scale, z edge
//              softness (0 hard, 1 fading all the way from the band's middle)
//   channel 2: the band's colour (alpha is its strength)
//   channel 3: x seconds one sweep takes, y seconds of rest between sweeps,
//              z how far the sprite is greyed out beneath the shine (0..1)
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
  float grey = dot(base.rgb, vec3(0.299, 0.587, 0.114));
  base.rgb = mix(base.rgb, vec3(grey), clamp(vUv3.z, 0.0, 1.0));
  float cycle = max(vUv3.x, 0.001);
  float t = mod(uTime, cycle + max(vUv3.y, 0.0));
  float width = max(vUv1.y, 0.001);
  float halfWidth = width * 0.5;
  // The band enters wholly before the start edge and leaves wholly past the far one.
  float centre = mix(-halfWidth, 1.0 + halfWidth, clamp(t / cycle, 0.0, 1.0));
  float soft = clamp(vUv1.z, 0.0, 1.0);
  float band = 1.0 - smoothstep(halfWidth * (1.0 - soft), halfWidth + 0.0001, abs(vUv1.x - centre));
  if (t > cycle) band = 0.0;
  vec3 lit = mix(base.rgb, vUv2.rgb, clamp(band * vUv2.a, 0.0, 1.0));
  fragColor = vec4(lit, base.a);
}
