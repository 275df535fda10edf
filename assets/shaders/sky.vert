// A strip of four vertices on the far plane, from the horizon to the top of the view.
out vec3 ray;

void main() {
  float x = gl_VertexID < 2 ? -1.0 : 1.0;
  float horizon = clamp(-(forward.y + x * right.y) / max(up.y, 0.0001), -1.0, 1.0);
  float y = gl_VertexID % 2 == 0 ? horizon : 1.0;
  gl_Position = vec4(x, y, 1.0, 1.0);
  ray = forward.xyz + x * right.xyz + y * up.xyz;
}
