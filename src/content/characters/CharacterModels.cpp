/*
 * Turns a character's design into sprites and assembles them into a model that can sway, blink and
 * change its face. The sprites are painted on the first request and kept in a map by index, so
 * later models of the same character reuse them. Registration ties each design's path to a
 * builder; placing a model loads that path, copies the prefab under a parent and sets its pose.
 * Registration therefore has to come before the first placement by path.
 */
#include "content/characters/CharacterModels.h"

#include <cstdio>
#include <map>
#include <string>

#include "content/characters/CharacterPuppet.h"
#include "content/characters/Faces.h"
#include "gamedata/GameInfo.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/resources_prefab.h"
#include "platform/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace lc {

namespace characters {

namespace {

// Where the character stands: the bottom of its frame, so that it sways and
// squashes on the ground rather than about its middle.
constexpr float kBaseY = -0.8f;

Vector2 Centre(const Box& b) { return {(b.x0 + b.x1) * 0.5f, (b.y0 + b.y1) * 0.5f}; }
Vector2 Size(const Box& b) { return {b.x1 - b.x0, b.y1 - b.y0}; }

// Paints the body and one face per pose in the same coordinates, and keeps the frames so the model
// can put the pieces back where they were drawn.
CharacterArt DrawArt(const Design& d) {
    const Palette pal = MakePalette(FamilyColour(d.index), d.tone);
    CharacterArt art;
    Picture body;
    d.body(body, pal);
    const std::string name = "Char_" + std::to_string(d.index);
    // The frame is the body's bounds plus a margin of 0.02, which leaves room around the outline.
    art.body = body.Draw(body.Bounds().Grown(0.02f), kPixelsPerUnit, name + "_Body", &art.bodyFrame);
    std::array<Picture, kPoseCount> faces;
    Box frame;
    // The faces are built in a first pass and rendered in a second, because the common frame is
    // known only once the last pose has been measured.
    for (int i = 0; i < kPoseCount; ++i) {
        faces[static_cast<size_t>(i)] = DrawFace(d.face, pal, static_cast<Pose>(i));
        frame = frame.Union(faces[static_cast<size_t>(i)].Bounds());
    }
    // Every face shares one frame, so a change of face never moves it.
    frame = frame.Grown(0.02f);
    for (int i = 0; i < kPoseCount; ++i)
        art.faces[static_cast<size_t>(i)] =
            faces[static_cast<size_t>(i)].Draw(frame, kPixelsPerUnit, name + "_Face" + std::to_string(i), &art.faceFrame);
    return art;
}

// Built on first use. Map entries keep their addresses when others are added, so pointers handed
// out stay valid until the map is cleared.
std::map<int, CharacterArt>& DrawnArt() {
    static std::map<int, CharacterArt> drawn;
    return drawn;
}

}  // namespace

// An unknown index, or a design without a body painter, gives null and stores nothing.
const CharacterArt* GetCharacterArt(int idx) {
    std::map<int, CharacterArt>& drawn = DrawnArt();
    if (auto it = drawn.find(idx); it != drawn.end()) return &it->second;
    const Design* design = FindDesign(idx);
    if (!design || !design->body) return nullptr;
    return &drawn.emplace(idx, DrawArt(*design)).first->second;
}

// Pointers from GetCharacterArt dangle after this; do not hold them across the call.
void ForgetCharacterArt() { DrawnArt().clear(); }

// Pads to two digits, so 7 gives Char_07, while the model object itself is named Char_7. The
// longest int still fits the buffer.
std::string ModelPath(int idx) {
    char path[40];
    std::snprintf(path, sizeof path, "Character/Model/Char_%02d", idx);
    return path;
}

}  // namespace characters

namespace {

GameObject* Node(const char* name, Transform* parent, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rect = go->AddComponent<RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return go;
}

// The pictures take no touches, so a character never blocks a button it overlaps.
Image* ShowSprite(GameObject* go, const SpritePtr& sprite) {
    auto* image = go->AddComponent<Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    return image;
}

}  // namespace

// The hierarchy is root, pivot, body, face. Moving the pivot therefore carries the body, and the
// face follows the body.
GameObject* BuildCharacterModel(int idx) {
    using namespace characters;
    const Design* design = FindDesign(idx);
    const CharacterArt* art = GetCharacterArt(idx);
    if (!design || !art) return nullptr;
    const float u = kCanvasUnits;
    GameObject* root = GameObject::Create("Char_" + std::to_string(idx));
    root->AddComponent<RectTransform>()->sizeDelta = {160, 160};
    // The pivot sits at -80 canvas units, the lower edge of the 160 unit root, and has no size of
    // its own.
    GameObject* pivot = Node("Pivot", root->transform(), {0, kBaseY * u}, {0, 0});
    const Vector2 bodyAt = Centre(art->bodyFrame);
    // Positions are relative to the parent, so the pivot's height is taken off again: a body
    // centred at -0.2 stands 60 above the pivot, which is -20 from the root.
    GameObject* body = Node("Body", pivot->transform(), {bodyAt.x * u, (bodyAt.y - kBaseY) * u}, Size(art->bodyFrame) * u);
    Image* bodyImage = ShowSprite(body, art->body);
    const Vector2 faceAt = Centre(art->faceFrame) - bodyAt;
    GameObject* face = Node("Face", body->transform(), faceAt * u, Size(art->faceFrame) * u);
    Image* faceImage = ShowSprite(face, art->faces[0]);

    auto* puppet = root->AddComponent<CharacterPuppet>();
    puppet->CharacterIdx = idx;
    puppet->Motion = design->idle;
    // Derived from the index, so it is the same on each run: character 7 gets 5.11 seconds.
    puppet->Phase = static_cast<float>(idx) * 0.73f;
    puppet->Pivot = pivot->transform();
    // Must equal the pivot's height set above, because the puppet rewrites the pivot's position
    // from this value whenever it moves.
    puppet->PivotY = kBaseY * u;
    puppet->BodyImage = bodyImage;
    puppet->FaceImage = faceImage;
    puppet->Faces = art->faces;
    // The bonus at the end of a stage: the character swells with pride while its extra share counts up.
    auto* animator = root->AddComponent<Animator>();
    // The swelling belongs to the root while the puppet scales the pivot, so the two combine
    // instead of overwriting each other.
    AnimatorClip skill;
    skill.state = "Skill";
    skill.duration = 0.35f;
    skill.fromScale = {1, 1, 1};
    skill.toScale = {1.35f, 1.35f, 1};
    animator->BindBool("Skill", skill);
    return root;
}

GameObject* AddCharacterModel(std::string_view path, Transform* parent, characters::Pose pose) {
    const PrefabPtr prefab = Resources::LoadPrefab(path);
    if (!prefab) {
        Debug::LogWarning("No character model at " + std::string(path));
        return nullptr;
    }
    GameObject* model = GameObject::Instantiate(*prefab, parent);
    // The pose holds even if the puppet's Start runs later, since Start shows the stored pose
    // again.
    if (auto* puppet = model ? model->GetComponent<CharacterPuppet>() : nullptr) puppet->SetPose(pose);
    return model;
}

// Falls back to the path built from the index when the character has no record or its record names
// no model.
std::string EquippedModelPath() {
    GameInfo& info = GameInfo::Instance();
    const int idx = info.GetSaveEquipCharacter();
    const CharacterInfo* character = info.GetCharacterInfo(idx);
    return character && !character->Char_Model.empty() ? character->Char_Model : characters::ModelPath(idx);
}

// Each builder keeps its own copy of the index, not a reference to the loop's design.
void RegisterCharacterModels() {
    for (const characters::Design& d : characters::AllDesigns())
        Resources::RegisterPrefab(characters::ModelPath(d.index), [idx = d.index] { return BuildCharacterModel(idx); });
}

}  // namespace lc
