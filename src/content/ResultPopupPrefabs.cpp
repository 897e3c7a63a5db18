#include <algorithm>
#include <string>
#include <string_view>

#include "content/PopupPrefabs.h"
#include "content/UiKit.h"
#include "content/characters/CharacterModels.h"
#include "gamedata/TextIds.h"
#include "platform/game_object.h"
#include "platform/resources_prefab.h"
#include "platform/transform.h"
#include "platform/ui/tween.h"
#include "platform/ui_text.h"
#include "screens/DefeatChallengePresenter.h"
#include "screens/DefeatPresenter.h"
#include "screens/VictoryChallengePresenter.h"
#include "screens/VictoryPresenter.h"

namespace lc {

namespace {

constexpr Vector2 kStarAt[3] = {{-235, 0}, {0, 45}, {235, 0}};
// A result's title: tall enough for the scripts with the deepest lines (Arabic
// takes about twice its size), which may shrink it to 70.
constexpr Vector2 kTitleBox{840, 150};
constexpr int kTitleSize = 100, kTitleMin = 70;

Text* Title(Transform* panel, float y, Color color, std::string_view titleId) {
    Text* title = UiKit::LabelNode("Title", panel, {0, y}, kTitleBox, kTitleSize, color, titleId, true)->GetComponent<Text>();
    title->minFontSize = kTitleMin;
    return title;
}
constexpr float kStarSize[3] = {170, 220, 170};

// The player's character stands on the top edge of the panel (`panelTop`),
// cheering a win or downcast after a loss.
void StandCharacter(Transform* panel, float panelTop, characters::Pose pose) {
    constexpr float kScale = 1.3f, kSink = 24.0f;
    GameObject* holder = UiKit::Node("Ch_Transform", panel, {0, panelTop + 80.0f * kScale - kSink}, {200, 200});
    holder->transform()->SetLocalScale({kScale, kScale, 1});
    AddCharacterModel(EquippedModelPath(), holder->transform(), pose);
}

// A gentle endless pulse for marks that ask to be noticed.
void Pulse(GameObject* go, float amount) {
    auto* tween = go->AddComponent<Tween>();
    tween->property = Tween::Property::Scale;
    tween->from = Vector3::one();
    tween->to = {amount, amount, 1};
    tween->duration = 0.6f;
    tween->ease = Ease::InOutSine;
    tween->loops = -1;
    tween->loopType = Tween::LoopType::Yoyo;
}

// Three star slots; each lit star (returned in the presenter's list) pops in
// just as its sound plays.
void BuildStars(VictoryPresenter& presenter, Transform* panel, float y) {
    GameObject* row = UiKit::Node("Stars", panel, {0, y}, {720, 260});
    for (int i = 0; i < 3; ++i) {
        const Vector2 size{kStarSize[i], kStarSize[i]};
        GameObject* slot = UiKit::Node("StarSlot_" + std::to_string(i + 1), row->transform(), kStarAt[i], size);
        UiKit::Star(slot, Theme::StarOff);
        GameObject* lit = UiKit::Node("Star_" + std::to_string(i + 1), slot->transform(), {0, 0}, size);
        GameObject* glow = UiKit::Node("Glow", lit->transform(), {0, 0}, {size.x * 1.3f, size.y * 1.3f});
        UiKit::Fill(glow, Color{1.0f, 0.78f, 0.25f, 0.09f}, UiKit::ShapeSprite(Sprite::Shape::Circle));
        UiKit::Star(UiKit::Node("Shape", lit->transform(), {0, 0}, size), Theme::Gold);
        lit->transform()->SetLocalScale({0, 0, 1});
        auto* pop = lit->AddComponent<Tween>();
        pop->property = Tween::Property::Scale;
        pop->from = {0, 0, 1};
        pop->to = Vector3::one();
        pop->delay = VictoryPresenter::kFirstStarSoundSeconds + VictoryPresenter::kStarSoundStepSeconds * i - 0.12f;
        pop->duration = 0.3f;
        pop->ease = Ease::OutBack;
        lit->SetActive(false);
        presenter.StarList.push_back(lit);
    }
}

void BuildScore(VictoryPresenter& presenter, Transform* panel, float y) {
    UiKit::LabelNode("CoverageLabel", panel, {0, y + 95}, {760, 70}, 44, Theme::TextSecondary, TextIds::UI_Result_Coverage);
    GameObject* percent = UiKit::LabelNode("MyPercent", panel, {0, y - 20}, {760, 170}, 140, Theme::TextPrimary, {}, true);
    presenter.MyPercentText = percent->GetComponent<Text>();
    presenter.MyPercentText->SetText("0 %");
    GameObject* record = UiKit::Node("NewRecord", panel, {0, y - 160}, {440, 92});
    UiKit::Rounded(record, Theme::Gold, 46);
    UiKit::LabelNode("Text", record->transform(), {0, 0}, {420, 92}, 46, Theme::TextOnGold, TextIds::UI_NewRecord, true);
    Pulse(record, 1.06f);
    record->SetActive(false);
}

// The tutorial's late pointer: a gold halo behind the retry button (built before
// the buttons, so it frames the button from below) and a caption above it, with
// room for two lines clear of the halo and inside the panel.
GameObject* BuildRetryHint(Transform* panel, Vector2 retryAt, Vector2 buttonSize) {
    constexpr Vector2 kCaption{760, 112};
    constexpr float kPanelHalfWidth = 460.0f;
    GameObject* hint = UiKit::Node("Retry", panel, {0, 0}, {920, 400});
    GameObject* halo = UiKit::Node("Halo", hint->transform(), {retryAt.x, retryAt.y - 4},
                                   {buttonSize.x + 28, buttonSize.y + 36});
    UiKit::Rounded(halo, Theme::Gold, (buttonSize.y + 36) * 0.36f);
    Pulse(halo, 1.05f);
    const float reach = kPanelHalfWidth - kCaption.x * 0.5f;
    UiKit::LabelNode("Caption", hint->transform(), {std::clamp(retryAt.x, -reach, reach), retryAt.y + 158}, kCaption, 42,
                     Theme::Gold, TextIds::UI_RetryHint, true);
    hint->SetActive(false);
    return hint;
}

template <typename Presenter>
void BuildHomeAndRetry(Presenter& presenter, Transform* panel, float y, Vector2 homeAt, Vector2 retryAt,
                       Vector2 size) {
    presenter.HomeButton = UiKit::MakeButton("HomeButton", panel, {homeAt.x, y}, size, Theme::Neutral, TextIds::UI_Home);
    presenter.RetryButton = UiKit::MakeButton("RetryButton", panel, {retryAt.x, y}, size, Theme::Accent, TextIds::UI_Retry);
    presenter.Gift = UiKit::GiftBadge("Gift", panel, {homeAt.x - size.x * 0.5f + 14, y + size.y * 0.5f - 10});
}

// The result's button row, with the gift badge and the retry pointer that stand
// by its buttons, read in the player's direction.
template <typename Presenter>
void MirrorButtonRow(Presenter& presenter, Transform* panel, GameObject* next, GameObject* hint) {
    GameObject* halo = hint ? hint->transform()->Find("Halo")->gameObject() : nullptr;
    GameObject* caption = hint ? hint->transform()->Find("Caption")->gameObject() : nullptr;
    UiKit::MirrorForRightToLeft(panel->gameObject(), {presenter.HomeButton->gameObject(), presenter.RetryButton->gameObject(),
                                                      presenter.Gift.Get(), next, halo, caption});
}

template <typename Presenter>
GameObject* BuildVictoryLayout(const char* name, std::string_view titleId, bool bNextStage) {
    GameObject* root = nullptr;
    GameObject* panel = UiKit::PopupFrame(name, {920, 1200}, root);
    auto* presenter = root->AddComponent<Presenter>();
    Transform* p = panel->transform();
    StandCharacter(p, 600, characters::Pose::Happy);
    Title(p, 495, Theme::Gold, titleId);
    BuildStars(*presenter, p, 245);
    BuildScore(*presenter, p, -10);
    const float y = -430;
    const Vector2 size{260, 150};
    if (bNextStage) {
        presenter->Retry = BuildRetryHint(p, {0, y}, size);
        BuildHomeAndRetry(*presenter, p, y, {-290, y}, {0, y}, size);
        presenter->NextStageButton =
            UiKit::MakeButton("NextStageButton", p, {290, y}, size, Theme::Positive, TextIds::UI_Next);
        MirrorButtonRow(*presenter, p, presenter->NextStageButton->gameObject(), presenter->Retry.Get());
    } else {
        presenter->Retry = BuildRetryHint(p, {200, y}, {340, 150});
        BuildHomeAndRetry(*presenter, p, y, {-200, y}, {200, y}, {340, 150});
        UiKit::LabelNode("NextNote", p, {0, -268}, {840, 70}, 42, Theme::TextSecondary, TextIds::UI_ChallengeNext);
        MirrorButtonRow(*presenter, p, nullptr, presenter->Retry.Get());
    }
    return root;
}

void BuildDimStars(Transform* panel, float y) {
    GameObject* row = UiKit::Node("Stars", panel, {0, y}, {500, 140});
    for (int i = 0; i < 3; ++i)
        UiKit::Star(UiKit::Node("StarSlot_" + std::to_string(i + 1), row->transform(), {(i - 1) * 150.0f, i == 1 ? 20.0f : 0.0f},
                                {120, 120}),
                    Theme::StarOff);
}

GameObject* BuildDefeat() {
    GameObject* root = nullptr;
    GameObject* panel = UiKit::PopupFrame("Popup_Defeat", {920, 900}, root);
    auto* presenter = root->AddComponent<DefeatPresenter>();
    Transform* p = panel->transform();
    StandCharacter(p, 450, characters::Pose::Sad);
    Title(p, 320, Theme::Coral, TextIds::UI_Defeat);
    BuildDimStars(p, 150);
    presenter->Hint =
        UiKit::LabelNode("Hint", p, {0, -30}, {780, 160}, 46, Theme::TextSecondary, TextIds::UI_Defeat_Hint)
            ->GetComponent<Text>();
    BuildHomeAndRetry(*presenter, p, -290, {-200, 0}, {200, 0}, {340, 150});
    MirrorButtonRow(*presenter, p, nullptr, nullptr);
    return root;
}

// One of the two figures of a challenge run: a caption over a large value.
Text* StatBox(const char* name, Transform* panel, float x, float y, std::string_view captionId, bool bStar) {
    GameObject* box = UiKit::Node(name, panel, {x, y}, {390, 270});
    UiKit::Rounded(box, Theme::Inset, 36);
    UiKit::LabelNode("Caption", box->transform(), {0, 80}, {360, 80}, 40, Theme::TextSecondary, captionId);
    if (bStar) UiKit::Star(UiKit::Node("Icon", box->transform(), {-105, -35}, {80, 80}), Theme::Gold);
    GameObject* value = UiKit::LabelNode("Value", box->transform(), {bStar ? 35.0f : 0.0f, -35}, {bStar ? 260.0f : 360.0f, 110},
                                         80, Theme::TextPrimary, {}, true);
    return value->GetComponent<Text>();
}

GameObject* BuildDefeatChallenge() {
    GameObject* root = nullptr;
    GameObject* panel = UiKit::PopupFrame("Popup_Defeat_Challenge", {920, 960}, root);
    auto* presenter = root->AddComponent<DefeatChallengePresenter>();
    Transform* p = panel->transform();
    StandCharacter(p, 480, characters::Pose::Sad);
    Title(p, 360, Theme::Coral, TextIds::UI_Defeat);
    // Between the title and the figures, apart from both, with room for two lines.
    UiKit::LabelNode("Subtitle", p, {0, 220}, {840, 110}, 46, Theme::TextSecondary, TextIds::UI_ChallengeOver);
    presenter->TotalStart = StatBox("TotalStars", p, -205, 10, TextIds::UI_TotalStars, true);
    presenter->Straightvictories = StatBox("StagesCleared", p, 205, 10, TextIds::UI_StagesCleared, false);
    BuildHomeAndRetry(*presenter, p, -300, {-200, 0}, {200, 0}, {340, 150});
    MirrorButtonRow(*presenter, p, nullptr, nullptr);
    return root;
}

}  // namespace

void RegisterResultPopups() {
    // The result screens and the buy dialog show characters, so their models come with them.
    RegisterCharacterModels();
    Resources::RegisterPrefab("UI/InGame/Popup_Victory",
                              [] { return BuildVictoryLayout<VictoryPresenter>("Popup_Victory", TextIds::UI_Victory, true); });
    Resources::RegisterPrefab("UI/InGame/Popup_Victory_Challenge", [] {
        return BuildVictoryLayout<VictoryChallengePresenter>("Popup_Victory_Challenge", TextIds::UI_StageClear, false);
    });
    Resources::RegisterPrefab("UI/InGame/Popup_Defeat", BuildDefeat);
    Resources::RegisterPrefab("UI/InGame/Popup_Defeat_Challenge", BuildDefeatChallenge);
}

}  // namespace lc
