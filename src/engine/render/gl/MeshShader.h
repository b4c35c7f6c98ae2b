/*
 * Holds the GLSL of mesh drawing as three strings: light functions and uniforms for both stages, a
 * vertex stage and a fragment stage. The shared string has to come first, since both stages call
 * its functions and read its uniforms, and SHADOW needs SHADOW_SIDE defined with it. The defines
 * choose where light is mixed: PER_VERTEX finishes the colour at the vertices, CHALK and DULL
 * leave shadow, haze and tint to the pixels, and otherwise surface() runs for each pixel. Colour
 * is premultiplied from surface(), dullSurface() and rimmedSurface() onwards, so hazed() weights
 * the haze by alpha and fades all four channels alike.
 */
#pragma once

// One shader for every mesh, cut down by #defines to what a material needs. Light is mixed in display values rather
// than linear ones: that is cheaper, and a toy keeps the very colour that it was given.
namespace calm::gl {

/// Goes before both stages.
inline constexpr const char* kMeshLighting = R"(
uniform sampler2D matcap;
uniform sampler2DShadow shadowMap;
uniform vec3 toLight, keyLight, skyLight, groundLight, viewUp;
uniform vec2 shadowTexels;
uniform float shadowStrength;
uniform vec3 skyTop, skyHorizon, skyBottom;
uniform vec2 horizon;  // its row, and the picture's height
uniform vec3 emission, rimColor;
uniform float gloss, metal, rim, opaque, fade;

// A 1 2 1 filter each way, from four bilinear comparisons. A software rasteriser runs both sides of every branch, so
// there is nothing to gain by leaving early.
float sunlight(vec3 point) {
#ifndef SHADOW
  return 1.0;
#else
  vec2 f = fract(point.xy + 0.5), cell = point.xy - f, highWeight = 0.25 + 0.5 * f;
  vec2 low = (cell - 1.0 + (2.0 - f) / (3.0 - 2.0 * f)) / SHADOW_SIDE;
  vec2 high = (cell + 1.0 + f / (1.0 + 2.0 * f)) / SHADOW_SIDE;
  float depth = min(point.z, 0.9999);
  float lit = mix(mix(texture(shadowMap, vec3(low, depth)), texture(shadowMap, vec3(high.x, low.y, depth)), highWeight.x),
                  mix(texture(shadowMap, vec3(low.x, high.y, depth)), texture(shadowMap, vec3(high, depth)), highWeight.x),
                  highWeight.y);
  vec2 inside = min(point.xy, shadowTexels - point.xy);
  return min(inside.x, inside.y) > 2.0 ? mix(1.0, lit, shadowStrength) : 1.0;
#endif
}

// The sky's and the ground's light on a surface that faces `n`.
vec3 ambient(vec3 n) { return mix(groundLight, skyLight, n.y * 0.5 + 0.5); }

// The share of the key light that a surface facing `n` gets in full sun, which softens towards its shadowed side.
float keyShare(vec3 n) {
  float key = clamp(dot(n, toLight) * 0.85 + 0.2, 0.0, 1.0);
  return key * (2.0 - key);
}

// About pow(x, n) for x near 1, without a logarithm.
float lobe(float x, float n) {
  float y = max(1.0 - (1.0 - x) * n * 0.22, 0.0);
  y *= y;
  return y * y;
}

// What a polished surface mirrors: a floor that darkens into the distance, a bright horizon, and the sky.
vec3 surroundings(vec3 direction) {
  vec3 above = skyLight * 1.3 + vec3(0.3, 0.24, 0.12) * (1.0 - direction.y);
  vec3 below = (groundLight + skyLight) * (0.47 - 0.24 * direction.y);
  return mix(below, above, smoothstep(-0.5 + 0.4 * gloss, 0.6 - 0.4 * gloss, direction.y));
}

// The premultiplied colour of a point of the surface, which gets the share `sun` of the key light.
vec4 surface(vec4 base, vec3 n, vec3 toEye, float sun) {
  float alpha = clamp(max(base.a, opaque), 0.0, 1.0);
  vec3 shade = base.rgb;
  vec3 shine = vec3(0.0);  // reflected light, which shows on glass however clear it is
  float cover = 0.0;       // how much of what lies beneath it hides

#ifndef UNLIT
#ifdef CHALK
  float facing = 0.6;
#else
  vec3 v = normalize(toEye);
  float facing = clamp(dot(n, v), 0.0, 1.0), edge = (1.0 - facing) * (1.0 - facing);
#endif
#ifdef MATCAP
  vec3 right = normalize(cross(v, viewUp));
  vec4 ball = texture(matcap, vec2(dot(n, right), dot(n, cross(right, v))) * 0.485 + 0.5);
  shade *= ball.rgb / max(ball.a, 0.002) * mix(0.8, 1.0, sun);
#else
  float toward = dot(n, toLight), key = keyShare(n) * sun;
  vec3 light = ambient(n) * (0.92 + 0.16 * facing) + keyLight * key;
  // Away from the key a colour deepens instead of greying, as if light had bounced about inside the toy.
  vec3 hue = base.rgb / max(max(base.r, base.g), max(base.b, 0.01));
  shade *= light * mix(vec3(1.0), hue, 0.24 * (1.0 - key));
#ifdef GLOSS
  vec3 mirrored = reflect(-v, n);
  float aim = dot(mirrored, toLight), polish = gloss * gloss;
  float highlight = min(lobe(aim, 4.0 + 48.0 * polish) * (1.0 + 2.0 * polish), 1.0) * min(polish * 1.3, 1.0);
  highlight = min(highlight + lobe(aim, 2.5) * gloss * 0.26, 1.0) * sun * clamp(toward * 4.0, 0.0, 1.0);
  vec3 around = surroundings(mirrored);
  shade = mix(shade, base.rgb * around * (0.86 + 0.2 * key), metal);
  float mirror = polish * (0.03 + 0.4 * edge * (1.0 - facing));
  shine = around * mirror + min(keyLight * 3.2, 1.0) * highlight;
  cover = mirror + highlight * min(keyLight.g * 3.2, 1.0);
#endif
#endif
#ifndef CHALK
  float rimShare = clamp(rim * edge, 0.0, 1.0) * (1.0 - min(cover, 1.0));
  shine += rimColor * min(skyLight.b * 1.4, 1.0) * rimShare;
  cover = min(cover + rimShare, 1.0);
#endif
#endif

  return vec4(shade + emission, 1.0) * alpha * (1.0 - cover) + vec4(shine, cover) * min(alpha * 10.0, 1.0);
}

// The light on a dull surface, from its vertices, where the key light reaches it by the share `sun`: light on white,
// and how far a colour deepens away from the key.
vec4 dullLight(vec3 n, vec3 toEye, float sun) {
  float facing = clamp(dot(n, normalize(toEye)), 0.0, 1.0), key = keyShare(n) * sun;
  return vec4(ambient(n) * (0.92 + 0.16 * facing) + keyLight * key, 0.24 * (1.0 - key));
}

// What surface() gives a dull surface, from the light of dullLight(). A rim, which turns with the view, is left out.
vec4 dullSurface(vec4 base, vec4 light) {
  float alpha = clamp(max(base.a, opaque), 0.0, 1.0);
  vec3 hue = base.rgb / max(max(base.r, base.g), max(base.b, 0.01));
  return vec4(base.rgb * light.rgb * mix(vec3(1.0), hue, light.a) + emission, 1.0) * alpha;
}

// What surface() gives a dull surface with a rim, from the sky and ground light and the key light's share in full sun,
// which stay the same across a flat triangle. All that turns with the view is worked out for each point.
vec4 rimmedSurface(vec4 base, vec4 ambientAndKey, vec3 n, vec3 toEye, float sun) {
  float facing = clamp(dot(n, normalize(toEye)), 0.0, 1.0);
  float key = ambientAndKey.a * sun;
  vec4 lit = dullSurface(base, vec4(ambientAndKey.rgb * (0.92 + 0.16 * facing) + keyLight * key, 0.24 * (1.0 - key)));
  float rimShare = clamp(rim * (1.0 - facing) * (1.0 - facing), 0.0, 1.0);
  float alpha = clamp(max(base.a, opaque), 0.0, 1.0);
  return lit * (1.0 - rimShare) + vec4(rimColor * min(skyLight.b * 1.4, 1.0), 1.0) * rimShare * min(alpha * 10.0, 1.0);
}

// Fades a colour into the sky of its row of the picture.
vec4 hazed(vec4 lit, float haziness, float row) {
#ifdef FOG
  row -= horizon.x;
  vec3 haze = mix(skyHorizon, row > 0.0 ? skyTop : skyBottom,
                  row * (row > 0.0 ? 1.0 / (horizon.y - horizon.x) : -1.0 / horizon.x));
  lit.rgb = mix(lit.rgb, haze * lit.a, smoothstep(0.0, 1.0, haziness));
#endif
  return lit * fade;
}
)";

// The matrix arrives as three rows and takes locations 4 to 6, so the vector stands on its left
// and the next attribute is at 7. Cofactors turn a normal round in a mirrored mesh, which the
// determinant's sign undoes: with scale (-1, 1, 1) the normal (0, 1, 0) becomes (0, -1, 0), then
// (0, 1, 0) again. PER_VERTEX turns clip y into a pixel row like gl_FragCoord.y, so 0 in a picture
// 720 high gives 360. CHALK must work out colorInShade first, because the next line overwrites the
// base colour. With RIM, lightInSun carries ambient light and key share instead of finished light.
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

out vec4 color, colorInShade, lightInSun, lightInShade;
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
  grainUv = vec2(inWood.x / 40.0, (inWood.y * 0.9 + inWood.z) / 18.0);
#ifdef PER_VERTEX
  float row = (gl_Position.y / gl_Position.w * 0.5 + 0.5) * horizon.y;
  color = hazed(surface(color, normal, toEye, sunlight(shadowPoint)), haziness, clamp(row, 0.0, horizon.y));
#elif defined(CHALK)
  // Chalk looks the same from everywhere, so only shadows and haze are left for each pixel.
  colorInShade = surface(color, normal, toEye, 0.0);
  color = surface(color, normal, toEye, 1.0);
#elif defined(DULL)
  // A picture or grain on a dull surface only tints the light, which stays the same across a flat triangle.
#ifdef RIM
  lightInSun = vec4(ambient(normal), keyShare(normal));
#else
  lightInSun = dullLight(normal, toEye, 1.0);
  lightInShade = dullLight(normal, toEye, 0.0);
#endif
#endif
})";

// Steps run in order: tint by the picture, discard, grain, light. The picture's colour is divided
// by its alpha because surface() multiplies by alpha later, and the floor of 0.002 keeps a clear
// texel from dividing by zero. A cutoff of 1 or more discards everything. STIPPLE compares four
// times the opacity with 0.5, 1.5, 2.5 or 3.5, by the pixel's place in a 2 by 2 block: 0.5 gives
// 2, which keeps two of the four. Only the last branch turns the normal for back faces. With DEPTH
// and no earlier branch, no colour is written and the discards alone shape the depth.
inline constexpr const char* kMeshFragmentShader = R"(
in vec4 color, colorInShade, lightInSun, lightInShade;
in vec3 normal, toEye, shadowPoint;
in vec2 uv, grainUv;
in float haziness;
out vec4 result;

uniform sampler2D picture, grainPicture;
uniform float grain, cutoff;

void main() {
  vec4 base = color;
#ifdef TEXTURE
  vec4 texel = texture(picture, uv);
  base *= vec4(texel.rgb / max(texel.a, 0.002), texel.a);
#endif
#ifdef CUTOFF
  if (base.a < cutoff || cutoff >= 1.0) discard;
#endif
#ifdef STIPPLE
  // Something clear covers one, two or three of every four texels, which the filter evens out to a paler shadow.
  ivec2 place = ivec2(gl_FragCoord.xy) & 1;
  if (max(base.a, opaque) * fade * 4.0 < float((place.x ^ place.y) * 2 + place.y) + 0.5) discard;
#endif
#ifdef GRAIN
  base.rgb *= 1.0 - grain * (texture(grainPicture, grainUv).r - 0.3) * vec3(0.42, 0.58, 0.76);
#endif
#if defined(PER_VERTEX)
  result = base;
#elif defined(CHALK)
  result = hazed(mix(colorInShade, color, sunlight(shadowPoint)), haziness, gl_FragCoord.y);
#elif defined(DULL)
#ifdef RIM
  result = hazed(rimmedSurface(base, lightInSun, normalize(normal), toEye, sunlight(shadowPoint)), haziness,
                 gl_FragCoord.y);
#else
  result = hazed(dullSurface(base, mix(lightInShade, lightInSun, sunlight(shadowPoint))), haziness, gl_FragCoord.y);
#endif
#elif !defined(DEPTH)
  vec3 n = normalize(gl_FrontFacing ? normal : -normal);
  result = hazed(surface(base, n, toEye, sunlight(shadowPoint)), haziness, gl_FragCoord.y);
#endif
})";

}  // namespace calm::gl
