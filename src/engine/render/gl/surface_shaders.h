/*
 * Holds the two shader sources that every surface variant is built from. The vertex shader works
 * out two finished colours for each corner, one in the sun and one in the shade, and the fragment
 * shader mixes them by the shadow map, then applies texture, polish and fog or dither. The outputs
 * of the first must match the inputs of the second in name and type. The result is multiplied by
 * its alpha, which the blend function set in Surfaces::begin expects.
 */
#pragma once

#include <string_view>

// The shaders of every surface in the world. All that can be is worked out for each vertex, and the
// rest is switched by #define (see kFeatureNames in surfaces.cpp), because a software renderer pays
// for every instruction at every pixel. Each combination in use takes a megabyte of its memory, so
// what concerns only vertices is switched by uniforms.
//
// Light is summed in linear terms and then put through the display's curve. That curve is a power,
// so the result can simply multiply colours and textures as they are stored.
namespace engine::gl {

// The sky is moved with w = 0, which drops the view's translation, and its depth is set just
// inside the far plane. Dividing the normal by the squared scale undoes the model's stretching: at
// a scale of 2 the normal's part is halved, as an inverse transpose would do. A lamp fades to
// nothing at its range w; at half of it, near is 0.75 and the light 0.5625 of full. The tiny 1e-8
// keeps inversesqrt finite at the lamp itself. toDisplay maps a light of 1 to about 1. shadowPoint
// is pushed out along the normal so that a surface does not shade itself.
inline constexpr std::string_view kSurfaceVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat4 model;

uniform mat4 toClip, toShadow;
uniform vec3 eye, toSun, sunLight, fillLight, skyLight, groundLight, emission;
uniform vec4 tint, uvTransform, lampPlaces[4], lampLights[4];
uniform vec2 fogLine;
uniform float shadowTexel;
uniform bool lit, doubleSided, seeThrough, inSky;

// With multisampling, a sliver's colours would otherwise be read far outside it, and sparkle.
centroid out vec4 inSun;
centroid out vec3 inShade;
out vec3 shadowPoint;
out vec2 texturePoint;
out vec4 reflection;
out float fogDepth;

vec3 toDisplay(vec3 light) {
    return 1.14 * sqrt(light / (1.0 + 0.3 * light));
}

vec3 lampLight(vec3 point, vec3 facing) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        vec3 offset = (lampPlaces[i].xyz - point) / lampPlaces[i].w;
        float away = dot(offset, offset) + 1e-8;
        float near = max(1.0 - away, 0.0);
        float turned = max(dot(facing, offset) * inversesqrt(away) * 0.8 + 0.2, 0.0);
        light += lampLights[i].rgb * near * near * turned;
    }
    return light;
}

void main() {
    vec3 point = (model * vec4(position, 1.0)).xyz;
    gl_Position = toClip * vec4(point, inSky ? 0.0 : 1.0);
    if (inSky) gl_Position.z = gl_Position.w * 0.999995;
    fogDepth = gl_Position.w * fogLine.x + fogLine.y;
    texturePoint = uv * uvTransform.xy + uvTransform.zw;
    vec4 base = color * tint;
    if (!seeThrough) base.a = 1.0;

    mat3 axes = mat3(model);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 facing = normalize(axes * (normal / squaredScale));
    vec3 sight = point - eye;
    float headOn = -dot(facing, normalize(sight));
    if (doubleSided && headOn < 0.0) facing = -facing;
    float grazing = 1.0 - abs(headOn);
    grazing *= grazing * grazing;

    // The rim parts a shape from what lies behind it; floors are spared it.
    float rim = 0.9 * grazing * (1.0 - facing.y * facing.y);
    vec3 ambient = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) + skyLight * rim +
                   fillLight * max(-facing.z, 0.0) + lampLight(point, facing);
    vec3 sunlit = ambient + sunLight * max(dot(facing, toSun), 0.0);
    inSun = vec4(base.rgb * (lit ? toDisplay(sunlit) : vec3(1.0)) + emission, base.a);
    inShade = base.rgb * toDisplay(ambient) + emission;
    shadowPoint = (toShadow * vec4(point + facing * shadowTexel, 1.0)).xyz * 0.5 + 0.5;
    reflection = vec4(reflect(sight, facing), grazing);
}
)";

// shadow() returns 0 in the sun and 1 in the shade, and fades out over the last tenth before the
// map's edge, so points beyond it count as lit. Texture colours carry their alpha already: fog is
// scaled by coverage to match, and CUTOUT divides the alpha out to make the kept texels solid. Fog
// clears by the square, so a fogDepth of 0.5 leaves a quarter of the surface's colour. With hiding
// at 0 the alpha is 0 while the colour stays, which the blend function turns into pure addition.
// The highlight's exponent runs from 4 to 64 as shine goes from 0 to 1.
inline constexpr std::string_view kSurfaceFragmentShader = R"(
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform vec3 toSun, fogColor, glint, mirroredSky, mirroredHorizon, mirroredGround;
uniform float shine, metal, shadowStep;
uniform float hiding;  // 0 for light that is added to what lies behind, otherwise 1

centroid in vec4 inSun;
centroid in vec3 inShade;
in vec3 shadowPoint;
in vec2 texturePoint;
in vec4 reflection;
in float fogDepth;
out vec4 result;

float shadow() {
#ifdef SOFT_SHADOWS
    float sun = 0.0;
    for (int i = 0; i < 9; ++i) {
        vec2 offset = vec2(i % 3 - 1, i / 3 - 1) * shadowStep;
        sun += texture(shadowMap, shadowPoint + vec3(offset, 0.0)) / 9.0;
    }
#else
    float sun = texture(shadowMap, shadowPoint);
#endif
    vec3 fromMiddle = abs(shadowPoint - 0.5);
    float toEdge = 0.5 - max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z);
    return (1.0 - sun) * clamp(toEdge * 10.0, 0.0, 1.0);
}

vec3 polish(vec3 color, float shaded) {
    vec3 ray = normalize(reflection.xyz);
    vec3 mirrored = mix(mirroredGround, mix(mirroredHorizon, mirroredSky, max(ray.y, 0.0)),
                        clamp(ray.y * 5.0 + 0.7, 0.0, 1.0));
    // Mirroring the ray in z gives the fill light's side a highlight too, for the price of one.
    float sunward = dot(vec3(ray.xy, abs(ray.z)), vec3(toSun.xy, abs(toSun.z)));
    float highlight = pow(max(sunward, 0.001), 4.0 + 60.0 * shine * shine);
    color *= mix(vec3(1.0), mirrored * 1.3, 0.75 * metal);
    color = mix(color, mirrored, shine * (0.04 + 0.3 * reflection.w));
    return color + glint * mix(vec3(0.7), color + 0.3, metal) * (highlight * shine * (1.0 - 0.6 * shaded));
}

void main() {
    vec4 color = inSun;
    float shaded = 0.0;
#ifdef SHADOWED
    shaded = shadow();
    color.rgb = mix(color.rgb, inShade, shaded);
#endif
    float coverage = 1.0;
#ifdef TEXTURED
    vec4 texel = texture(picture, texturePoint);
#ifdef CUTOUT
    if (texel.a < 0.5) discard;
    texel /= texel.a;
#endif
    color.rgb *= texel.rgb;
    coverage = texel.a;
#endif
#ifdef SHINY
    color.rgb = polish(color.rgb, shaded);
#endif
#ifndef DITHERED
    float clear = 1.0 - clamp(fogDepth, 0.0, 1.0);
    color.rgb = mix(fogColor * coverage, color.rgb, clear * clear);
#else
    // A little noise hides the bands of the gradient.
    color.rgb += (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 255.0;
#endif
    result = vec4(color.rgb, coverage * hiding) * color.a;
}
)";

}  // namespace engine::gl
