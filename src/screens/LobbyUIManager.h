#pragma once
// The lobby screen's manager: one per lobby screen, the current one reached
// through Instance() (null while the lobby is not up). The lobby is one screen
// of pages shown and hidden by one page switch (ChangeLobbyType): the main page
// (start, shop, option, the owned characters), the mode choice, the stage list
// in groups of 20, the shop, the option page, the language page and the
// tutorial list. Pop-ups opened in the lobby go under its canvas, and their
// presses come back to DoButtonProcess.
//
// Every field is a reference into the "Lobby" scene's layout (content/) and may
// be missing: a missing part is skipped, never dereferenced.
//
// For the scene flow: Active(bool) and InitForLogoToLobby() do nothing;
// InitForGameToLobby() opens the stage list (or the mode choice after a
// challenge) and shows the challenge-open notice when it is due. PageShown
// reports every page the lobby shows, for the headless run's record of pages.
//
// Implementation by area: LobbyUIManager.cpp (creation, binding, the frame),
// LobbyUIManager_Pages.cpp (the page switch), LobbyUIManager_Buttons.cpp (the
// page buttons and coin labels), LobbyUIManager_Stages.cpp (the stage list and
// its deferred groups), LobbyUIManager_Option.cpp (music and effect switches,
// cloud save and load), LobbyUIManager_Login.cpp (sign-in),
// LobbyUIManager_Language.cpp (the language page), LobbyUIManager_Characters.cpp
// (the main page's carousel of owned characters and the character models),
// LobbyUIManager_Shop.cpp (the shop: tabs, details, buying, equipping, the
// social link, new marks),
// LobbyUIManager_ButtonProcess.cpp (pop-up presses, the back key, the return
// from a stage).

#include <any>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/LobbyTypes.h"
#include "common/PopupTypes.h"
#include "common/TutorialTypes.h"
#include "gamedata/ELanguage.h"
#include "gamedata/StageTypes.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/observable.h"
#include "platform/routine.h"

namespace lc {

class Button;
class GameObject;
class Text;
class Toggle;
class Transform;
class UI_SmoothScrollSnap;
class CrossPromotionPresenter_Gif;
class ShopItemPresenter;
struct ShopList_CharacterTable;

class LobbyUIManager : public Component {
public:
    static inline Ref<LobbyUIManager> instance_;
    static LobbyUIManager* Instance() { return instance_.Get(); }

    // Raised with each page the lobby shows: Main once a lobby has bound itself,
    // then the new page of every ChangeLobbyType. Shared by all lobbies of the
    // run, so a subscriber made once sees every lobby visit.
    static inline Subject<eLobbyType> PageShown;

    Ref<Transform> Canvas_;  // the screen's canvas; pop-ups open under it

    // ---- Pages ---------------------------------------------------------------------
    Ref<GameObject> Panel_Main, Panel_Mode, Panel_Stage, Panel_Shop, Panel_Option, Panel_Language, Panel_Tutorial;
    eLobbyType Current_LobbyType = eLobbyType::Main;
    eLobbyType Pre_LobbyType = eLobbyType::None;

    // ---- Stage selection --------------------------------------------------------------
    Ref<Transform> SelectedMode;        // its children are the stage groups, one per page
    Ref<Transform> SelectedToggleMark;  // one page toggle per group
    Ref<UI_SmoothScrollSnap> Stagesnap;
    Ref<UI_SmoothScrollSnap> SmoothScrollSnap;
    std::vector<Ref<GameObject>> StageGroupList;
    int CurrentSelectedGroup = 0;
    int ReservedSelectedGroup = -1;  // the group the list is heading for
    bool bStageEnterAble = true;
    bool bFirstNormalView = false;
    Ref<GameObject> StageInfo_Common;  // the stage page's header
    Ref<GameObject> NewStage;          // the slot made last
    Vector3 NotVisible{1.0f, 0.0f, 1.0f};  // scale of hidden groups and of the hidden stage page
    eStageType CurrentMode = eStageType::Normal;
    eStageType PreMode = eStageType::Normal;
    ELanguage PreLanguage = ELanguage::None;  // the committed language while another is previewed

    // ---- Sign-in -------------------------------------------------------------------------
    ReactiveProperty<bool> bLogIn{false};
    bool bLogInFirstValueChange = false;
    bool bAutoLogIn = false;

    // ---- Buttons and switches ------------------------------------------------------------
    Ref<Button> Button_Start, Button_Shop, Button_Option, Button_Option_Close;
    Ref<Button> Button_NormalMode, Button_ChallengeMode, Button_ModeSelectClose_Up, Button_ModeSelectClose_Down;
    Ref<Button> Button_StageClose;
    Ref<Button> Button_Language, Button_Language_Close, Button_Tutorial, Button_Tutorial_Select_Close;
    Ref<Button> Button_Goggle, Button_Goggle_Option;
    Ref<Button> Button_Rank_Aos, Button_Achievement_Aos, Button_Save_Aos, Button_Load_Aos;
    Ref<Button> Button_Rank_Ios, Button_Achievement_Ios, Button_Save_Ios, Button_Load_Ios;  // no action
    Ref<Button> Button_AllStageClear, Button_AllStageInit;                                  // hidden, no action
    Ref<Toggle> Toggle_BGM, Toggle_Sound;
    Ref<Toggle> Toggle_ColourBlind, Toggle_LinePatterns;  // the look options

    // ---- Characters: the main page's carousel ------------------------------------------------
    Ref<Transform> CharacterParent;  // "Content" of the main page's "Scroll View": one owned character a page
    Ref<UI_SmoothScrollSnap> CharacterSnap;  // that view's paging
    std::vector<Ref<GameObject>> CharacterItemList;

    // ---- The shop ------------------------------------------------------------------------------
    // Its four paging lists are the children "Scroll View_ShopList01" .. "04" of Panel_Shop.
    std::vector<Ref<ShopItemPresenter>> ShopItemList;
    std::array<int, 4> LastSelectShopCharacterIdx{1, 10, 19, 28};  // the character last shown in each tab
    int CurrentSelectedCharacterIdx = 1;                         // the character whose details are shown
    int CurrentShopTab = 1;
    // The details: ShopInfo holds "Mark_New", "AdsText" and "Slider"; Info_Star holds "StarPriceText".
    Ref<GameObject> ShopInfo, Info_PriceState, Info_Facebook, Info_Ad, Info_Star, Text_Done;
    Ref<Text> SkillText;
    Ref<Button> Button_ShopClose, Button_ShopBuy, Button_ShopEquip, Button_ShopFaceBook;
    std::array<Ref<GameObject>, 4> NewMark;  // the tabs' new marks; Button_Shop's is its child "Mark_New"
    Ref<CrossPromotionPresenter_Gif> CrossPromotion;  // the main page's banner, if any

    // Start-up binding is complete.
    bool bLoadEnd = false;

    // ---- Pages (LobbyUIManager_Pages.cpp) -----------------------------------------------
    void ChangeLobbyType(eLobbyType LobbyType, ePreLobbyChangeType LobbyChangeType);
    eLobbyType GetLobbyType() const { return Current_LobbyType; }
    // Shows the stage page, or keeps it built but moved away and flattened.
    void StageShow(bool bShow);

    // ---- Stage list (LobbyUIManager_Stages.cpp) ---------------------------------------------
    void InitStageItemList(eStageType StageType, eStageViewType StageViewType);
    void AddStage_Reserved(eStageType StageType, int StageIdx, int GroupIdx);
    Routine RevervedStageAdd(eStageType StageType, int StageIdx, int GroupIdx);
    void AddStage(eStageType StageType, int StageIdx, Transform* ParentTransForm);
    void StageReInit();
    void UpdateStageListInfo();
    void Snap(eStageType StageType, int PageIdx);
    // Seconds a far group waits for a touch before it is built anyway.
    static constexpr float kReservedAddWait = 0.6f;

    // ---- Scene flow --------------------------------------------------------------------------
    // Leaves the lobby for the game screen (the stage chosen is already stored);
    // false, with a warning, when no scene switcher is up.
    static bool OpenGameScreen();
    void InitForGameToLobby();
    void InitForLogoToLobby() {}
    void Active(bool /*bActive*/) {}

    // ---- Sign-in (LobbyUIManager_Login.cpp) ----------------------------------------------------
    void LogInButtonDown(eLogInButton_Type Type);
    void OnLogin();  // clears the waiting display

    // ---- Tutorials -------------------------------------------------------------------------------
    void ShowTutorial(eTutorialType TutorialType, std::string_view stringId);

    // ---- The carousel and the models (LobbyUIManager_Characters.cpp) ------------------------------
    // Rebuilds the carousel from the owned characters and turns it to the equipped one.
    void InitCharacterItemInLobby();
    void AddShopItem_MainPage(int CharacterIdx, Transform* Parent);
    // Puts character CharacterIdx's model into ModelBase's "Ch_Transform", names the
    // slot "Character_<index>" and makes it a child of Parent; returns ModelBase.
    GameObject* AddModel(GameObject* ModelBase, int CharacterIdx, Transform* Parent, eModelAdd_Type ModelAddtype);
    Routine ReservedAddLobbyModel(Ref<GameObject> ModelBase, int CharacterIdx, Ref<Transform> Parent);
    Routine ReservedAddShopModel(Ref<GameObject> ModelBase, int CharacterIdx, Ref<Transform> Parent);
    void MainPageItemScrollRefresh(int CharacterItemIdx);
    // The carousel page of character CharacterIdx; -1 when it is not there.
    int GetEquipIdx(int CharacterIdx) const;
    // The character on carousel page PageIdx; 0 for a page that holds none.
    int GetCharacterSeqIdx(int PageIdx) const;
    void EquipItemForMainPage(int PageIdx);

    // ---- The shop (LobbyUIManager_Shop.cpp) ---------------------------------------------------------
    void ShopItemLoad(int TabIdx);
    void AddShopItem_Shop(int LinkCharacterIdx, Transform* ParentTransForm);
    void ShopTabButtonDown(int TabIdx);
    // Info null shows nothing; Init set leaves the new marks alone.
    void UpdateShopInfo(const ShopList_CharacterTable* Info, bool Init);
    void EquipItemForShop(int CharacterItemIdx, bool bPopupShow);
    void ItemBuySuccess(int ItemIdx);
    void FaceBookItemUpdate();
    // TabIdx 0..3: the mark of tab TabIdx + 1.
    void ActiveNewMark(int TabIdx, bool bActive);
    void ActiveShopNewMark(bool bActive);
    // A language entry turned on: another language than the game's is shown for
    // confirmation (LanguageTogglePresenter).
    void PreviewLanguage(ELanguage language);

    // A press of a pop-up or screen button while the lobby is the active screen.
    void DoButtonProcess(eButton PressButton, eButtonActingType ButtonActingType, const std::any& AddePar = {});

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BindPageButtons();
    void BindStageList();
    void BindOption();
    void BindLogin();
    void BindCoinLabels();
    void BindCrossPromotion();
    void BindStoredChanges();

    void LeavePage(eLobbyType LobbyType, ePreLobbyChangeType LobbyChangeType);
    void EnterPage(eLobbyType LobbyType);

    // Groups first..last (either order) at full size, the others flattened.
    void ShowGroupsBetween(int first, int last);
    bool IsLastOfGroup(int StageIdx) const;
    void StopStageRoutines();

    void ShowCoins();
    void ApplyMusic(bool bOn);
    void SaveToCloud();
    void LoadFromCloud();

    void SyncLanguageToggles();
    void ApplyLanguage();
    void UndoLanguagePreview();

    void BackKeyProcess();
    void StartChallenge();
    Routine ShowChallengeOpen();
    void GameExit();

    void BindCarousel();
    void BindShop();
    void EnterShop();
    // Shows tab TabIdx's list and turns its toggle on, the details left as they are.
    void ShowShopTab(int TabIdx);
    void CharacterBuyConfirmed(const std::any& AddePar);
    void ShopBuyDown();
    void ShopEquipDown();
    void ShopFaceBookDown();
    void OnLogInChanged(bool bSignedIn);
    void Label(Button* button, const std::string& text);

    SubscriptionBag subscriptions_;
    bool syncingShopTabs_ = false;  // the tab toggles are being set by the shop itself
    std::vector<RoutineHandle> stageRoutines_;  // the far groups' slots still to come
};

}  // namespace lc
