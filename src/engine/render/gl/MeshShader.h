#pragma once

// One shader for every mesh, cut down by #defines to what a material needs. Light is mixed in display values rather
// than linear ones: that is cheaper, and a toy keeps the very colour that it was given.
namespace calm::gl {

inline constexpr const char* kMeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in mat3x4 toWorldRows;
layout(location = 7) in vec4 instanceColor;
layout(location = 8) in vec3 restPosition;

uniform mat4 worldToClip, worldToShadow;
uniform vec4 materialColor, tilingAndOffset;
uniform vec4 eye;  // a point, or with w = 0 the direction towards an orthographic camera
uniform vec4 fogPlane;
uniform float shadowLift, grainScale;

out vec4 color;
out vec3 normal, toEye, shadowPoint;
out vec2 uv, grainUv;
out float haziness;

void main() {
  vec3 world = vec4(position, 1.0) * toWorldRows;
  gl_Position = worldToClip * vec4(world, 1.0);
  color = vertexColor * instanceColor * materialColor;
  uv = vertexUv * tilingAndOffset.xy + tilingAndOffset.zw;

  // The cofactors carry normals through any scale, mirrored or flat.
  mat3 axes = transpose(mat3(toWorldRows));
  mat3 cofactors = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
  normal = normalize(cofactors * vertexNormal) * (dot(axes[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
  toEye = eye.xyz - world * eye.w;
  haziness = dot(fogPlane, vec4(world, 1.0));
  shadowPoint = (worldToShadow * vec4(world + normal * shadowLift, 1.0)).xyz;

  vec3 inWood = restPosition * vec3(length(axes[0]), length(axes[1]), length(axes[2])) * grainScale;
  grainUv = vec2(inWood.x / 48.0, (inWood.y * 0.9 + inWood.z) / 24.0);
})";

inline constexpr const char* kMeshFragmentShader = R"(
in vec4 color;
in vec3 normal, toEye, shadowPoint;
in vec2 uv, grainUv;
in float haziness;
out vec4 result;

uniform sampler2D picture, matcap, grainPicture;
uniform sampler2DShadow shadowMap;
uniform vec3 toLight, keyLight, skyLight, groundLight, viewUp;
uniform vec2 shadowTexels;
uniform float shadowStrength;
uniform vec3 skyTop, skyHorizon, skyBottom;
uniform vec2 horizon;  // its row, and the picture's height
uniform vec3 emission, rimColor;
uniform float gloss, metal, rim, grain, cutoff, opaque, fade;

// A cubic filter over four by four texels, from four bilinear comparisons.
float sunlight() {
  vec2 at = shadowPoint.xy;
  bool inMap = min(at.x, at.y) > 2.0 && at.x < shadowTexels.x - 2.0 && at.y < shadowTexels.y - 2.0;
  float lit = 1.0;
  // A software rasteriser runs both sides of an `if`, but does leave a loop that no pixel needs.
  for (int pass = inMap ? 0 : 1; pass < int(shadowStrength > 0.0); ++pass) {
    vec2 f = fract(at - 0.5), g = 1.0 - f, cell = at - f;
    vec2 w0 = g * g * g / 6.0, w3 = f * f * f / 6.0, w1 = 2.0 / 3.0 - f * f * (1.0 - 0.5 * f);
    vec2 lowWeight = w0 + w1, highWeight = 1.0 - lowWeight;
    vec2 low = (cell - w0 / lowWeight) / SHADOW_SIDE, high = (cell + 1.0 + w3 / highWeight) / SHADOW_SIDE;
    float depth = min(shadowPoint.z, 0.9999);
    lit = mix(mix(textureLod(shadowMap, vec3(low, depth), 0.0),
                  textureLod(shadowMap, vec3(high.x, low.y, depth), 0.0), highWeight.x),
              mix(textureLod(shadowMap, vec3(low.x, high.y, depth), 0.0),
                  textureLod(shadowMap, vec3(high, depth), 0.0), highWeight.x), highWeight.y);
  }
  return mix(1.0, lit, shadowStrength);
}

// About pow(x, n) for x near 1, without a logarithm.
float lobe(float x, float n) {
  float y = max(1.0 - (1.0 - x) * n * 0.22, 0.0);
  y *= y;
  return y * y;
}

// What a polished surface mirrors: a bright band of sky over a darker floor.
vec3 surroundings(vec3 direction) {
  vec3 above = mix(vec3(1.15), skyLight * 1.25, clamp(direction.y * 1.3, 0.0, 1.0));
  vec3 below = groundLight * (0.85 - 0.5 * min(direction.y, 0.0));
  return mix(below, above, smoothstep(-0.3 + 0.25 * gloss, 0.3 - 0.2 * gloss, direction.y));
}

void main() {
  vec4 base = color;
#ifdef TEXTURE
  vec4 texel = texture(picture, uv);
  base *= vec4(texel.rgb / max(texel.a, 0.002), texel.a);
#endif
#ifdef CUTOFF
  if (base.a < cutoff || cutoff >= 1.0) discard;
#endif
#ifndef DEPTH
#ifdef GRAIN
  base.rgb *= 1.0 - grain * (texture(grainPicture, grainUv).r - 0.3) * vec3(0.42, 0.58, 0.76);
#endif
  float alpha = clamp(max(base.a, opaque), 0.0, 1.0);
  vec3 shade = base.rgb;
  vec3 shine = vec3(0.0);  // reflected light, which shows on glass however clear it is
  float cover = 0.0;       // how much of what lies beneath it hides

#ifndef UNLIT
  vec3 n = normalize(gl_FrontFacing ? normal : -normal), v = normalize(toEye);
  float facing = clamp(dot(n, v), 0.0, 1.0), edge = (1.0 - facing) * (1.0 - facing);
  float sun = 1.0;
#ifdef SHADOW
  sun = sunlight();
#endif
#ifdef MATCAP
  vec3 right = normalize(cross(v, viewUp));
  vec4 ball = texture(matcap, vec2(dot(n, right), dot(n, cross(right, v))) * 0.485 + 0.5);
  shade *= ball.rgb / max(ball.a, 0.002) * mix(0.8, 1.0, sun);
#else
  float toward = dot(n, toLight);
  float key = clamp(toward * 0.85 + 0.2, 0.0, 1.0);
  key *= (2.0 - key) * sun;
  vec3 light = mix(groundLight, skyLight, n.y * 0.5 + 0.5) * (0.92 + 0.16 * facing) + keyLight * key;
  // Away from the key a colour deepens instead of greying, as if light had bounced about inside the toy.
  vec3 hue = base.rgb / max(max(base.r, base.g), max(base.b, 0.01));
  shade *= light * mix(vec3(1.0), hue, 0.3 * (1.0 - key));
#ifdef GLOSS
  vec3 mirrored = reflect(-v, n);
  float aim = dot(mirrored, toLight), polish = gloss * gloss;
  float highlight = min(lobe(aim, 4.0 + 60.0 * polish) * (1.0 + 2.0 * polish), 1.0) * polish * 0.85;
  highlight = (highlight + lobe(aim, 3.0) * gloss * 0.14) * sun * clamp(toward * 4.0, 0.0, 1.0);
  vec3 around = surroundings(mirrored);
  shade = mix(shade, base.rgb * around * (0.78 + 0.3 * key), metal);
  float mirror = polish * (0.03 + 0.4 * edge * (1.0 - facing));
  shine = around * mirror + min(keyLight * 2.6, 1.0) * highlight;
  cover = mirror + highlight * min(keyLight.g * 2.6, 1.0);
#endif
#endif
  float rimShare = clamp(rim * edge, 0.0, 1.0) * (1.0 - min(cover, 1.0));
  shine += rimColor * min(skyLight.b * 1.4, 1.0) * rimShare;
  cover = min(cover + rimShare, 1.0);
#endif

  result = vec4(shade + emission, 1.0) * alpha * (1.0 - cover) + vec4(shine, cover) * min(alpha * 10.0, 1.0);
#ifdef FOG
  float row = gl_FragCoord.y - horizon.x;
  vec3 haze = mix(skyHorizon, row > 0.0 ? skyTop : skyBottom, row / (row > 0.0 ? horizon.y - horizon.x : -horizon.x));
  result.rgb = mix(result.rgb, haze * result.a, smoothstep(0.0, 1.0, haziness));
#endif
  result *= fade;
#endif
})";

}  // namespace calm::gl
