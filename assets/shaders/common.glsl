// Comes before every shader.
precision highp float;

// Mirrors Render::View.
layout(std140) uniform View {
  mat4 worldToClip;
  mat4 worldToShadow;
  vec4 eye;
  vec4 forward;
  vec4 right;      // As long as half the view is wide, one unit in front of the eye.
  vec4 up;         // Likewise for its height.
  vec4 hazePlane;  // Gives 0 where the haze starts and 1 where it hides everything.
  vec4 toSun;      // w is the width of a texel of the shadow map, in units.
  vec4 sun;
  vec4 fill;
  vec4 haze;
  vec4 zenith;
};

vec3 SunLight(vec3 normal) {
  return sun.rgb * max(dot(normal, toSun.xyz), 0.0);
}

// Brightest from above, and uneven around, so that two walls in the shade still differ.
vec3 FillLight(vec3 normal) {
  return fill.rgb * (0.9 + 0.1 * normal.y + 0.07 * (normal.x * normal.x - normal.z * normal.z));
}

float HazeAt(vec3 world) {
  return dot(hazePlane, vec4(world, 1.0));
}
