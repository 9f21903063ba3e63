#include "scene/piece_dump.h"

#include "core/piece.h"
#include "core/piece_manager.h"
#include "presentation/prefabs_manager.h"
#include "scene/core_scene.h"
#include "platform/json.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

std::vector<std::pair<int, int>> PieceGridCells(const Piece& piece) {
    // Squares sit whole pitches apart, so their offsets from the first one are whole numbers of cells
    // (measured from the pivot they may be half-pitch values, which do not round consistently).
    std::vector<eng::Vec2> at;
    for (const auto& square : piece.blockObjs)
        if (square) at.push_back(square->gameObject()->localPosition().xy());
    if (at.empty()) return {};
    std::vector<std::pair<int, int>> yx;  // (dy, dx) from the first square, dy down, to sort top row first
    for (eng::Vec2 p : at)
        yx.push_back({static_cast<int>(std::lround((at[0].y - p.y) / core_scene::kCellPitch)),
                      static_cast<int>(std::lround((p.x - at[0].x) / core_scene::kCellPitch))});
    std::sort(yx.begin(), yx.end());
    std::vector<std::pair<int, int>> cells;
    for (auto [dy, dx] : yx) cells.push_back({dx - yx.front().second, dy - yx.front().first});
    return cells;
}

namespace {
eng::Json TemplateJson(const Piece& piece) {
    eng::Json list = eng::Json::array();
    for (auto [dx, dy] : PieceGridCells(piece)) list.push_back({dx, dy});
    return {{"id", piece.pieceID},
            {"cells", list},
            {"weight", piece.poidsNumber},
            {"active", piece.isActiver},
            {"next", PieceManager::NextPieceID(piece.pieceID)}};
}
}  // namespace

std::string DumpPiecesJson() {
    std::vector<const Piece*> templates;
    eng::GameObject* madeHere = nullptr;
    PrefabsManager* prefabs = eng::Scene::Current().FindFirstIncludingInactive<PrefabsManager>();
    if (prefabs && !prefabs->piecesClassicPrefab.empty()) {
        for (const auto& t : prefabs->piecesClassicPrefab)
            if (t) templates.push_back(t.get());
    } else {
        madeHere = MakePieceTemplates(nullptr);
        for (int i = 0; i < madeHere->childCount(); ++i) templates.push_back(madeHere->GetChild(i)->GetComponent<Piece>());
    }
    eng::Json out = eng::Json::array();
    for (const Piece* piece : templates) out.push_back(TemplateJson(*piece));
    if (madeHere) eng::DestroyImmediate(madeHere);
    return eng::DumpJson(out);
}
