// Where two recorded frames differ: the calls of each list that the other does not have in the same order
// (found by Myers' shortest edit script), each damaging the pixels it touches, merged into a few boxes.
#include "platform/draw_record.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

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
    auto add = [&](const Call& c) {
        if (c.kind != Call::Kind::Quad && c.kind != Call::Kind::Text) return true;  // draws nothing itself
        if (c.unbounded) return false;
        PixelBox box = c.touches.Meet(screen);
        if (!box.Empty()) boxes.push_back(box);
        return true;
    };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (goneA[i] && !add(a[i])) return damage;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (newB[i] && !add(b[i])) return damage;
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
