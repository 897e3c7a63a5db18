#pragma once
// A dot source: where one colour's dots start. Shows a dot object at its place
// until play starts, then releases the first dots and removes that object.

#include "common/ActorTypes.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace lc {

class MovePoint;
class SpriteRenderer;

class LineActor : public Component {
public:
    lc::eActor eActor = lc::eActor::Enemy_Red_01;
    lc::eActor ePreActor = lc::eActor::None;  // colour last applied to the own sprite
    lc::eActorType eActorType = lc::eActorType::Other;
    Ref<MovePoint> ActorGameObject;   // the dot shown before play; owned by the actor
    Ref<SpriteRenderer> ActorImage;   // the actor object's own sprite
    bool bIsAddedActor = false;       // placed during play by the put-in tool
    int MyPointIdx = 0;               // nearest line point: where the dots start

    // For sources placed during play.
    void Init(Vector3 CreatePos, lc::eActor Actor, lc::eActorType ActorType);
    // A zero position keeps the object's own x and y.
    void Init(Vector3 CreatePos);
    void SetActorSpriteRenderer();
    void AttachToMap();
    void StartPoint();
    void Clear();
    void DestroyAll();
    void DestoryActorPoint();
    Routine ReservedDestroyActorPoint_Cor();

private:
    void CreateActorPoint();
};

}  // namespace lc
