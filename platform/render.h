#pragma once
// 2D drawing in the world: sprites, sprite renderers, the orthographic camera, touch colliders with a point
// query, particle bursts and clip animations played by name. Nothing here talks to a device; the frame is
// turned into draw calls by the scene drawer (platform/draw.h).
#include "platform/image.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/sprite_image.h"
#include "platform/tween.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A picture to draw. Its size in world units is pixels / pixelsPerUnit; the pivot is in 0..1 of its size
// (0.5, 0.5 the centre); border gives 9-slice margins in pixels (left, bottom, right, top). Its picture may
// be painted only when it is first drawn; the size is known before.
struct Sprite {
    std::string name;
    SpriteImage image;
    float pixelsPerUnit = 100.f;
    Vec2 pivot{0.5f, 0.5f};
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    int width() const { return image.width(); }
    int height() const { return image.height(); }
    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

// Named sprites for the whole run.
namespace Sprites {
SpritePtr Register(const std::string& name, Image image, float pixelsPerUnit = 100.f, Vec2 pivot = {0.5f, 0.5f});
void Register(SpritePtr sprite);
SpritePtr Find(const std::string& name);  // none when unknown
void Clear();
}  // namespace Sprites

class SpriteRenderer : public ComponentOf<SpriteRenderer>, public ColorTarget {
public:
    SpritePtr sprite;
    Color color = Color::White();
    int sortingOrder = 0;  // higher draws later (on top); ties by world z (larger z behind), then tree order
    // When set, the sprite is drawn at this size in world units (9-sliced when it has a border).
    bool useSize = false;
    Vec2 size{1, 1};
    bool flipX = false;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

class Camera : public ComponentOf<Camera> {
public:
    float orthographicSize = 5.f;  // half the view height in world units
    Color backgroundColor{0.05f, 0.1f, 0.2f, 1.f};

    static Camera* Main();  // the first active camera
    float aspect() const;   // screen width / height
    Vec2 ScreenToWorld(Vec2 screenPx) const;
    Vec2 WorldToScreen(Vec2 world) const;
    float PixelsPerUnit() const;  // screen pixels per world unit
};

// Touch colliders for the point query.
class Collider2D : public Component {
public:
    Vec2 offset{};
    virtual bool ContainsWorldPoint(Vec2 world) const = 0;
};
class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
public:
    Vec2 size{1, 1};  // in the object's local units
    bool ContainsWorldPoint(Vec2 world) const override;
};
class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
public:
    float radius = 0.5f;
    bool ContainsWorldPoint(Vec2 world) const override;
};

namespace Physics2D {
// The enabled collider on an active object that contains the point; when several do, the one met last in
// tree order (the one drawn on top).
Collider2D* OverlapPoint(Vec2 world);
}  // namespace Physics2D

// A burst of particles (the block-destroy effect). Particles use their own random generator so that the
// game's draws stay the same whether or not anything is drawn.
class ParticleBurst : public ComponentOf<ParticleBurst> {
public:
    SpritePtr sprite;
    int count = 16;
    float lifetime = 0.6f;
    float speedMin = 1.5f, speedMax = 4.f;
    float sizeStart = 0.25f, sizeEnd = 0.f;
    float gravity = -6.f;
    Color colorStart = Color::White(), colorEnd = Color::White().WithAlpha(0);
    int sortingOrder = 50;

    struct Particle {
        Vec2 pos, vel;
        float age = 0, life = 1, spin = 0, angle = 0;
    };
    void Play();
    void Stop();
    bool isPlaying() const { return !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    void Update() override;

private:
    std::vector<Particle> particles_;
    std::uint32_t seed_ = 0x9e3779b9u;
};

// Clip animations: named keyframe clips over the object's local position, scale, rotation and alpha.
struct AnimationKey {
    float time = 0;
    Vec3 localPosition{};
    Vec3 localScale = Vec3::One();
    float rotationZ = 0;
    float alpha = 1;
};
struct AnimationClip {
    std::string name;
    float length = 0;          // seconds
    bool loop = false;
    bool animatePosition = false, animateScale = true, animateRotation = false, animateAlpha = false;
    std::vector<AnimationKey> keys;  // sorted by time
};
class ClipAnimator : public ComponentOf<ClipAnimator> {
public:
    std::map<std::string, AnimationClip> clips;
    std::string defaultClip;
    bool playOnEnable = false;

    void AddClip(AnimationClip clip);
    // Plays the named clip from its start; an unknown name logs a warning and does nothing.
    void Play(const std::string& name);
    void PlayDefault() { Play(defaultClip); }
    void Stop();
    bool isPlaying() const { return !current_.empty(); }
    const std::string& currentClip() const { return current_; }

    void OnEnable() override;
    void Update() override;

private:
    void Apply(const AnimationClip& clip, float t);
    std::string current_;
    float time_ = 0;
};

}  // namespace eng
