/*
 * Draws meshes, instanced meshes, a sky dome and 2D overlays through OpenGL, into the window or a
 * render texture, and reads finished window frames back. A pass starts with BeginPass, which picks
 * the framebuffer and resets the cached state. Draw and DrawInstances then both go through
 * PrepareDraw, which uploads the mesh, picks and builds a world shader variant, and sets uniforms,
 * blending and texture. GPU objects hang off the meshes, textures and targets themselves, tagged
 * with the device's id and sharing its alive flag, so they are rebuilt for another device and not
 * deleted after theirs is gone. The cached program, blend state and frame stamp must be kept in
 * step by code that changes GL state directly. The GL context has to be current for these calls.
 */
#include "engine/render/GLDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/FlatWeld.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The world shaders are compiled per set of features a draw needs (see WorldVariant), so no
// draw pays for a branch it does not take: the software rasterizer runs both sides of one.
// Lighting: a mesh whose every triangle has one normal at all three corners (every low-poly
// shape) gets the same light at each of its pixels, so it is lit at the vertices; others per pixel.
constexpr const char* kWorldLight = R"(
#if defined(LIT) && defined(FLAT)
#define LIT_VERTICES
#elif defined(LIT)
#define LIT_PIXELS
#endif
// A mesh whose every triangle has one colour at its three corners gets that colour across it
// without interpolating it (a saving in setup and in every pixel).
#ifdef FLAT_COLOR
#define COLOR_VARYING flat
#else
#define COLOR_VARYING
#endif
// Where nothing is worked out per pixel, the fog is too: a face of one colour gets the same
// blend either way, only clamped at its corners instead of at each pixel. A flat colour keeps
// its fog per pixel: one corner's share would stand for the whole triangle.
#if FOG_MODE != 0 && !defined(TEXTURED) && !defined(LIT_PIXELS) && !defined(FLAT_COLOR)
#define FOG_VERTICES
#elif FOG_MODE != 0
#define FOG_PIXELS
#endif
uniform vec3 u_fogColor;
vec3 Fog(vec3 color, float fog) {
    float keep = clamp(fog, 0.0, 1.0);
#if FOG_MODE == 1
    return mix(u_fogColor, color, keep);
#else
    return color * keep;
#endif
}
uniform vec3 u_toLight;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform float u_lightScale;
vec3 Light(vec3 normal) {
    return u_ambient + u_lightColor * (max(dot(normalize(normal), u_toLight), 0.0) * u_lightScale);
}
)";

// Places a vertex in the world, bends it, then works out fog and colour. The bend grows with the
// square of the distance past its start: with u_bend.x = 2 and a point 10 units past u_bend.z, the
// shift to the right is 2 * 10 * 10 * 0.001 = 0.2. Fog is measured after the bend: with a range of
// 10 to 50, a point 20 away keeps (50 - 20) / 40 = 0.75 of its colour. The varyings are declared
// under the same defines as in the fragment stage, so the two must change together.
constexpr const char* kWorldVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
// An instance's placement as the top three rows of its matrix (the last is always 0 0 0 1).
layout(location = 4) in vec4 a_modelRow0;
layout(location = 5) in vec4 a_modelRow1;
layout(location = 6) in vec4 a_modelRow2;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_view;
uniform mat4 u_projection;
uniform vec3 u_cameraPosition;
uniform vec3 u_bendForward;
uniform vec3 u_bendRight;
uniform vec4 u_bend;
uniform vec4 u_color;
uniform vec2 u_fogRange;
#ifdef LIT_PIXELS
out vec3 v_normal;
#endif
COLOR_VARYING out vec4 v_color;
#ifdef TEXTURED
out vec2 v_uv;
#endif
#ifdef FOG_PIXELS
out float v_fog;
#endif
void main() {
#ifdef INSTANCED
    vec4 p = vec4(a_position, 1.0);
    vec4 world = vec4(dot(a_modelRow0, p), dot(a_modelRow1, p), dot(a_modelRow2, p), 1.0);
    // The cofactors are the inverse transpose times the determinant; the light normalizes the
    // normal, so only the determinant's sign is kept (a mirrored placement).
    vec3 c0 = vec3(a_modelRow0.x, a_modelRow1.x, a_modelRow2.x);
    vec3 c1 = vec3(a_modelRow0.y, a_modelRow1.y, a_modelRow2.y);
    vec3 c2 = vec3(a_modelRow0.z, a_modelRow1.z, a_modelRow2.z);
    vec3 cross12 = cross(c1, c2);
    vec3 normal = mat3(cross12, cross(c2, c0), cross(c0, c1)) * a_normal;
    normal *= dot(c0, cross12) < 0.0 ? -1.0 : 1.0;
#else
    vec4 world = u_model * vec4(a_position, 1.0);
    vec3 normal = u_normalMatrix * a_normal;
#endif
#ifdef BEND
    float ahead = dot(world.xyz - u_cameraPosition, u_bendForward);
    float h = max(0.0, ahead - u_bend.z);
    float v = max(0.0, ahead - u_bend.w);
    world.xyz += u_bendRight * (u_bend.x * h * h * 0.001);
    world.y -= u_bend.y * v * v * 0.001;
#endif
    vec4 viewPos = u_view * world;
    // How much of the colour the fog keeps, before clamping: linear in distance, so it may be
    // worked out here and interpolated like the distance itself.
    float fog = (u_fogRange.y - length(viewPos.xyz)) / max(u_fogRange.y - u_fogRange.x, 1e-4);
    v_color = a_color * u_color;
#ifdef LIT_VERTICES
    v_color.rgb *= Light(normal);
#endif
#ifdef FOG_VERTICES
    v_color.rgb = Fog(v_color.rgb, fog);
#endif
#ifdef FOG_PIXELS
    v_fog = fog;
#endif
#ifdef LIT_PIXELS
    v_normal = normal;
#endif
#ifdef TEXTURED
    v_uv = a_uv;
#endif
    gl_Position = u_projection * viewPos;
}
)";

// The picture multiplies the colour first, then the light, and the fog comes last, so that the fog
// colour itself is neither lit nor tinted by the picture.
constexpr const char* kWorldFragment = R"(
#ifdef LIT_PIXELS
in vec3 v_normal;
#endif
COLOR_VARYING in vec4 v_color;
#ifdef TEXTURED
in vec2 v_uv;
#endif
#ifdef FOG_PIXELS
in float v_fog;
#endif
out vec4 o_color;
uniform sampler2D u_mainTex;
void main() {
    vec4 c = v_color;
#ifdef TEXTURED
    c *= texture(u_mainTex, v_uv);
#endif
#ifdef LIT_PIXELS
    c.rgb *= Light(v_normal);
#endif
#ifdef FOG_PIXELS
    c.rgb = Fog(c.rgb, v_fog);
#endif
    o_color = c;
}
)";

// Which world shader a draw needs: a small number, so programs sit in an array by it.
constexpr int kTextured = 1, kLit = 2, kBend = 4, kInstanced = 8, kFlat = 16, kFlatColor = 32,
              kFogShift = 6;
// Six feature bits give 64 combinations, and the fog mode above them takes the values 0 to 2, so
// there are 3 * 64 = 192 slots. A new feature bit has to go below kFogShift, which then moves up
// by one.
constexpr int kWorldVariants = 3 << kFogShift;

// Builds the text put in front of both world stages. GLSL wants #version before anything else, and
// the defines must precede kWorldLight because its own #if lines test them.
std::string WorldHeader(int variant) {
    std::string h = "#version 330 core\n";
    if (variant & kTextured)
        h += "#define TEXTURED\n";
    if (variant & kLit)
        h += "#define LIT\n";
    if (variant & kBend)
        h += "#define BEND\n";
    if (variant & kInstanced)
        h += "#define INSTANCED\n";
    if (variant & kFlat)
        h += "#define FLAT\n";
    if (variant & kFlatColor)
        h += "#define FLAT_COLOR\n";
    // The fog mode is what remains above the feature bits: variant 67 is 64 + 2 + 1, which gives
    // FOG_MODE 1 with LIT and TEXTURED.
    h += "#define FOG_MODE " + std::to_string(variant >> kFogShift) + "\n";
    return h + kWorldLight;
}

// Writing w into z makes the depth exactly 1 after the divide, the far plane, so the sky shows
// only where nothing nearer was drawn. Below the horizon the blend reaches the full ground colour
// at y = -0.25, since -y * 4 is 1 there. With a picture only the direction is passed on, because
// the lookup is not linear across a triangle.
constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_viewRotation;
uniform mat4 u_projection;
uniform vec4 u_color;
uniform vec4 u_horizon;
uniform vec4 u_ground;
#ifdef TEXTURED
out vec3 v_direction;
#else
out vec4 v_sky;
#endif
void main() {
#ifdef TEXTURED
    v_direction = a_position;
#else
    // The gradient follows height alone, which the turn leaves as it is; the dome's rings are
    // close enough that shading it here looks as shading every pixel would.
    float y = normalize(a_position).y;
    if (y >= 0.0) {
        v_sky = mix(u_horizon, u_color, pow(y, 0.6));
    } else {
        v_sky = mix(u_horizon, u_ground, clamp(-y * 4.0, 0.0, 1.0));  // SkyGradient::kGroundBlend
    }
#endif
    vec4 p = u_projection * u_viewRotation * vec4(a_position, 1.0);
    gl_Position = p.xyww;
}
)";

// Turns the direction about the vertical axis, then looks it up in a picture laid out by longitude
// and latitude. Direction (0, 0, 1) lands at the centre (0.5, 0.5), and straight up has v = 0, the
// first row of the picture. The clamp keeps asin defined when rounding takes y slightly past 1.
constexpr const char* kSkyFragment = R"(
out vec4 o_color;
#ifdef TEXTURED
in vec3 v_direction;
uniform vec4 u_color;
uniform vec2 u_rotation;  // cosine and sine of the turn
uniform sampler2D u_mainTex;
#else
in vec4 v_sky;
#endif
void main() {
#ifdef TEXTURED
    vec3 d = normalize(v_direction);
    float c = u_rotation.x, s = u_rotation.y;
    d = vec3(d.x * c - d.z * s, d.y, d.x * s + d.z * c);
    vec2 uv = vec2(atan(d.x, d.z) / 6.2831853 + 0.5, 0.5 - asin(clamp(d.y, -1.0, 1.0)) / 3.1415927);
    o_color = texture(u_mainTex, uv) * u_color;
#else
    o_color = v_sky;
#endif
    o_color.a = 1.0;
}
)";

// Maps pixels counted from the top left to clip space, flipping y because GL counts upwards. On a
// screen 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5, and y = 0 becomes 1, the top edge.
constexpr const char* kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position.x / u_screen.x * 2.0 - 1.0, 1.0 - a_position.y / u_screen.y * 2.0, 0.0, 1.0);
}
)";

// A batch without a picture skips the lookup, since the texture unit may still hold the picture of
// an earlier batch.
constexpr const char* kOverlayFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
uniform sampler2D u_texture;
uniform int u_hasTexture;
void main() {
    o_color = v_color;
    if (u_hasTexture != 0) o_color *= texture(u_texture, v_uv);
}
)";

// Each device takes the next number, and GPU objects carry it so a device can tell its own GL
// names from another's. Names alone would not do, since two contexts can hand out the same ones.
// Being atomic, it stays unique when devices are made on several threads.
std::atomic<std::uint64_t> nextDeviceId{1};

// Returns 0 after logging when the source does not compile; otherwise the caller owns the shader
// and has to delete it.
GLuint Compile(GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("gl: shader does not compile: ", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Builds a program from two stages and returns 0 if either stage or the link fails. Both stages
// are compiled before the check, so one run logs the errors of both.
GLuint Link(const char* vertex, const char* fragment) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex), fs = Compile(GL_FRAGMENT_SHADER, fragment);
    if (!vs || !fs) {
        // GL ignores a delete of name 0, so the stage that failed needs no test of its own.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // An attached shader is only marked by this delete and goes away with the program, so the
    // program is the one thing left to own, whether or not it links.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("gl: program does not link: ", log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// The character pointers need to last only for the call, as glShaderSource copies the text.
GLuint Link(const std::string& vertex, const std::string& fragment) {
    return Link(vertex.c_str(), fragment.c_str());
}

// Writes to the program currently in use, so the program that owns the location must be bound
// first.
void SetColor(GLint location, const Color& c) {
    glUniform4f(location, c.r, c.g, c.b, c.a);
}

// GL objects of one device; freed only while that device's context still lives.
class GlMesh : public GpuResource {
public:
    // Creates only the names. The buffers are filled and the attribute layout recorded when
    // BindMesh uploads.
    GlMesh(std::uint64_t device, std::shared_ptr<bool> alive)
        : device(device), alive_(std::move(alive)) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
    }
    ~GlMesh() override {
        // The mesh can outlive its device. By then the context may be gone or another one current,
        // where the same numbers could name someone else's objects.
        if (!*alive_)
            return;
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
        glDeleteVertexArrays(1, &vao);
    }
    // The id of the device that made these names; BindMesh replaces the whole object when it
    // differs from its own.
    std::uint64_t device;
    GLuint vao = 0, vbo = 0, ibo = 0;
    // Indices actually uploaded. This is less than the mesh's own count when triangles were
    // dropped, which is how the draw calls know whether index ranges still apply.
    GLsizei count = 0;
    bool flat = true;  // every triangle has one normal at its three corners
    bool flatColor = true;  // every triangle has one colour at its three corners
    bool keepsUvs = false;  // drawn with a picture once: corners are shared only where uvs match

private:
    // Shared with the device, whose destructor sets the value to false.
    std::shared_ptr<bool> alive_;
};

// Holds one texture name under the same rules as GlMesh: tagged with its device and deleted only
// while that device lives.
class GlTexture : public GpuResource {
public:
    GlTexture(std::uint64_t device, std::shared_ptr<bool> alive)
        : device(device), alive_(std::move(alive)) {
        glGenTextures(1, &id);
    }
    ~GlTexture() override {
        if (*alive_)
            glDeleteTextures(1, &id);
    }
    std::uint64_t device;
    GLuint id = 0;

private:
    std::shared_ptr<bool> alive_;
};

// Compares each component within 1e-6, so tiny rounding differences still count as one normal. A
// NaN component fails the comparison and makes the mesh count as not flat.
bool SameNormal(const Vector3& a, const Vector3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector3(1e-6f)));
}

// Whether every kept triangle (indices as uploaded) has one normal at all its corners.
bool FlatNormals(const Mesh& mesh, const std::vector<std::uint32_t>& indices) {
    // A missing normal reads as straight up, the same default BindMesh uploads, so the answer
    // matches what the GPU gets. A mesh with no normals at all is therefore flat.
    const auto normal = [&](std::uint32_t i) {
        return i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
    };
    // An incomplete triangle at the end is skipped, and an empty index list counts as flat.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vector3 n = normal(indices[t]);
        if (!SameNormal(n, normal(indices[t + 1])) || !SameNormal(n, normal(indices[t + 2])))
            return false;
    }
    return true;
}

// Whether every kept triangle has one colour at all its corners.
bool FlatColors(const Mesh& mesh, const std::vector<std::uint32_t>& indices) {
    // Missing colours use the same default as the upload. The comparison below is exact, because a
    // flat varying shows a single corner's colour over the whole triangle.
    const auto color = [&](std::uint32_t i) {
        return i < mesh.colors.size() ? mesh.colors[i] : Color();
    };
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Color c = color(indices[t]);
        if (!(c == color(indices[t + 1])) || !(c == color(indices[t + 2])))
            return false;
    }
    return true;
}

// The window has no alpha worth keeping: read-backs show it opaque.
void MakeOpaque(std::vector<std::uint8_t>& rgba) {
    // Alpha is the fourth byte of each RGBA pixel, hence the start at 3 and the step of 4.
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
}

// The bound framebuffer's pixels with the top row first (GL reads bottom-up).
std::vector<std::uint8_t> ReadTopDown(int width, int height, GLenum format, int channels) {
    // Rows are packed without padding. The sizes are worked out in size_t so that large frames do
    // not overflow an int.
    const std::size_t row = static_cast<std::size_t>(width) * channels;
    std::vector<std::uint8_t> bottomUp(row * height);
    // The default alignment of 4 would pad rows: an RGB row 5 pixels wide takes 15 bytes but would
    // be written as 16, running past the end of the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, format, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> out(bottomUp.size());
    // Row y comes from row height - 1 - y: with a height of 3, the top output row 0 is GL's row 2.
    for (int y = 0; y < height; ++y) {
        std::memcpy(&out[y * row], &bottomUp[(height - 1 - y) * row], row);
    }
    return out;
}

// An offscreen target whose colour is a texture, so it can be sampled later, while its depth is a
// plain renderbuffer used only for depth testing.
class GlTarget : public RenderTargetGpu {
public:
    // Needs the scissor test off so that the first clear covers everything; BeginPass turns it off
    // before making a target. The new framebuffer is left bound.
    GlTarget(std::uint64_t device, std::shared_ptr<bool> alive, int width, int height)
        : device(device), width(width), height(height), alive_(std::move(alive)) {
        glGenFramebuffers(1, &fbo);
        glGenTextures(1, &color);
        glGenRenderbuffers(1, &depth);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // The default minifying filter expects mipmaps, and without them the texture would count
        // as incomplete when sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("gl: render texture ", width, "x", height, " is incomplete");
        }
        // Black until a camera draws, as the null device and a fresh RenderTexture read.
        glClearColor(0, 0, 0, 1);
        // glClear obeys the depth mask, which an earlier transparent draw may have left off.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    ~GlTarget() override {
        if (!*alive_)
            return;
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &color);
        glDeleteRenderbuffers(1, &depth);
    }
    // Returns tightly packed RGB, top row first. Once the device is gone it returns black of the
    // same size, so callers can rely on the length.
    std::vector<std::uint8_t> ReadRGB() override {
        if (!*alive_)
            return std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3, 0);
        // The binding is put back afterwards, so a read in the middle of a pass does not redirect
        // the draws that follow.
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        std::vector<std::uint8_t> out = ReadTopDown(width, height, GL_RGB, 3);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        return out;
    }
    std::uint64_t device;
    int width, height;
    GLuint fbo = 0, color = 0, depth = 0;

private:
    std::shared_ptr<bool> alive_;
};


// Linear textures get mipmaps unless `mipmaps` is false (2D overlay pictures are drawn 1:1).
void Upload2D(GLuint texture, int width, int height, const std::uint8_t* rgba, bool linear,
              bool repeat, bool mipmaps = true) {
    // The texture stays bound to the active unit afterwards. TextureId and ImageTexture rely on
    // that when they upload just before a draw.
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // A minifying filter with mipmaps is chosen only when the mipmaps are also generated below;
    // the two conditions have to stay the same.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    linear ? (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR) : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (linear && mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

// One world shader variant with its uniform locations, filled in by WorldProgram on first use. An
// id of 0 with failed unset means it has not been tried yet.
struct GLDevice::WorldShader {
        GLuint id = 0;
        // Remembers a failed build, so that it is not compiled and logged again on each draw that
        // wants it.
        bool failed = false;
        std::uint64_t frameStamp = 0;  // the frame uniforms it holds
        // A location is -1 where the variant does not use the uniform. GL ignores writes to -1, so
        // the upload code needs no test per variant.
        GLint model, normalMatrix, view, projection, cameraPosition, bendForward, bendRight, bend,
            color, mainTex, toLight, lightColor, ambient, lightScale, fogColor, fogRange;
};

// The world array is indexed directly by the variant number. Both sky arrays are indexed by 0
// without and 1 with a picture.
struct GLDevice::Programs {
    WorldShader world[kWorldVariants];
    GLuint sky[2] = {0, 0}, overlay = 0;  // sky without and with a picture
    struct Sky {
        GLint viewRotation, projection, color, horizon, ground, rotation, mainTex;
    } s[2]{};
    struct {
        GLint screen, texture, hasTexture;
    } o{};
};

// Needs a current GL context. If a program fails to build, ok_ stays false and the draw calls
// return without doing anything.
GLDevice::GLDevice()
    : id_(nextDeviceId++),
      alive_(std::make_shared<bool>(true)),
      programs_(std::make_unique<Programs>()) {
    Programs& p = *programs_;
    for (int textured = 0; textured < 2; ++textured) {
        const std::string header =
            std::string("#version 330 core\n") + (textured ? "#define TEXTURED\n" : "");
        p.sky[textured] = Link(header + kSkyVertex, header + kSkyFragment);
    }
    p.overlay = Link(kOverlayVertex, kOverlayFragment);
    // The plainest world program shows the shaders build here; the others follow on first use.
    ok_ = p.sky[0] && p.sky[1] && p.overlay && WorldProgram(0);
    if (!ok_)
        return;
    for (int textured = 0; textured < 2; ++textured) {
        auto s = [&](const char* n) { return glGetUniformLocation(p.sky[textured], n); };
        // The values are assigned by position, so their order must match the members of
        // Programs::Sky. Uniforms that only the other sky program uses come back as -1.
        p.s[textured] = {s("u_viewRotation"), s("u_projection"), s("u_color"), s("u_horizon"),
                         s("u_ground"),       s("u_rotation"),   s("u_mainTex")};
    }
    auto o = [&](const char* n) { return glGetUniformLocation(p.overlay, n); };
    p.o = {o("u_screen"), o("u_texture"), o("u_hasTexture")};

    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &overlayVao_);
    glGenBuffers(1, &overlayVbo_);
    // The vertex array records each attribute together with the buffer it reads, so DrawOverlay
    // only binds it and refills the buffer. Refilling keeps the buffer's name, which keeps these
    // pointers valid.
    glBindVertexArray(overlayVao_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    // Unbound so that attribute calls made for other meshes cannot change the overlay's layout.
    glBindVertexArray(0);
}

// Returns the variant's program, building it on first use, or null if it does not build. The
// pointer stays valid as long as the device, since the slots sit in a fixed array.
GLDevice::WorldShader* GLDevice::WorldProgram(int variant) {
    WorldShader& w = programs_->world[variant];
    if (w.id || w.failed)
        return w.id ? &w : nullptr;
    // Both stages take the same header, so they agree on which varyings exist and how they are
    // interpolated.
    const std::string header = WorldHeader(variant);
    w.id = Link(header + kWorldVertex, header + kWorldFragment);
    w.failed = w.id == 0;
    if (!w.id)
        return nullptr;
    auto at = [&](const char* n) { return glGetUniformLocation(w.id, n); };
    w.model = at("u_model");
    w.normalMatrix = at("u_normalMatrix");
    w.view = at("u_view");
    w.projection = at("u_projection");
    w.cameraPosition = at("u_cameraPosition");
    w.bendForward = at("u_bendForward");
    w.bendRight = at("u_bendRight");
    w.bend = at("u_bend");
    w.color = at("u_color");
    w.mainTex = at("u_mainTex");
    w.toLight = at("u_toLight");
    w.lightColor = at("u_lightColor");
    w.ambient = at("u_ambient");
    w.lightScale = at("u_lightScale");
    w.fogColor = at("u_fogColor");
    w.fogRange = at("u_fogRange");
    return &w;
}

// Must run while the context is still current. Meshes, textures and targets keep their own GL
// objects; clearing the alive flag at the end tells them that there is nothing left for them to
// delete.
GLDevice::~GLDevice() {
    for (FrameRead& r : reads_) {
        if (r.fence)
            glDeleteSync(static_cast<GLsync>(r.fence));
        if (r.buffer)
            glDeleteBuffers(1, &r.buffer);
    }
    for (auto& [image, entry] : images_)
        glDeleteTextures(1, &entry.texture);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteBuffers(1, &overlayVbo_);
    glDeleteVertexArrays(1, &overlayVao_);
    // Variants that were never built have id 0, which the delete ignores.
    for (const WorldShader& w : programs_->world)
        glDeleteProgram(w.id);
    glDeleteProgram(programs_->sky[0]);
    glDeleteProgram(programs_->sky[1]);
    glDeleteProgram(programs_->overlay);
    *alive_ = false;
}

// Selects where the following draws go. The two unnamed sizes are not used; the viewport alone
// gives the area, as x, y, width and height. A null target means the window.
void GLDevice::BeginPass(RenderTexture* target, int, int, const Vector4& viewport) {
    // A pass starts unclipped (a new render texture's first clear included).
    hasScissor_ = false;
    glDisable(GL_SCISSOR_TEST);
    // No blend mode packs to -1, so the next ApplyBlend sets everything again whatever state GL
    // was left in.
    blendState_ = -1;
    glFrontFace(GL_CW);  // see Camera::worldToCameraMatrix
    if (target) {
        // The cast gives null both for a target with no GPU side yet and for one of another kind.
        // In either case, or when it belongs to another device, a new black one is made.
        auto* t = dynamic_cast<GlTarget*>(target->gpu.get());
        if (!t || t->device != id_) {
            target->gpu =
                std::make_unique<GlTarget>(id_, alive_, target->width(), target->height());
            t = static_cast<GlTarget*>(target->gpu.get());
        }
        glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // Kept because Clear has to limit itself to this area.
    viewport_ = viewport;
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y),
               static_cast<GLsizei>(viewport.z), static_cast<GLsizei>(viewport.w));
}

// Clears depth, and colour too when one is given. glClear ignores the viewport but obeys the
// scissor, so the viewport is applied as a scissor, cut down to the caller's own if one is set.
void GLDevice::Clear(const Color* color) {
    glEnable(GL_SCISSOR_TEST);
    Vector4 area = viewport_;
    if (hasScissor_) {
        // Intersects the two rectangles: viewport (0, 0, 400, 300) with scissor (300, 200, 200,
        // 200) leaves (300, 200, 100, 100). Rectangles that do not meet come out with size 0,
        // since GL rejects a negative one.
        const float x0 = std::max(area.x, scissor_.x), y0 = std::max(area.y, scissor_.y);
        const float x1 = std::min(area.x + area.z, scissor_.x + scissor_.z);
        const float y1 = std::min(area.y + area.w, scissor_.y + scissor_.w);
        area = Vector4(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    glScissor(static_cast<GLint>(area.x), static_cast<GLint>(area.y),
              static_cast<GLsizei>(area.z), static_cast<GLsizei>(area.w));
    // Without depth writes the depth part of glClear would do nothing. This goes around
    // ApplyBlend, so its cached state is dropped as well.
    glDepthMask(GL_TRUE);
    blendState_ = -1;
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (color) {
        glClearColor(color->r, color->g, color->b, 1);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
    // Puts back the caller's clipping, or turns the test off if there was none.
    SetScissor(hasScissor_ ? &scissor_ : nullptr);
}

// The rectangle is x, y, width and height, with y counted from the bottom as GL does; null turns
// clipping off. It is remembered so that Clear can combine it with the viewport and restore it.
void GLDevice::SetScissor(const Vector4* rect) {
    hasScissor_ = rect != nullptr;
    if (!rect) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    scissor_ = *rect;
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(rect->x), static_cast<GLint>(rect->y),
              static_cast<GLsizei>(std::max(0.0f, rect->z)),
              static_cast<GLsizei>(std::max(0.0f, rect->w)));
}

// Only stores a copy and moves the stamp on. A program last used at stamp 4 sees 5 at its next
// draw, uploads once, and skips the upload until the stamp moves again.
void GLDevice::SetFrameUniforms(const FrameUniforms& uniforms) {
    frame_ = uniforms;
    ++frameStamp_;  // each world program takes them when it is next used
}

// Writes to the program in use, so w must already be bound, as PrepareDraw makes sure.
void GLDevice::UploadFrameUniforms(const WorldShader& w) {
    const FrameUniforms& u = frame_;
    const CameraView& c = u.camera;
    glUniformMatrix4fv(w.view, 1, GL_FALSE, glm::value_ptr(c.view));
    glUniformMatrix4fv(w.projection, 1, GL_FALSE, glm::value_ptr(c.projection));
    glUniform3fv(w.cameraPosition, 1, glm::value_ptr(c.position));
    const Vector3 ahead = c.BendAhead(), right = c.BendRight();
    glUniform3fv(w.bendForward, 1, glm::value_ptr(ahead));
    glUniform3fv(w.bendRight, 1, glm::value_ptr(right));
    glUniform4fv(w.bend, 1, glm::value_ptr(u.bend));
    glUniform3fv(w.toLight, 1, glm::value_ptr(u.toLight));
    glUniform3f(w.lightColor, u.lightColor.r, u.lightColor.g, u.lightColor.b);
    glUniform3f(w.ambient, u.ambient.r, u.ambient.g, u.ambient.b);
    glUniform3f(w.fogColor, u.fogColor.r, u.fogColor.g, u.fogColor.b);
    glUniform2f(w.fogRange, u.fogStart, u.fogEnd);
    // The sampler reads texture unit 0, the unit PrepareDraw makes active before binding the
    // picture.
    glUniform1i(w.mainTex, 0);
}

// Sets depth, blending and culling for a world draw. Code that changes any of these directly must
// set blendState_ to -1, or the early return below would keep the wrong state.
void GLDevice::ApplyBlend(int blendMode, bool cullBack) {
    // Consecutive draws of one blend mode (the common case) skip the state changes.
    const int state = blendMode * 2 + (cullBack ? 1 : 0);
    if (state == blendState_)
        return;
    blendState_ = state;
    const auto mode = static_cast<BlendMode>(blendMode);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so geometry drawn again at the same place is not rejected.
    glDepthFunc(GL_LEQUAL);
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    } else {
        glEnable(GL_BLEND);
        // Blended surfaces are tested against depth but do not write it, so they do not hide what
        // is drawn behind them later.
        glDepthMask(GL_FALSE);
        // Additive adds the colour weighted by its alpha. Normal blending treats alpha separately
        // so that coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where the colour
        // factors would give 0.5.
        if (mode == BlendMode::Additive)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
    }
    if (cullBack)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
}

// Makes the mesh's GPU copy current and leaves its vertex array bound for the draw. The GPU side
// is replaced through a const mesh, as it is only a cache of the mesh's data.
void GLDevice::BindMesh(const Mesh& mesh, bool textured) {
    auto* gm = dynamic_cast<GlMesh*>(mesh.gpu.get());
    if (!gm || gm->device != id_) {
        mesh.gpu = std::make_unique<GlMesh>(id_, alive_);
        // A version left by another device's upload says nothing about these new, empty buffers.
        mesh.gpuVersion = 0;
        gm = static_cast<GlMesh*>(mesh.gpu.get());
    }
    // Bound before the early return, because callers draw from it even when nothing needs
    // uploading. It also has to be bound before the index buffer below, whose binding it records.
    glBindVertexArray(gm->vao);
    // Untextured, corners at one place are one vertex whatever their uvs; the first draw with
    // a picture uploads the mesh again with its uvs kept apart, for good.
    const bool uvsNow = textured && !gm->keepsUvs;
    // Updated only after uvsNow is worked out; the other way round, the first textured draw would
    // never trigger its upload.
    gm->keepsUvs = gm->keepsUvs || textured;
    if (mesh.gpuVersion == mesh.version() && !uvsNow)
        return;
    mesh.gpuVersion = mesh.version();
    const std::size_t n = mesh.positions.size();
    // Uploads go through storage kept in the device: meshes rebuilt every frame (particles)
    // allocate nothing.
    std::vector<WorldVertex>& vertices = uploadVertices_;
    vertices.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3& p = mesh.positions[i];
        // Attribute arrays may be shorter than the positions; the gaps get defaults, which must
        // match those in FlatNormals and FlatColors.
        const Vector3 nn = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color();
        const Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2(0);
        vertices[i] = {{p.x, p.y, p.z}, {nn.x, nn.y, nn.z}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}};
    }
    // Indices past the vertex array would read outside the buffer; drop those triangles.
    std::vector<std::uint32_t>& indices = uploadIndices_;
    indices.clear();
    indices.reserve(mesh.indices.size());
    // Takes whole triangles only; one or two indices left over at the end are dropped.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        if (mesh.indices[t] < n && mesh.indices[t + 1] < n && mesh.indices[t + 2] < n) {
            indices.insert(indices.end(), mesh.indices.begin() + t, mesh.indices.begin() + t + 3);
        }
    }
    // Both tests read the mesh's own arrays, so they have to run before the weld, after which the
    // indices refer to the packed vertices.
    gm->flat = FlatNormals(mesh, indices);
    gm->flatColor = FlatColors(mesh, indices);
    if (gm->flat && gm->flatColor && !indices.empty()) {
        // Flat in all but place: the faces may share their corners.
        const bool uvs = gm->keepsUvs && mesh.uvs.size() >= n;
        // Uvs are handed over only when there is one for each vertex, so that a short array is not
        // read past its end.
        weld_.Weld(mesh.positions.data(), uvs ? mesh.uvs.data() : nullptr, n, indices);
        std::vector<WorldVertex>& welded = weldedVertices_;
        welded.clear();
        for (std::uint32_t v : weld_.kept())
            welded.push_back(vertices[v]);
        // Swapping instead of copying keeps both blocks of storage in the device for the next
        // upload.
        vertices.swap(welded);
    }
    glBindBuffer(GL_ARRAY_BUFFER, gm->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(WorldVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    // This binding belongs to the bound vertex array, so a draw needs only the vertex array and
    // not the index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gm->ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(WorldVertex));
    // Locations 0 to 3 match the layout lines in kWorldVertex. Each pointer also captures the
    // vertex buffer bound above.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(WorldVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(WorldVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(WorldVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(WorldVertex, uv)));
    gm->count = static_cast<GLsizei>(indices.size());
}

// Besides returning the name, it leaves the texture bound to the active unit, which is what the
// draw code calls it for.
unsigned GLDevice::TextureId(const Texture& texture) {
    auto* gt = dynamic_cast<GlTexture*>(texture.gpu.get());
    if (!gt || gt->device != id_) {
        texture.gpu = std::make_unique<GlTexture>(id_, alive_);
        // Makes the version comparison below start afresh for the new, still empty texture.
        texture.gpuVersion = 0;
        gt = static_cast<GlTexture*>(texture.gpu.get());
    }
    if (texture.gpuVersion != texture.version()) {
        texture.gpuVersion = texture.version();
        Upload2D(gt->id, texture.width(), texture.height(), texture.pixels().data(),
                 texture.filter == Texture::Filter::Linear, texture.wrap == Texture::Wrap::Repeat);
    } else {
        glBindTexture(GL_TEXTURE_2D, gt->id);
    }
    return gt->id;
}

// Does the setup shared by single and instanced draws. On success the mesh's vertex array, the
// program, the blend state and the texture are all in place, and the caller adds only the
// placement. Null means the draw is to be skipped: no mesh or material, or a shader that did not
// build.
const GLDevice::WorldShader* GLDevice::PrepareDraw(const DrawCall& call, bool instanced) {
    if (!ok_ || !call.mesh || !call.material)
        return nullptr;
    const Material& m = *call.material;
    const Shader& shader = m.shader();
    const auto texture = m.mainTexture();
    // Mode 1 blends towards the fog colour. Additive draws use mode 2, which fades to black
    // instead: blending them towards the fog colour would add that colour on top of a scene that
    // is already fogged.
    const int fogMode = !shader.fog || !frame_.fog            ? 0
                        : shader.blend == BlendMode::Additive ? 2
                                                              : 1;
    // With both bends zero the bend moves nothing: the straight program draws the same.
    const bool bends = shader.bend && (frame_.bend.x != 0 || frame_.bend.y != 0);
    // Comes before the variant is chosen, because whether the mesh is flat is known only once it
    // has been uploaded.
    BindMesh(*call.mesh, texture != nullptr);
    const auto* gm = static_cast<const GlMesh*>(call.mesh->gpu.get());
    // A textured, lit mesh with flat normals, mixed colours and normal fog gives 1 + 2 + 16 + 64 =
    // 83. Flat normals count only when lit, so unlit meshes do not need a second variant for them.
    const int variant = (texture ? kTextured : 0) | (shader.lit ? kLit : 0) |
                        (bends ? kBend : 0) | (instanced ? kInstanced : 0) |
                        (shader.lit && gm->flat ? kFlat : 0) |
                        (gm->flatColor ? kFlatColor : 0) |
                        fogMode << kFogShift;
    WorldShader* w = WorldProgram(variant);
    if (!w)
        return nullptr;
    // program_ mirrors GL's current program. DrawSky and DrawOverlay bind their own and update it
    // too; otherwise this test could skip a needed switch.
    if (program_ != w->id) {
        glUseProgram(w->id);
        program_ = w->id;
    }
    // Has to follow glUseProgram, since uniforms go to the bound program. Each variant catches up
    // on its own, so those not used this frame cost nothing.
    if (w->frameStamp != frameStamp_) {
        w->frameStamp = frameStamp_;
        UploadFrameUniforms(*w);
    }
    ApplyBlend(static_cast<int>(shader.blend), shader.cullBack);
    SetColor(w->color, m.color());
    // The light scale belongs to the draw and not to the frame, so it is set each time.
    glUniform1f(w->lightScale, call.light);
    glActiveTexture(GL_TEXTURE0);
    if (texture)
        TextureId(*texture);
    return w;
}

// Draws one mesh at call.model, either whole or only in the index ranges given.
void GLDevice::Draw(const DrawCall& call) {
    const WorldShader* w = PrepareDraw(call, false);
    if (!w)
        return;
    glUniformMatrix4fv(w->model, 1, GL_FALSE, glm::value_ptr(call.model));
    // The inverse transpose keeps normals at right angles to a surface under uneven scaling: a
    // scale of (2, 1, 1) weights a normal's x by 0.5. The 3x3 part leaves out the translation,
    // which must not affect directions.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(call.model));
    glUniformMatrix3fv(w->normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    const auto* gm = static_cast<const GlMesh*>(call.mesh->gpu.get());
    // Parts of the indices hold only while every triangle was uploaded as it stands.
    if (call.ranges && static_cast<std::size_t>(gm->count) == call.mesh->indices.size()) {
        // If a mesh of 300 indices lost one triangle, only 297 were uploaded and the ranges after
        // it would point at the wrong ones; the whole mesh is drawn instead.
        DrawRanges(call.ranges, call.rangeCount);
    } else {
        glDrawElements(GL_TRIANGLES, gm->count, GL_UNSIGNED_INT, nullptr);
    }
    // Unbound so that a later index buffer binding does not end up in this mesh's vertex array.
    glBindVertexArray(0);
}

// Draws several parts of the bound mesh in one GL call. The vertex array and program must already
// be set; the two lists are members so that their storage is reused.
void GLDevice::DrawRanges(const IndexRange* ranges, std::uint32_t count) {
    rangeCounts_.clear();
    rangeStarts_.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        rangeCounts_.push_back(static_cast<GLsizei>(ranges[i].count));
        // With an index buffer bound, GL takes the start as a byte offset dressed up as a pointer:
        // first = 6 becomes 6 * 4 = 24.
        rangeStarts_.push_back(
            reinterpret_cast<const void*>(std::size_t{ranges[i].first} * sizeof(std::uint32_t)));
    }
    glMultiDrawElements(GL_TRIANGLES, rangeCounts_.data(), GL_UNSIGNED_INT, rangeStarts_.data(),
                        static_cast<GLsizei>(count));
}

// Draws the mesh once per matrix. The placement comes from models alone; call.model and
// call.ranges are not used here.
void GLDevice::DrawInstances(const DrawCall& call, const Matrix4* models, std::size_t count) {
    if (count == 0 || !PrepareDraw(call, true))
        return;
    // Per instance: the top three rows of the placement; the shader derives the normals.
    constexpr std::size_t kFloats = 12;
    instanceData_.resize(count * kFloats);
    for (std::size_t i = 0; i < count; ++i) {
        float* out = &instanceData_[i * kFloats];
        for (int row = 0; row < 3; ++row) {
            // glm stores matrices by column, so the indices are swapped to write rows. The x
            // translation, models[i][3][0], ends up in out[3], the w of the first row.
            for (int col = 0; col < 4; ++col)
                out[row * 4 + col] = models[i][col][row];
        }
    }
    // PrepareDraw left the mesh's vertex array bound, so the attributes set below are recorded in
    // it, next to the mesh's own.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const auto bytes = static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);  // orphans the last frame's
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instanceData_.data());
    const auto stride = static_cast<GLsizei>(kFloats * sizeof(float));
    for (GLuint row = 0; row < 3; ++row) {
        glEnableVertexAttribArray(4 + row);
        // Locations 4 to 6 are the rows in kWorldVertex, 16 bytes apart within the 48 bytes of an
        // instance. The divisor of 1 moves them on once per instance instead of once per vertex.
        glVertexAttribPointer(4 + row, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(row * 4 * sizeof(float)));
        glVertexAttribDivisor(4 + row, 1);
    }
    const auto* gm = static_cast<const GlMesh*>(call.mesh->gpu.get());
    glDrawElementsInstanced(GL_TRIANGLES, gm->count, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    // The mesh's own draws must not keep reading the instance buffer.
    for (GLuint location = 4; location < 7; ++location)
        glDisableVertexAttribArray(location);
    glBindVertexArray(0);
}

// Draws the dome around the camera, with a picture if the material has one and a colour gradient
// otherwise. It uses the camera from the last SetFrameUniforms.
void GLDevice::DrawSky(const Mesh& dome, const Material& material, const IndexRange* ranges,
                       std::uint32_t rangeCount) {
    if (!ok_)
        return;
    const auto texture = material.mainTexture();
    const int textured = texture ? 1 : 0;
    const GLuint program = programs_->sky[textured];
    const Programs::Sky& p = programs_->s[textured];
    glUseProgram(program);
    // The program and the state below are set directly, so both caches are updated to make the
    // next world draw set its own again.
    program_ = program;
    blendState_ = -1;
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // The sky's depth is exactly 1, the same as a cleared buffer, so a strict less-than test would
    // reject it.
    glDepthFunc(GL_LEQUAL);
    // The sky writes no depth, so it cannot hide anything drawn after it.
    glDepthMask(GL_FALSE);
    // Keeping only the 3x3 part drops the camera's position, so the dome stays centred on the
    // viewer and never gets nearer.
    const Matrix4 rotation = Matrix4(glm::mat3(frame_.camera.view));
    glUniformMatrix4fv(p.viewRotation, 1, GL_FALSE, glm::value_ptr(rotation));
    glUniformMatrix4fv(p.projection, 1, GL_FALSE, glm::value_ptr(frame_.camera.projection));
    // The textured program uses only the top colour, as a tint; its horizon and ground locations
    // are -1 and those writes are ignored.
    const SkyGradient gradient = SkyGradient::Of(material);
    SetColor(p.color, gradient.top);
    SetColor(p.horizon, gradient.horizon);
    SetColor(p.ground, gradient.ground);
    // The angle is in degrees. Its cosine and sine are worked out once here instead of at each
    // pixel: 90 degrees gives about (0, 1).
    const float turn = glm::radians(material.GetFloat("_Rotation", 0));
    glUniform2f(p.rotation, std::cos(turn), std::sin(turn));
    glActiveTexture(GL_TEXTURE0);
    if (texture)
        TextureId(*texture);
    glUniform1i(p.mainTex, 0);
    BindMesh(dome, false);  // the sky picture is looked up by direction
    const auto* gm = static_cast<const GlMesh*>(dome.gpu.get());
    if (ranges && static_cast<std::size_t>(gm->count) == dome.indices.size())
        DrawRanges(ranges, rangeCount);
    else
        glDrawElements(GL_TRIANGLES, gm->count, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    // Depth writes go back on because glClear obeys the mask too.
    glDepthMask(GL_TRUE);
}

// Returns the cached texture for a picture, uploading it when it is new or its version changed,
// and leaves it bound to the active unit. The cache is keyed by the picture's address.
unsigned GLDevice::ImageTexture(const PixelImage& image) {
    auto [it, fresh] = images_.try_emplace(&image);
    ImageEntry& e = it->second;
    if (fresh)
        glGenTextures(1, &e.texture);
    // Marked on each use, including those that upload nothing, as EndFrame drops entries by this
    // number.
    e.lastFrame = frameIndex_;
    if (fresh || e.version != image.version) {
        e.version = image.version;
        // Negative sizes count as 0, and the product is taken in size_t so that it does not
        // overflow an int.
        const std::size_t need =
            static_cast<std::size_t>(std::max(image.width, 0)) * std::max(image.height, 0) * 4;
        // A picture with no area or too few bytes is replaced by one white pixel: uploading it
        // would read past its data, while white leaves the batch in its plain vertex colours.
        if (image.width > 0 && image.height > 0 && image.rgba.size() >= need) {
            Upload2D(e.texture, image.width, image.height, image.rgba.data(), true, false, false);
        } else {
            const std::uint8_t white[4] = {255, 255, 255, 255};
            Upload2D(e.texture, 1, 1, white, false, false);
        }
    } else {
        glBindTexture(GL_TEXTURE_2D, e.texture);
    }
    return e.texture;
}

// Draws the batches in order with no depth test, so later ones cover earlier ones. Positions and
// clips are in pixels of a width by height screen, counted from the top left.
void GLDevice::DrawOverlay(const std::vector<DrawBatch2D>& batches, int width, int height) {
    if (!ok_ || width <= 0 || height <= 0)
        return;
    const Programs& p = *programs_;
    glUseProgram(p.overlay);
    program_ = p.overlay;
    blendState_ = -1;
    glUniform2f(p.o.screen, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(p.o.texture, 0);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(overlayVao_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
    glActiveTexture(GL_TEXTURE0);
    for (const DrawBatch2D& batch : batches) {
        if (batch.hasClip) {
            // Clip rectangles are top-left based; GL's scissor counts rows from the bottom.
            glEnable(GL_SCISSOR_TEST);
            const int x = static_cast<int>(batch.clip.x),
                      w = std::max(0, static_cast<int>(batch.clip.z));
            const int h = std::max(0, static_cast<int>(batch.clip.w));
            // The bottom edge is what GL wants: on a screen 600 high, a clip at y = 100 that is 50
            // high starts at 600 - 100 - 50 = 450.
            glScissor(x, height - static_cast<int>(batch.clip.y) - h, w, h);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Binds the picture to unit 0, where the sampler looks.
        if (batch.image)
            ImageTexture(*batch.image);
        glUniform1i(p.o.hasTexture, batch.image ? 1 : 0);
        // Each batch gets fresh storage, so earlier draws that still use the old contents are not
        // disturbed and need not be waited for.
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(Vertex2D)),
                     batch.vertices.data(), GL_STREAM_DRAW);
        // Rounds down to whole triangles: 8 vertices draw 6.
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size() / 3 * 3));
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void GLDevice::EndFrame() {
    ++frameIndex_;
    // Pictures the UI stopped drawing (or freed) go after a couple of seconds.
    for (auto it = images_.begin(); it != images_.end();) {
        // The gap must exceed 120 frames: a picture last drawn in frame 10 survives until the
        // counter reaches 131. If it is drawn again later, it is simply uploaded anew.
        if (frameIndex_ - it->second.lastFrame > 120) {
            glDeleteTextures(1, &it->second.texture);
            // erase returns the entry after the removed one, so the loop must not step on by
            // itself here.
            it = images_.erase(it);
        } else {
            ++it;
        }
    }
}

// Reads the window at once, which makes the CPU wait until the GPU has finished drawing. Leaves
// the window's framebuffer bound. BeginFrameRead and TakeFrameRead do the same job without that
// wait.
bool GLDevice::ReadFrame(int width, int height, std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0)
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    rgba = ReadTopDown(width, height, GL_RGBA, 4);
    MakeOpaque(rgba);
    return true;
}

// Starts copying the window into a GPU-side buffer and returns without waiting; TakeFrameRead
// collects the result later. Returns false for an empty size, or when all slots hold reads that
// have not been taken yet.
bool GLDevice::BeginFrameRead(int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    FrameRead* slot = nullptr;
    for (FrameRead& r : reads_) {
        // An order of 0 marks a free slot. Which free slot is used does not matter, as reads are
        // taken by their order and not by their place.
        if (r.order == 0)
            slot = &r;
    }
    if (!slot)
        return false;
    if (!slot->buffer)
        glGenBuffers(1, &slot->buffer);
    const std::size_t size = static_cast<std::size_t>(width) * height * 4;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, slot->buffer);
    // The storage is kept between reads and made again only when the frame size changes.
    if (slot->capacity != size) {
        glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(size), nullptr, GL_STREAM_READ);
        slot->capacity = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);  // into the buffer
    // While a pack buffer is bound, glReadPixels takes its pointer as an offset into it, so the
    // direct reads in ReadTopDown need it unbound.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    // Placed after the read, so it signals only once the pixels have been copied.
    slot->fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    slot->width = width;
    slot->height = height;
    slot->order = ++readOrder_;
    return true;
}

// Hands out the oldest read still pending, so frames arrive in the order they were begun. Without
// wait, false may just mean that the copy is not finished; that read then keeps its slot and can
// be asked for again.
bool GLDevice::TakeFrameRead(bool wait, int& width, int& height, std::vector<std::uint8_t>& rgba) {
    FrameRead* oldest = nullptr;
    for (FrameRead& r : reads_) {
        if (r.order != 0 && (!oldest || r.order < oldest->order))
            oldest = &r;
    }
    if (!oldest)
        return false;
    auto fence = static_cast<GLsync>(oldest->fence);
    // The flush makes sure the fence is on its way, or a later wait could never end.
    GLenum status = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 0);
    if (status == GL_TIMEOUT_EXPIRED && wait) {
        do {
            status = glClientWaitSync(fence, 0, 100'000'000);  // 0.1 s at a time
        } while (status == GL_TIMEOUT_EXPIRED);
    }
    if (status == GL_TIMEOUT_EXPIRED)
        return false;
    // The slot is freed before the outcome is looked at, so a failed read does not occupy it for
    // good. Its buffer and size stay: the size is used just below and the buffer by later reads.
    glDeleteSync(fence);
    oldest->fence = nullptr;
    oldest->order = 0;
    if (status == GL_WAIT_FAILED)
        return false;
    width = oldest->width;
    height = oldest->height;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    rgba.resize(row * height);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, oldest->buffer);
    const auto* bottomUp = static_cast<const std::uint8_t*>(
        glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(row * height),
                         GL_MAP_READ_BIT));
    // If the mapping fails, rgba has already been resized, so its contents mean nothing when false
    // is returned.
    const bool mapped = bottomUp != nullptr;
    if (mapped) {
        // Turns the rows top first, straight from the mapped memory, as ReadTopDown does for
        // direct reads.
        for (int y = 0; y < height; ++y)
            std::memcpy(&rgba[y * row], &bottomUp[(height - 1 - y) * row], row);
        // The buffer has to be unmapped before a later glReadPixels can write to it again.
        glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    if (!mapped)
        return false;
    MakeOpaque(rgba);
    return true;
}

// Counts reads begun but not yet taken, including those the GPU has already finished.
int GLDevice::frameReadsInFlight() const {
    int n = 0;
    for (const FrameRead& r : reads_)
        n += r.order != 0;
    return n;
}

}  // namespace engine
