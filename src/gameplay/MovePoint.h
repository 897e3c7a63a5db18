#pragma once
// A moving dot: runs point by point along the line graph at its character's
// speed, claims each point it reaches, spawns dots into free side branches and
// stops for good at a taken point, an open end, a cut block or a head-on meeting
// on a joined line. It counts as ended exactly when its sprite is disabled.

#include <vector>

#include "common/ActorTypes.h"
#include "linemap/LinePoint.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"

namespace lc {

class GameMap;
class ParticleEffect;
class SphereCollider;
class SpriteRenderer;
class TrailRenderer;
class Transform;

class MovePoint : public Component {
public:
    // Collider centre in the collider object's frame: behind the dot along its travel.
    static constexpr Vector3 ColliderPos{-0.19f, 0.0f, 0.0f};

    Ref<TrailRenderer> PointTrailRederer;
    float MoveSpeed = 0.0f;         // world units per second
    float AccAlpha = 0.0f;          // progress along the current segment; may pass 1 inside a step
    Vector3 MovingDirection{};      // position minus the current point's position
    int PreIdx = -1;                // the point before the one being left; -1 at first
    int CurrentIdx = 0;             // the point being left
    int OriginStartIdx = 0;         // where this dot was spawned
    int SeqIdx = 0;                 // number of dots that existed at its spawn
    bool bInverse = true;           // true: follow NextLinkPointIdx; false: PreLinkPointIdx
    lc::eActor eActor = lc::eActor::None;
    int Order = -1;                 // index of its colour in the percentage list
    Color PointColor{};
    float TotalMovingDist = 0.0f;   // run since spawning, the current segment's part included
    float MovingDist_CurPoint = 0.0f;  // run up to the last point reached
    Ref<SpriteRenderer> MovePointImage;
    Ref<SphereCollider> Collider;
    Ref<ParticleEffect> Dot;
    Ref<ParticleEffect> MoveDot;
    bool bPause = false;
    Ref<Transform> ColliderTransForm;
    Ref<Transform> PointTransForm;
    float DistToNextPoint = 0.0f;
    float ThisPointMoveAlpha = 0.0f;
    Vector3 TempPosition{};
    std::vector<int> DestNextLinePointIdxList;  // the onward links at the destination
    int CurrentLinePoint = -1;      // index of the segment's start point
    int DestLinePoint = -1;         // index of the segment's end point

    MovePoint();

    // Prepares the dot at point _CurrentIdx of the map's line graph. AddedDistance has no effect.
    void Init(int _CurrentIdx, bool _bInverse, GameMap& Map, lc::eActor _eActor, int _SeqIdx, float AddedDistance);
    // The map the dot runs on; null before Init and once the map is gone.
    GameMap* Map() const;
    void SetEnd();
    bool IsEnd() const;
    void Pause() { bPause = true; }
    void Resume() { bPause = false; }
    bool IsPause() const { return bPause; }
    void SetRot(Quaternion rotation);
    // Writes the claim marks (taken flag, colour, this dot) into a point.
    void SelectLinePoint(LinePoint& ReachedLinePoint, bool bSelect);
    // Position minus the current point's position; zero without a list or at the origin.
    Vector3 GetDirection() const;
    void CollisionEnter(const Collision& collision);
    // One physics step of movement; FixedUpdate calls it.
    void MoveStep(float deltaTime);

    // Finds the template's parts that were not wired by the builder.
    void FindParts();

protected:
    void FixedUpdate() override;

private:
    // Arrival at DestLinePoint of the map's list; false when the dot ended there.
    bool Arrive(GameMap& map, std::vector<LinePoint>& list);
    void ColourPoint(int PointIdx);
    void ColourPoint(GameMap& map, const std::vector<LinePoint>& list, int PointIdx) const;
    void RotateCollider();
    void SetupTrail();

    // The segment last moved along, as its end positions and its length.
    struct Segment {
        Vector3 from{};
        Vector3 to{};
        float length = 0.0f;
    };
    const Segment& MeasureSegment(const Vector3& from, const Vector3& to);

    Transform* ownTransform_ = nullptr;
    // Set by SetEnd together with the sprite; the movement step reads this
    // rather than the sprite.
    bool ended_ = false;
    // Read once per movement step: the point list is reached through it, so a
    // dot whose map is gone stands still instead of reading a freed list.
    Ref<GameMap> map_;
    // The segment the collider was last turned for.
    int rotatedFrom_ = -1;
    int rotatedTo_ = -1;
    Quaternion colliderTurn_{};  // the collider's turn as last set
    Segment segment_;
};

}  // namespace lc
