#include "ScreensFixture.h"
#include "frame/ResourceManager.h"
#include "screens/IndicatorController.h"
#include "screens/Spinner.h"

namespace lc {
namespace {

class IndicatorTest : public test::ScreensTest {};

TEST_F(IndicatorTest, TheIndicatorRegistersItselfAndCoversTheScreenOnlyWhileShown) {
    EXPECT_EQ(IndicatorController::Instance(), nullptr);
    GameObject* root = ResourceManager::Instance()->GetGameObject(kIndicatorResource);
    ASSERT_NE(root, nullptr);
    IndicatorController* indicator = IndicatorController::Instance();
    ASSERT_NE(indicator, nullptr);
    EXPECT_FALSE(indicator->IsShowing());
    indicator->Show();
    EXPECT_TRUE(indicator->Indicator->activeInHierarchy());
    Spinner* spinner = indicator->Indicator->GetComponentInChildren<Spinner>();
    ASSERT_NE(spinner, nullptr);
    driver.RunFrames(5);
    EXPECT_NE(spinner->transform()->localRotation(), Quaternion::identity());  // it turns
    indicator->Clear();
    EXPECT_FALSE(indicator->IsShowing());
    GameObject::DestroyImmediate(root);
    EXPECT_EQ(IndicatorController::Instance(), nullptr);
}

}  // namespace
}  // namespace lc
