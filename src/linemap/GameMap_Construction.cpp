#include <cstdlib>
#include <string>

#include "gameplay/GameManager.h"
#include "linemap/GameMap.h"
#include "linemap/LineGraphBuild.h"
#include "linemap/LinkTests.h"
#include "linemap/UtilFunc.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/layers.h"

namespace lc {

namespace {
// Two entries closer than this along the list are one run going on.
constexpr float kLinkedCloseSqr = 0.0016f;
constexpr int kLinkSamples = 20;
constexpr Color kEditorMeshColor{0.5f, 0.5f, 0.5f, 1.0f};
}  // namespace

bool GameMap::IsLinkedPoint(const std::vector<Vector3>& PosList_, int FirstIdx, int SecondIdx, float CalDist) {
    const int d = std::abs(FirstIdx - SecondIdx);
    const Vector3 a = PosList_[static_cast<size_t>(FirstIdx)], b = PosList_[static_cast<size_t>(SecondIdx)];
    const float dist2 = (a - b).sqrMagnitude();
    if (d <= 1 && dist2 < CalDist * CalDist) return true;
    bool bColTest = false;
    if (UtilFunc::IsLineToMeshColTest(a, b, bColTest, kLinkSamples, d < 2, FirstIdx, SecondIdx)) return true;
    if (!bColTest) return false;
    return dist2 < kLinkedCloseSqr;
}

Vector3 GameMap::GetCalculateVector(Vector3 Point1, Vector3 Point2) {
    ColoisionLineDistOpset = construction::HalfLineWidth();
    return construction::ExtendedPoint(Point1, Point2, ColoisionLineDistOpset);
}

bool GameMap::IsInterSectFourPoint(int FirstIdx, int Second, int Third, int Fourth, Vector3& CrossPoint) {
    CrossPoint = Vector3{0, 0, 0};
    const Vector3 first = PosList[static_cast<size_t>(FirstIdx)], second = PosList[static_cast<size_t>(Second)];
    const Vector3 third = PosList[static_cast<size_t>(Third)], fourth = PosList[static_cast<size_t>(Fourth)];
    const Vector3 extended = GetCalculateVector(first, second);
    if (Vector3::Angle(second - first, fourth - third) < CrossPointMinAngle) return false;
    return UtilFunc::GetIntersectPoint(first, extended, third, fourth, CrossPoint);
}

bool GameMap::IsInterSectFromPosList(const std::vector<Vector3>& PosList_, int FirstIdx, int SecondIdx,
                                     float CalDist, Vector3& CrossPoint) {
    CrossPoint = Vector3{0, 0, 0};
    for (int k = 0; k + 1 < static_cast<int>(PosList_.size()); ++k) {
        if (std::abs(k - FirstIdx) < NotCalPointDist) continue;
        if (IsLinkedPoint(PosList_, k, k + 1, CalDist) && IsInterSectFourPoint(FirstIdx, SecondIdx, k, k + 1, CrossPoint))
            return true;
    }
    return false;
}

void GameMap::MakeLinePointList(eMapBuild_Type MapbuildType) {
    PosList.clear();
    LinePointList.clear();
    ColorList.clear();
    JointPoint.clear();
    RawPosList.clear();
    MeshInstantiate_GetMeshInfo();
    MeshFilter* filter = MeshList.Get();
    const Mesh* mesh = filter && filter->sharedMesh ? filter->sharedMesh.get() : nullptr;
    if (!mesh) Debug::LogError("MakeLinePointList: the map object has no mesh; the line graph stays empty");
    VertexList = mesh ? mesh->vertices : std::vector<Vector3>{};
    VertexListCnt = static_cast<int>(VertexList.size());
    IndexList = mesh ? mesh->triangles : std::vector<int>{};

    construction::BuildLineGraph(*this, MapbuildType, ConstructionEval == eConstructionEval::Fast);
    InitLinePointListCnt = static_cast<int>(LinePointList.size());
    construction::LinkMeshVertices(*this, ConstructionEval == eConstructionEval::Fast);
    SimulateTotalDistance();

    if (Instance()) return;
    // Built by the editing tools on a map that is not in play.
    GameObject* meshObject = GameMapObject.Get();
    if (meshObject) meshObject->SetLayer(Layers::Default);
    GameManager* gm = GameObject::FindObjectOfType<GameManager>();
    ClearMeshColor(gm ? gm->MeshColor : kEditorMeshColor);
    PosList.clear();
    VertexList.clear();
    ColorList.clear();
    Debug::Log("Make_Success : " + (GameMapObjectResource ? GameMapObjectResource->path() : std::string("null")));
}

}  // namespace lc
