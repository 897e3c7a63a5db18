/*
 * Runs the screen cover's fades as routines that set the image's alpha once a frame from elapsed
 * real time. Fade-in clears the cover and then either hides it and ends, or waits, raises the
 * alpha again and runs the caller's deferred call. Fade-out raises the alpha to full, sets the
 * flag others can watch and hides the cover. Both find the cover by name when none is set.
 */
#include "screens/ui/FadeController.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/image.h"

namespace lc {
namespace {

float Now() { return Time::realtimeSinceStartup(); }

}  // namespace

RoutineHandle FadeController::FadeInStart(DelegatePara FadeFunc, Color FadeColor, float FadeInTime, float FadeStayTime,
                                          float FadeOutTime) {
    return StartCoroutine(FadeInUpdate(std::move(FadeFunc), FadeColor, FadeInTime, FadeStayTime, FadeOutTime));
}

RoutineHandle FadeController::FadeOutStart(Color FadeColor, float FadeOutTime) {
    return StartCoroutine(FadeOutUpdate(FadeColor, FadeOutTime));
}

// The image is looked up only together with an object found by name; a cover set beforehand needs
// its FadeImage set too, or SetCoverColor changes nothing.
bool FadeController::FindCover() {
    if (!FadeImageObject) {
        if (GameObject* fade = GameObject::Find("Fade")) {
            FadeImageObject = fade;
            FadeImage = fade->GetComponent<Image>();
        }
    }
    if (FadeImageObject) return true;
    Debug::LogWarning("FadeController: no cover object (none set and no active object named \"Fade\")");
    return false;
}

void FadeController::SetCoverColor(Color color, float alpha) {
    color.a = alpha;
    if (Image* image = FadeImage.Get()) image->color = color;
}

Routine FadeController::FadeInUpdate(DelegatePara FadeFunc, Color FadeColor, float FadeInTime, float FadeStayTime,
                                     float FadeOutTime) {
    if (!FindCover()) co_return;
    FadeImageObject->SetActive(true);
    float start = Now();
    // A fade of no length is skipped rather than shown for a frame at 0/0.
    for (float elapsed = 0; FadeInTime > 0 && elapsed <= FadeInTime; elapsed = Now() - start) {
        // With a FadeInTime of 1.5, 0.375 s in gives an alpha of 0.75. The last frame seldom lands
        // exactly on the end, so the final value is set after the loop.
        SetCoverColor(FadeColor, 1.0f - elapsed / FadeInTime);
        co_await NextFrame();
    }
    SetCoverColor(FadeColor, 0.0f);
    // This branch ends the routine before FadeFunc is reached, so the deferred call does not run.
    if (FadeStayTime == -1.0f) {
        if (GameObject* cover = FadeImageObject.Get()) cover->SetActive(false);
        co_return;
    }
    // Each phase measures from its own start, so a late frame in one does not shorten the next.
    start = Now();
    while (!(Now() - start > FadeStayTime)) co_await NextFrame();
    start = Now();
    for (float elapsed = 0; FadeOutTime > 0 && elapsed <= FadeOutTime; elapsed = Now() - start) {
        SetCoverColor(FadeColor, elapsed / FadeOutTime);
        co_await NextFrame();
    }
    SetCoverColor(FadeColor, 0.0f);
    FadeFunc.Work();
    co_await NextFrame();
}

Routine FadeController::FadeOutUpdate(Color FadeColor, float FadeOutTime) {
    bFadeOutEnd = false;
    // The result is not needed: without a cover the colour calls do nothing, but the timing still
    // runs and bFadeOutEnd still turns true for whoever waits on it.
    if (!FadeImageObject) FindCover();
    const float start = Now();
    for (float elapsed = 0; FadeOutTime > 0 && elapsed <= FadeOutTime; elapsed = Now() - start) {
        SetCoverColor(FadeColor, elapsed / FadeOutTime);
        co_await NextFrame();
    }
    SetCoverColor(FadeColor, 1.0f);
    bFadeOutEnd = true;
    co_await WaitForEndOfFrame();
    // Read through the handle again, as the cover may have been destroyed during the waits.
    if (GameObject* cover = FadeImageObject.Get()) cover->SetActive(false);
}

}  // namespace lc
