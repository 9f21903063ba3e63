// Sounds, the block-destroy effect and the camera's framing.
#include "scene/presentation_content.h"

#include "platform/audio.h"
#include "platform/render.h"
#include "presentation/art/palette.h"
#include "presentation/art/sounds.h"
#include "presentation/camera_backdrop.h"
#include "presentation/camera_size.h"
#include "presentation/effect_manager.h"
#include "presentation/music_loader.h"
#include "presentation/prefabs_manager.h"
#include "presentation/sound_manager.h"
#include "presentation/sprite_manager.h"
#include "scene/core_scene.h"
#include "scene/core_sprites.h"

#include <memory>

namespace {
constexpr const char* kMusicId = "music";
constexpr float kMusicVolume = 0.45f;  // under the effects, which carry the play

// The effect is drawn over the board and the pieces but under the dragged piece's highlight.
constexpr int kPopOrder = 40, kShardOrder = 45, kSparkleOrder = 46;
constexpr float kEffectLife = 0.7f;  // the longest particle lives 0.55 s

constexpr int kBackdropOrder = -1000;  // before everything in the world

eng::Color BlockColour() {
    for (const art::NamedColor& named : art::BlockColors())
        if (named.name == core_scene::kBlockColour) return named.color;
    return eng::Color::White();
}

// The board panel and the tray, with a little air around them.
ViewClearance PlayClearance() {
    using namespace core_scene;
    ViewClearance c;
    const float boardHalf = BoardFrameSize(10) / 2;
    c.top = kBoardCentre.y + boardHalf;
    c.bottom = kTrayOrigin.y - kHoldFrameSize / 2 * kTrayScale;
    c.halfWidth = boardHalf;
    c.margin = 0.3f;
    c.topBand = kHudTopBand;
    c.bottomBand = kHudBottomBand;
    return c;
}

struct BurstLook {
    const char* name;
    const char* art;
    int order, count;
    float lifetime, speedMin, speedMax, gravity, sizeStart, sizeEnd;
    eng::Color colorStart, colorEnd;
};

void AddBurst(eng::GameObject* parent, const BurstLook& look) {
    auto* burst = eng::CreateObject(look.name, parent)->AddComponent<eng::ParticleBurst>();
    burst->sprite = CoreSprite(look.art, 1.f);
    burst->sortingOrder = look.order;
    burst->count = look.count;
    burst->lifetime = look.lifetime;
    burst->speedMin = look.speedMin;
    burst->speedMax = look.speedMax;
    burst->gravity = look.gravity;
    burst->sizeStart = look.sizeStart;
    burst->sizeEnd = look.sizeEnd;
    burst->colorStart = look.colorStart;
    burst->colorEnd = look.colorEnd;
}

// The cleared block swells a little and fades: the pop under the burst.
void AddPop(eng::GameObject* effect) {
    eng::GameObject* pop = eng::CreateObject("Pop", effect);
    auto* look = pop->AddComponent<eng::SpriteRenderer>();
    look->sprite = SpriteManager::Show2D(0);
    look->sortingOrder = kPopOrder;
    look->color = eng::Color::White().WithAlpha(0);  // shown only while the clip plays
    eng::AnimationClip clip;
    clip.name = "Pop";
    clip.length = 0.16f;
    clip.animateScale = clip.animateAlpha = true;
    auto key = [](float t, float scale, float alpha) {
        eng::AnimationKey k;
        k.time = t;
        k.localScale = {scale, scale, 1};
        k.alpha = alpha;
        return k;
    };
    clip.keys = {key(0, 1.f, 0.9f), key(0.06f, 1.18f, 0.7f), key(0.16f, 1.3f, 0.f)};
    auto* animator = pop->AddComponent<eng::ClipAnimator>();
    animator->AddClip(clip);
    animator->defaultClip = clip.name;
}
}  // namespace

void BuildSoundContent(eng::GameObject* parent) {
    eng::GameObject* object = eng::CreateObject("SoundManager", parent);
    auto* sounds = object->AddComponent<SoundManager>();
    sounds->soundSource = object->AddComponent<eng::AudioSource>();
    auto* music = eng::CreateObject("Music", object)->AddComponent<eng::AudioSource>();
    music->loop = true;
    music->volume = kMusicVolume;
    sounds->musicSource = music;
    // A device that cannot be heard keeps only the clips' lengths: they last as long, and nothing is
    // synthesised. A device still opening (alongside the window) is not waited for: the clips keep their
    // lengths and get their samples a frame at a time once it has opened, or when first played.
    eng::AudioDevice& device = eng::Audio::Device();
    const bool opened = device.Opened();
    const art::SoundDetail detail = opened && device.Audible() ? art::SoundDetail::Samples : art::SoundDetail::LengthOnly;
    for (const std::string& id : art::SoundNames()) {
        if (id == kMusicId) continue;
        auto clip = std::make_shared<eng::AudioClip>(art::MakeSound(id, detail));
        clip->name = id;
        SoundClipInfor info{id, clip};
        if (!opened) info.makeHeard = [id] { return art::MakeSound(id, art::SoundDetail::Samples); };
        sounds->soundClipInfors.push_back(std::move(info));
    }
    object->AddComponent<MusicLoader>()->makeClip = [](eng::Hearing hearing) {
        eng::AudioClip clip = art::MakeSound(kMusicId, hearing == eng::Hearing::Heard ? art::SoundDetail::Samples : art::SoundDetail::LengthOnly);
        clip.name = kMusicId;
        return clip;
    };
}

void BuildEffectContent(eng::GameObject* parent) {
    PrefabsManager* prefabs = ContentManager<PrefabsManager>("PrefabsManager");
    if (!prefabs) return;
    // Copied into the effect pool, never played itself.
    eng::GameObject* effect = eng::CreateObject("EffDestroyBlock", parent);
    effect->SetActive(false);
    effect->AddComponent<EffectObj>();
    auto* hide = effect->AddComponent<DestroyByTime>();
    hide->hideObject = true;
    hide->destroyTime = kEffectLife;

    const eng::Color colour = BlockColour();
    AddPop(effect);

    const eng::Color light = eng::Lerp(colour, eng::Color::White(), 0.25f);
    // A flash that swells and fades, chips of the block that fly and fall, and a few twinkles.
    const BurstLook bursts[] = {
        {"Flash", "particle_glow", kPopOrder, 1, 0.3f, 0, 0, 0, 1.2f, 2.4f, eng::Color::White().WithAlpha(0.65f), colour.WithAlpha(0)},
        {"Shards", "particle_shard", kShardOrder, 7, 0.55f, 2.5f, 5.5f, -16.f, 0.42f, 0.12f, light, colour.WithAlpha(0)},
        {"Sparkles", "particle_sparkle", kSparkleOrder, 4, 0.45f, 1.f, 3.f, -1.f, 0.55f, 0.f, eng::Color::White(), colour.WithAlpha(0)},
    };
    for (const BurstLook& look : bursts) AddBurst(effect, look);

    prefabs->effDestroyBlockPrefab = effect;
}

void BuildCameraContent(eng::GameObject* cameraObject, eng::Canvas* hudCanvas) {
    using namespace core_scene;
    auto* framing = cameraObject->AddComponent<CameraSize>();
    framing->cameraObj = cameraObject->GetComponent<eng::Camera>();
    framing->sizeCamera = kSizeCamera;
    framing->hudCanvas = hudCanvas;
    framing->clearance = PlayClearance();
    // Framed now, so that content built next knows how many pixels a world unit takes.
    framing->originPosition = cameraObject->position();
    framing->SetupPlayGame();

    eng::GameObject* backdrop = eng::CreateObject("Background", cameraObject);
    auto* picture = backdrop->AddComponent<eng::SpriteRenderer>();
    picture->sprite = CoreSprite("background", 1.f);
    picture->sortingOrder = kBackdropOrder;
    backdrop->AddComponent<CameraBackdrop>();
}
