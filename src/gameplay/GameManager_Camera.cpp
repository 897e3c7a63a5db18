// The view: two-finger pan and pinch zoom before play and after the end, the
// return to the initial framing when play starts, and the opening zoom.

#include "gameplay/GameManager.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace lc {

namespace {
constexpr float kPanScale = 0.001f;    // world units per pixel and unit of size
constexpr float kZoomScale = 0.005f;   // size per pixel of finger distance
constexpr float kReturnRate = 2.0f;    // the return takes 0.5 s
constexpr float kParallelAngle = 90.0f;

Vector3 ToVector3(Vector2 v) { return {v.x, v.y, 0.0f}; }
}  // namespace

bool GameManager::IsCamControllEnd() const {
    const Camera* cam = GameCamera.Get();
    return !cam || (cam->transform()->position() - CamInit).sqrMagnitude() < 1e-10f;
}

void GameManager::FixedUpdate() {
    Camera* cam = GameCamera.Get();
    if (!cam) return;
    if (!bGameStart || bGameEnd)
        CamControlStep(*cam);
    else if (CamPosAlpha != 1.0f)
        CamReturnStep(*cam);
}

void GameManager::CamControlStep(Camera& cam) {
    Transform* view = cam.transform();
    const int count = Input::touchCount();
    if (count == 2 && TouchInit == Vector3::zero()) {
        TouchInit = ToVector3(Input::GetTouch(0).position);
        TouchInitCam = view->position();
        PreDist = Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
    }
    if (count == 0) TouchInit = Vector3::zero();
    if (count == 2 && Input::GetTouch(0).phase == TouchPhase::Moved && Input::GetTouch(1).phase == TouchPhase::Moved) {
        const Touch& first = Input::GetTouch(0);
        const Touch& second = Input::GetTouch(1);
        const float angle = Vector3::Angle(ToVector3(first.deltaPosition), ToVector3(second.deltaPosition));
        if (angle < kParallelAngle) {
            const Vector3 offset = (TouchInit - ToVector3(first.position)) * (kPanScale * cam.orthographicSize);
            const Vector3 current = view->position();
            view->SetPosition({Mathf::Clamp(TouchInitCam.x + offset.x, CamRect[0], CamRect[1]),
                               Mathf::Clamp(TouchInitCam.y + offset.y, CamRect[3], CamRect[2]), current.z});
        } else {
            // The pan restarts from here once the fingers move together again.
            TouchInit = ToVector3(first.position);
            TouchInitCam = view->position();
            const float dist = Vector2::Distance(first.position, second.position);
            cam.orthographicSize =
                Mathf::Clamp(cam.orthographicSize + (PreDist - dist) * kZoomScale, CamZoomMin, CamZoomMax);
            PreDist = dist;
        }
    }
    CamLast = view->position();
    CamZoomLast = cam.orthographicSize;
    CamLastTime = Time::time();
}

void GameManager::CamReturnStep(Camera& cam) {
    CamPosAlpha = Mathf::Clamp01((Time::time() - CamLastTime) * kReturnRate);
    cam.transform()->SetPosition(Vector3::Lerp(CamLast, CamInit, CamPosAlpha));
    cam.orthographicSize = Mathf::Lerp(CamZoomLast, CamZoomOrigin, CamPosAlpha);
}

Routine GameManager::ReservedCamSize(float CamInit_, float CamEnd, float Speed) {
    const int attempt = attempt_;
    const float start = Time::time();
    for (;;) {
        Camera* cam = GameCamera.Get();
        if (!cam || attempt != attempt_) co_return;
        const float alpha = Mathf::Clamp01((Time::time() - start) * Speed);
        cam->orthographicSize = Mathf::Lerp(CamInit_, CamEnd, alpha);
        if (alpha >= 1.0f) co_return;
        co_await NextFrame();
    }
}

}  // namespace lc
