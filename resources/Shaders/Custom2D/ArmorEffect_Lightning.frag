#version 330 core
// Electric arcs crawling over a Mythic piece or skin.
//   channel 1: xy the fragment's place inside the sprite's bounds (the
//              longer side 0..1, the shorter one centred on the same scale)
//   channel 2: x the material's "_Speed", y its "_TimeOffset" (seconds)
// The arcs add to the sprite's colour where it is drawn; a darker tint dims
// them (a black-out darkens them too) and a fade hides them with the sprite.
uniform sampler2D uMainTex;
uniform float uTime;
in vec2 vUv;
in vec4 vColor;
in vec4 vUv1;
in vec4 vUv2;
out vec4 fragColor;

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

float noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), u.x),
             u.y);
}

float fbm(vec2 p) {
  float sum = 0.0;
  float amplitude = 0.5;
  for (int octave = 0; octave < 4; ++octave) {
    sum += amplitude * noise(p);
    p *= 2.03;
    amplitude *= 0.5;
  }
  return sum;
}

void main() {
  vec4 base = texture(uMainTex, vUv) * vColor;
  // Speed 35 makes the arcs crawl about two thirds of the piece a second.
  float t = (uTime + vUv2.y) * vUv2.x * 0.02;
  vec2 p = vUv1.xy * 3.0;
  float arcs = 0.0;
  for (int layer = 0; layer < 2; ++layer) {
    float fl = float(layer);
    float n = fbm(p + vec2(t * (1.0 + fl), -t * (0.7 + 0.5 * fl)) + fl * 7.3);
    // An arc where the field crosses its middle: thin, bright, with a halo.
    float d = abs(n - 0.5);
    arcs += smoothstep(0.025, 0.0, d) + 0.3 * smoothstep(0.08, 0.0, d);
  }
  // The arcs jump now and then instead of only gliding.
  float flicker = 0.65 + 0.35 * step(0.5, hash(vec2(floor(t * 4.0), 3.0)));
  float dim = max(max(vColor.r, vColor.g), vColor.b);
  vec3 light = vec3(0.55, 0.8, 1.0) * clamp(arcs * flicker, 0.0, 1.0) * dim * base.a;
  fragColor = vec4(base.rgb + light, base.a);
}
