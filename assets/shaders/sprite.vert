layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texcoord;
layout(location = 2) in vec4 straightTint;

out vec2 uv;
out vec4 tint;

void main() {
  gl_Position = worldToClip * vec4(position, 1.0);
  uv = texcoord;
  tint = vec4(straightTint.rgb, 1.0) * straightTint.a;
}
