#version 300 es
// xy: the point at the centre of the target; zw: 2 over the target's size in units.
uniform vec4 view;
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 color;
out vec2 uv;
out vec4 tint;

void main() {
  uv = corner.zw;
  tint = color;
  gl_Position = vec4((corner.xy - view.xy) * view.zw, 0.0, 1.0);
}
