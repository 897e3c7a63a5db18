#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/characters/CharacterArtWarmup.h"
#include "content/characters/CharacterModels.h"
#include "content/characters/CharacterPuppet.h"
#include "gamedata/CharacterTable.h"
#include "platform/camera.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/resources.h"
#include "platform/resources_prefab.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

using characters::AllDesigns;
using characters::Design;
using characters::Pose;

class CharacterModelsTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterCharacterModels();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        CharacterTable::UnloadFile();
        EngineTest::TearDown();
    }

    // A model standing still (its puppet off) with its frame's box `pixels` across
    // at `centre` (canvas units from the middle) on a screen of `screen` pixels.
    GameObject* Place(int idx, Vector2 centre, float pixels, Vector2 screen, bool still = true) {
        GameObject* model = GameObject::Instantiate(*Resources::LoadPrefab(characters::ModelPath(idx)), canvas->transform());
        if (still) model->GetComponent<CharacterPuppet>()->SetEnabled(false);
        const float scale = pixels / (2.0f * characters::kCanvasUnits * Canvas::ScaleFor(screen, Canvas::kReferenceResolution));
        model->transform()->SetLocalScale({scale, scale, 1});
        model->GetComponent<RectTransform>()->anchoredPosition = centre;
        return model;
    }

    // Which pixels the drawing covers: the frame drawn over black and over white
    // differs by how much of the background shows through.
    std::vector<bool> Silhouette(int w, int h) {
        std::vector<uint8_t> onBlack, onWhite;
        std::string error;
        camera->backgroundColor = Color::black();
        EXPECT_TRUE(RenderToPixels(w, h, onBlack, error)) << error;
        camera->backgroundColor = Color::white();
        EXPECT_TRUE(RenderToPixels(w, h, onWhite, error)) << error;
        std::vector<bool> mask(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (size_t i = 0; i < mask.size() && i * 4 + 2 < onBlack.size() && i * 4 + 2 < onWhite.size(); ++i) {
            int through = 0;
            for (size_t k = 0; k < 3; ++k) through += onWhite[i * 4 + k] - onBlack[i * 4 + k];
            mask[i] = through < 3 * 128;  // more than half covered
        }
        return mask;
    }

    static double IoU(const std::vector<bool>& a, const std::vector<bool>& b) {
        size_t both = 0, either = 0;
        for (size_t i = 0; i < a.size(); ++i) both += a[i] && b[i], either += a[i] || b[i];
        return either ? static_cast<double>(both) / static_cast<double>(either) : 1.0;
    }

    Camera* camera = nullptr;
    GameObject* canvas = nullptr;
};

// Every row of the shipped character table names a model that the game draws,
// for that very character.
TEST_F(CharacterModelsTest, EveryCharacterRowResolvesToItsDrawnCharacter) {
    ASSERT_TRUE(CharacterTable::LoadFile([](std::string_view name) { return Resources::LoadText("csv/" + std::string(name)); }));
    ASSERT_EQ(CharacterTable::dicTable.Count(), 40u);
    for (const CharacterTable& row : CharacterTable::dicTable) {
        const int tid = row.TID;
        SCOPED_TRACE(row.Char_Model);
        const PrefabPtr prefab = Resources::LoadPrefab(row.Char_Model);
        ASSERT_TRUE(prefab);
        GameObject* model = GameObject::Instantiate(*prefab);
        const auto* puppet = model->GetComponent<CharacterPuppet>();
        ASSERT_TRUE(puppet);
        EXPECT_EQ(puppet->CharacterIdx, tid);
        const Image* body = model->transform()->Find("Pivot")->Find("Body")->gameObject()->GetComponent<Image>();
        ASSERT_TRUE(body && body->sprite);
        EXPECT_EQ(body->sprite->shape, Sprite::Shape::Image);
        EXPECT_EQ(body->sprite, characters::GetCharacterArt(tid)->body) << "copies share one picture";
    }
    EXPECT_FALSE(Resources::HasPrefab(characters::ModelPath(41)));
}

// Told apart by shape: at 64 pixels, no two characters of one colour family
// cover nearly the same pixels. The opponents are held to it among themselves.
TEST_F(CharacterModelsTest, SilhouettesOfOneColourFamilyDifferAt64Pixels) {
    constexpr int kSide = 64;
    std::map<int, std::vector<bool>> masks;
    for (const Design& d : AllDesigns()) {
        GameObject* model = Place(d.index, {0, 0}, kSide, {kSide, kSide});
        masks[d.index] = Silhouette(kSide, kSide);
        GameObject::DestroyImmediate(model);
        const auto covered = std::count(masks[d.index].begin(), masks[d.index].end(), true);
        EXPECT_GT(covered, kSide * kSide / 6) << "character " << d.index << " is hardly drawn";
        EXPECT_LT(covered, kSide * kSide * 9 / 10) << "character " << d.index << " fills its whole box";
    }
    const auto family = [](int idx) { return idx > 36 ? 5 : (idx - 1) / 9; };
    double worst = 0.0;
    std::pair<int, int> worstPair{0, 0};
    for (auto a = masks.begin(); a != masks.end(); ++a)
        for (auto b = std::next(a); b != masks.end(); ++b) {
            if (family(a->first) != family(b->first)) continue;
            const double iou = IoU(a->second, b->second);
            if (iou > worst) worst = iou, worstPair = {a->first, b->first};
            EXPECT_LE(iou, 0.85) << "characters " << a->first << " and " << b->first;
        }
    RecordProperty("worst_iou", std::to_string(worst));
    std::printf("worst silhouette overlap within a colour family: %.3f (characters %d and %d)\n", worst, worstPair.first,
                worstPair.second);
}

// Happy, sad and shut-eyed faces are faces of their own, not the idle one again.
TEST_F(CharacterModelsTest, EveryPoseHasItsOwnFace) {
    for (const Design& d : AllDesigns()) {
        SCOPED_TRACE(d.theme);
        const auto& faces = characters::GetCharacterArt(d.index)->faces;
        const auto& idle = faces[static_cast<size_t>(Pose::Idle)]->rgba;
        EXPECT_NE(faces[static_cast<size_t>(Pose::Happy)]->rgba, idle);
        EXPECT_NE(faces[static_cast<size_t>(Pose::Sad)]->rgba, idle);
        EXPECT_NE(faces[static_cast<size_t>(Pose::Sad)]->rgba, faces[static_cast<size_t>(Pose::Happy)]->rgba);
        const bool eyesHidden = d.face.eyes == characters::Eyes::Shades || d.face.eyes == characters::Eyes::Arcs;
        if (!eyesHidden) {
            EXPECT_NE(faces[static_cast<size_t>(Pose::Blink)]->rgba, idle);
        }
    }
}

TEST_F(CharacterModelsTest, IdleBlinksAndMovesWhileHappyHopsAndSadDroops) {
    GameObject* model = Place(10, {0, 0}, 200, {540, 960}, false);
    auto* puppet = model->GetComponent<CharacterPuppet>();
    Transform* pivot = puppet->Pivot.Get();
    bool blinked = false;
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 300; ++i) {  // six seconds
        driver.RunFrames(1);
        blinked = blinked || puppet->shownFace() == Pose::Blink;
        lowest = std::min(lowest, pivot->localPosition().y), highest = std::max(highest, pivot->localPosition().y);
    }
    EXPECT_TRUE(blinked);
    EXPECT_GT(highest - lowest, 5.0f) << "the tangerine bobs";

    puppet->SetPose(Pose::Happy);
    highest = -1e9f;
    for (int i = 0; i < 50; ++i) {
        driver.RunFrames(1);
        EXPECT_EQ(puppet->shownFace(), Pose::Happy);
        highest = std::max(highest, pivot->localPosition().y - puppet->PivotY);
    }
    EXPECT_GT(highest, 20.0f) << "a happy character jumps";

    puppet->SetPose(Pose::Sad);
    driver.RunFrames(10);
    EXPECT_EQ(puppet->shownFace(), Pose::Sad);
    EXPECT_LT(pivot->localPosition().y, puppet->PivotY);
    EXPECT_LT(pivot->localScale().y, 1.0f);
    EXPECT_LT(puppet->BodyImage->color.b, 1.0f);
}

// The pictures are drawn ahead, a character a frame from the second frame on
// (the first shows the logo as early as it can), well within the logo's
// seconds; a model made after that uses them instead of drawing its own.
TEST_F(CharacterModelsTest, TheWarmupDrawsEveryCharacterAheadOfNeed) {
    characters::ForgetCharacterArt();
    auto* warmup = GameObject::Create("CharacterArtWarmup")->AddComponent<CharacterArtWarmup>();
    driver.RunFrames(1);
    EXPECT_EQ(warmup->drawn(), 0u);
    driver.RunFrames(59);
    ASSERT_EQ(warmup->drawn(), AllDesigns().size());
    const SpritePtr drawnAhead = characters::GetCharacterArt(31)->body;
    GameObject* model = Place(31, {0, 0}, 64, {64, 64});
    EXPECT_EQ(model->transform()->Find("Pivot")->Find("Body")->gameObject()->GetComponent<Image>()->sprite, drawnAhead);
}

// Not a check: with LINECLAIM_RENDER_DIR set, writes the cast's sheet (each
// character large and at 64 pixels, with its happy and sad poses) to look at.
TEST_F(CharacterModelsTest, SheetOfTheCast) {
    const char* dir = std::getenv("LINECLAIM_RENDER_DIR");
    if (!dir) GTEST_SKIP() << "set LINECLAIM_RENDER_DIR to write the sheet";
    constexpr int kCols = 8, kRows = 5, kCellW = 250, kCellH = 250;
    const Vector2 screen{kCols * kCellW, kRows * kCellH};
    const float unit = 1.0f / Canvas::ScaleFor(screen, Canvas::kReferenceResolution);  // canvas units per pixel
    for (const Design& d : AllDesigns()) {
        const int i = d.index - 1, col = i % kCols, row = i / kCols;
        const Vector2 cell{(static_cast<float>(col) + 0.5f) * kCellW - screen.x * 0.5f,
                           screen.y * 0.5f - (static_cast<float>(row) + 0.5f) * kCellH};
        Place(d.index, (cell + Vector2{-40, 40}) * unit, 150, screen);
        Place(d.index, (cell + Vector2{85, 70}) * unit, 64, screen);
        Place(d.index, (cell + Vector2{85, -5}) * unit, 64, screen)->GetComponent<CharacterPuppet>()->SetPose(Pose::Blink);
        Place(d.index, (cell + Vector2{-75, -85}) * unit, 64, screen)->GetComponent<CharacterPuppet>()->SetPose(Pose::Happy);
        Place(d.index, (cell + Vector2{5, -85}) * unit, 64, screen)->GetComponent<CharacterPuppet>()->SetPose(Pose::Sad);
    }
    camera->backgroundColor = Color{0.11f, 0.13f, 0.19f, 1.0f};
    std::string error;
    ASSERT_TRUE(RenderToPng(std::string(dir) + "/characters_sheet.png", kCols * kCellW, kRows * kCellH, error)) << error;
}

// Not a check either: close-ups, ten characters a picture, idle, happy and sad.
TEST_F(CharacterModelsTest, CloseUpsOfTheCast) {
    const char* dir = std::getenv("LINECLAIM_RENDER_DIR");
    if (!dir) GTEST_SKIP() << "set LINECLAIM_RENDER_DIR to write the close-ups";
    constexpr int kCell = 190;
    const Vector2 screen{10 * kCell, 3 * kCell};
    const float unit = 1.0f / Canvas::ScaleFor(screen, Canvas::kReferenceResolution);
    camera->backgroundColor = Color{0.11f, 0.13f, 0.19f, 1.0f};
    for (int first = 1; first <= 40; first += 10) {
        for (int i = 0; i < 10; ++i)
            for (int pose = 0; pose < 3; ++pose) {
                const Vector2 at{(static_cast<float>(i) + 0.5f) * kCell - screen.x * 0.5f,
                                 screen.y * 0.5f - (static_cast<float>(pose) + 0.5f) * kCell};
                GameObject* model = Place(first + i, at * unit, kCell - 10, screen);
                if (pose > 0) model->GetComponent<CharacterPuppet>()->SetPose(pose == 1 ? Pose::Happy : Pose::Sad);
            }
        std::string error;
        const std::string path = std::string(dir) + "/characters_" + std::to_string(first) + ".png";
        ASSERT_TRUE(RenderToPng(path, static_cast<int>(screen.x), static_cast<int>(screen.y), error)) << error;
        const std::vector<Transform*> placed = canvas->transform()->children();
        for (Transform* child : placed) GameObject::DestroyImmediate(child->gameObject());
    }
}

}  // namespace
}  // namespace lc
