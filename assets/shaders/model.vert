#ifndef QUADS
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texcoord;
#endif

uniform mat4 localToWorld;
uniform vec4 tint;         // a is 1 for a lit surface and 0 for an unlit one.
uniform vec4 uvTransform;  // Scale, then offset.
uniform float cellsPerUnit;

// Light is worked out for each vertex: exact on flat faces, and far cheaper without a graphics card.
out vec2 uv;
out float hazeAmount;
flat out vec3 shadeLight;
flat out vec3 sunLight;
#ifdef SHADOWS
out vec3 shadowPoint;
#endif
#ifdef CELLS
out vec2 cell;
#endif

void main() {
#ifdef QUADS
  vec3 position = QuadCorner();
  vec3 normal = QuadNormal();
  vec2 texcoord = quadUv;
#endif
  vec4 world = localToWorld * vec4(position, 1.0);
  vec3 worldNormal = normalize(mat3(localToWorld) * normal);
  gl_Position = worldToClip * world;

  uv = texcoord * uvTransform.xy + uvTransform.zw;
  hazeAmount = HazeAt(world.xyz);
  shadeLight = tint.rgb * mix(vec3(1.0), FillLight(worldNormal), tint.a);
  sunLight = tint.rgb * SunLight(worldNormal) * tint.a;
#ifdef SHADOWS
  // Lifted off the surface, which would otherwise shadow itself in stripes.
  shadowPoint = (worldToShadow * vec4(world.xyz + worldNormal * toSun.w * 1.5, 1.0)).xyz;
#endif
#ifdef CELLS
  vec3 axis = abs(normal);
  cell = (axis.x > 0.5 ? position.zy : axis.y > 0.5 ? position.xz : position.xy) * cellsPerUnit;
#endif
}
