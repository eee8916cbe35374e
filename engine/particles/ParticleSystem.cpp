/*
 * Simulates particles on the CPU and rebuilds one mesh of quads from them for drawing. Update
 * passes the frame time to Simulate, which ages and moves the live particles, then emits new ones
 * by rate and by bursts. EmitOne places each newcomer using the system's own random state. Collect
 * later sorts the particles by depth and writes four vertices for each. emitting_ says whether new
 * particles are produced, while playing_ stays set until the last one has died.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

// A soft white dot, shared by every default particle material.
std::shared_ptr<Texture> SoftDot() {
    // The weak pointer lets the texture go once no material holds it; the next call then builds it
    // again.
    static std::weak_ptr<Texture> cache;
    if (auto t = cache.lock())
        return t;
    constexpr int n = 32;
    std::vector<std::uint8_t> rgba(n * n * 4);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            const float a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint8_t* p = &rgba[(y * n + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // Squaring the falloff softens the rim: halfway out `a` is 0.5 and the alpha 63, while
            // the corners clamp to 0.
            p[3] = static_cast<std::uint8_t>(a * a * 255);
        }
    }
    auto t = std::make_shared<Texture>(n, n, std::move(rgba));
    t->wrap = Texture::Wrap::Clamp;
    cache = t;
    return t;
}

std::uint32_t nextSeed = 0x9e3779b9u;

}  // namespace

ParticleSystem::ParticleSystem() {
    sharedMaterial = std::make_shared<Material>("Particles/Alpha");
    sharedMaterial->SetTexture("_MainTex", SoftDot());
}

void ParticleSystem::Awake() {
    // Seeding comes before Play, which may emit bursts at once and draw random numbers. With
    // randomSeed 0 the seed depends on the order in which systems awake.
    rng_ = randomSeed ? randomSeed : (nextSeed += 0x6d2b79f5u);
    if (playOnAwake)
        Play();
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

float ParticleSystem::Uniform() {
    // xorshift32: particles keep their own sequence so they never shift the game's random draws.
    if (rng_ == 0)
        rng_ = 0x12345678u;
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

Vector3 ParticleSystem::UnitVector() {
    // An even height and an even angle give directions spread evenly over the sphere, without
    // crowding at the poles.
    const float z = Uniform() * 2 - 1, a = Uniform() * 6.2831853f;
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

void ParticleSystem::Play() {
    // While already emitting, Play leaves the running cycle alone; after a Stop it starts again
    // from time 0.
    if (!emitting_) {
        time_ = 0;
        emitCarry_ = 0;
        EmitBursts(-1, 0);  // bursts at 0 go out at once
    }
    playing_ = emitting_ = true;
}

void ParticleSystem::Stop() {
    emitting_ = false;
    // With particles still in flight playing_ stays true, and Simulate clears it when the last one
    // dies.
    playing_ = !particles_.empty();
}

void ParticleSystem::Clear() {
    particles_.clear();
    if (!emitting_)
        playing_ = false;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit new particles are dropped, not queued, so Emit may add fewer than asked.
    if (static_cast<int>(particles_.size()) >= std::max(maxParticles, 0))
        return;
    Vector3 position(0), direction(0, 0, 1);
    switch (shape) {
        case ParticleShape::Point:
            direction = UnitVector();
            break;
        case ParticleShape::Sphere:
            direction = UnitVector();
            // The cube root keeps the density even through the volume: a draw of 0.125 gives half
            // the radius, which encloses an eighth of the sphere.
            position = direction * (shapeRadius * std::cbrt(Uniform()));
            break;
        case ParticleShape::Cone: {
            // The square root does the same for the disc's area. The angle is reused for the
            // direction, so particles lean outwards from where they start.
            const float a = Uniform() * 6.2831853f, r = shapeRadius * std::sqrt(Uniform());
            position = Vector3(r * std::cos(a), r * std::sin(a), 0);
            const float tilt =
                glm::radians(std::clamp(coneAngle, 0.0f, 90.0f)) * std::sqrt(Uniform());
            direction =
                Vector3(std::sin(tilt) * std::cos(a), std::sin(tilt) * std::sin(a), std::cos(tilt));
            break;
        }
        case ParticleShape::Box:
            position = (Vector3(Uniform(), Uniform(), Uniform()) - 0.5f) * boxSize;
            break;
    }
    Vector3 velocity = direction * startSpeed;
    // World particles are converted once, at birth, so later moves of the object don't carry them
    // along.
    if (simulationSpace == SimulationSpace::World) {
        position = transform().TransformPoint(position);
        velocity = transform().TransformDirection(velocity);
    }
    // The lower limit keeps the lifetime above zero, as Collect divides by it.
    particles_.push_back({position, velocity, 0, std::max(startLifetime, 1e-3f)});
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& b : bursts) {
        // The range excludes `from` and includes `to`, so a burst on the border of two steps fires
        // once. Starting at -1 takes in bursts at 0.
        if (b.time > from && b.time <= to)
            Emit(b.count);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0)
        return;
    // Gravity pulls down in world space; local particles get it in their own axes.
    Vector3 gravity(0, -kGravity * gravityModifier, 0);
    if (simulationSpace == SimulationSpace::Local)
        gravity = glm::inverse(transform().rotation()) * gravity;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, which avoids shifting the rest but changes their
            // order. `i` stays put so that the moved particle is updated too.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (emitting_) {
        const float cycle = std::max(duration, 1e-3f);
        float from = time_, to = time_ + dt;
        // Fractions carry over between steps: at 10 per second and 0.016 s each step adds 0.16, so
        // the seventh reaches 1.12, emits one and keeps 0.12.
        emitCarry_ += std::max(emissionRate, 0.0f) * dt;
        const int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
        // A step may cross one or more cycle ends. With a duration of 5, time 4.9 and dt 0.3,
        // bursts in (4.9, 5] fire first, then those from 0 to 0.2 of the next cycle. Without
        // looping the time stays at the cycle's end.
        while (to >= cycle && emitting_) {
            EmitBursts(from, cycle);
            if (!looping) {
                emitting_ = false;
                to = cycle;
                break;
            }
            to -= cycle;
            from = -1;  // the new cycle's bursts at 0 fire too
        }
        if (emitting_)
            EmitBursts(from, to);
        time_ = to;
    }
    if (!emitting_ && particles_.empty())
        playing_ = false;
}

Color ParticleSystem::ColorAt(float t) const {
    Color c = startColor;
    if (colorOverLifetime.empty())
        return c;
    Color k = colorOverLifetime.front().color;
    // Keys must be sorted by time. Before the first key its colour holds, after the last key the
    // last one; between keys at 0.2 and 1.0 a `t` of 0.6 blends them half and half.
    for (std::size_t i = 0; i < colorOverLifetime.size(); ++i) {
        const ColorKey& cur = colorOverLifetime[i];
        if (t <= cur.time) {
            if (i == 0)
                k = cur.color;
            else {
                const ColorKey& prev = colorOverLifetime[i - 1];
                const float span = std::max(cur.time - prev.time, 1e-6f);
                k = Color::Lerp(prev.color, cur.color, (t - prev.time) / span);
            }
            break;
        }
        k = cur.color;
    }
    return Color(c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a);
}

std::pair<Vector3, Vector3> ParticleSystem::QuadAxes(const CameraView& view,
                                                     const Matrix4& toWorld, const Particle& p,
                                                     const Vector3& centre) const {
    const float half = startSize * 0.5f;
    const Vector3 square(view.right * half);
    if (lengthScale <= 0)
        return {square, view.up * half};
    // The 0 in w leaves out the object's translation, as a velocity is a direction.
    const Vector3 motion(toWorld * Vector4(p.velocity, 0));
    const Vector3 toEye = view.position - centre;
    const Vector3 across = glm::cross(toEye, motion);  // winding as the square quads have it
    const float acrossLength = glm::length(across);
    // This also catches a particle at rest, whose zero motion could not be normalized below.
    if (acrossLength < 1e-6f)
        return {square, view.up * half};  // coming straight at the lens: a dot
    // These are half extents: with startSize 0.5, speed 5 and lengthScale 0.1 the half length is
    // 0.25 + 0.25, a streak 1 unit long and 0.5 wide.
    return {across * (half / acrossLength), motion * (lengthScale * 0.5f) +
                                                glm::normalize(motion) * half};
}

void ParticleSystem::Collect(const CameraView& view, RenderQueue& queue) {
    if (particles_.empty() || !sharedMaterial)
        return;
    const bool local = simulationSpace == SimulationSpace::Local;
    const Matrix4 toWorld = local ? transform().localToWorldMatrix() : Matrix4(1.0f);
    const std::size_t n = particles_.size();
    order_.resize(n);
    centers_.resize(n);
    depth_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        order_[i] = static_cast<std::uint32_t>(i);
        centers_[i] = Vector3(toWorld * Vector4(particles_[i].position, 1));
        // Depth is measured along the view direction, not as distance from the eye.
        depth_[i] = glm::dot(centers_[i] - view.position, view.forward);
    }
    // Blended quads are drawn far to near so nearer ones cover farther ones.
    std::sort(order_.begin(), order_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return depth_[a] > depth_[b]; });
    mesh_.positions.resize(n * 4);
    mesh_.normals.assign(n * 4, -view.forward);
    mesh_.colors.resize(n * 4);
    mesh_.uvs.resize(n * 4);
    mesh_.indices.resize(n * 6);
    for (std::size_t k = 0; k < n; ++k) {
        const Particle& p = particles_[order_[k]];
        const Vector3 c = centers_[order_[k]];
        const auto [r, u] = QuadAxes(view, toWorld, p, c);
        const Color color = ColorAt(p.age / p.lifetime);
        const std::size_t v = k * 4;
        mesh_.positions[v] = c - r - u;
        mesh_.positions[v + 1] = c + r - u;
        mesh_.positions[v + 2] = c + r + u;
        mesh_.positions[v + 3] = c - r + u;
        // The texture's v runs downwards, so the lower corners get 1 and the upper ones 0.
        mesh_.uvs[v] = {0, 1};
        mesh_.uvs[v + 1] = {1, 1};
        mesh_.uvs[v + 2] = {1, 0};
        mesh_.uvs[v + 3] = {0, 0};
        for (int j = 0; j < 4; ++j)
            mesh_.colors[v + j] = color;
        const auto b = static_cast<std::uint32_t>(v);
        // Two triangles share the diagonal from corner 0 to corner 2. The third quad (k = 2) uses
        // vertices 8 to 11 and fills index slots 12 to 17.
        const std::uint32_t quad[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
        std::copy(quad, quad + 6, mesh_.indices.begin() + static_cast<std::ptrdiff_t>(k * 6));
    }
    mesh_.MarkChanged();
    // The vertices are already in world space, hence the identity matrix; the object's own would
    // move local particles twice.
    queue.Add(view, mesh_, *sharedMaterial, Matrix4(1.0f));
}

}  // namespace engine
