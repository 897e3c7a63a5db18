// Every text id in every language drawn into the box its layout gives it: a
// text may shrink to its label's limit, then wrap to the box's width, and
// fails when it still does not fit. Right-to-left languages mirror the rows of
// buttons.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "content/GameHud.h"
#include "content/TutorialLayout.h"
#include "gamedata/GameInfo.h"
#include "gamedata/GameText.h"
#include "gamedata/LocalizedText.h"
#include "gamedata/RightToLeftRow.h"
#include "gameplay/GameUIManager.h"
#include "gameplay/TutorialManager.h"
#include "platform/game_object.h"
#include "platform/resources_prefab.h"
#include "platform/sdl/font_chain.h"
#include "platform/sdl/text_layout.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui_text.h"
#include "platform/world.h"
#include "screens/IndicatorController.h"
#include "screens/LanguageTogglePresenter.h"
#include "screens/StoreNotice.h"
#include "screens/TutorialButtonPresenter.h"

namespace lc {
namespace {

// A label as its layout builds it, in reference units.
struct Box {
    // Names from the root down to the label, joined with slashes, such as Popup_NoBack/Pill/Body.
    // The checks below match labels by how this path begins or ends, so renaming an object in a
    // layout can leave a text without its box.
    std::string where;
    float w = 0, h = 0;
    int size = 0, min = 0;
    bool wrap = true, bold = false;
};

Box BoxOf(const Text& text) {
    const Rect r = text.gameObject()->GetComponent<RectTransform>()->rect();
    std::string where = text.gameObject()->name();
    for (Transform* p = text.transform()->parent(); p; p = p->parent()) where = p->gameObject()->name() + "/" + where;
    return {where, r.width, r.height, text.fontSize, text.ShrinkLimit(), text.wrap, text.bold};
}

// Depth-first walk over the roots and their children with a stack of its own; nothing here skips
// an inactive object. The children are read after the visit, so a visitor must not destroy the
// object it is given.
template <typename Visit>
void EveryObject(Visit visit) {
    std::vector<Transform*> todo;
    for (GameObject* root : World::Current().RootObjectsInHierarchyOrder()) todo.push_back(root->transform());
    while (!todo.empty()) {
        Transform* t = todo.back();
        todo.pop_back();
        visit(t->gameObject());
        for (Transform* child : t->children()) todo.push_back(child);
    }
}

// The layouts that show text, besides the lobby scene.
constexpr const char* kLayouts[] = {
    "UI/Popup/Popup_NoButton_NoTitle",   "UI/Popup/Popup_One_Button_NoTitle", "UI/Popup/Popup_Two_Button_NoTitle",
    "UI/Popup/Popup_Two_Button_Title",   "UI/Popup/Popup_NoBack",             "UI/InGame/Popup_Victory",
    "UI/InGame/Popup_Victory_Challenge", "UI/InGame/Popup_Defeat",            "UI/InGame/Popup_Defeat_Challenge",
    "UI/Lobby/Popup_CharacterItemBuy",   "UI/Popup/TamselGameRewardPopup",    "UI/Popup/TamselGameLinkPopup",
    "UI/Lobby/Popup_Tutorial",           kIndicatorResource,                  StoreNotice::kResource,
    "UI/Lobby/ShopItem_Slot_3D",         "UI/Lobby/Main_Ch_3D_Slot",
};

// Pop-ups shown as short notices (the pill), besides their message box.
constexpr eButton kNotices[] = {eButton::ActingAdd,  eButton::NotPutIn,           eButton::NotCut,
                                eButton::NotJoin,    eButton::CharacterBuySuccess, eButton::CharacterBuy_NotEnoughCoin,
                                eButton::CharacterEquip, eButton::ChallengeMode_Open};

// Texts the code writes into a label of its own: the id's start, and the label.
constexpr struct {
    // An id matches a row when it starts with this, and then needs a box in each label whose path
    // ends with the row's second part. Char_Name_ has two rows because two labels show those
    // names.
    const char* prefix;
    const char* label;  // the end of the label's path
} kCodeSet[] = {
    {"Char_Name_", "Character/Stage/Name"},
    {"Char_Name_", "/Bottom/Name"},
    {"UI_Defeat_", "Popup_Defeat/Panel/Hint"},
    {"UI_Occupy", "/SkillText"},
    {"Promo_Name_", "/GameName"},
    {"Tuto_Title_", "Popup_Tutorial/Panel/Title"},
    {"Tuto_Desc_", "Popup_Tutorial/Panel/Description"},
};

// Kept in the table but shown nowhere: the promotions' store descriptions, and
// words the screens draw as pictures (switches, the coin mark, the bonus button).
bool ShownNowhere(const std::string& id) {
    // Exact ids; the promotions' descriptions are recognised by prefix below. An id that gains a
    // label later is still measured, since this list is asked about ids without a box and nothing
    // else.
    static const std::set<std::string> kUnused = {"UI_AdBonus", "UI_Coins", "UI_No", "UI_Off", "UI_On",
                                                  "UI_Price",   "UI_Stage", "UI_Yes"};
    return id.rfind("Promo_Desc_", 0) == 0 || kUnused.contains(id);
}

bool EndsWith(const std::string& s, const std::string& end) {
    // The length test comes first: with a shorter `s` the unsigned subtraction would wrap around
    // and compare would throw.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The prefixes are matched at the start of the path, so the layout must be a root object.
// Popup_Two_Button_ covers both the Title and the NoTitle layout; Popup_NoBack matches none of the
// prefixes, and its label is handled apart as a notice.
bool IsMessageBody(const std::string& where) {
    for (const char* layout : {"Popup_NoButton_", "Popup_One_Button_", "Popup_Two_Button_"})
        if (where.rfind(layout, 0) == 0) return EndsWith(where, "/Body");
    return false;
}

std::string Filled(std::string text, const std::string& id) {
    // The longest values the game puts in: a character's name and price, a file name.
    const std::string first = id == "UI_PopupText_StoreDamaged" ? "device_store.db.damaged-20261226-021500"
                              : id == "UI_PopupText_StoreUnusable" ? "the database file is locked"
                                                                   : "Sunflower";
    // Replaces each mark wherever it occurs, searching from the start again after each one; for
    // instance "{0} {1}" becomes "Sunflower 12000 Coin". The loop ends because no value contains
    // its own mark, a rule that new sample values have to keep.
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{0}", first}, {"{1}", "12000 Coin"},
                                      {"{2}", "Bonus chance (%)"}, {"{3}", "25"}})
        for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), value);
    return text;
}

const char* LocaleOf(ELanguage language) {
    // Japanese, Chinese and Korean share many Han code points but draw them differently, so the
    // font chain is told which language it is measuring. Languages without a case of their own,
    // German and Arabic among them, go with "ko".
    switch (language) {
        case ELanguage::Japanese: return "ja";
        case ELanguage::ChineseSimplified: return "zh-Hans";
        case ELanguage::ChineseTraditional: return "zh-Hant";
        default: return "ko";
    }
}

class TextFitTest : public test::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        LoadPromotions();
        LoadLobby(40);
        for (const char* path : kLayouts) {
            const PrefabPtr prefab = Resources::LoadPrefab(path);
            // A failed assertion in SetUp keeps GoogleTest from running the test body, so a
            // missing layout is reported by path instead of leaving gaps in the measurements.
            ASSERT_TRUE(prefab) << path;
            GameObject::Instantiate(*prefab);
        }
        GameObject* tutorial = GameObject::Create("Tutorial");
        GameObject* canvas = GameObject::Create("TutorialCanvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        BuildTutorialLayout(*tutorial->AddComponent<TutorialManager>(), canvas->transform());
        driver.RunFrames(1);
    }

    // Every id's boxes: the labels that name it, the message boxes for the
    // pop-up texts, and the labels the code writes into.
    std::map<std::string, std::vector<Box>> Boxes() {
        std::map<std::string, std::vector<Box>> ids;
        std::vector<Box> bodies, notices, all;
        EveryObject([&](GameObject* go) {
            const Text* text = go->GetComponent<Text>();
            if (!text) return;
            const Box box = BoxOf(*text);
            all.push_back(box);
            if (const auto* localized = go->GetComponent<LocalizedText>(); localized && !localized->stringId.empty())
                ids[localized->stringId].push_back(box);
            if (IsMessageBody(box.where)) bodies.push_back(box);
            if (box.where == "Popup_NoBack/Pill/Body") notices.push_back(box);
            // A presenter may sit above its label, so the search climbs from the label through its
            // parents and accepts a presenter whose own reference points at this very label; a
            // neighbour's label under the same parent is passed over.
            for (Transform* p = go->transform(); p; p = p->parent()) {
                if (const auto* toggle = p->gameObject()->GetComponent<LanguageTogglePresenter>();
                    toggle && toggle->text.Get() == text)
                    ids[toggle->stringId].push_back(box);
                if (const auto* entry = p->gameObject()->GetComponent<TutorialButtonPresenter>(); entry && entry->text.Get() == text)
                    ids[entry->stringId].push_back(box);
            }
        });
        EXPECT_FALSE(bodies.empty());
        EXPECT_FALSE(notices.empty());
        // Walks the pop-up numbers 0 to 101 and skips those without a body text; a higher number
        // would need a higher limit. Each body text has to fit each message layout, whichever one
        // the game opens it with. Two numbers with the same text add the same boxes twice, which
        // repeats a fault but changes no verdict.
        for (int b = 0; b <= 101; ++b) {
            const std::string id(GameInfo::GetBodyText(static_cast<eButton>(b)));
            if (!id.empty()) ids[id].insert(ids[id].end(), bodies.begin(), bodies.end());
        }
        for (eButton b : kNotices) {
            const std::string id(GameInfo::GetBodyText(b));
            // Added to the message boxes rather than replacing them, so a notice text has to fit
            // both.
            ids[id].insert(ids[id].end(), notices.begin(), notices.end());
        }
        // Pairs ids and labels by text: UI_Defeat_ ids, say, get the box of the label ending in
        // Popup_Defeat/Panel/Hint. If such a label is renamed, its ids get no box from here.
        for (const auto& [prefix, label] : kCodeSet)
            for (const GameText& row : GameText::dicTable)
                if (const std::string& id = row.TID; id.rfind(prefix, 0) == 0)
                    for (const Box& box : all)
                        if (EndsWith(box.where, label)) ids[id].push_back(box);
        return ids;
    }
};

TEST_F(TextFitTest, EveryTextIdFitsItsBoxInEveryLanguage) {
    FontChain& fonts = FontChain::Shared();
    ASSERT_TRUE(fonts.ok()) << fonts.error();
    // Boxes are collected once, in the language the lobby was loaded with; each translation is
    // then measured against them without switching the game.
    const auto boxes = Boxes();
    std::vector<std::string> faults;
    std::set<std::string> boxless;
    int checked = 0;
    for (const GameText& row : GameText::dicTable) {
        const std::string& id = row.TID;
        const auto found = boxes.find(id);
        // Both tests are needed: indexing the map creates an entry even when no box is put into
        // it, so an id can be present with an empty list.
        if (found == boxes.end() || found->second.empty()) {
            if (!ShownNowhere(id)) boxless.insert(id);
            continue;
        }
        for (int l = 0; l < kLanguageCount; ++l) {
            const auto language = static_cast<ELanguage>(l);
            fonts.SetLocale(LocaleOf(language));
            const std::string text = Filled(GameTextManager::Instance().GetText(id, language), id);
            // An empty text would fit anywhere, so it has to be caught before the measuring.
            if (text.empty()) {
                faults.push_back(id + " has no " + std::string(LanguageName(language)) + " text");
                continue;
            }
            for (const Box& box : found->second) {
                ++checked;
                // The casts drop fractions, so a box 199.6 wide is measured as 199 and rounding
                // errs towards a failure.
                const TextFit fit = FitText(fonts, text, box.bold, box.size, box.min, static_cast<int>(box.w),
                                            static_cast<int>(box.h), box.wrap);
                if (fit.fits) continue;
                // Measured again at the size and wrap width FitText ended with, so the report
                // tells how far the text went over its box.
                const TextExtent e = MeasureText(fonts, {text, fit.px, fit.wrapWidth, TextAlign::Left, box.bold});
                std::ostringstream s;
                s << id << " (" << LanguageName(language) << ") in " << box.where << " " << box.w << "x" << box.h
                  << " at " << box.size << ".." << box.min << ": " << e.width << "x" << e.height << " in " << e.lines
                  << " lines";
                faults.push_back(s.str());
            }
        }
    }
    // The font chain is shared beyond this test, so the locale goes back to LocaleOf's default.
    fonts.SetLocale("ko");
    std::ostringstream list;
    for (const std::string& f : faults) list << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:" << list.str();
    std::ostringstream missing;
    for (const std::string& id : boxless) missing << " " << id;
    EXPECT_TRUE(boxless.empty()) << "no layout gives these ids a box:" << missing.str();
    // Keeps the test from passing with hardly anything measured, for example when the text table
    // is short or the layouts lose their labels.
    EXPECT_GT(checked, 2000);
}

// On a 1280x720 desktop window the column is 0.375 of the reference: every
// label and every button stays readable there.
TEST_F(TextFitTest, LabelsAndButtonsStayReadableInALandscapeDesktopWindow) {
    const Rect area = PlayAreaRect(1280, 720);
    // At 0.375 a label needs 32 units to reach 12 pixels, and a button 96 units on its shorter
    // side to reach 36, as long as no parent scales it.
    const float scale = Canvas::ScaleFor({area.width, area.height}, Canvas::kReferenceResolution);
    std::vector<std::string> faults;
    EveryObject([&](GameObject* go) {
        const UiSpace space = RectTransform::ResolveObject(go);
        if (!space.canvas) return;
        // The determinant is the factor by which area grows, so its root is the length scale: a =
        // d = 0.5 with b = c = 0 gives sqrt(0.25) = 0.5. Rotation leaves it alone, and fabs covers
        // a mirrored object, whose determinant is negative. Uneven scaling gives the geometric
        // mean of both directions.
        const float objectScale = std::sqrt(std::fabs(space.toCanvas.a * space.toCanvas.d - space.toCanvas.b * space.toCanvas.c));
        if (objectScale < 0.5f) return;  // shrunk away by an animation that has not run
        if (const Text* text = go->GetComponent<Text>()) {
            // Uses the full font size, not the one a long text shrinks to.
            const float px = static_cast<float>(text->fontSize) * objectScale * scale;
            if (px < 12.0f) faults.push_back(BoxOf(*text).where + ": " + std::to_string(px) + " pixels");
        }
        if (go->GetComponent<Button>()) {
            const float side = std::min(space.local.width, space.local.height) * objectScale * scale;
            if (side < 36.0f) faults.push_back(go->name() + " button: " + std::to_string(side) + " pixels");
        }
    });
    std::ostringstream list;
    for (const std::string& f : faults) list << "\n  " << f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " too small:" << list.str();
}

// Two buttons side by side, the result screens' rows, the game screen's top
// row, its tool bar and the challenge header read right to left in Arabic, and go back when the language does; the
// gauge keeps filling from the left.
TEST_F(TextFitTest, RightToLeftLanguagesMirrorTheButtonRows) {
    // The game screen's display, built by its layout alone (its manager stays
    // switched off: no stage is playing).
    GameObject* owner = GameObject::Create("HudOwner");
    // Comes before the manager is added, so that it does not start out on an active object.
    owner->SetActive(false);
    GameObject* canvas = GameObject::Create("GameCanvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* inGame = GameObject::Create("InGame", canvas->transform());
    inGame->AddComponent<RectTransform>();
    BuildGameHud(*owner->AddComponent<GameUIManager>(), inGame->transform());
    driver.RunFrames(1);
    // Three colours' shares shown, laid out by their row: their x in the order
    // the colours are listed (the player's first).
    Transform* shares = inGame->transform()->Find("Mark_Percent");
    for (int i = 1; i <= 3; ++i) shares->Find("Mark_" + std::to_string(i))->gameObject()->SetActive(true);
    // Rebuild places the row at once, so the positions can be read without running a frame. The
    // result is in colour order, not in screen order: ascending values mean left to right,
    // descending ones right to left.
    const auto marksInOrder = [shares] {
        shares->gameObject()->GetComponent<HorizontalLayoutGroup>()->Rebuild();
        std::vector<float> xs;
        for (int i = 1; i <= 3; ++i)
            xs.push_back(shares->Find("Mark_" + std::to_string(i))->gameObject()->GetComponent<RectTransform>()->anchoredPosition.x);
        return xs;
    };
    const auto fillOrigin = [&] {
        return inGame->transform()->Find("MyPercentMainGauge/Fill")->gameObject()->GetComponent<Image>()->fillOrigin;
    };
    const int leftToRightFill = fillOrigin();
    // The challenge header, shown, and the tool bar with a stage's three tools:
    // their marks' x in the order the tools are used (the one in use first).
    inGame->transform()->Find("MyPercentMainGauge/ChallengeInfo")->gameObject()->SetActive(true);
    GameUIManager& hud = *owner->GetComponent<GameUIManager>();
    RegisterHudPrefabs();
    // Empties the tool bar, runs a frame so the clearing can finish, and adds the same three tools
    // again, so each call shows how the bar is laid out in the current language.
    const auto toolsInOrder = [&] {
        hud.ClearActingUI();
        driver.RunFrames(1);
        int order = 0;
        for (eActing tool : {eActing::Cut, eActing::Join, eActing::Put_In}) hud.AddActingUI(tool, order++);
        inGame->transform()->Find("ActingParent")->gameObject()->GetComponent<HorizontalLayoutGroup>()->Rebuild();
        std::vector<float> xs;
        for (const Ref<GameObject>& mark : hud.GetActingMarks())
            xs.push_back(mark->GetComponent<RectTransform>()->anchoredPosition.x);
        EXPECT_EQ(xs.size(), 3u);
        // A wrong count gives three zeros: indexing stays within range, and the strict comparisons
        // that follow fail as well.
        return xs.size() == 3 ? xs : std::vector<float>(3, 0.0f);
    };
    std::vector<float> tools = toolsInOrder();
    // The starting order is asserted first; without it the reversed order in Arabic would prove
    // nothing.
    ASSERT_LT(tools[0], tools[1]);
    ASSERT_LT(tools[1], tools[2]);
    // The bonus hint's highlight, shown.
    Transform* hints = GameObject::Find("TutorialCanvas")->transform()->Find("TutorialParent");
    Transform* bonusHint = hints ? hints->Find("Ads") : nullptr;
    ASSERT_TRUE(bonusHint);
    hints->gameObject()->SetActive(true);
    bonusHint->gameObject()->SetActive(true);
    bonusHint->Find("Step_2")->gameObject()->SetActive(true);
    driver.RunFrames(1);

    // Splits at the first slash: "Popup_Victory/Panel/Gift" looks for the object Popup_Victory and
    // then for Panel/Gift below it. The value is relative to the item's anchor, so compare items
    // anchored alike. A path that leads nowhere fails the test and gives 0 instead of going
    // through a null pointer.
    const auto x = [](std::string path) {
        const size_t slash = path.find('/');
        const GameObject* root = GameObject::Find(path.substr(0, slash));
        const Transform* item = root ? root->transform()->Find(path.substr(slash + 1)) : nullptr;
        EXPECT_TRUE(item) << path;
        return item ? item->gameObject()->GetComponent<RectTransform>()->anchoredPosition.x : 0.0f;
    };
    ASSERT_LT(x("Popup_Two_Button_NoTitle/Panel/Cancel"), x("Popup_Two_Button_NoTitle/Panel/OK"));
    ASSERT_LT(x("Popup_Victory/Panel/HomeButton"), x("Popup_Victory/Panel/NextStageButton"));
    ASSERT_LT(x("GameCanvas/InGame/RetryButton"), x("GameCanvas/InGame/AdBonusButton"));
    // The hint's highlight and the button it points at have different parents, so mirroring has to
    // move both alike; the same check follows in Arabic.
    ASSERT_EQ(x("TutorialCanvas/TutorialParent/Ads/Step_2/Aim"), x("GameCanvas/InGame/AdBonusButton"));
    std::vector<float> marks = marksInOrder();
    ASSERT_LT(marks[0], marks[1]);
    const std::string header = "GameCanvas/InGame/MyPercentMainGauge/ChallengeInfo/";
    ASSERT_LT(x(header + "Stage"), x(header + "StarMark"));
    ASSERT_LT(x(header + "StarMark"), x(header + "Star_Text"));
    Info().ChangeLanguage(ELanguage::Arabic);
    driver.RunFrames(1);
    EXPECT_GT(x(header + "Stage"), x(header + "StarMark"));
    EXPECT_GT(x(header + "StarMark"), x(header + "Star_Text"));
    tools = toolsInOrder();
    EXPECT_GT(tools[0], tools[1]);
    EXPECT_GT(tools[1], tools[2]);
    // From the right: home, retry, the shares, the bonus button. Checking each neighbouring pair
    // fixes the whole order.
    EXPECT_GT(x("GameCanvas/InGame/HomeButton"), x("GameCanvas/InGame/RetryButton"));
    EXPECT_GT(x("GameCanvas/InGame/RetryButton"), x("GameCanvas/InGame/Mark_Percent"));
    EXPECT_GT(x("GameCanvas/InGame/Mark_Percent"), x("GameCanvas/InGame/AdBonusButton"));
    // The allowance stays under its button, beside the gauge.
    EXPECT_NEAR(x("GameCanvas/InGame/Ads"), x("GameCanvas/InGame/AdBonusButton"), 20.0f);
    EXPECT_GT(x("GameCanvas/InGame/MyPercentMainGauge"), x("GameCanvas/InGame/Ads"));
    EXPECT_EQ(fillOrigin(), leftToRightFill);
    EXPECT_EQ(x("TutorialCanvas/TutorialParent/Ads/Step_2/Aim"), x("GameCanvas/InGame/AdBonusButton"));
    marks = marksInOrder();
    EXPECT_GT(marks[0], marks[1]);
    EXPECT_GT(marks[1], marks[2]);
    EXPECT_GT(x("Popup_Two_Button_NoTitle/Panel/Cancel"), x("Popup_Two_Button_NoTitle/Panel/OK"));
    EXPECT_GT(x("Popup_Victory/Panel/HomeButton"), x("Popup_Victory/Panel/RetryButton"));
    EXPECT_GT(x("Popup_Victory/Panel/RetryButton"), x("Popup_Victory/Panel/NextStageButton"));
    EXPECT_GT(x("Popup_Defeat/Panel/HomeButton"), x("Popup_Defeat/Panel/RetryButton"));
    // The gift badge stays on its button's corner.
    EXPECT_GT(x("Popup_Victory/Panel/Gift"), x("Popup_Victory/Panel/RetryButton"));
    // A left-to-right language other than the starting English, so the rows have to follow the
    // reading direction rather than one remembered language. Mirroring that added up instead of
    // being undone would show here.
    Info().ChangeLanguage(ELanguage::German);
    driver.RunFrames(1);
    EXPECT_LT(x("Popup_Two_Button_NoTitle/Panel/Cancel"), x("Popup_Two_Button_NoTitle/Panel/OK"));
    EXPECT_LT(x("Popup_Victory/Panel/HomeButton"), x("Popup_Victory/Panel/RetryButton"));
    EXPECT_LT(x("GameCanvas/InGame/HomeButton"), x("GameCanvas/InGame/RetryButton"));
    EXPECT_LT(x("GameCanvas/InGame/Mark_Percent"), x("GameCanvas/InGame/AdBonusButton"));
    marks = marksInOrder();
    EXPECT_LT(marks[0], marks[1]);
    EXPECT_LT(x(header + "Stage"), x(header + "StarMark"));
    // The bar is filled anew in German, so this shows the order of newly added tools, not of old
    // marks being moved back.
    tools = toolsInOrder();
    EXPECT_LT(tools[0], tools[1]);
}

}  // namespace
}  // namespace lc
