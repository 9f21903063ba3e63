// Where two recorded frames differ: the calls of each list that the other does not have in the same order
// (found by Myers' shortest edit script), each damaging the pixels it touches, merged into a few boxes.
#include "platform/draw_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>

namespace eng {
namespace {
// More edits than this between two frames: so much changed that finding exactly what costs more than it saves.
constexpr int kMostEdits = 1200;
constexpr std::size_t kMostAreas = 6;
// Boxes this close are drawn as one: each area replays the frame's call list once more.
constexpr int kNearPixels = 24;
// Damage over more than this share of the screen redraws it whole, which is cheaper than the clipped replays.
constexpr double kWholeShare = 0.6;

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001b3ull; }
std::uint64_t Bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
std::uint64_t Hash(const FrameRecord::Call& c) {
    using Kind = FrameRecord::Call::Kind;
    std::uint64_t h = Mix(0xcbf29ce484222325ull, static_cast<std::uint64_t>(c.kind));
    auto colour = [&](Color k) { h = Mix(Mix(Mix(Mix(h, Bits(k.r)), Bits(k.g)), Bits(k.b)), Bits(k.a)); };
    auto rect = [&](const std::optional<Rect>& r) {
        h = Mix(h, r.has_value());
        if (r) h = Mix(Mix(Mix(Mix(h, Bits(r->x)), Bits(r->y)), Bits(r->width)), Bits(r->height));
    };
    switch (c.kind) {
        case Kind::Begin: colour(c.clear); break;
        case Kind::Quad:
            h = Mix(h, reinterpret_cast<std::uintptr_t>(c.quad.image.get()));
            for (int i = 0; i < 4; ++i) h = Mix(Mix(Mix(Mix(h, Bits(c.quad.corners[i].x)), Bits(c.quad.corners[i].y)), Bits(c.quad.uv[i].x)), Bits(c.quad.uv[i].y));
            colour(c.quad.tint);
            rect(c.clipInForce);
            break;
        case Kind::Text:
            h = Mix(h, std::hash<std::string>{}(c.text.utf8));
            h = Mix(Mix(Mix(Mix(h, Bits(c.text.origin.x)), Bits(c.text.origin.y)), Bits(c.text.scale)), Bits(c.text.sizePx));
            colour(c.text.color);
            rect(c.clipInForce);
            break;
        case Kind::Clip: rect(c.clip); break;
        case Kind::End: break;
    }
    return h;
}

// Marks in `unmatchedA` and `unmatchedB` the calls outside a longest run of calls common to both lists in
// the same order; false when more than kMostEdits separate them.
bool Unmatched(const std::vector<FrameRecord::Call>& a, const std::vector<FrameRecord::Call>& b,
               std::vector<bool>& unmatchedA, std::vector<bool>& unmatchedB) {
    std::vector<std::uint64_t> ha(a.size()), hb(b.size());
    for (std::size_t i = 0; i < a.size(); ++i) ha[i] = Hash(a[i]);
    for (std::size_t i = 0; i < b.size(); ++i) hb[i] = Hash(b[i]);
    auto same = [&](int x, int y) { return ha[x] == hb[y] && FrameRecord::SameCall(a[x], b[y]); };
    unmatchedA.assign(a.size(), false);
    unmatchedB.assign(b.size(), false);
    // The common start and end need no search.
    int lo = 0, n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    while (lo < n && lo < m && same(lo, lo)) ++lo;
    while (n > lo && m > lo && same(n - 1, m - 1)) --n, --m;
    const int N = n - lo, M = m - lo;
    if (N == 0 || M == 0) {
        for (int x = lo; x < n; ++x) unmatchedA[x] = true;
        for (int y = lo; y < m; ++y) unmatchedB[y] = true;
        return true;
    }
    if (std::abs(N - M) > kMostEdits) return false;
    // v[k] is the furthest x on diagonal k (x - y = k) after d edits; `trace` keeps each step's v for the
    // walk back. Diagonals are offset so that k = -d..d index 0..2d.
    std::vector<std::vector<int>> trace;
    std::vector<int> v{0, 0, 0};  // k = -1, 0, 1 before the first step: v[1] = 0
    int found = -1;
    for (int d = 0; d <= kMostEdits && found < 0; ++d) {
        trace.push_back(v);  // v of step d - 1, over k = -(d + 1)..d + 1 (offset d + 1)
        std::vector<int> next(static_cast<std::size_t>(2 * d + 3), 0);
        const int off = d + 1;
        for (int k = -d; k <= d; k += 2) {
            auto at = [&](int kk) { return v[static_cast<std::size_t>(kk + d)]; };  // v's offset is d
            int x = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
            int y = x - k;
            while (x < N && y < M && same(lo + x, lo + y)) ++x, ++y;
            next[static_cast<std::size_t>(k + off)] = x;
            if (x >= N && y >= M) {
                found = d;
                break;
            }
        }
        v = std::move(next);
    }
    if (found < 0) return false;
    int x = N, y = M;
    for (int d = found; d > 0; --d) {
        const std::vector<int>& pv = trace[static_cast<std::size_t>(d)];  // after step d - 1, offset d
        auto at = [&](int kk) { return pv[static_cast<std::size_t>(kk + d)]; };
        const int k = x - y;
        const bool down = k == -d || (k != d && at(k - 1) < at(k + 1));
        const int prevK = down ? k + 1 : k - 1;
        const int prevX = at(prevK), prevY = prevX - prevK;
        if (down) unmatchedB[static_cast<std::size_t>(lo + prevY)] = true;
        else unmatchedA[static_cast<std::size_t>(lo + prevX)] = true;
        x = prevX, y = prevY;
    }
    return true;
}

// Whether every pixel of the picture is opaque; asked of few pictures (those drawn over a change), each
// scanned once while it lives.
bool Opaque(const std::shared_ptr<const Image>& image) {
    struct Known {
        std::weak_ptr<const Image> image;
        bool opaque = false;
    };
    static std::unordered_map<const Image*, Known> known;
    Known& k = known[image.get()];
    if (k.image.lock() != image) {
        k.image = image;
        k.opaque = std::all_of(image->pixels.begin(), image->pixels.end(), [](const Rgba8& p) { return p.a == 255; });
        if (known.size() > 256)  // let the pictures gone go
            std::erase_if(known, [](const auto& entry) { return entry.second.image.expired(); });
    }
    return k.opaque;
}

// The whole pixels a call fills for certain with what hides everything drawn before it there: an upright
// quad of a solid colour or of a picture without a see-through pixel, not see-through by its tint, within
// its clip. False for every other call.
bool Hides(const FrameRecord::Call& c, PixelBox& inner) {
    if (c.kind != FrameRecord::Call::Kind::Quad || c.unbounded || c.quad.tint.a < 1.f) return false;
    const Vec2* p = c.quad.corners;
    if (p[0].y != p[1].y || p[2].y != p[3].y || p[0].x != p[3].x || p[1].x != p[2].x) return false;
    auto inward = [](float lo, float hi, int& a, int& b) {
        a = static_cast<int>(std::ceil(std::min(lo, hi)));
        b = static_cast<int>(std::floor(std::max(lo, hi)));
    };
    inward(p[0].x, p[1].x, inner.x0, inner.x1);
    inward(p[0].y, p[3].y, inner.y0, inner.y1);
    if (c.clipInForce) {
        PixelBox clip;
        inward(c.clipInForce->x, c.clipInForce->xMax(), clip.x0, clip.x1);
        inward(c.clipInForce->y, c.clipInForce->yMax(), clip.y0, clip.y1);
        inner = inner.Meet(clip);
    }
    return !inner.Empty() && (!c.quad.image || Opaque(c.quad.image));
}

// Whether the changed call `i` of a frame is hidden in it by a later call that both frames draw alike and
// that hides what is under it: its pixels are that call's (and those of the calls after it) in both frames.
bool HiddenInItsFrame(const std::vector<FrameRecord::Call>& calls, const std::vector<bool>& changed, std::size_t i,
                      const PixelBox& box) {
    for (std::size_t j = i + 1; j < calls.size(); ++j) {
        if (changed[j]) continue;
        PixelBox inner;
        if (Hides(calls[j], inner) && box.x0 >= inner.x0 && box.y0 >= inner.y0 && box.x1 <= inner.x1 && box.y1 <= inner.y1)
            return true;
    }
    return false;
}

bool WorthJoining(const PixelBox& a, const PixelBox& b) {
    const PixelBox grown{a.x0 - kNearPixels, a.y0 - kNearPixels, a.x1 + kNearPixels, a.y1 + kNearPixels};
    return grown.Overlaps(b);
}
}  // namespace

void MergeBoxes(std::vector<PixelBox>& boxes, std::size_t most) {
    boxes.erase(std::remove_if(boxes.begin(), boxes.end(), [](const PixelBox& b) { return b.Empty(); }), boxes.end());
    if (boxes.size() > 512) {  // a swarm: its bounds
        PixelBox all;
        for (const PixelBox& b : boxes) all = all.Join(b);
        boxes.assign(1, all);
        return;
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size();) {
                if (WorthJoining(boxes[i], boxes[j])) {
                    boxes[i] = boxes[i].Join(boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    j = i + 1;  // the grown box may now reach boxes already passed
                } else {
                    ++j;
                }
            }
    }
    while (boxes.size() > most) {
        std::size_t bi = 0, bj = 1;
        long long best = -1;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                long long extra = boxes[i].Join(boxes[j]).Area() - boxes[i].Area() - boxes[j].Area();
                if (best < 0 || extra < best) best = extra, bi = i, bj = j;
            }
        boxes[bi] = boxes[bi].Join(boxes[bj]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
    }
}

void FrameDamage::Add(const std::vector<Rect>& more, int screenW, int screenH) {
    if (kind == Kind::Whole || more.empty()) return;
    const PixelBox screen{0, 0, screenW, screenH};
    for (const Rect& r : more) {
        PixelBox box = PixelBox::Around(r).Meet(screen);
        if (!box.Empty()) areas.push_back(box);
    }
    if (areas.empty()) return;
    kind = Kind::Areas;
    MergeBoxes(areas, kMostAreas);
    long long area = 0;
    for (const PixelBox& box : areas) area += box.Area();
    if (static_cast<double>(area) > kWholeShare * static_cast<double>(screen.Area())) {
        kind = Kind::Whole;
        areas.clear();
    }
}

FrameDamage FrameRecord::DamageSince(const FrameRecord& before, int screenW, int screenH) const {
    FrameDamage damage;
    damage.kind = FrameDamage::Kind::Whole;
    const std::vector<Call>& a = before.calls_;
    const std::vector<Call>& b = calls_;
    if (a.empty() || b.empty() || a.front().kind != Call::Kind::Begin || b.front().kind != Call::Kind::Begin ||
        !SameCall(a.front(), b.front()))
        return damage;  // another clear colour changes every pixel
    std::vector<bool> goneA, newB;
    if (!Unmatched(a, b, goneA, newB)) return damage;
    const PixelBox screen{0, 0, screenW, screenH};
    std::vector<PixelBox> boxes;
    // A change under what hides it in both frames (the game moving beneath the loading screen's opaque
    // backdrop) shows nothing new.
    auto add = [&](const std::vector<Call>& calls, const std::vector<bool>& changed, std::size_t i) {
        const Call& c = calls[i];
        if (c.kind != Call::Kind::Quad && c.kind != Call::Kind::Text) return true;  // draws nothing itself
        if (c.unbounded) return false;
        PixelBox box = c.touches.Meet(screen);
        if (!box.Empty() && !HiddenInItsFrame(calls, changed, i, box)) boxes.push_back(box);
        return true;
    };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (goneA[i] && !add(a, goneA, i)) return damage;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (newB[i] && !add(b, newB, i)) return damage;
    if (boxes.empty()) {
        damage.kind = FrameDamage::Kind::None;
        return damage;
    }
    MergeBoxes(boxes, kMostAreas);
    long long area = 0;
    for (const PixelBox& box : boxes) area += box.Area();
    if (static_cast<double>(area) > kWholeShare * static_cast<double>(screen.Area())) return damage;
    damage.kind = FrameDamage::Kind::Areas;
    damage.areas = std::move(boxes);
    return damage;
}

}  // namespace eng
