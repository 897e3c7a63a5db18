// What the player is told when the device store could not be trusted: once, a
// message box naming the kept copy or why nothing is saved, and a mark that
// stays up for as long as nothing is being saved.

#include "ScreensFixture.h"
#include "platform/resources_prefab.h"
#include "platform/ui_text.h"
#include "screens/PopupPresenter.h"
#include "screens/StoreNotice.h"

namespace lc {
namespace {

// An in-memory store that reports whatever the test says about it.
class ReportingStore : public InMemoryDeviceStore {
public:
    // Public and read afresh by each Status() call, so a test can change the store's state in the
    // middle of play.
    StoreStatus status;
    StoreStatus Status() const override { return status; }
};

StoreStatus StatusOf(StoreState state, std::string reason = {}, std::string keptAs = {}) {
    StoreStatus status;
    status.state = state;
    status.file = "/home/player/.local/share/lineclaim/device_store.db";
    status.reason = std::move(reason);
    status.keptAs = std::move(keptAs);
    return status;
}

class StoreNoticeTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Installed after the base SetUp so that it takes the place of the store put in there. The
        // raw pointer is taken before ownership moves on, and stays usable while the installed
        // store lives.
        auto store = std::make_unique<ReportingStore>();
        store_ = store.get();
        InstallDeviceStore(std::move(store));
        OpenGameScreen();
    }
    StoreNotice* Open(StoreStatus status) {
        // The status goes in before the notice exists, so its first frames already see it; two
        // frames give the pop-up time to open.
        store_->status = std::move(status);
        GameObject* root = GameObject::Instantiate(*Resources::LoadPrefab(StoreNotice::kResource));
        driver.RunFrames(2);
        return root->GetComponent<StoreNotice>();
    }
    std::string BodyOf(eButton id) const {
        GameObject* popup = Popups().Popup(id);
        // A closed pop-up gives a marker text, so a failed comparison prints it rather than
        // reading through a null pointer.
        return popup ? popup->GetComponent<PopupPresenter>()->Body_Text->text() : "<not open>";
    }
    bool MarkShown(StoreNotice* notice) const { return notice->NotSavingMark->activeInHierarchy(); }

    ReportingStore* store_ = nullptr;
};

TEST_F(StoreNoticeTest, ADamagedStoreIsToldOnceWithTheCopyItWasKeptIn) {
    const std::string copy = "/home/player/.local/share/lineclaim/device_store.db.damaged-20260314-092653";
    StoreNotice* notice = Open(StatusOf(StoreState::Damaged, "file is not a database", copy));
    EXPECT_EQ(BodyOf(eButton::StoreDamaged), "Your progress could not be read; a copy was kept in " + copy);
    EXPECT_FALSE(MarkShown(notice));  // the new store saves

    ASSERT_TRUE(Popups().PressPopupButton(eButton::StoreDamaged, true));
    RunSeconds(1.0f);
    EXPECT_FALSE(Popups().IsOpen(eButton::StoreDamaged));
    // NoticeShown stays true after the box closes: it records that the player was told, not that
    // the box is open.
    EXPECT_TRUE(notice->NoticeShown());
    // Language changes keep the filled text.
    Popups().PopupShow(eButton::NotCut, ePopupType::OnlyText, 54, 0.0f);
    LocalizedText::SubscribeAll();
    driver.RunFrames(2);
    // Another pop-up and further frames do not bring the damaged notice back.
    EXPECT_FALSE(Popups().IsOpen(eButton::StoreDamaged));
}

TEST_F(StoreNoticeTest, AStoreThatCannotBeWrittenShowsWhyAndKeepsTheMarkUp) {
    StoreNotice* notice = Open(StatusOf(StoreState::Unusable, "database is locked"));
    const std::string body = BodyOf(eButton::StoreUnusable);
    // rfind from position 0 finds a match at 0 or nowhere, so this tests how the body begins.
    EXPECT_EQ(body.rfind("Your progress is not being saved:\n", 0), 0u) << body;
    EXPECT_NE(body.find("device_store.db (database is locked)"), std::string::npos) << body;
    EXPECT_TRUE(MarkShown(notice));
    Popups().PressPopupButton(eButton::StoreUnusable, true);
    RunSeconds(1.0f);
    EXPECT_TRUE(MarkShown(notice));  // play goes on, still not saving
}

TEST_F(StoreNoticeTest, ASaveThatFailsDuringPlayIsToldWhenItHappens) {
    StoreNotice* notice = Open(StatusOf(StoreState::Opened));
    RunSeconds(0.5f);
    EXPECT_FALSE(notice->NoticeShown());
    EXPECT_FALSE(MarkShown(notice));
    EXPECT_EQ(Popups().PopupCnt.Value(), 0);

    // The state changes under a notice that already exists, which shows it keeps asking the store
    // instead of looking once at the start.
    store_->status = StatusOf(StoreState::Unusable, "could not save: database or disk is full");
    driver.RunFrames(2);
    EXPECT_TRUE(Popups().IsOpen(eButton::StoreUnusable));
    EXPECT_NE(BodyOf(eButton::StoreUnusable).find("disk is full"), std::string::npos);
    EXPECT_TRUE(MarkShown(notice));
}

// NoticeFor is static and decides from the status alone, so no fixture is needed. Fresh, Opened
// and Memory stay silent; Damaged and Unusable each have a box of their own.
TEST(StoreNoticeFor, OnlyADamagedOrUnusableStoreHasANotice) {
    EXPECT_EQ(StoreNotice::NoticeFor(StatusOf(StoreState::Fresh)), eButton::None);
    EXPECT_EQ(StoreNotice::NoticeFor(StatusOf(StoreState::Opened)), eButton::None);
    EXPECT_EQ(StoreNotice::NoticeFor(StatusOf(StoreState::Memory)), eButton::None);
    EXPECT_EQ(StoreNotice::NoticeFor(StatusOf(StoreState::Damaged)), eButton::StoreDamaged);
    EXPECT_EQ(StoreNotice::NoticeFor(StatusOf(StoreState::Unusable)), eButton::StoreUnusable);
}

}  // namespace
}  // namespace lc
