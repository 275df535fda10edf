// The mesh is the three faces around the corner (1, 1, 1). Each cube mirrors them to the side that the eye
// is on, so the three hidden faces cost nothing.
layout(location = 0) in vec3 corner;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 centreAndSize;
layout(location = 3) in vec4 rotation;
layout(location = 4) in vec4 tint;

flat out vec3 shade;

vec3 Rotate(vec4 q, vec3 v) {
  return v + 2.0 * cross(q.xyz, cross(q.xyz, v) + q.w * v);
}

void main() {
  vec3 toEye = Rotate(vec4(-rotation.xyz, rotation.w), eye.xyz - centreAndSize.xyz);
  vec3 mirror = step(0.0, toEye) * 2.0 - 1.0;
  vec3 world = centreAndSize.xyz + Rotate(rotation, corner * mirror) * centreAndSize.w * 0.5;
  vec3 worldNormal = Rotate(rotation, normal * mirror);

  gl_Position = worldToClip * vec4(world, 1.0);
  vec3 lit = tint.rgb * (FillLight(worldNormal) + SunLight(worldNormal));
  shade = mix(lit, haze.rgb, clamp(HazeAt(world), 0.0, 1.0));
}
