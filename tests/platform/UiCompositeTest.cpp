// A group of interface drawings over an opaque one is kept as one picture on
// the offscreen renderer while it moves; what it shows must be what drawing
// each of its copies gives, frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSprites.h"
#include "UiFixture.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/ui_text.h"

namespace lc {
namespace {

constexpr int kW = 540, kH = 960;  // half the reference screen: canvas units fall between pixels

class UiCompositeTest : public testing::UiTest {
protected:
    Image* Add(Transform* parent, const std::string& name, Vector2 at, Vector2 size, SpritePtr sprite, Color c) {
        Image* img = MakeBox(parent, name, at, size)->GetComponent<Image>();
        img->sprite = std::move(sprite);
        img->color = c;
        return img;
    }
    // A stage slot's make-up: an opaque frame and face, a translucent badge
    // hanging over the frame's corner, a star and a caption on the face.
    void MakeSlot(Transform* canvas) {
        slot = GameObject::Create("slot", canvas);
        slot->AddComponent<RectTransform>()->sizeDelta = {400, 440};
        Transform* t = slot->transform();
        Add(t, "edge", {0, 0}, {400, 440}, testing::ShapeSprite(Sprite::Shape::RoundedRect), Color(0.2f, 0.8f, 0.5f));
        face = Add(t, "face", {0, 0}, {384, 424}, testing::ShapeSprite(Sprite::Shape::RoundedRect), Color(0.11f, 0.13f, 0.19f));
        Add(t, "badge", {-190, 210}, {90, 90}, testing::ShapeSprite(Sprite::Shape::Circle), Color(0.3f, 0.6f, 1.0f, 0.6f));
        Add(t, "star", {60, -120}, {80, 80}, testing::ShapeSprite(Sprite::Shape::Star), Color(1.0f, 0.8f, 0.2f, 0.8f));
        GameObject* label = MakeBox(t, "label", {0, 40}, {300, 120});
        label->GetComponent<Image>()->color = Color::clear();
        caption = label->AddComponent<Text>();
        caption->fontSize = 72;
        caption->SetText("12");
    }
    bool Render(OffscreenRenderer& r, std::vector<uint8_t>& out) {
        std::string error;
        int w = 0, h = 0;
        const bool ok = r.Render(kW, kH, error) && r.ReadPixels(out, w, h);
        EXPECT_TRUE(ok) << error;
        return ok;
    }

    GameObject* slot = nullptr;
    Image* face = nullptr;
    Text* caption = nullptr;
};

TEST_F(UiCompositeTest, AMovingGroupShowsWhatDrawingEachCopyShowsAndChangesInsideShowAtOnce) {
    GameObject* canvas = MakeCanvas();
    Add(canvas->transform(), "backdrop", {0, 0}, {1080, 1920}, testing::StripesSprite(), Color::white());
    MakeSlot(canvas->transform());
    auto* rt = slot->GetComponent<RectTransform>();
    OffscreenRenderer kept;
    std::vector<uint8_t> shown, fresh;
    Vector2 at{0, 3};
    for (int frame = 0; frame < 26; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // Still, then sliding by whole pixels, still again while the face and
        // then the caption change, sliding by steps between pixels, and at the
        // end half off the screen's edge.
        const bool still = frame < 4 || frame == 9 || frame == 10 || frame == 15 || frame == 16;
        if (!still) at.x -= frame < 17 ? 2.0f : (frame < 21 ? 7.3f : 61.7f);
        rt->anchoredPosition = at;
        if (frame == 9) face->color = Color(0.4f, 0.1f, 0.1f);
        if (frame == 15) caption->SetText("13");
        Engine::Frame(0.02f);
        if (!Render(kept, shown)) return;
        OffscreenRenderer first;
        if (!Render(first, fresh)) return;
        ASSERT_EQ(shown, fresh);
    }
}

}  // namespace
}  // namespace lc
