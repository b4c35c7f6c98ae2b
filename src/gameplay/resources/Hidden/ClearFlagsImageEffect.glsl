uniform float _MaxTransparency;

// Even at full strength some of the new frame must get through, or the picture would freeze.
const float kLongestTrail = 0.85;

void main() {
  result = mix(texture(source, uv), texture(previous, uv), _MaxTransparency * kLongestTrail);
}
