#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/MathTypes.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/QueueMark.h"

namespace engine {

/// A shader plus named properties ("_Color", "_MainTex", "_Rotation", …).
class Material {
public:
    using Property = std::variant<float, Color, std::shared_ptr<Texture>>;

    /// A material of the named built-in shader; an unknown name logs and falls back to "Lit".
    explicit Material(std::string_view shaderName = "Lit");
    explicit Material(const Shader& shader);
    /// Shorthand for a material with "_Color" set.
    static std::shared_ptr<Material> Create(std::string_view shaderName, const Color& color);

    const Shader& shader() const { return *shader_; }
    void SetShader(const Shader& shader) { shader_ = &shader; }

    void SetColor(std::string_view name, const Color& value);
    void SetFloat(std::string_view name, float value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
    /// The property as that type, or the fallback when it is unset or of another type.
    Color GetColor(std::string_view name, const Color& fallback = Color()) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    /// "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }

    /// Writes a colour or (as x) a number to an existing property, "_Color" always; for animation.
    bool SetAnimatedProperty(std::string_view name, const Vector4& value);

private:
    friend class RenderQueue;

    const Shader* shader_;
    std::map<std::string, Property, std::less<>> properties_;
    mutable QueueMark queueMark_;  // where the queue being filled ranked it
};

}  // namespace engine
