in vec3 ray;

out vec4 color;

void main() {
  // The blue comes in low, since a camera that looks down sees little of the sky.
  float low = 1.0 - clamp(normalize(ray).y * 2.2, 0.0, 1.0);
  color = vec4(mix(zenith.rgb, haze.rgb, low * low), 1.0);
}
