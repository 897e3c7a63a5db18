#pragma once
// Where a dot source stands, its colour and kind: the map keeps one per source.

#include "common/ActorTypes.h"
#include "platform/math.h"

namespace lc {

struct SimpleLineActor {
    Vector3 CreatePos{};
    eActor CreateColor = eActor::None;
    lc::eActorType eActorType = lc::eActorType::Other;

    SimpleLineActor() = default;
    SimpleLineActor(Vector3 CreatePos_, eActor CreateColor_, lc::eActorType ActorType)
        : CreatePos(CreatePos_), CreateColor(CreateColor_), eActorType(ActorType) {}
};

}  // namespace lc
