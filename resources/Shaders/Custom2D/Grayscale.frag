#version 330 core
// The sprite shader that greys out by the third component of channel 1
// (0: own colours, 1: fully grey).
uniform sampler2D uMainTex;
in vec2 vUv;
in vec4 vColor;
in vec4 vUv1;
in vec4 vUv2;
in vec4 vUv3;
out vec4 fragColor;
void main() {
  vec4 base = texture(uMainTex, vUv) * vColor;
  float grey = dot(base.rgb, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(mix(base.rgb, vec3(grey), clamp(vUv1.z, 0.0, 1.0)), base.a);
}
