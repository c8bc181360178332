#version 300 es
precision highp float;
// From a row of pixels to the way from the low colour to the high one: a factor, and what to add.
uniform vec4 skyRamp;
uniform vec4 skyLow;
uniform vec4 skyHigh;
in vec4 paint;
in vec2 haze;
out vec4 color;

void main() {
  vec3 sky = mix(skyLow.rgb, skyHigh.rgb, clamp(gl_FragCoord.y * skyRamp.x + skyRamp.y, 0.0, 1.0));
  color = vec4(mix(paint.rgb, sky, clamp(max(haze.x, haze.y), 0.0, 1.0)), 1.0) * paint.a;
}
