/*
 * Keeps a material's shader and a map from property names to a float, colour or texture. The plain
 * setters replace whatever a name held, even a value of another type, while the getters check the
 * type and fall back on a mismatch. Animation writes go a separate way that keeps the type already
 * stored. The shader is held by plain pointer, so it must outlive the material.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Returns a reference in every case, so the constructor taking a name always has a shader to point
// at.
const Shader& Resolve(std::string_view name) {
    if (const Shader* s = Shader::Find(name))
        return *s;
    Log::Warn("material: no shader \"", name, "\", using Lit");
    return Shader::Default();
}

}  // namespace

Material::Material(std::string_view shaderName) : shader_(&Resolve(shaderName)) {}

Material::Material(const Shader& shader) : shader_(&shader) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, const Color& color) {
    auto m = std::make_shared<Material>(shaderName);
    m->SetColor(color);
    return m;
}

void Material::SetColor(std::string_view name, const Color& value) {
    properties_.insert_or_assign(std::string(name), value);
}

void Material::SetFloat(std::string_view name, float value) {
    properties_.insert_or_assign(std::string(name), value);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    properties_.insert_or_assign(std::string(name), std::move(value));
}

Color Material::GetColor(std::string_view name, const Color& fallback) const {
    auto it = properties_.find(name);
    if (it == properties_.end())
        return fallback;
    const Color* c = std::get_if<Color>(&it->second);
    return c ? *c : fallback;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = properties_.find(name);
    if (it == properties_.end())
        return fallback;
    const float* f = std::get_if<float>(&it->second);
    return f ? *f : fallback;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    auto it = properties_.find(name);
    if (it == properties_.end())
        return nullptr;
    const auto* t = std::get_if<std::shared_ptr<Texture>>(&it->second);
    return t ? *t : nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    return properties_.contains(name);
}

// The stored type decides how the vector is read: (0.5, 0, 0, 1) becomes 0.5 in a float property,
// but a full colour in a colour one. Textures are left alone and give false.
bool Material::SetAnimatedProperty(std::string_view name, const Vector4& value) {
    auto it = properties_.find(name);
    if (it == properties_.end()) {
        // Only "_Color" may be created here; another unset name gives false and adds nothing.
        if (name != "_Color")
            return false;
        SetColor(name, Color(value.x, value.y, value.z, value.w));
        return true;
    }
    if (std::holds_alternative<float>(it->second)) {
        it->second = value.x;
        return true;
    }
    if (std::holds_alternative<Color>(it->second)) {
        it->second = Color(value.x, value.y, value.z, value.w);
        return true;
    }
    return false;
}

}  // namespace engine
