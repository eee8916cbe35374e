#pragma once

#include <string>
#include <string_view>

namespace engine {

/// How a material's colour meets what is already drawn.
enum class BlendMode { Opaque, Transparent, Additive };

/// Which program a material runs and how: one of the built-in shaders, found by name.
///   "Lit"       vertex colour × _Color × _MainTex, lit, fogged, bent (the default)
///   "Unlit"     the same without lighting
///   "Transparent", "Additive"   unlit and blended, drawn after opaque things, back to front
///   "Sky"       the sky dome: _Color at the top, _HorizonColor at the horizon, or _MainTex as
///               a panorama; turned by _Rotation (degrees about the vertical)
///   "Particles/Alpha", "Particles/Additive"   camera-facing particle quads
struct Shader {
    enum class Program { World, Sky };

    std::string name;
    Program program = Program::World;
    BlendMode blend = BlendMode::Opaque;
    bool lit = true;
    bool fog = true;
    bool bend = true;
    bool cullBack = true;

    /// The built-in shader of that name, or null.
    static const Shader* Find(std::string_view name);
    /// "Lit".
    static const Shader& Default();
};

}  // namespace engine
