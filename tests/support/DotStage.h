#pragma once
// A stage in miniature for dot tests: a stage controller, a map holding a
// hand-built graph (one mesh vertex per point) and its mesh object, and the
// resources of the dots. Build it inside an EngineTest.

#include <memory>
#include <vector>

#include "common/ActorTypes.h"
#include "linemap/LinePoint.h"
#include "platform/engine.h"

namespace lc {
class GameManager;
class GameMap;
class LineActor;
class MovePoint;
}  // namespace lc

namespace lc::testing {

class DotStage {
public:
    // The graph becomes the constructed graph of the map (its whole length counted).
    explicit DotStage(std::vector<LinePoint> graph, eActor player = eActor::MyActor_SkyBlue01);

    GameManager& manager() const;
    GameMap& map() const;
    std::vector<LinePoint>& points() const;

    // A dot source standing on point `pointIdx`; call before Open.
    LineActor* AddActor(int pointIdx, eActor colour, eActorType type = eActorType::Other);
    // Runs the first frame: the map instantiates its mesh and resets its graph.
    void Open();
    // The percentage list the dots report their colour through.
    void ListColours(std::vector<eActor> colours);
    // Releases every source's dots.
    void StartDots();
    // Spawns dots at a point the way a dot source does.
    void SpawnAt(int pointIdx, eActor colour);
    bool RunUntilAllEnded(float maxSeconds = 60.0f);
    void RunFrames(int count) { driver_.RunFrames(count); }

    std::vector<MovePoint*> Dots() const;
    // Whether every dot of the attempt has ended.
    bool AllEnded() const;
    float TotalMoved() const;

private:
    HeadlessDriver driver_{0.02f};
};

}  // namespace lc::testing
