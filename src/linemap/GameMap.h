#pragma once
// The line graph of the current stage, its mesh colours, its dot sources and its
// tools. The graph is built from the map mesh when a map is authored and stored
// with the map resource; normal play loads it unchanged.
//
// Implementation by area: GameMap.cpp (life cycle), GameMap_Mesh.cpp (mesh
// object and colours), GameMap_Debug.cpp (diagnostic markers),
// GameMap_Lists.cpp (dot sources), GameMap_Tools.cpp (tool order),
// GameMap_Queries.cpp, GameMap_Edits.cpp, GameMap_Construction.cpp.

#include <cstdint>
#include <vector>

#include "common/ActingTypes.h"
#include "common/ActorTypes.h"
#include "common/SimpleLineActor.h"
#include "linemap/LinePoint.h"
#include "linemap/MapQueryTypes.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/observable.h"
#include "platform/render.h"
#include "platform/resources_prefab.h"

namespace lc {

class Acting;
class LineActor;

enum class eMapBuild_Type : int {
    Release = 0,
    Debug = 1,  // also keeps the raw point list for the diagnostic drawing
};

class GameMap : public Component {
public:
    // ---- Construction constants ---------------------------------------------
    static constexpr float MINIMUMLINEDIST = 0.02f;
    static constexpr float MINIMUMLINEDIST_SQR = 0.0004f;
    static constexpr float NotLinkVertexDist = 0.2f;
    static constexpr float TwistPointAngle = 15.0f;
    static constexpr int NotCalPointDist = 7;
    static constexpr int MAXPJOINTCNT = 10;
    static constexpr float CrossPointMinAngle = 0.0f;

    // ---- Fields (stored ones are saved with the map resource) ----------------
    static inline Ref<GameMap> instance_;
    PrefabPtr GameMapObjectResource;       // stored: template of the map mesh object
    Ref<GameObject> GameMapObject;         // the instantiated mesh object
    bool bMapLoadEnd = false;              // stored
    Ref<MeshFilter> MeshList;              // mesh component of GameMapObject
    std::vector<Color> ColorList;          // working copy of the vertex colours
    std::vector<Vector3> VertexList;       // construction only
    int VertexListCnt = 0;                 // stored
    std::vector<int> IndexList;            // construction only, three per triangle
    std::vector<LinePoint> LinePointList;  // stored: the line graph
    int InitLinePointListCnt = 0;          // stored: points beyond it are edits
    std::vector<Vector3> JointPoint;       // stored
    std::vector<Vector3> RawPosList;       // stored (Debug builds)
    std::vector<Vector3> PosList;          // stored: working list of construction
    std::vector<eActing> eActingList;      // stored: the stage's tools in order of use
    std::vector<Ref<Acting>> ActingList;   // tool instances made from eActingList
    std::vector<Ref<LineActor>> ActorList; // the dot sources
    std::vector<SimpleLineActor> ActorInfoList;
    std::vector<int> StarPercentList;      // stored: star thresholds in percent
    float TotalDistance = 0.0f;            // stored: current total line length
    float TotalInitDistance = 0.0f;        // stored: total length of the constructed graph
    PrefabPtr Resource_Acting_PutIn;
    PrefabPtr Resource_Acting_PutOut;
    PrefabPtr Resource_Acting_Cut;
    PrefabPtr Resource_Acting_Join;
    float ColoisionLineDistOpset = 0.0f;   // half the line width
    std::vector<eActor> eActorList;        // stored: distinct dot colours, first appearance first
    // The point's vertex list while SetPointColor walks it; null otherwise.
    const std::vector<int>* TempLinkedVertexIdxList = nullptr;

    // The current map; null when none is registered.
    static GameMap* Instance() { return instance_.Get(); }

    // ---- Life cycle, mesh and colours (GameMap.cpp, GameMap_Mesh.cpp) ---------
    void MeshInstantiate_GetMeshInfo();
    void MapInstantiate();
    void InitMapData();
    void Retry();
    void DestoryMap();
    void RecoverLinPointListInfo();
    void ClearMeshColor(Color MeshColor);
    void MeshColorApply();
    void SetPointColor(const LinePoint& Point, Color PointColor);
    int GetLinePointCnt() const { return static_cast<int>(LinePointList.size()); }
    bool IsJointPoint(int PointIdx) const;
    int GetJointPointCnt() const { return static_cast<int>(JointPoint.size()); }
    const std::vector<Vector3>& GetJointPointList() const { return JointPoint; }

    // ---- Diagnostics (GameMap_Debug.cpp) ---------------------------------------
    void DrawLinePointToShere();
    void DrawDebugPoint(Vector3 Position, float Scale);

    // ---- Queries (GameMap_Queries.cpp) -----------------------------------------
    int GetSmallestPointIdx(Vector3 SearchPos) const;
    int GetSmallestPointIdx_ForJoin(Vector3 SearchPos) const;
    float GetDistToNearestPoint(Vector3 SearchPos, Vector3& PointPos) const;
    bool IsJointPointClose(Vector3 Point) const;
    bool GetSelectPoint(Vector3 MousePos, Vector3& HitPos, ePointSelectType& PointSelectType,
                        eActing_Type ActingType) const;
    bool IsCrossSmallestPoint(Vector3 Point1, Vector3 Point2, Vector3& CrossPoint,
                              ePointSelectType& PointSelectType, int& CrossPointIdx) const;
    bool IsInterSect(Vector3 Point1, Vector3 Point2, eMapCrossSearMode SearchMode, Vector3& CrossPoint,
                     Vector3& CrossDirection, ePointSelectType& PointSelectType) const;
    // CrossPointList's length is the number of crossings the caller needs.
    bool IsCrossPointAll(Vector3 Point1, bool bTouchPointOnMesh, Vector3 Point2,
                         std::vector<Vector3>& CrossPointList, ePointSelectType& PointSelectType) const;
    bool IsInterSectAll(Vector3 Point1, Vector3 Point2, eMapCrossSearMode SearchMode, Vector3& CrossPoint_1,
                        Vector3& CrossPoint_2, ePointSelectType& PointSelectType) const;
    float PointDistance(int FirstIdx, int SecondIdx) const;

    // ---- Edits and length totals (GameMap_Edits.cpp) ---------------------------
    void SimulateTotalDistance();
    void CalculateLineLinkedDist(LinePoint& CurrentLinePoint, float& _TotalDistance);
    void AddTotalDistance(float AddedValue);
    void InsertNewLine(Vector3 Init, Vector3 End);

    // ---- Dot sources (GameMap_Lists.cpp) ----------------------------------------
    void InitActorList();
    void ClearActorList();
    void StartActorList();
    void ActorListAdd(LineActor* AddActor);
    void ActorListRemove(Vector3 ActorPosition);
    std::vector<Ref<LineActor>>& GetActorList() { return ActorList; }
    std::vector<eActor>& GetActorEnumList() { return eActorList; }

    // ---- Tool order (GameMap_Tools.cpp) -----------------------------------------
    void InitActingList();
    void ClearActingList();
    void AddActing(eActing ActingType, int OrderIdx);
    eActing GetActiveActingType() const;
    std::vector<eActing>& GetActingeEnumList() { return eActingList; }
    void PauseActingList();
    void ResumeActingList();
    void ActionEnd(int OrderIdx);

    // ---- Construction (GameMap_Construction.cpp) --------------------------------
    void MakeLinePointList(eMapBuild_Type MapbuildType);
    bool IsLinkedPoint(const std::vector<Vector3>& PosList_, int FirstIdx, int SecondIdx, float CalDist);
    bool IsInterSectFromPosList(const std::vector<Vector3>& PosList_, int FirstIdx, int SecondIdx,
                                float CalDist, Vector3& CrossPoint);
    bool IsInterSectFourPoint(int FirstIdx, int Second, int Third, int Fourth, Vector3& CrossPoint);
    Vector3 GetCalculateVector(Vector3 Point1, Vector3 Point2);

    // ---- construction: evaluation switch (GameMap_Construction.cpp) -------------
    // Plain runs every test of the build as written; Fast gives the same graph
    // with spatial indexes, cached link tests and certain misses skipped.
    enum class eConstructionEval : int { Plain = 0, Fast = 1 };
    static inline eConstructionEval ConstructionEval = eConstructionEval::Fast;

protected:
    void Awake() override;
    void Start() override;

private:
    // Pauses every tool while the tutorial withholds acting.
    void SubscribeActingAble();
    Subscription actingAbleSubscription_;
    // Vertices changed since the mesh last received ColorList, and the mesh
    // version after that write: a push then copies only what changed.
    std::vector<int> changedVertices_;
    uint64_t pushedMeshVersion_ = 0;
    bool meshColoursPushed_ = false;
};

// Inline: every dot calls it on each point it claims.
inline void GameMap::SetPointColor(const LinePoint& Point, Color PointColor) {
    TempLinkedVertexIdxList = &Point.LinkedVertexIdxList;
    const int count = static_cast<int>(ColorList.size());
    for (auto it = TempLinkedVertexIdxList->rbegin(); it != TempLinkedVertexIdxList->rend(); ++it) {
        if (*it < 0 || *it >= count) continue;
        ColorList[static_cast<size_t>(*it)] = PointColor;
        changedVertices_.push_back(*it);
    }
    TempLinkedVertexIdxList = nullptr;
}

}  // namespace lc
