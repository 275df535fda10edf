uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;

in vec2 uv;
in float hazeAmount;
flat in vec3 shadeLight;
flat in vec3 sunLight;
#ifdef SHADOWS
in vec3 shadowPoint;
#endif
#ifdef CELLS
in vec2 cell;
#endif

out vec4 color;

#ifdef CELLS
// Gives each cell a tint of its own and a darker rim. Both fade out before they get small enough to shimmer.
float CellShade() {
  vec2 perPixel = fwidth(cell);
  float size = max(perPixel.x, perPixel.y);
  vec2 index = floor(cell);
  vec2 fromCentre = abs(cell - index - 0.5);
  float rim = clamp((max(fromCentre.x, fromCentre.y) - 0.46) / size + 0.7, 0.0, 1.0);
  vec2 scatter = fract(index * vec2(0.7549, 0.5698) + 0.31);
  float tint = fract((scatter.x + 3.0) * (scatter.y + 5.0) * 17.0) - 0.5;
  return 1.0 + tint * 0.07 * clamp(2.0 - size * 2.5, 0.0, 1.0) - rim * 0.1 * clamp(1.5 - size * 4.0, 0.0, 1.0);
}
#endif

void main() {
  vec3 surface = texture(picture, uv).rgb;
#ifdef CELLS
  surface *= CellShade();
#endif
  float sunshine = 1.0;
#ifdef SHADOWS
  sunshine = texture(shadowMap, shadowPoint);
#endif
  color = vec4(mix(surface * (shadeLight + sunLight * sunshine), haze.rgb, clamp(hazeAmount, 0.0, 1.0)), 1.0);
}
