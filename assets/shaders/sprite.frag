uniform sampler2D picture;

in vec2 uv;
in vec4 tint;

out vec4 color;

void main() {
#ifdef TEXTURED
  // The bias picks the finer of the two nearest mipmaps, which keeps text sharp.
  color = texture(picture, uv, -0.45) * tint;
#else
  color = tint;
#endif
}
