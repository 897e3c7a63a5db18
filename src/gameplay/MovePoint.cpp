#include "gameplay/MovePoint.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "gamedata/GameInfo.h"
#include "gameplay/DotLook.h"
#include "gameplay/GameManager.h"
#include "gameplay/MovePointCollider.h"
#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace lc {

namespace {

constexpr float kColliderRadius = 0.2f;
constexpr float kTrailTime = 1000.0f;  // the trail stays for the whole attempt
constexpr float kTrailMinVertexDistance = 0.01f;
constexpr int kPlayerTrailSlot = 4;
// The player's trail draws over the opponents'.
constexpr int kPlayerTrailOrder = 2101;
constexpr int kOtherTrailOrder = 2100;
constexpr float kHeadOnAngle = 179.5f;

bool ValidIndex(const std::vector<LinePoint>& list, int idx) {
    return idx >= 0 && idx < static_cast<int>(list.size());
}

// One unsigned comparison covers both a negative index and one past the end.
bool ValidIndex(size_t count, int idx) { return static_cast<size_t>(static_cast<unsigned>(idx)) < count; }

bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

// Whether squaring v stays a normal float, so that sqrt(v * v) gives back |v| exactly.
bool SquaresExactly(float v) {
    const float a = std::fabs(v);
    return a >= 0x1p-60f && a <= 0x1p60f;
}

// The collider's turn for a direction of travel: about z by the unsigned angle a
// from +x when the direction turns counter-clockwise (z of +x cross it is
// positive), else by 360 - a; written through the half-angle cosines, which
// needs no trigonometry.
Quaternion GeneralTurn(Vector3 direction) {
    const float length = direction.magnitude();
    const float cosine = std::clamp(direction.x / length, -1.0f, 1.0f);
    const float halfCos = std::sqrt(std::max(0.0f, (1.0f + cosine) * 0.5f));
    const float halfSin = std::sqrt(std::max(0.0f, (1.0f - cosine) * 0.5f));
    const bool counterClockwise = Vector3::Cross(Vector3::right(), direction).z > 0.0f;
    return Quaternion(0.0f, 0.0f, halfSin, counterClockwise ? halfCos : -halfCos);
}

Quaternion TurnFor(Vector3 direction) {
    // Along an axis the general formula reduces exactly to these values (the
    // length is the one non-zero component, the cosine +-1 or +-0), so lines
    // drawn level or upright skip the square roots and the division.
    if (direction.z == 0.0f) {
        if (direction.y == 0.0f && SquaresExactly(direction.x))
            return direction.x > 0.0f ? Quaternion(0.0f, 0.0f, 0.0f, -1.0f) : Quaternion(0.0f, 0.0f, 1.0f, -0.0f);
        if (direction.x == 0.0f && SquaresExactly(direction.y)) {
            const float half = std::sqrt(0.5f);
            return Quaternion(0.0f, 0.0f, half, direction.y > 0.0f ? half : -half);
        }
    }
    return GeneralTurn(direction);
}

// Most points have a single onward link: copy it without a library call.
void CopyLinks(std::vector<int>& to, const std::vector<int>& from) {
    if (from.size() == 1 && to.size() == 1) {
        to[0] = from[0];
        return;
    }
    to = from;
}

}  // namespace

// The onward-link buffer gets its room when the dot object is made (for the
// pool, ahead of play), so that neither spawning nor moving allocates it.
MovePoint::MovePoint() { DestNextLinePointIdxList.reserve(4); }

void MovePoint::FindParts() {
    // The object's own transform lives exactly as long as this component.
    ownTransform_ = transform();
    if (!PointTransForm) PointTransForm = ownTransform_;
    if (!MovePointImage) {
        auto* sprite = GetComponent<SpriteRenderer>();
        // The end state lives in the sprite, so a dot always has one.
        MovePointImage = sprite ? sprite : gameObject()->AddComponent<SpriteRenderer>();
    }
    if (!Collider) Collider = GetComponentInChildren<SphereCollider>(true);
    if (!ColliderTransForm && Collider) ColliderTransForm = Collider->transform();
    if (!PointTrailRederer) PointTrailRederer = GetComponent<TrailRenderer>();
}

void MovePoint::Init(int _CurrentIdx, bool _bInverse, GameMap& Map, lc::eActor _eActor, int _SeqIdx,
                     float /*AddedDistance*/) {
    FindParts();
    CurrentIdx = OriginStartIdx = _CurrentIdx;
    bInverse = _bInverse;
    map_ = &Map;
    eActor = _eActor;
    SeqIdx = _SeqIdx;
    TotalMovingDist = 0.0f;
    MovingDist_CurPoint = 0.0f;
    AccAlpha = 0.0f;
    PreIdx = -1;
    bPause = false;
    ended_ = false;
    DestNextLinePointIdxList.clear();
    DestNextLinePointIdxList.reserve(4);
    rotatedFrom_ = rotatedTo_ = -1;
    colliderTurn_ = ColliderTransForm ? ColliderTransForm->localRotation() : Quaternion::identity();

    const std::vector<LinePoint>& list = Map.LinePointList;
    if (ValidIndex(list, _CurrentIdx)) transform()->SetPosition(list[static_cast<size_t>(_CurrentIdx)].CurrentPoint);
    const GameManager* manager = GameManager::Instance();
    Order = manager ? manager->GetListIdx(eActor) : -1;

    if (SphereCollider* sphere = Collider.Get()) {
        sphere->radius = kColliderRadius;
        sphere->center = ColliderPos;
        sphere->SetEnabled(true);
    }
    GameInfo& info = GameInfo::Instance();
    PointColor = info.GetActorColor_Simple(eActor);
    ApplyDotLook(*MovePointImage, eActor, PointColor);
    MovePointImage->SetEnabled(true);
    MoveSpeed = info.GetActorSpeed(eActor);
    if (ParticleEffect* effect = MoveDot.Get()) effect->gameObject()->SetActive(true);
    SetupTrail();
}

void MovePoint::SetupTrail() {
    TrailRenderer* trail = PointTrailRederer.Get();
    if (!trail) {
        trail = gameObject()->AddComponent<TrailRenderer>();
        PointTrailRederer = trail;
    } else {
        trail->SetEnabled(true);
    }
    if (!trail->emitting) {  // finished with an earlier run
        trail->Clear();
        trail->emitting = true;
    }
    const GameManager* manager = GameManager::Instance();
    trail->time = kTrailTime;
    trail->startWidth = manager ? manager->LineWidth : 0.15f;
    trail->minVertexDistance = kTrailMinVertexDistance;
    const bool mine = manager && manager->eMyActor == eActor;
    const int slot = mine ? kPlayerTrailSlot : std::clamp(static_cast<int>(eActor) / 100, 0, kPlayerTrailSlot - 1);
    const MaterialPtr& base = manager ? manager->MovePointMaterial[static_cast<size_t>(slot)] : nullptr;
    // Each dot tints its own copy: the slot's material is shared by every dot.
    MaterialPtr& material = trail->material;
    if (!material || material == base) material = std::make_shared<Material>();
    if (base) material->name = base->name;
    material->color = PointColor;
    trail->sortingOrder = mine ? kPlayerTrailOrder : kOtherTrailOrder;
    ApplyLinePattern(*trail, eActor, PointColor);
}

GameMap* MovePoint::Map() const { return map_.Get(); }

bool MovePoint::IsEnd() const {
    const SpriteRenderer* sprite = MovePointImage.Get();
    return sprite && !sprite->enabled();
}

void MovePoint::SetEnd() {
    // Init has found the parts of a dot that ran; a dot that never did, or lost
    // its sprite, looks for them now.
    if (!ownTransform_ || !MovePointImage) FindParts();
    // A dot reports its end once, even when two contacts of one step end it.
    if (IsEnd()) return;
    MovePointImage->SetEnabled(false);
    ended_ = true;
    if (SphereCollider* sphere = Collider.Get()) sphere->SetEnabled(false);
    // An ended dot never moves again: leave it out of the physics steps.
    SetEnabled(false);
    if (ParticleEffect* effect = Dot.Get()) effect->gameObject()->SetActive(false);
    // It stays where it ended: its trail ends there for good.
    if (TrailRenderer* trail = PointTrailRederer.Get()) trail->Finish();
    if (GameManager* manager = GameManager::Instance()) manager->SendMoveEnd(this);
}

void MovePoint::SetRot(Quaternion rotation) {
    if (Transform* t = ColliderTransForm.Get()) t->SetLocalRotation(rotation);
}

void MovePoint::SelectLinePoint(LinePoint& ReachedLinePoint, bool bSelect) {
    ReachedLinePoint.bSelected = bSelect;
    ReachedLinePoint.eActor = eActor;
    ReachedLinePoint.Point = this;
}

Vector3 MovePoint::GetDirection() const {
    const GameMap* map = map_.Get();
    if (!map || !ValidIndex(map->LinePointList, CurrentIdx)) return Vector3::zero();
    const Vector3 position = transform()->position();
    if (position == Vector3::zero()) return Vector3::zero();
    return position - map->LinePointList[static_cast<size_t>(CurrentIdx)].CurrentPoint;
}

void MovePoint::ColourPoint(int PointIdx) {
    if (GameMap* map = map_.Get()) ColourPoint(*map, map->LinePointList, PointIdx);
}

void MovePoint::ColourPoint(GameMap& map, const std::vector<LinePoint>& list, int PointIdx) const {
    if (ValidIndex(list, PointIdx)) map.SetPointColor(list[static_cast<size_t>(PointIdx)], PointColor);
}

void MovePoint::FixedUpdate() { MoveStep(Time::fixedDeltaTime()); }

// Inline: called on every new segment from the movement step.
inline void MovePoint::RotateCollider() {
    if (MovingDirection == Vector3::zero()) return;
    if (rotatedFrom_ == CurrentLinePoint && rotatedTo_ == DestLinePoint) return;
    rotatedFrom_ = CurrentLinePoint;
    rotatedTo_ = DestLinePoint;
    const Quaternion turn = TurnFor(MovingDirection);
    // Along a straight line the collider already faces the right way.
    if (turn == colliderTurn_) return;
    colliderTurn_ = turn;
    SetRot(turn);
}

void MovePoint::MoveStep(float deltaTime) {
    if (ended_ || bPause) return;
    // The map and its list, once per step: nothing in the step destroys the map.
    GameMap* map = map_.Get();
    if (!map || !ownTransform_) return;
    std::vector<LinePoint>& list = map->LinePointList;
    float remaining = deltaTime * MoveSpeed;
    while (remaining > 0.0f) {
        const size_t count = list.size();
        if (!ValidIndex(count, CurrentIdx)) {
            SetEnd();
            return;
        }
        const LinePoint& cur = list[static_cast<size_t>(CurrentIdx)];
        const std::vector<int>& links = bInverse ? cur.NextLinkPointIdx : cur.PreLinkPointIdx;
        const int destIdx = links.empty() ? -1 : links[0];
        if (!ValidIndex(count, destIdx)) {
            // Nowhere to go from here: the graph changed under the dot.
            ColourPoint(*map, list, CurrentIdx);
            SetEnd();
            return;
        }
        CurrentLinePoint = CurrentIdx;
        DestLinePoint = destIdx;
        const Segment& segment = MeasureSegment(cur.CurrentPoint, list[static_cast<size_t>(destIdx)].CurrentPoint);
        const float d = segment.length;
        // Two points at one place are passed without using up any distance.
        const float alpha = d > 0.0f ? remaining / d + AccAlpha : 1.0f;
        const float t = std::min(alpha, 1.0f);
        const float total = MovingDist_CurPoint + d * t;
        // Vector3::LerpUnclamped and the difference to `from`, written out per
        // component (the same operations in the same order).
        const Vector3 from = segment.from;
        const Vector3 to = segment.to;
        const Vector3 position{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
        const Vector3 direction{position.x - from.x, position.y - from.y, position.z - from.z};
        DistToNextPoint = d;
        ThisPointMoveAlpha = t;
        TotalMovingDist = total;
        TempPosition = position;
        MovingDirection = direction;
        ownTransform_->SetPosition(position);
        // The angle depends only on the segment, so it is worked out once per segment.
        if (rotatedFrom_ != CurrentLinePoint || rotatedTo_ != DestLinePoint) RotateCollider();
        if (t != 1.0f) {
            AccAlpha = alpha;
            return;
        }
        AccAlpha = 0.0f;
        MovingDist_CurPoint = total;
        if (!Arrive(*map, list)) return;
        if (d > 0.0f) remaining = (alpha - 1.0f) * d;
    }
}

const MovePoint::Segment& MovePoint::MeasureSegment(const Vector3& from, const Vector3& to) {
    // A segment is usually passed over in two steps. On the second the stored
    // copy is bit for bit what the points hold, so the length is the same, and
    // the movement needs not wait for the points to be read before going on.
    if (!SameBits(from, segment_.from) || !SameBits(to, segment_.to))
        segment_ = Segment{from, to, Vector3::Distance(from, to)};
    return segment_;
}

bool MovePoint::Arrive(GameMap& map, std::vector<LinePoint>& list) {
    const size_t count = list.size();
    LinePoint& dest = list[static_cast<size_t>(DestLinePoint)];
    if (dest.bSelected) {
        ColourPoint(map, list, DestLinePoint);
        SetEnd();
        return false;
    }
    SelectLinePoint(dest, true);
    if (PreIdx != -1) ColourPoint(map, list, PreIdx);

    const std::vector<int>* onward = bInverse ? &dest.NextLinkPointIdx : &dest.PreLinkPointIdx;
    if (!onward->empty() && (*onward)[0] != -1 && (*onward)[0] == CurrentIdx) {
        // The onward link leads back where the dot came from: follow the other list.
        bInverse = !bInverse;
        onward = bInverse ? &dest.NextLinkPointIdx : &dest.PreLinkPointIdx;
    }
    CopyLinks(DestNextLinePointIdxList, *onward);

    for (size_t k = 1; k < dest.NextLinkPointIdx.size(); ++k) {
        const int branch = dest.NextLinkPointIdx[k];
        if (!ValidIndex(count, branch) || list[static_cast<size_t>(branch)].bSelected) continue;
        SelectLinePoint(list[static_cast<size_t>(branch)], true);
        if (GameManager* manager = GameManager::Instance()) manager->NewMovePoint(branch, eActor, 0.0f);
    }

    // Spawning does not change the point list, so `count` still holds.
    const std::vector<int>& next = DestNextLinePointIdxList;
    if (!next.empty() && ValidIndex(count, next[0]) && !list[static_cast<size_t>(next[0])].bSelected) {
        PreIdx = CurrentIdx;
        CurrentIdx = DestLinePoint;
        return true;
    }
    ColourPoint(map, list, DestLinePoint);
    SetEnd();
    return false;
}

void MovePoint::CollisionEnter(const Collision& collision) {
    const Vector3 direction = GetDirection();
    if (direction == Vector3::zero() || !collision.gameObject) return;
    if (collision.gameObject->name() == "CuttingBlock") {
        SetEnd();
        ColourPoint(CurrentIdx);
        return;
    }
    if (IsEnd()) return;
    const GameMap* map = map_.Get();
    if (!map || !ValidIndex(map->LinePointList, CurrentIdx) ||
        !map->LinePointList[static_cast<size_t>(CurrentIdx)].bNewLinePoint)
        return;
    const auto* forwarder = collision.gameObject->GetComponent<MovePointCollider>();
    const MovePoint* other = forwarder ? forwarder->Parent.Get() : nullptr;
    if (!other) return;
    const Vector3 otherDirection = other->GetDirection();
    if (otherDirection == Vector3::zero() || other->OriginStartIdx == OriginStartIdx) return;
    if (Vector3::Angle(direction, otherDirection) > kHeadOnAngle) {
        ColourPoint(CurrentIdx);
        SetEnd();
    }
}

}  // namespace lc
