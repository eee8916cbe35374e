/*
 * Holds one set of render settings for the whole process: getters return copies of its values,
 * setters overwrite them for every later reader, and Reset restores the defaults.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"

namespace engine {
namespace {

struct State {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStart = 0;
    float fogEnd = 300;
    Color ambient{0.2f, 0.2f, 0.2f, 1};
    std::shared_ptr<Material> skybox;
    Vector4 bend{0};
};

// Built on the first call, so the settings also work from other static initialisers; the reference
// lets setters write in place.
State& state() {
    static State s;
    return s;
}

}  // namespace

bool RenderSettings::fog() {
    return state().fog;
}
void RenderSettings::SetFog(bool on) {
    state().fog = on;
}
Color RenderSettings::fogColor() {
    return state().fogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
    state().fogColor = color;
}
float RenderSettings::fogStartDistance() {
    return state().fogStart;
}
void RenderSettings::SetFogStartDistance(float distance) {
    state().fogStart = distance;
}
float RenderSettings::fogEndDistance() {
    return state().fogEnd;
}
void RenderSettings::SetFogEndDistance(float distance) {
    state().fogEnd = distance;
}
Color RenderSettings::ambientLight() {
    return state().ambient;
}
void RenderSettings::SetAmbientLight(const Color& color) {
    state().ambient = color;
}
// The caller shares ownership, so its material survives a later SetSkybox or Reset.
std::shared_ptr<Material> RenderSettings::skybox() {
    return state().skybox;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    state().skybox = std::move(material);
}
Vector4 RenderSettings::worldBend() {
    return state().bend;
}
void RenderSettings::SetWorldBend(const Vector4& bend) {
    state().bend = bend;
}
void RenderSettings::Reset() {
    // A fresh State brings back the member initialisers above, so a field added there is reset
    // too; it also lets go of the skybox.
    state() = State{};
}

}  // namespace engine
