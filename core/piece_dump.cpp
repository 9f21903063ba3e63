/*
 * Turns each piece template into a JSON record by reading its squares' scene positions back into
 * whole grid offsets. The templates come from the scene's prefab list when that has entries;
 * otherwise a set is built for this call and destroyed before the text is returned.
 */
#include "core/piece_dump.h"

#include "core/piece.h"
#include "core/piece_manager.h"
#include "presentation/prefabs_manager.h"
#include "scene/core_scene.h"
#include "platform/json.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {
eng::Json TemplateJson(const Piece& piece) {
    std::vector<std::pair<int, int>> cells;  // (dy, dx), to sort top row first
    for (const auto& square : piece.blockObjs) {
        if (!square) continue;
        const eng::Vec3 p = square->gameObject()->localPosition();
        cells.push_back({static_cast<int>(std::lround(-p.y / core_scene::kCellPitch)),
                         static_cast<int>(std::lround(p.x / core_scene::kCellPitch))});
    }
    std::sort(cells.begin(), cells.end());
    eng::Json list = eng::Json::array();
    // Only dy is sure to be non-negative: squares at row 0, column 1 and row 1, column 0 give
    // [0,0] and [-1,1]. Without squares the loop body never runs, so front() is not read.
    for (auto [dy, dx] : cells) list.push_back({dx - cells.front().second, dy - cells.front().first});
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
    // The pointers in templates lead into this object's children, so it must outlive the loop
    // above.
    if (madeHere) eng::DestroyImmediate(madeHere);
    return eng::DumpJson(out);
}
