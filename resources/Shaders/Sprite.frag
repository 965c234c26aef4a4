#version 330 core
uniform sampler2D uMainTex;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = texture(uMainTex, vUv) * vColor;
}
