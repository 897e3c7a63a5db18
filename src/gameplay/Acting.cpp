#include "gameplay/Acting.h"

#include "gamedata/GameInfo.h"
#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/render.h"

namespace lc {

namespace {
constexpr Vector3 kFarAway{1000.0f, 1000.0f, 1000.0f};

// Stroke lines always have two points; a template that lost them gets them back.
void EnsureTwoPoints(LineRenderer& Line) {
    if (Line.positionCount() < 2) Line.SetPositionCount(2);
}
}  // namespace

void Acting::Clear() {
    if (GameObject* go = gameObject()) GameObject::Destroy(go);
}

void Acting::Init(int OrderIdx_) {
    OrderIdx = OrderIdx_;
    ActingType = kind_;
}

void Acting::SetPause(bool bPause_) {
    bPause = bPause_;
    Pause();
}

Subject<eActing>& Acting::ActingUsed() {
    static Subject<eActing> used;
    return used;
}

void Acting::ActingEnd() {
    bActive = false;
    ActingUsed().OnNext(ActingType);
    if (GameMap* map = GameMap::Instance()) {
        map->ActionEnd(OrderIdx);
    } else {
        Debug::LogWarning("Acting::ActingEnd: no current map; the tool sequence cannot go on");
    }
    GameInfo::Instance().ReservedSetActingAchieveMent(ActingType);
}

bool Acting::IsTouchDown() { return Input::GetMouseButtonDown(0); }

bool Acting::IsTouchUp() { return Input::GetMouseButtonUp(0); }

void Acting::ClearLineRenderer(LineRenderer& Line) {
    EnsureTwoPoints(Line);
    Line.SetPosition(0, kFarAway);
    Line.SetPosition(1, kFarAway);
}

void Acting::HideLineRenderer(LineRenderer& Line) {
    EnsureTwoPoints(Line);
    const Vector3 first = Line.GetPosition(0);
    Line.SetPosition(1, first);
}

void Acting::SetLinePos(LineRenderer& Line, Vector3 Point1, Vector3 Point2, float ZOpset) {
    EnsureTwoPoints(Line);
    if (Point1 == Vector3::zero()) Point1 = Line.GetPosition(0);
    if (Point2 == Vector3::zero()) Point2 = Line.GetPosition(1);
    Point1.z += ZOpset;
    Point2.z += ZOpset;
    Line.SetPosition(0, Point1);
    Line.SetPosition(1, Point2);
}

}  // namespace lc
