#include "gameplay/Acting_Cut.h"

#include <cmath>

#include "frame/ResourceManager.h"
#include "frame/SoundManager.h"
#include "gamedata/GameInfo.h"
#include "gameplay/Acting_StrokeLines.h"
#include "gameplay/GameManager.h"
#include "gameplay/ToolFeedback.h"
#include "linemap/GameMap.h"
#include "linemap/UtilFunc.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/physics/layers.h"
#include "platform/render.h"
#include "platform/transform.h"

namespace lc {

namespace {

constexpr float kCutLineWidth = 0.04f;
// The share of the line width that a block takes out of the line length.
constexpr float kBlockedLengthPerWidth = 0.7f;

// Forward along the crossed line; the roll does not matter for a square block,
// and "up" towards the camera is never parallel to a direction in the map plane.
Quaternion AlongLine(Vector3 direction) { return Quaternion::LookRotation(direction, {0.0f, 0.0f, -1.0f}); }

void Place(GameObject* go, Vector3 at, Quaternion rotation) {
    if (!go) return;
    go->transform()->SetPosition(at);
    go->transform()->SetRotation(rotation);
}

}  // namespace

void Acting_Cut::Awake() {
    CutLine = StrokeLines::MakeLine(*gameObject(), {}, kCutLineWidth, GameInfo::CUTTINGLINE_MATERIAL_NAME);
    BlanktLineRenderer =
        StrokeLines::MakeLine(*gameObject(), "BlankLine", kCutLineWidth, GameInfo::BLANKLINE_MATERIAL_NAME);

    ResourceManager* resources = ResourceManager::Instance();
    if (GameObject* block = resources->GetGameObject(GameInfo::CUTTINGBLOCK_RESOURCE_NAME)) {
        // The block hides the piece of line under it.
        if (MeshRenderer* renderer = block->GetComponentInChildren<MeshRenderer>(true); renderer && renderer->material)
            if (const Camera* cam = Camera::main()) renderer->material->color = cam->backgroundColor;
        const float side = StrokeLines::CurrentLineWidth() + 0.01f;
        const Vector3 scale = block->transform()->localScale();
        block->transform()->SetLocalScale({side, side, scale.z});
        // Moving dots stop at an object of this name.
        block->SetName("CuttingBlock");
        blockObject = block;
    }
    blockPreviewObject = resources->GetGameObject(GameInfo::CUTTINGPREVIEW_RESOURCE_NAME);
}

void Acting_Cut::ClearCutAction() {
    if (LineRenderer* line = CutLine.Get()) ClearLineRenderer(*line);
    if (LineRenderer* line = BlanktLineRenderer.Get()) ClearLineRenderer(*line);
    ClearLineSelect();
}

void Acting_Cut::Clear() {
    if (GameObject* block = blockObject.Get()) GameObject::Destroy(block);
    if (GameObject* preview = blockPreviewObject.Get()) GameObject::Destroy(preview);
    Acting::Clear();
}

void Acting_Cut::Update() {
    // Every step of a stroke happens while a finger is down (its release included).
    if (!IsUpdateState() || Input::touchCount() == 0) return;
    Vector3 world;
    if (!StrokeLines::PointerWorld(world)) return;
    if (IsTouchDown()) Press(world);
    if (Input::touchCount() >= 2) ClearCutAction();
    if (IsLineSelect()) Stroke(world);
    if (IsTouchUp() && IsLineSelect()) Release();
}

void Acting_Cut::Press(Vector3 World) {
    // A cut starts beside the lines: a press on the map mesh starts nothing.
    RaycastHit hit;
    if (UtilFunc::IsMeshCollisionFromMousePos(Input::mousePosition(), hit, Layers::MaskOf(Layers::MapMesh))) return;
    FirstSelectPoint = {World.x, World.y, 0.0f};
    for (const Ref<LineRenderer>& ref : {CutLine, BlanktLineRenderer})
        if (LineRenderer* line = ref.Get()) {
            line->SetPosition(0, FirstSelectPoint);
            line->SetPosition(1, FirstSelectPoint);
        }
}

void Acting_Cut::Stroke(Vector3 World) {
    LineRenderer* cut = CutLine.Get();
    LineRenderer* guide = BlanktLineRenderer.Get();
    if (!cut || !guide) return;
    const Vector3 end{World.x, World.y, guide->GetPosition(0).z};
    cut->SetPosition(1, end);
    guide->SetPosition(1, end);
    Place(blockPreviewObject.Get(), StrokeLines::kFarAway, Quaternion::identity());
    bLineCut = false;
    const GameMap* map = GameMap::Instance();
    if (map && map->IsInterSect(cut->GetPosition(0), cut->GetPosition(1), eMapCrossSearMode::Raw, HitPoint,
                                CrossDirection, PointSelectType)) {
        if (UtilFunc::IsIntersectTriangle(HitPoint, 0.0f, Layers::NoCut)) {
            PointSelectType = ePointSelectType::Prohibit;
        } else {
            bLineCut = true;
            Place(blockPreviewObject.Get(), HitPoint, AlongLine(CrossDirection));
            cut->SetPosition(1, HitPoint);  // the preview line ends at the crossing
        }
    }
    if (!bLineCut) HideLineRenderer(*cut);
}

void Acting_Cut::Release() {
    Place(blockPreviewObject.Get(), StrokeLines::kFarAway, Quaternion::identity());
    ClearCutAction();
    if (bLineCut) {
        Place(blockObject.Get(), HitPoint, AlongLine(CrossDirection));
        const float degrees = std::atan2(CrossDirection.y, CrossDirection.x) * Mathf::Rad2Deg;
        ToolFeedback::Snap(HitPoint, Quaternion::Euler(0.0f, 0.0f, degrees), StrokeLines::CurrentLineWidth() + 0.01f);
        if (GameMap* map = GameMap::Instance())
            map->AddTotalDistance(-kBlockedLengthPerWidth * StrokeLines::CurrentLineWidth());
        SoundManager::Instance()->Play(eSound::Eff_Cut);
        ActingEnd();
    } else if (PointSelectType == ePointSelectType::Prohibit) {
        if (GameManager* manager = GameManager::Instance()) manager->ProhibitPointSelect(eActing::Cut);
    }
}

}  // namespace lc
