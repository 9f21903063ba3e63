#include "app/state_dump.h"

#include "app/control_point.h"
#include "app/play_driver.h"
#include "core/board_container.h"
#include "core/game_manager.h"
#include "core/piece.h"
#include "core/piece_manager.h"
#include "core/playing_manager.h"
#include "economy/add_prop_popup.h"
#include "economy/binding_card.h"
#include "economy/double_reward.h"
#include "economy/money_manager.h"
#include "economy/wangzhuan_popup.h"
#include "platform/json.h"
#include "platform/render.h"
#include "platform/screen.h"
#include "platform/ui.h"
#include "save/public.h"
#include "scene/store_notice.h"
#include "startup/textlink.h"
#include "ui/popup_manager.h"

#include <cmath>

namespace {

// Drops the depth and rounds to whole pixels, giving the pair [x, y].
eng::Json ScreenPoint(const eng::Camera& camera, eng::Vec3 world) {
    const eng::Vec2 p = camera.WorldToScreen(world.xy());
    return {std::lround(p.x), std::lround(p.y)};
}

// Where a window test clicks each interface control, shown or not (views that are not popups keep their
// place while hidden), and under "shown" the names of those a press reaches now.
eng::Json ControlPoints() {
    static const char* const kNames[] = {"BtnSetting", "BtnPrivacy", "BtnTerms", "BtnSettingClose", "PrivacyTick", "BtnYes", "BtnNo", "Balance", "BtnWithdraw", "BtnWalletClose", "BtnPayoutCard", "BtnPayoutChange", "BtnPayoutA", "BtnPayoutB",
                                         "AccountField", "ConfirmField", "BtnBindConfirm", "BtnBindBack", "BtnRewardOK", "BtnRewardFirstOK"};
    eng::Json out = eng::Json::object();
    eng::Json shown = eng::Json::array();
    for (const char* name : kNames) {
        eng::GameObject* object = eng::Scene::Current().Find(name);
        auto* rect = object ? object->GetComponent<eng::RectTransform>() : nullptr;
        eng::Canvas* canvas = object ? eng::Canvas::RootOf(object) : nullptr;
        if (!rect || !canvas) continue;
        // Where a press reaches it when it shows; the middle of its place while it is hidden.
        const std::optional<eng::Vec2> reachable = ReachablePoint(object);
        const eng::Vec2 p = reachable.value_or(canvas->CanvasToScreen(rect->WorldRect().center()));
        out[name] = {std::lround(p.x), std::lround(p.y)};
        if (reachable) shown.push_back(name);
    }
    // The controls a press reaches now.
    out["shown"] = shown;
    return out;
}

// The links of the shown linked label (the loading screen's consent line): the address and the middle of
// each of its boxes.
eng::Json LinkPoints() {
    eng::Json out = eng::Json::array();
    if (Textlink* label = eng::Scene::Current().FindFirst<Textlink>()) {
        eng::Canvas* canvas = eng::Canvas::RootOf(label->gameObject());
        if (!canvas) return out;
        for (const Textlink::HyperlinkInfo& link : label->Hyperlinks()) {
            eng::Json boxes = eng::Json::array();
            for (const eng::Rect& box : link.BoxList) {
                const eng::Vec2 world = label->gameObject()->TransformPoint(box.center());
                const eng::Vec2 p = canvas->CanvasToScreen(canvas->gameObject()->InverseTransformPoint(world));
                boxes.push_back({std::lround(p.x), std::lround(p.y)});
            }
            out.push_back({{"address", link.Name}, {"boxes", boxes}});
        }
    }
    return out;
}

// Where things are on the screen, for tests that play with a real pointer: each tray slot's piece (null when
// empty), each board cell's centre by index, how far above the pointer a dragged piece rides, the shown
// controls and the links.
eng::Json ScreenLayout() {
    eng::Json out = eng::Json::object();
    out["width"] = eng::Screen::width();
    out["height"] = eng::Screen::height();
    out["controls"] = ControlPoints();
    out["links"] = LinkPoints();
    const eng::Camera* camera = eng::Camera::Main();
    PieceManager* tray = eng::Scene::Current().FindFirst<PieceManager>();
    PlayingManager* playing = eng::Scene::Current().FindFirst<PlayingManager>();
    BoardContainer* board = playing ? playing->GetCurrentBoard() : nullptr;
    if (!camera || !tray || !board) return out;
    eng::Json slots = eng::Json::array();
    for (const auto& piece : tray->GetPiecesInGame())
        slots.push_back(piece ? ScreenPoint(*camera, piece->gameObject()->position()) : eng::Json());
    out["slots"] = slots;
    eng::Json cells = eng::Json::array();
    for (const auto& cell : board->GetAllBlocks()) cells.push_back(cell ? ScreenPoint(*camera, cell->gameObject()->position()) : eng::Json());
    out["cells"] = cells;
    out["liftPx"] = std::lround(Piece::kLift * camera->PixelsPerUnit());
    out["controls"] = ControlPoints();
    return out;
}

// The money the player was last shown: the balance icon (hidden while the cash layer is off) and the
// amounts of the reward popup's cash view, as their labels read.
eng::Json Money() {
    eng::Json out = eng::Json::object();
    eng::Scene& scene = eng::Scene::Current();
    if (MoneyManager* balance = scene.FindFirstIncludingInactive<MoneyManager>()) {
        out["balanceShown"] = balance->gameObject()->activeInHierarchy();
        out["balance"] = balance->lab_Balance ? balance->lab_Balance->text() : "";
    }
    if (WangzhuanPopup* reward = scene.FindFirstIncludingInactive<WangzhuanPopup>()) {
        out["rewardShown"] = reward->gameObject()->activeInHierarchy();
        out["rewardCashView"] = reward->view_Wangzhuan && reward->view_Wangzhuan->activeInHierarchy();
        out["rewardMoney"] = reward->lab_Money ? reward->lab_Money->text() : "";
        out["rewardTotal"] = reward->totalMoney ? reward->totalMoney->text() : "";
    }
    return out;
}

// What waits for the player: the open popups by id, then the payout-method view and the account form when
// they show.
eng::Json Dialogs() {
    eng::Json out = eng::Json::array();
    if (PopupManager* popups = PopupManager::instance.get())
        for (const PopupManager::PopupInfo& info : popups->popupInfos)
            if (info.popup && info.popup->isShowing) out.push_back(info.popupId);
    eng::Scene& scene = eng::Scene::Current();
    if (DoubleReward* view = scene.FindFirstIncludingInactive<DoubleReward>(); view && view->gameObject()->activeInHierarchy())
        out.push_back("payoutMethod");
    if (BindingCard* form = scene.FindFirstIncludingInactive<BindingCard>(); form && form->gameObject()->activeInHierarchy())
        out.push_back("payoutAccount");
    return out;
}

// The coins and banknotes flying from the reward popups to their counters now: the shown copies of each
// popup's flight template, beside it.
int FlyingSprites() {
    eng::Scene& scene = eng::Scene::Current();
    std::vector<const eng::GameObject*> templates;
    if (auto* reward = scene.FindFirstIncludingInactive<WangzhuanPopup>(); reward && reward->EffetMoney) templates.push_back(reward->EffetMoney.get());
    if (auto* gold = scene.FindFirstIncludingInactive<AddPropPopup>(); gold && gold->EffetMoney) templates.push_back(gold->EffetMoney.get());
    int flying = 0;
    for (const eng::GameObject* templ : templates) {
        const eng::GameObject* parent = templ->parent();
        for (int i = 0; parent && i < parent->childCount(); ++i) {
            const eng::GameObject* copy = parent->GetChild(i);
            flying += copy && copy != templ && copy->name() == templ->name() && copy->activeInHierarchy();
        }
    }
    return flying;
}

}  // namespace

std::string DumpStateJson(int placements) {
    eng::Json out = eng::Json::object();
    GameManager* game = eng::Scene::Current().FindFirst<GameManager>();
    PlaySnapshot s = TakeSnapshot();
    out["score"] = game ? game->currentScore : 0;
    out["best"] = game ? game->bestScore : 0;
    out["gold"] = Public::Instance().localStorage.Gold();
    out["steps"] = Public::Instance().localStorage.PhysicalNumber();
    eng::Json filled = eng::Json::array();
    for (int i = 0; i < 100; ++i)
        if (s.filled[static_cast<std::size_t>(i)]) filled.push_back(i);
    out["filled"] = filled;
    out["tray"] = {s.tray[0], s.tray[1], s.tray[2]};
    out["hold"] = s.hold;
    out["gameOver"] = s.gameOver;
    out["placements"] = placements;
    out["screen"] = ScreenLayout();
    out["money"] = Money();
    out["dialogs"] = Dialogs();
    out["flying"] = FlyingSprites();
    // The error line of the payout-account form, as it last read.
    BindingCard* form = eng::Scene::Current().FindFirstIncludingInactive<BindingCard>();
    out["accountTip"] = form && form->bindingTips ? form->bindingTips->text() : "";
    // What the line along the top says about saving; "" when it is not shown.
    out["storeNotice"] = StoreNoticeShown();
    return eng::DumpJson(out);
}
