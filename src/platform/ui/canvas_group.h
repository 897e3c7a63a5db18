#pragma once
// Settings shared by a whole UI subtree: a fade (alpha multiplies into every
// graphic below), whether its widgets react and whether it blocks the pointer.

#include "platform/component.h"

namespace lc {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the alphas of every enabled group on `obj` and above it.
    static float AlphaOf(const GameObject* obj);
    // False when an enabled group on `obj` or above it is not interactable.
    static bool InteractableAt(const GameObject* obj);
};

// Clips the drawing and the pointer hits of everything below it to its rectangle
// (the viewport of a scroll view).
class RectMask2D : public Component {};

}  // namespace lc
