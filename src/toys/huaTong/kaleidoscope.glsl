// Two mirrors meet in the middle of the picture, and a third closes the triangle. Lengths are screen widths.
uniform float _Divisor, _Offset, _Roll;

const float kFarMirror = 0.5;
// Where the mirrors meet in the scene. It is off centre, so that the glass streams past as the scene turns.
const vec2 kApex = vec2(-0.2, -0.33);
// The eyepiece shrinks what is far from its middle.
const float kBulge = 0.42;

vec2 heading(float angle) { return vec2(cos(angle), sin(angle)); }

void main() {
  vec2 shape = vec2(1.0, resolution.y / resolution.x);
  vec2 point = (uv - 0.5) * shape;
  float away = dot(point, point);
  float angle = mod(atan(point.y, point.x) - _Roll, _Divisor);
#ifdef SYMMETRY_ON
  angle = min(angle, _Divisor - angle);
#endif
  point = heading(angle) * sqrt(away) * (1.0 + kBulge * away);

  float seam = 0.0;
#ifdef SYMMETRY_ON
  vec2 slanted = heading(_Divisor * 0.5).yx * vec2(-1.0, 1.0);
  for (int bounce = 0; bounce < 3; ++bounce) {
    point.x = kFarMirror - abs(point.x - kFarMirror);
    point -= 2.0 * max(dot(point, slanted), 0.0) * slanted;
    point.y = abs(point.y);
    point -= 2.0 * max(dot(point, slanted), 0.0) * slanted;
    point.y = abs(point.y);
  }
  float toMirror = min(min(point.y, abs(dot(point, slanted))), abs(kFarMirror - point.x));
  seam = max(1.0 - toMirror * 300.0, 0.0);
#endif

  vec2 turn = heading(_Offset);
  vec3 glass = textureLod(source, mat2(turn, -turn.y, turn.x) * (point + kApex) / shape + 0.5, 0.0).rgb;
  // Each reflection swallows a little light, and the edges of the mirrors catch some.
  glass *= mix(vec3(1.06), vec3(0.36, 0.33, 0.64), smoothstep(0.2, 1.15, away));
  result = vec4(glass + seam * 0.07, 1.0);
}
