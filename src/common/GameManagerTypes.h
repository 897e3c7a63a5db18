#pragma once
// Records and ids of the stage controller.

#include "common/ActorTypes.h"

namespace lc {

// One colour taking part in a stage and the share of the line length it covers.
struct ActorPercentInfo {
    eActor Actor = eActor::None;
    float Percent = 0.0f;

    ActorPercentInfo() = default;
    explicit ActorPercentInfo(eActor Actor_) : Actor(Actor_) {}
};

enum class eGameInitializeType : int {
    Start = 0,      // first attempt of a stage chosen in the lobby, or of a challenge run
    Retry = 1,      // the same stage again, map reset in place
    NextStage = 2,  // the following stage, or the next stage of a challenge run
};

// What the in-game screen does after an intermediate popup; 1..4 count an advertisement.
enum class eReservedNextProcess_Type : int {
    None = 0,
    Ads_Home = 1,
    Ads_Retry = 2,
    Ads_Retry_Challenge = 3,
    Ads_NextStage = 4,
    GradeAfter_Home = 5,
    GradeAfter_NextStage = 6,
    GradeAfter_Retry = 7,
};

}  // namespace lc
