// The particle burst. It draws from a generator of its own so that the game's random draws are the same
// whether effects run or not.
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Bursts started so far in the scene; mixed into each burst's seed so that copies of one template do not
// move alike. Kept by the scene, so that a scene played again from the start bursts alike.
struct BurstsStarted {
    std::uint32_t count = 0;
};

float NextUnit(std::uint32_t& state) {  // xorshift32, uniform in [0, 1)
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) / 16777216.f;
}
}  // namespace

void ParticleBurst::Play() {
    particles_.clear();
    if (!gameObject() || count <= 0 || lifetime <= 0) return;
    seed_ ^= (++Scene::Current().Kept<BurstsStarted>().count) * 0x9e3779b9u;
    if (seed_ == 0) seed_ = 0x6d2b79f5u;  // xorshift never leaves zero
    Vec2 origin = gameObject()->position().xy();
    particles_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        float angle = NextUnit(seed_) * 6.2831853f;
        float speed = Lerp(speedMin, speedMax, NextUnit(seed_));
        Particle p;
        p.pos = origin;
        p.vel = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.life = lifetime * Lerp(0.75f, 1.f, NextUnit(seed_));
        p.spin = Lerp(-360.f, 360.f, NextUnit(seed_));
        p.angle = NextUnit(seed_) * 360.f;
        particles_.push_back(p);
    }
}

void ParticleBurst::Stop() { particles_.clear(); }

void ParticleBurst::Update() {
    float dt = Time::deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.vel.y += gravity * dt;
        p.pos = p.pos + p.vel * dt;
        p.angle += p.spin * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
}

}  // namespace eng
