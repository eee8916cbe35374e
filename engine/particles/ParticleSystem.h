#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Where new particles start and which way they fly. Cone and box emit along local +z.
enum class ParticleShape { Point, Sphere, Cone, Box };
/// World: particles stay where they were emitted as the object moves; Local: they move with it.
enum class SimulationSpace { Local, World };

/// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

/// A colour multiplier at a fraction (0..1) of a particle's life.
struct ColorKey {
    float time = 0;
    Color color;
};

/// Emits, moves and draws camera-facing particle quads. Its material is "Particles/Alpha" with a
/// soft round dot unless another is set ("Particles/Additive" glows).
class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    float duration = 5;  ///< seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 2;
    float startSpeed = 5;
    float startSize = 0.5f;
    /// Above 0 each quad is stretched along its motion, as long as the distance it travels in
    /// this many seconds (plus startSize), and startSize wide: streaks instead of dots.
    float lengthScale = 0;
    Color startColor;
    /// Multiplies the start colour over each particle's life; empty keeps it.
    std::vector<ColorKey> colorOverLifetime;
    float gravityModifier = 0;  ///< × 9.81 m/s² downwards
    float emissionRate = 10;    ///< particles per second while emitting
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.5f;  ///< sphere and cone base
    float coneAngle = 25;      ///< degrees from the axis
    Vector3 boxSize{1, 1, 1};
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    std::uint32_t randomSeed = 0;  ///< 0 = a different sequence per system
    /// Runs on real frame time, so an effect shown over a paused game (time scale 0) still plays.
    bool useUnscaledTime = false;

    /// Starts (or resumes) emitting from the start of a cycle if stopped.
    void Play();
    /// Stops emitting; particles in flight live out their lives.
    void Stop();
    /// Removes every particle at once.
    void Clear();
    /// Emitting, or (once a non-looping cycle ended) still has particles alive.
    bool IsPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return time_; }
    /// Emits count particles now.
    void Emit(int count);
    /// Advances the simulation (Update does this with the frame's time).
    void Simulate(float dt);

    void Awake() override;
    void Update() override;
    void Collect(const CameraView& view, RenderQueue& queue) override;

    /// One live particle, in the simulation space.
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    float Uniform();  // 0..1
    Vector3 UnitVector();
    void EmitOne();
    void EmitBursts(float from, float to);
    Color ColorAt(float lifeFraction) const;
    /// Half extents of one quad: across (first) and up (second) as the camera sees it.
    std::pair<Vector3, Vector3> QuadAxes(const CameraView& view, const Matrix4& toWorld,
                                         const Particle& p, const Vector3& centre) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float emitCarry_ = 0;
    std::uint32_t rng_ = 0;
    Mesh mesh_;
    std::vector<std::uint32_t> order_;
    std::vector<Vector3> centers_;  // world positions of this draw, kept to spare allocations
    std::vector<float> depth_;
};

}  // namespace engine
