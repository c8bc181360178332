#version 300 es
uniform mat4 projection;
// Each a plane's equation, which gives 0 where the haze begins and 1 where it is whole.
uniform vec4 fog;
uniform vec4 mist;
// w: whether the haze covers it.
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 color;
out vec4 paint;
out vec2 haze;

void main() {
  vec4 point = vec4(corner.xyz, 1.0);
  paint = color;
  haze = vec2(dot(point, fog), dot(point, mist)) * corner.w;
  gl_Position = projection * point;
}
