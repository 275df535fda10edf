// Makes a corner of a quad of a grid mesh from the quad alone, as Engine::CornersOf does on the processor.
// Each quad is an instance of six corners: the triangles (0, 1, 2) and (0, 2, 3) of its four.
#ifdef QUADS
layout(location = 0) in uint quad;  // x, y, z, width - 1, length - 1: four bits each; then the face.
layout(location = 1) in vec2 quadUv;

uniform float cellSize;

// By face: -y, +y, -z, +z, -x, +x.
const ivec3 kQuadAxes[6] = ivec3[6](ivec3(0, 2, 1), ivec3(0, 2, 1), ivec3(0, 1, 2), ivec3(0, 1, 2),
                                    ivec3(2, 1, 0), ivec3(2, 1, 0));
// Whether the first corner is at the far end of the width (x) and of the length (y).
const bvec2 kFirstCorner[6] = bvec2[6](bvec2(false, true), bvec2(false, false), bvec2(false, false),
                                       bvec2(true, false), bvec2(true, false), bvec2(false, false));
const vec3 kQuadNormals[6] = vec3[6](vec3(0, -1, 0), vec3(0, 1, 0), vec3(0, 0, -1), vec3(0, 0, 1),
                                     vec3(-1, 0, 0), vec3(1, 0, 0));
const int kCornerOfVertex[6] = int[6](0, 1, 2, 0, 2, 3);

int QuadFace() {
  return int(quad >> 20u & 7u);
}

vec3 QuadNormal() {
  return kQuadNormals[QuadFace()];
}

vec3 QuadCorner() {
  int face = QuadFace();
  ivec3 axes = kQuadAxes[face];
  bvec2 first = kFirstCorner[face];
  int corner = kCornerOfVertex[gl_VertexID];
  bool uFar = first.x != (corner >= 2);
  bool vFar = first.y != (corner == 1 || corner == 2);

  ivec3 point = ivec3(quad & 15u, quad >> 4u & 15u, quad >> 8u & 15u);
  point[axes.x] += uFar ? int(quad >> 12u & 15u) + 1 : 0;
  point[axes.y] += vFar ? int(quad >> 16u & 15u) + 1 : 0;
  point[axes.z] += face % 2;
  return vec3(point) * cellSize;
}
#endif
