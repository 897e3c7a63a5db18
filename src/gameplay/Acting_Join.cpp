#include "gameplay/Acting_Join.h"

#include <memory>
#include <string>

#include "frame/SoundManager.h"
#include "gamedata/GameInfo.h"
#include "gameplay/Acting_StrokeLines.h"
#include "gameplay/GameManager.h"
#include "gameplay/ToolFeedback.h"
#include "linemap/GameMap.h"
#include "linemap/UtilFunc.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/physics/layers.h"
#include "platform/render.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace lc {

namespace {

constexpr float kGuideLineWidth = 0.05f;
constexpr float kStrokeDepth = 0.1f;
// A new line must be longer than this.
constexpr float kMinJoinLength = 0.25f;
// A made join is one of the map's lines: drawn with them, under trails and dots.
constexpr int kJoinedLineSortingOrder = 1;
constexpr float kEndMarkSize = 0.16f;
constexpr Color kAccepted{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kRefused{1.0f, 0.3f, 0.3f, 1.0f};
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

SpritePtr EndMarkSprite() {
    static const SpritePtr sprite = [] {
        auto s = std::make_shared<Sprite>();
        s->shape = Sprite::Shape::Circle;
        s->name = "JoinEndMark";
        s->size = {kEndMarkSize, kEndMarkSize};
        return s;
    }();
    return sprite;
}

int TutoColMask() {
    return Layers::MaskOf(Layers::TutoCol);
}

bool ValidPoint(const GameMap& map, int idx) { return idx >= 0 && idx < map.GetLinePointCnt(); }

}  // namespace

void Acting_Join::Awake() {
    LineRenderer* connect = StrokeLines::MakeLine(*gameObject(), {}, StrokeLines::CurrentLineWidth(),
                                                  GameInfo::JOINLINE_MATERIAL_NAME);
    // The drawn line takes the colour of uncovered lines when it is made: it needs
    // a material of its own.
    connect->material = connect->material ? std::make_shared<Material>(*connect->material)
                                          : std::make_shared<Material>();
    connect->material->color = GameInfo::Magenta;
    ConnectLine = connect;
    BlanktLineRenderer =
        StrokeLines::MakeLine(*gameObject(), "BlankLine", kGuideLineWidth, GameInfo::BLANKLINE_MATERIAL_NAME);
    for (size_t i = 0; i < EndMarks.size(); ++i) {
        GameObject* mark = GameObject::Create("EndMark_" + std::to_string(i), transform());
        auto* sprite = mark->AddComponent<SpriteRenderer>();
        sprite->sprite = EndMarkSprite();
        sprite->sortingOrder = StrokeLines::kSortingOrder + 1;
        mark->transform()->SetPosition(StrokeLines::kFarAway);
        EndMarks[i] = sprite;
    }
    LineRenderer* draw = StrokeLines::MakeLine(*gameObject(), "JoinDraw", StrokeLines::CurrentLineWidth(),
                                               GameInfo::JOINLINE_MATERIAL_NAME);
    draw->material = std::make_shared<Material>();
    draw->sortingOrder = kJoinedLineSortingOrder;
    DrawLine = draw;
}

void Acting_Join::ShowVerdict(bool bTooShort) {
    const bool bRefused = PointSelectType == ePointSelectType::Prohibit;
    if (LineRenderer* guide = BlanktLineRenderer.Get()) guide->SetColor(bRefused ? kRefused : kAccepted);
    const bool bMarks = bLineConnect || bTooShort;
    for (size_t i = 0; i < EndMarks.size(); ++i)
        if (SpriteRenderer* mark = EndMarks[i].Get()) {
            mark->color = bLineConnect ? kAccepted : kRefused;
            const Vector3 at{CrossPoint[i].x, CrossPoint[i].y, kStrokeDepth};
            mark->transform()->SetPosition(bMarks ? at : StrokeLines::kFarAway);
        }
}

void Acting_Join::HideVerdict() {
    if (LineRenderer* guide = BlanktLineRenderer.Get()) guide->SetColor(kAccepted);
    for (const Ref<SpriteRenderer>& ref : EndMarks)
        if (SpriteRenderer* mark = ref.Get()) mark->transform()->SetPosition(StrokeLines::kFarAway);
}

Routine Acting_Join::DrawJoin_Cor(Vector3 Init, Vector3 End) {
    // The new line counts at once; only its picture runs from one end to the other.
    if (LineRenderer* connect = ConnectLine.Get()) connect->SetColor(kClear);
    for (float t = 0.0f; t < ToolFeedback::kJoinDrawSeconds; t += Time::deltaTime()) {
        LineRenderer* draw = DrawLine.Get();
        if (!draw) break;
        const GameManager* manager = GameManager::Instance();
        if (manager && draw->material) draw->material->color = manager->MeshColor;
        draw->SetPosition(0, Init);
        draw->SetPosition(1, Vector3::Lerp(Init, End, t / ToolFeedback::kJoinDrawSeconds));
        co_await NextFrame();
    }
    if (LineRenderer* draw = DrawLine.Get()) ClearLineRenderer(*draw);
    if (LineRenderer* connect = ConnectLine.Get()) connect->SetColor(kAccepted);
}

void Acting_Join::ClearJoinAction() {
    if (LineRenderer* line = BlanktLineRenderer.Get()) ClearLineRenderer(*line);
    HideVerdict();
    ClearLineSelect();
}

void Acting_Join::Update() {
    // Every step of a stroke happens while a finger is down (its release included).
    if (!IsUpdateState() || Input::touchCount() == 0) return;
    Vector3 world;
    if (!StrokeLines::PointerWorld(world)) return;
    if (IsTouchDown()) Press(world);
    if (Input::touchCount() >= 2) ClearJoinAction();
    if (IsLineSelect()) Stroke(world);
    if (IsTouchUp() && IsLineSelect()) Release();
}

void Acting_Join::Press(Vector3 World) {
    const Vector3 pointer = Input::mousePosition();
    RaycastHit hit;
    if (UtilFunc::IsMeshCollisionFromMousePos(pointer, hit, TutoColMask())) return;
    TouchPoint = {World.x, World.y, kStrokeDepth};
    if (LineRenderer* guide = BlanktLineRenderer.Get()) {
        guide->SetPosition(0, TouchPoint);
        guide->SetPosition(1, TouchPoint);
    }
    bTouchPointOnMesh = false;
    constexpr int touchArea = Layers::MaskOf(Layers::MapCollision);
    const GameMap* map = GameMap::Instance();
    if (map && !map->LinePointList.empty() && UtilFunc::IsMeshCollisionFromMousePos(pointer, hit, touchArea)) {
        const Vector3 at{hit.point.x, hit.point.y, map->LinePointList.front().CurrentPoint.z};
        bTouchPointOnMesh = map->GetDistToNearestPoint(at, FirstSelectPoint) < GameInfo::JoinDist;
    }
}

void Acting_Join::Stroke(Vector3 World) {
    LineRenderer* guide = BlanktLineRenderer.Get();
    LineRenderer* connect = ConnectLine.Get();
    if (!guide || !connect) return;
    const Vector3 end{World.x, World.y, guide->GetPosition(0).z};
    guide->SetPosition(1, end);
    bLineConnect = false;
    bool bTooShort = false;
    const GameMap* map = GameMap::Instance();
    if (map && map->IsCrossPointAll(TouchPoint, bTouchPointOnMesh, end, CrossPoint, PointSelectType)) {
        // The far end lies on a tutorial blocker: no join, and no refusal either.
        if (UtilFunc::IsMeshCollision(CrossPoint[1], HitInfo, TutoColMask())) {
            HideVerdict();
            return;
        }
        if (Vector3::Distance(CrossPoint[0], CrossPoint[1]) > kMinJoinLength) {
            bLineConnect = true;
            connect->SetPosition(0, CrossPoint[0]);
            connect->SetPosition(1, CrossPoint[1]);
        } else {
            PointSelectType = ePointSelectType::Prohibit;  // the new line would be too short
            bTooShort = true;
        }
    }
    if (!bLineConnect) HideLineRenderer(*connect);
    ShowVerdict(bTooShort);
}

void Acting_Join::Release() {
    if (LineRenderer* guide = BlanktLineRenderer.Get()) ClearLineRenderer(*guide);
    HideVerdict();
    LineRenderer* connect = ConnectLine.Get();
    GameMap* map = GameMap::Instance();
    GameManager* manager = GameManager::Instance();
    int a = -1, b = -1;
    if (bLineConnect && connect && map) {
        a = map->GetSmallestPointIdx_ForJoin(connect->GetPosition(0));
        b = map->GetSmallestPointIdx_ForJoin(connect->GetPosition(1));
    }
    // Both ends snapping to one line point would make a line of no length.
    const bool bJoin = bLineConnect && connect && map && ValidPoint(*map, a) && ValidPoint(*map, b) && a != b;
    if (!bJoin) {
        const bool bRefused = PointSelectType == ePointSelectType::Prohibit || (bLineConnect && a == b && a >= 0);
        if (bRefused && manager) manager->ProhibitPointSelect(eActing::Join);
        if (connect) ClearLineRenderer(*connect);
        ClearLineSelect();
        bLineConnect = false;
        return;
    }
    // Recoloured on a copy: the stroke material is shared with every later join.
    if (manager && connect->material) {
        connect->material = std::make_shared<Material>(*connect->material);
        connect->material->color = manager->MeshColor;
    }
    connect->sortingOrder = kJoinedLineSortingOrder;
    const Vector3 Init = map->LinePointList[static_cast<size_t>(a)].CurrentPoint;
    const Vector3 End = map->LinePointList[static_cast<size_t>(b)].CurrentPoint;
    connect->SetPosition(0, Init);
    connect->SetPosition(1, End);
    map->InsertNewLine(Init, End);
    map->AddTotalDistance(Vector3::Distance(Init, End));
    SoundManager::Instance()->Play(eSound::Eff_Join);
    StartCoroutine(DrawJoin_Cor(Init, End));
    ActingEnd();
}

}  // namespace lc
