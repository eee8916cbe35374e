/*
 * Holds the fixed table of built-in shaders and looks them up by exact, case-sensitive name.
 */
#include "engine/render/Shader.h"

#include <array>

namespace engine {
namespace {

using P = Shader::Program;
using B = BlendMode;

const std::array<Shader, 7>& BuiltIns() {
    // The flags are lit, fog, bend and cullBack, in that order. The table is static, so pointers
    // from Find stay valid. The first entry must remain "Lit", because Default takes it by
    // position.
    static const std::array<Shader, 7> shaders{{
        {"Lit", P::World, B::Opaque, true, true, true, true},
        {"Unlit", P::World, B::Opaque, false, true, true, true},
        {"Transparent", P::World, B::Transparent, false, true, true, false},
        {"Additive", P::World, B::Additive, false, true, true, false},
        {"Sky", P::Sky, B::Opaque, false, false, false, false},
        {"Particles/Alpha", P::World, B::Transparent, false, true, true, false},
        {"Particles/Additive", P::World, B::Additive, false, true, true, false},
    }};
    return shaders;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& s : BuiltIns()) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}

const Shader& Shader::Default() {
    return BuiltIns()[0];
}

}  // namespace engine
