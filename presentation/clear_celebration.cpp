/*
 * Turns the cells a placement cleared into flashes, a praise word and a board shake. Placed is the
 * entry point: it keeps the streak, works out which lines were filled, and starts the effects from
 * that result. The praise runs in two stages: ShowPraise starts the animation at the home spot,
 * then LateUpdate may lower that spot once the floating scores can be read. The running animation
 * follows because both share one position. SecondsLeft works from the times recorded along the
 * way.
 */
#include "presentation/clear_celebration.h"

#include "i18n/texts.h"
#include "platform/render.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "presentation/sound_manager.h"
#include "save/public.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {
constexpr eng::Color kFlashColour{1.f, 1.f, 1.f, 0.85f};
constexpr float kPraiseRise = 40.f;  // canvas units the word rises while it shows
}  // namespace

ClearCelebration::Lines ClearCelebration::FullLines(const std::vector<eng::Ref<BlockBoard>>& cells, int cellsPerSide) {
    // Each cell counts once for its row and once for its column, so crossing lines both reach full
    // length. Clearing row 3 of an 8x8 board gives that row 8 and each column 1, so row 3 alone is
    // reported. The maps also hand the lines back in ascending order.
    std::map<int, int> inRow, inColumn;
    for (const auto& ref : cells) {
        const BlockBoard* cell = ref.get();
        if (!cell) continue;
        ++inRow[cell->y];
        ++inColumn[cell->x];
    }
    Lines lines;
    for (auto [y, n] : inRow)
        if (n >= cellsPerSide) lines.rows.push_back(y);
    for (auto [x, n] : inColumn)
        if (n >= cellsPerSide) lines.columns.push_back(x);
    return lines;
}

Praise ClearCelebration::PraiseFor(int lines, int streak) {
    // The streak can lift a single line to Good but no further: a lone first clearing earns
    // nothing, a second in a row earns Good, and three lines earn Great whatever the streak.
    if (lines >= 4) return Praise::Amazing;
    if (lines == 3) return Praise::Great;
    if (lines == 2 || (lines == 1 && streak >= 2)) return Praise::Good;
    return Praise::None;
}

std::string ClearCelebration::PraiseWord(Praise praise) {
    if (praise == Praise::None) return {};
    auto texts = ClearPraiseTexts().Lookup(Public::Instance().Language);
    // A language without praise texts borrows the "America" ones; if those are absent too, the
    // empty word makes ShowPraise leave the holder as it is.
    if (!texts) texts = ClearPraiseTexts().Lookup("America");
    if (!texts) return {};
    const std::size_t slot = praise == Praise::Amazing ? ClearPraiseSlot::Amazing
                             : praise == Praise::Great ? ClearPraiseSlot::Great
                                                       : ClearPraiseSlot::Good;
    return (*texts)[slot];
}

void ClearCelebration::Placed(const std::vector<eng::Ref<BlockBoard>>& cleared, int cellsPerSide) {
    if (cleared.empty()) {
        streak_ = 0;
        return;
    }
    // Counted before the praise is chosen, so the streak passed on includes this placement.
    ++streak_;
    lastClearing_ = eng::Time::time();
    const Lines lines = FullLines(cleared, cellsPerSide);
    Flash(cleared, lines);
    const Praise praise = PraiseFor(lines.count(), streak_);
    if (praise != Praise::None) {
        ShowPraise(praise);
        SoundManager::Play("line_praise");
    }
    if (lines.count() >= kShakeFromLines) Shake();
}

void ClearCelebration::Flash(const std::vector<eng::Ref<BlockBoard>>& cells, const Lines& lines) {
    // One white bar over each cleared line, from its first cell to its last, fading out.
    auto bar = [&](auto inLine) {
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f, pitch = 0;
        int n = 0;
        eng::Vec3 first{};
        for (const auto& ref : cells) {
            const BlockBoard* cell = ref.get();
            if (!cell || !inLine(*cell)) continue;
            const eng::Vec3 p = cell->gameObject()->position();
            if (n == 0) first = p;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            ++n;
        }
        // The pitch is measured between cells, so one cell gives nothing to measure and would
        // divide by zero below.
        if (n < 2) return;
        // One of the two spans is zero along a straight line, so the larger is its length: 8 cells
        // spaced 0.5 apart span 3.5, and 3.5 / 7 gives 0.5.
        pitch = std::max(x1 - x0, y1 - y0) / static_cast<float>(n - 1);
        // The bar lives in the world with the board (this component sits on the HUD).
        eng::GameObject* flash = eng::CreateObject("LineFlash", board.get() ? board.get() : gameObject());
        flash->SetPosition({(x0 + x1) / 2, (y0 + y1) / 2, first.z - 0.1f});
        auto* sprite = flash->AddComponent<eng::SpriteRenderer>();
        sprite->useSize = true;
        // The spans run between cell positions; one more pitch covers the outer halves of the end
        // cells and gives the bar its thickness, here 4 by 0.5.
        sprite->size = {x1 - x0 + pitch, y1 - y0 + pitch};
        sprite->color = kFlashColour;
        sprite->sortingOrder = flashOrder;
        eng::Ref<eng::SpriteRenderer> ref(sprite);
        eng::Tweens::Value(flash, kFlashColour.a, 0.f, kFlashSeconds, [ref](float a) {
            if (eng::SpriteRenderer* s = ref.get()) s->color = kFlashColour.WithAlpha(a);
        });
        // Outlives the fade by a moment, so the bar has gone transparent before it is removed.
        eng::Destroy(flash, kFlashSeconds + 0.05f);
    };
    for (int y : lines.rows) bar([y](const BlockBoard& c) { return c.y == y; });
    for (int x : lines.columns) bar([x](const BlockBoard& c) { return c.x == x; });
}

void ClearCelebration::ShowPraise(Praise praise) {
    const std::string word = PraiseWord(praise);
    eng::Text* text = praiseText.get();
    eng::GameObject* holder = PraiseHolder();
    // The holder is null exactly when there is no praise text, so this test also guards the use of
    // text below.
    if (!holder || word.empty()) return;
    text->SetText(word);
    if (eng::Text* shadow = praiseShadow.get()) shadow->SetText(word);
    holder->SetActive(true);
    // A praise still playing must stop here, or two animations would move and fade the same
    // holder.
    eng::Tweens::Cancel(holder);
    const float size = praise == Praise::Amazing ? 1.25f : praise == Praise::Great ? 1.12f : 1.f;
    eng::Ref<eng::GameObject> ref(holder);
    eng::Ref<eng::Text> label(text), shade(praiseShadow.get());
    const eng::Color colour = text->color;
    // Recorded at the first showing and kept: a later one may interrupt a praise that is raised or
    // lowered, and reading its position then would shift home.
    if (!praiseHome_) praiseHome_ = holder->localPosition();
    const eng::Vec3 home = *praiseHome_;
    *praisePlace_ = home;
    placePending_ = true;
    praiseEnds_ = eng::Time::time() + kPraiseSeconds;
    // The animation shares the spot instead of copying it, so a change made by PlacePraise reaches
    // it while it runs.
    std::shared_ptr<const eng::Vec3> place = praisePlace_;
    // Pops in larger than its size, settles, holds, then rises as it fades.
    eng::Tweens::Value(holder, 0.f, 1.f, kPraiseSeconds, [ref, label, shade, colour, place, size](float t) {
        eng::GameObject* g = ref.get();
        if (!g) return;
        // Scale goes from 0.4 up to 1.3 at t = 0.15, then back to 1 at t = 0.25; an Amazing word
        // therefore peaks at 1.3 * 1.25 = 1.625.
        const float pop = t < 0.15f ? 0.4f + 0.9f * (t / 0.15f) : t < 0.25f ? 1.3f - 0.3f * ((t - 0.15f) / 0.1f) : 1.f;
        g->SetLocalScale({pop * size, pop * size, 1});
        // Fade and rise share the last 30% of the time: at t = 0.85 the word is at half alpha and
        // 20 canvas units up.
        const float fade = t < 0.7f ? 1.f : 1.f - (t - 0.7f) / 0.3f;
        g->SetLocalPosition({place->x, place->y + (t < 0.7f ? 0.f : kPraiseRise * (t - 0.7f) / 0.3f), place->z});
        if (eng::Text* l = label.get()) l->color = colour.WithAlpha(fade);
        if (eng::Text* s = shade.get()) s->color = s->color.WithAlpha(0.45f * fade);
    }).OnComplete([ref, home] {
        if (eng::GameObject* g = ref.get()) {
            g->SetLocalPosition(home);
            // Switching the holder off is also what tells SecondsLeft that the praise is over.
            g->SetActive(false);
        }
    });
}

eng::GameObject* ClearCelebration::PraiseHolder() const {
    eng::Text* text = praiseText.get();
    if (!text) return nullptr;
    // The whole holder is scaled, moved and switched off, so anything else placed under that
    // parent would go with the word.
    return text->gameObject()->parent() ? text->gameObject()->parent() : text->gameObject();
}

float ClearCelebration::SecondsLeft() const {
    // With a clearing at 10 s, scoreSeconds of 0.8 and a praise ending at 11.1, the answer at 10.5
    // is 0.6, or 0.3 if no praise is showing.
    double ends = lastClearing_ ? *lastClearing_ + scoreSeconds : 0;
    // A praise switched off has played: its animation ends so.
    if (const eng::GameObject* holder = PraiseHolder(); holder && holder->activeSelf()) ends = std::max(ends, praiseEnds_);
    return static_cast<float>(std::max(0.0, ends - eng::Time::time()));
}

void ClearCelebration::LateUpdate() {
    if (!placePending_) return;
    placePending_ = false;
    PlacePraise();
}

void ClearCelebration::PlacePraise() {
    eng::Text* text = praiseText.get();
    eng::GameObject* boardObject = board.get();
    eng::Camera* camera = eng::Camera::Main();
    if (!text || !boardObject || !camera || !floatingScores || !praiseHome_) return;
    eng::GameObject* holder = PraiseHolder();
    auto* rect = holder->GetComponent<eng::RectTransform>();
    eng::Canvas* canvas = eng::Canvas::RootOf(holder);
    if (!rect || !canvas) return;
    std::vector<eng::Vec2> scores;
    for (const eng::Vec3& world : floatingScores()) scores.push_back(canvas->ScreenToCanvas(camera->WorldToScreen(world.xy())));
    if (scores.empty()) return;
    float low = 1e9f, high = -1e9f;
    // Inactive cells count too, so the board's measured extent does not depend on which cells are
    // showing.
    for (const BlockBoard* cell : boardObject->GetComponentsInChildren<BlockBoard>(eng::IncludeInactive::Yes)) {
        low = std::min(low, cell->gameObject()->position().y);
        high = std::max(high, cell->gameObject()->position().y);
    }
    if (low > high) return;
    auto canvasY = [&](float worldY) { return canvas->ScreenToCanvas(camera->WorldToScreen({boardObject->position().x, worldY})).y; };
    // The other spot: the middle of the board's lower half, as far below the board's middle as a quarter
    // of the board.
    const float lower = (canvasY((low + high) / 2) + canvasY(low)) / 2;
    const eng::Vec2 upper = rect->WorldRect().center();
    const eng::Vec2 half = rect->sizeDelta * 0.5f;
    // How far the nearest floating score stands outside the praise's box at a spot (negative: inside).
    auto clearance = [&](float y) {
        float nearest = 1e9f;
        // The larger of the two axis gaps decides. For a box 200 by 50 in half size, a score 260
        // across and 30 up gives max(60, -20) = 60, which is under the 90 required.
        for (const eng::Vec2& p : scores)
            nearest = std::min(nearest, std::max(std::abs(p.x - upper.x) - half.x, std::abs(p.y - y) - half.y));
        return nearest;
    };
    // The praise moves only when the upper spot is too tight and the lower one is strictly
    // roomier; a tie leaves it up.
    if (clearance(upper.y) >= kPraiseScoreClearance || clearance(lower) <= clearance(upper.y)) return;
    // Applied as an offset from home, because the holder's position is relative to its parent
    // while both spots are measured on the canvas.
    praisePlace_->y = praiseHome_->y + (lower - upper.y);
}

void ClearCelebration::Shake() {
    eng::GameObject* target = board.get();
    if (!target) return;
    // While a shake is running the board stands off its place, so the home recorded earlier is
    // kept.
    if (!shaking_) boardHome_ = target->localPosition();
    shaking_ = true;
    eng::Ref<eng::GameObject> ref(target);
    const eng::Vec3 home = boardHome_;
    eng::Tweens::Value(target, 1.f, 0.f, kShakeSeconds, [ref, home](float v) {
        eng::GameObject* g = ref.get();
        if (!g) return;
        // A decaying wobble on a fixed pattern: the same every time, whatever the frame rate.
        const float phase = (1.f - v) * 40.f;
        // The reach shrinks with v, so halfway through it is 0.06 units; the 1.3 keeps the two
        // axes out of step.
        g->SetLocalPosition({home.x + kShakeReach * v * std::sin(phase), home.y + kShakeReach * v * std::cos(phase * 1.3f), home.z});
    }).OnComplete([self = eng::Ref<ClearCelebration>(this), ref, home] {
        if (eng::GameObject* g = ref.get()) g->SetLocalPosition(home);
        if (ClearCelebration* c = self.get()) c->shaking_ = false;
    });
}
