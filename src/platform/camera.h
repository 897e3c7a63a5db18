#pragma once
// Orthographic camera looking along +z. Screen pixels have y up from the bottom.

#include "platform/component.h"
#include "platform/math.h"

namespace lc {

class Screen {
public:
    // The portrait phone screen the layouts are drawn for.
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 160.0f;

    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
    }
    static float dpi() { return dpi_; }
    static void SetDpi(float d) { dpi_ = d; }

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
    static inline float dpi_ = kDefaultDpi;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float d) const { return origin + direction * d; }
};

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    int depth = 0;

    Camera();
    ~Camera() override;

    // Width / height of the screen.
    float aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
    // z of the screen point is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // The first active camera on an object tagged "MainCamera", else the first active camera.
    static Camera* main();
};

}  // namespace lc
