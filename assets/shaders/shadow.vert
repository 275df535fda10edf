#ifndef QUADS
layout(location = 0) in vec3 position;
#endif

uniform mat4 localToClip;

void main() {
#ifdef QUADS
  vec3 position = QuadCorner();
#endif
  gl_Position = localToClip * vec4(position, 1.0);
}
