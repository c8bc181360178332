#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 color;

// Leans towards the sharper of two mipmap levels.
const float sharpening = -0.5;

void main() { color = texture(picture, uv, sharpening) * tint; }
