#pragma once
// Plane geometry of the line map and small string helpers. The map lies in the
// x-y plane with z as depth; every probe of the map mesh is a line cast along z
// against the map-mesh layer (Layers::MapMesh).
//
// The static fields are shared scratch state: main thread only, and the probes
// are not re-entrant.

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/physics/physics.h"

namespace lc {

// Which side of a triangle SearchCenterPoint takes.
enum class eTriangleLineType : int {
    LARGEST = 0,
    MIDDLE = 1,
    SMALLEST = 2,
};

class UtilFunc {
public:
    // Written by every probe of IsLineToMeshColTest.
    static inline RaycastHit HitInfo{};
    // Distinct triangles hit by the last IsLineToMeshColTest, in order of first hit.
    static inline std::vector<int> HitTriangleList{};
    // The last centre point found; SearchCenterPoint returns it.
    static inline Vector3 CenterPoint{0, 0, 0};

    // Midpoint of the side chosen by SearchType (strictly longest, strictly
    // shortest, or strictly between). When no side qualifies the previous
    // centre point is returned unchanged.
    static Vector3 SearchCenterPoint(Vector3 Point_1, Vector3 Point_2, Vector3 Point_3,
                                     eTriangleLineType SearchType);

    // Crossing of segments AP1-AP2 and BP1-BP2 in x-y; CrossPoint has z = 0.
    // End points count, except that two segments sharing their start point do
    // not cross. Parallel and collinear segments never cross.
    static bool GetIntersectPoint(Vector3 AP1, Vector3 AP2, Vector3 BP1, Vector3 BP2,
                                  Vector3& CrossPoint);

    // Samples LoopCnt points of Point1-Point2 with casts along z. bColTest tells
    // whether every sample lay on the mesh; the result whether the hit
    // triangles look like one stretch of a single strip. FirstIdx and SecondIdx
    // are the callers' point indices and take no part in the test.
    static bool IsLineToMeshColTest(Vector3 Point1, Vector3 Point2, bool& bColTest, int LoopCnt,
                                    bool bNearby, int FirstIdx, int SecondIdx);

    // Whether the four points at Opset around CalPoint (up, down, right, left)
    // all lie on a collider of layer MaskedLayer.
    static bool IsIntersectTriangle(Vector3 CalPoint, float Opset, int MaskedLayer);

    // A cast through the map under a screen position (pixels) of the main
    // camera; MaskedLayer is a layer mask. False without a camera.
    static bool IsMeshCollisionFromMousePos(Vector3 MousePos, RaycastHit& _HitInfo, int MaskedLayer);
    // The same cast at a world position.
    static bool IsMeshCollision(Vector3 CollisionPos, RaycastHit& _HitInfo, int MaskedLayer);

    // Field splitter of stored records: a double quote toggles quoting and is
    // dropped; a space always ends a field, the delimiter only outside quotes.
    // Text after the last field end is dropped.
    static std::vector<std::string> SplitString(std::string_view strSrc, char Delimiter);
};

}  // namespace lc
