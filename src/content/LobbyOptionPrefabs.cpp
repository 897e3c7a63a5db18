// The option page, the language page, the tutorial list and the tutorial pop-up.

#include <string>

#include "content/LobbyKit.h"
#include "gamedata/ELanguage.h"
#include "gamedata/TextIds.h"
#include "platform/game_object.h"
#include "platform/resources_prefab.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/toggle.h"
#include "platform/ui_text.h"
#include "screens/LanguageTogglePresenter.h"
#include "screens/LobbyUIManager.h"
#include "screens/TutorialButtonPresenter.h"
#include "screens/TutorialPresenter.h"

namespace lc {

namespace {

constexpr Vector2 kWide{720, 116};

Button* Wide(const char* name, Transform* p, float y, std::string_view captionId, Color face = Theme::Neutral) {
    return UiKit::MakeButton(name, p, {0, y}, kWide, face, captionId);
}
// Buttons of another platform's service: laid out, never shown here.
Button* Hidden(const char* name, Transform* p) {
    Button* button = UiKit::MakeButton(name, p, {0, 0}, kWide, Theme::Neutral, {});
    button->gameObject()->SetActive(false);
    return button;
}

struct LanguageEntry {
    ELanguage language;
    const char* name;  // object name after "Toggle_Language_"
    std::string_view stringId;
};

constexpr LanguageEntry kLanguages[] = {
    {ELanguage::Korean, "Korean", TextIds::UI_Language_Korean},
    {ELanguage::Japanese, "Japanese", TextIds::UI_Language_Japanese},
    {ELanguage::English, "English", TextIds::UI_Language_English},
    {ELanguage::French, "French", TextIds::UI_Language_French},
    {ELanguage::Italian, "Italian", TextIds::UI_Language_Italian},
    {ELanguage::German, "German", TextIds::UI_Language_German},
    {ELanguage::Spanish, "Spanish", TextIds::UI_Language_Spanish},
    {ELanguage::ChineseSimplified, "ChineseSimplified", TextIds::UI_Language_ChineseSimplified},
    {ELanguage::ChineseTraditional, "ChineseTraditional", TextIds::UI_Language_ChineseTraditional},
    {ELanguage::Indonesian, "Indonesian", TextIds::UI_Language_Indonesian},
    {ELanguage::Portuguese, "Portuguese", TextIds::UI_Language_Portuguese},
    {ELanguage::Russian, "Russian", TextIds::UI_Language_Russian},
    {ELanguage::Thai, "Thai", TextIds::UI_Language_Thai},
    {ELanguage::Turkish, "Turkish", TextIds::UI_Language_Turkish},
    {ELanguage::Arabic, "Arabic", TextIds::UI_Language_Arabic},
};

void LanguageToggle(const LanguageEntry& entry, Transform* list, Vector2 at, ToggleGroup* group) {
    const Vector2 size{410, 136};
    GameObject* root = UiKit::Node(std::string("Toggle_Language_") + entry.name, list, at, size);
    Image* face = UiKit::Rounded(root, Theme::Inset, 34, true);
    Image* chosen = UiKit::Rounded(UiKit::Node("Chosen", root->transform(), {0, 0}, size), Theme::Accent, 34);
    chosen->SetEnabled(false);
    GameObject* label = UiKit::LabelNode("Label", root->transform(), {0, 0}, {380, 120}, 46, Theme::TextPrimary, {}, true);
    auto* toggle = root->AddComponent<Toggle>();
    toggle->targetGraphic = face;
    toggle->graphic = chosen;
    toggle->SetGroup(group);
    auto* presenter = root->AddComponent<LanguageTogglePresenter>();
    presenter->language = entry.language;
    presenter->ToggleButton = toggle;
    presenter->stringId = std::string(entry.stringId);
    presenter->text = label->GetComponent<Text>();
}

struct TutorialEntry {
    eTutorialType type;
    const char* name;  // object name after "Tutorial_"
    std::string_view stringId;
};

constexpr TutorialEntry kTutorials[] = {
    {eTutorialType::PutIn, "PutIn", TextIds::Tuto_Title_PutIn},
    {eTutorialType::PutOut, "PutOut", TextIds::Tuto_Title_PutOut},
    {eTutorialType::Cut, "Cut", TextIds::Tuto_Title_Cut},
    {eTutorialType::Join, "Join", TextIds::Tuto_Title_Join},
    {eTutorialType::Ads, "Ads", TextIds::Tuto_Title_Ads},
    {eTutorialType::CamControll, "CamControll", TextIds::Tuto_Title_CamControll},
    {eTutorialType::Challenge, "Challenge", TextIds::Tuto_Title_Challenge},
};

GameObject* BuildTutorialPopup() {
    GameObject* root = nullptr;
    GameObject* panel = UiKit::PopupFrame("Popup_Tutorial", {900, 1180}, root);
    Transform* p = panel->transform();
    auto* presenter = root->AddComponent<TutorialPresenter>();
    presenter->Title = UiKit::Label(UiKit::Node("Title", p, {0, 480}, {800, 110}), 64, Theme::TextPrimary, {}, true);
    GameObject* body = UiKit::Node("Horizontal_CP", p, {0, 110}, {800, 520});
    UiKit::Rounded(body, Theme::Inset, 28);
    GameObject* content = UiKit::Node("Content", body->transform(), {0, 0}, {760, 480});
    auto* row = content->AddComponent<HorizontalLayoutGroup>();
    row->childAlignment = TextAnchor::MiddleCenter;
    row->spacing = 20.0f;
    presenter->Body = body;
    presenter->Description =
        UiKit::Label(UiKit::Node("Description", p, {0, -270}, {780, 220}), 46, Theme::TextSecondary);
    presenter->Close = UiKit::MakeButton("Close", p, {0, -480}, {420, 140}, Theme::Accent, TextIds::UI_Close);
    return root;
}

// One screenshot of the tutorial pop-up: a framed portrait picture; the pop-up
// sizes it to how many there are.
GameObject* BuildTutorialSlot() {
    GameObject* root = UiKit::Node("Tuto_Slot_Horizontal", nullptr, {0, 0}, {240, 427});
    Transform* t = root->transform();
    // The frame stretches with the slot, so its corner is a share of its side.
    UiKit::Fill(UiKit::Cover("Frame", t, {10, 10}), Theme::PanelEdge, UiKit::RoundedSprite(0.05f));
    UiKit::Fill(UiKit::Cover("Back", t), Theme::Backdrop);
    UiKit::Fill(UiKit::Cover("Image", t), Color::white());
    return root;
}

}  // namespace

void BuildOptionPage(LobbyUIManager& lobby, Transform* canvas) {
    GameObject* page = nullptr;
    GameObject* panel = LobbyKit::OverlayPage("Panel_Option", canvas, {920, 1760}, page);
    Transform* p = panel->transform();
    LobbyKit::Title(p, {0, 780}, 600, TextIds::UI_Settings);
    lobby.Button_Option_Close = LobbyKit::CloseButton("Button_Option_Close", p, {370, 800});
    lobby.Toggle_BGM = LobbyKit::Switch("Toggle_BGM", p, {0, 630}, TextIds::UI_Music);
    lobby.Toggle_Sound = LobbyKit::Switch("Toggle_Sound", p, {0, 515}, TextIds::UI_Effects);
    lobby.Toggle_ColourBlind = LobbyKit::Switch("Toggle_ColourBlind", p, {0, 400}, TextIds::UI_ColourBlindColours);
    lobby.Toggle_LinePatterns = LobbyKit::Switch("Toggle_LinePatterns", p, {0, 285}, TextIds::UI_LinePatterns);
    lobby.Button_Language = Wide("Button_Language", p, 160, TextIds::UI_Language);
    lobby.Button_Tutorial = Wide("Button_Tutorial", p, 30, TextIds::UI_HowToPlay);
    UiKit::Rounded(UiKit::Node("Rule", p, {0, -60}, {720, 4}), Theme::PanelEdge, 2);
    UiKit::LabelNode("GameService", p, {0, -110}, {720, 80}, 44, Theme::TextSecondary, TextIds::UI_GameService, true);
    Button* signIn = Wide("Button_Goggle_Option", p, -210, {}, Theme::Accent);
    signIn->gameObject()->transform()->Find("Face/Label")->gameObject()->GetComponent<Text>()->SetText("LOGIN");
    lobby.Button_Goggle_Option = signIn;
    lobby.Button_Rank_Aos = Wide("Button_Rank_Aos", p, -340, TextIds::UI_Leaderboard);
    lobby.Button_Achievement_Aos = Wide("Button_Achievement_Aos", p, -470, TextIds::UI_Achievements);
    lobby.Button_Save_Aos = Wide("Button_Save_Aos", p, -600, TextIds::UI_CloudSave);
    lobby.Button_Load_Aos = Wide("Button_Load_Aos", p, -730, TextIds::UI_CloudLoad);
    lobby.Button_Rank_Ios = Hidden("Button_Rank_Ios", p);
    lobby.Button_Achievement_Ios = Hidden("Button_Achievement_Ios", p);
    lobby.Button_Save_Ios = Hidden("Button_Save_Ios", p);
    lobby.Button_Load_Ios = Hidden("Button_Load_Ios", p);
    lobby.Button_AllStageClear = Hidden("Button_AllStageClear", p);
    lobby.Button_AllStageInit = Hidden("Button_AllStageInit", p);
    page->SetActive(false);
    lobby.Panel_Option = page;
}

void BuildLanguagePage(LobbyUIManager& lobby, Transform* canvas) {
    GameObject* page = nullptr;
    GameObject* panel = LobbyKit::OverlayPage("Panel_Language", canvas, {960, 1480}, page);
    Transform* p = panel->transform();
    LobbyKit::Title(p, {0, 630}, 600, TextIds::UI_Language);
    lobby.Button_Language_Close = LobbyKit::CloseButton("Button_Language_Close", p, {390, 650});
    GameObject* list = UiKit::Node("Inner_Bg_1", p, {0, -60}, {880, 1220});
    auto* group = list->AddComponent<ToggleGroup>();
    int i = 0;
    for (const LanguageEntry& entry : kLanguages) {
        const float x = (i % 2 == 0) ? -218.0f : 218.0f;
        const float y = 532.0f - 152.0f * static_cast<float>(i / 2);
        // The last, odd one sits in the middle of its row.
        LanguageToggle(entry, list->transform(), {i == 14 ? 0.0f : x, y}, group);
        ++i;
    }
    page->SetActive(false);
    lobby.Panel_Language = page;
}

void BuildTutorialPage(LobbyUIManager& lobby, Transform* canvas) {
    GameObject* page = nullptr;
    GameObject* panel = LobbyKit::OverlayPage("Panel_Tutorial", canvas, {900, 1360}, page);
    Transform* p = panel->transform();
    LobbyKit::Title(p, {0, 560}, 600, TextIds::UI_HowToPlay);
    lobby.Button_Tutorial_Select_Close = LobbyKit::CloseButton("Button_Tutorial_Select_Close", p, {360, 580});
    float y = 380.0f;
    for (const TutorialEntry& entry : kTutorials) {
        Button* button = Wide((std::string("Tutorial_") + entry.name).c_str(), p, y, {});
        auto* presenter = button->gameObject()->AddComponent<TutorialButtonPresenter>();
        presenter->TutorialType = entry.type;
        presenter->stringId = std::string(entry.stringId);
        presenter->button = button;
        presenter->text = button->gameObject()->transform()->Find("Face/Label")->gameObject()->GetComponent<Text>();
        y -= 150.0f;
    }
    page->SetActive(false);
    lobby.Panel_Tutorial = page;
}

void RegisterLobbyOptionPrefabs() {
    Resources::RegisterPrefab("UI/Lobby/Popup_Tutorial", BuildTutorialPopup);
    Resources::RegisterPrefab("UI/Tuto_Slot_Horizontal", BuildTutorialSlot);
}

}  // namespace lc
