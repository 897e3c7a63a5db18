#include "gameplay/Acting_Join.h"

#include <memory>

#include "frame/SoundManager.h"
#include "gamedata/GameInfo.h"
#include "gameplay/Acting_StrokeLines.h"
#include "gameplay/GameManager.h"
#include "linemap/GameMap.h"
#include "linemap/UtilFunc.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/physics/layers.h"
#include "platform/render.h"

namespace lc {

namespace {

constexpr float kGuideLineWidth = 0.05f;
constexpr float kStrokeDepth = 0.1f;
// A new line must be longer than this.
constexpr float kMinJoinLength = 0.25f;
// A made join is one of the map's lines: drawn with them, under trails and dots.
constexpr int kJoinedLineSortingOrder = 1;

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
}

void Acting_Join::ClearJoinAction() {
    if (LineRenderer* line = BlanktLineRenderer.Get()) ClearLineRenderer(*line);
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
    const GameMap* map = GameMap::Instance();
    if (map && map->IsCrossPointAll(TouchPoint, bTouchPointOnMesh, end, CrossPoint, PointSelectType)) {
        // The far end lies on a tutorial blocker: no join, and no refusal either.
        if (UtilFunc::IsMeshCollision(CrossPoint[1], HitInfo, TutoColMask())) return;
        if (Vector3::Distance(CrossPoint[0], CrossPoint[1]) > kMinJoinLength) {
            bLineConnect = true;
            connect->SetPosition(0, CrossPoint[0]);
            connect->SetPosition(1, CrossPoint[1]);
        } else {
            PointSelectType = ePointSelectType::Prohibit;  // the new line would be too short
        }
    }
    if (!bLineConnect) HideLineRenderer(*connect);
}

void Acting_Join::Release() {
    if (LineRenderer* guide = BlanktLineRenderer.Get()) ClearLineRenderer(*guide);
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
    ActingEnd();
}

}  // namespace lc
