#pragma once
// What makes each character itself: the body it is drawn with (a function of
// its family of shapes), its face, its colours and the way it idles. The cast
// of all forty is spread over one file per family of shapes.

#include <vector>

#include "content/characters/Picture.h"
#include "platform/math.h"

namespace lc::characters {

// The faces a character is drawn with: its own, eyes shut, delighted, downcast.
enum class Pose { Idle, Blink, Happy, Sad };
inline constexpr int kPoseCount = 4;

enum class IdleMotion {
    Bob,     // rises and falls
    Sway,    // rocks from side to side on its base
    Squish,  // breathes: wider, then taller
    Hop,     // small hops with a squash on landing
    Float,   // drifts up and down slowly, leaning as it goes
};

enum class Eyes { Dot, Big, Sparkle, Sleepy, Arcs, Fierce, Hollow, Screen, Carved, Googly, Starry, Shades };
enum class Mouth { Smile, Open, Cat, Small, Pucker, Fang, Grin, Beak, Tongue, Flat, Wavy, Fangs };

struct Palette {
    Color body;    // the family colour in this character's tone
    Color light;   // the lit side and shines
    Color shade;   // the side away from the light
    Color line;    // outlines
    Color ink;     // pupils, mouths, brows
    Color white;   // eye whites, teeth
    Color blush;   // cheeks
    Color tongue;
};

struct FaceSpec {
    Vector2 centre{0.0f, -0.02f};  // the middle of the eye line
    float spacing = 0.24f;         // from the middle to each eye
    float eye = 0.085f;            // eye radius
    Eyes eyes = Eyes::Dot;
    Mouth mouth = Mouth::Smile;
    float mouthDrop = 0.17f;       // from the eye line down to the mouth
    float mouthSize = 0.09f;
    bool cheeks = true;
    float cheekSpread = 1.45f;     // cheeks sit this many eye spacings out
};

using BodyPainter = void (*)(Picture&, const Palette&);

struct Design {
    int index = 0;                 // the character's TID
    const char* theme = "";        // what it is drawn as
    BodyPainter body = nullptr;
    FaceSpec face;
    IdleMotion idle = IdleMotion::Bob;
    float tone = 0.0f;             // -1 deeper .. 1 paler than the family colour
};

// The forty, by character index; null for an index without a design.
const Design* FindDesign(int characterIdx);
const std::vector<Design>& AllDesigns();

// The colour family of a character index (the dot colour of its actor).
Color FamilyColour(int characterIdx);
Palette MakePalette(Color family, float tone);

// The families of shapes, each adding its members to the cast.
void AddRoundDesigns(std::vector<Design>& cast);
void AddDropDesigns(std::vector<Design>& cast);
void AddBlockDesigns(std::vector<Design>& cast);
void AddPointedDesigns(std::vector<Design>& cast);
void AddPuffDesigns(std::vector<Design>& cast);
void AddGhostDesigns(std::vector<Design>& cast);
void AddEaredDesigns(std::vector<Design>& cast);
void AddCritterDesigns(std::vector<Design>& cast);
void AddPlantDesigns(std::vector<Design>& cast);

}  // namespace lc::characters
