// The package cache's bookkeeping: stored packages with their dependencies and
// reference counts, putting them away, the previous data, resources found
// through a stored package, and loading the package of a scene.

#include "frame/ContentFixture.h"

#include "frame/ResourceManager.h"
#include "frame/packages/AssetBundleSceneLoader.h"
#include "frame/packages/PlatformAssetBundle.h"
#include "frame/packages/ResourceInfo.h"
#include "linemap/GameMap.h"
#include "linemap/MapFile.h"
#include "linemap/MapPrefab.h"
#include "linemap/authoring/StageCompiler.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "support/MapBuild.h"

namespace lc::testing {
namespace {

using S = AssetBundleUpdater::EStatus;

// Gives the tests short access to the process-wide cache and reads a package's reference count by
// name.
class ContentCacheTest : public ContentTest {
protected:
    AssetBundleManager& Cache() { return *AssetBundleManager::Instance(); }
    // A name with no entry gives 0, the same as an entry whose count is 0, so an expectation of 0
    // holds for both.
    int Count(const std::string& name) {
        std::optional<std::string> error;
        AssetBundleRef* ref = Cache().GetAssetBundleRef(name, error);
        return ref ? ref->ReferencedCount() : 0;
    }
    // "shared" <- "level" <- "top": each needs the one before.
    void UpdateChain() {
        // This downloads the packages without storing them, so the counts still start at 0. The
        // ASSERT leaves just this helper when it fails, and the calling test goes on.
        const std::string url = Publish({{"shared", {Text("texts/shared.txt", "shared")}},
                                         {"level", {Text("texts/level.txt", "level")}, {"shared"}},
                                         {"top", {Text("texts/top.txt", "top")}, {"level"}}});
        ASSERT_EQ(Update(url).last(), S::Done);
    }
};

TEST_F(ContentCacheTest, StoringCountsEveryPackageAndItsDependenciesAndPuttingAwayUndoesIt) {
    UpdateChain();
    // The result covers indirect dependencies and puts the deepest first: "top" names just
    // "level", yet "shared" is listed, and ahead of "level". That is the order in which they can
    // be loaded.
    EXPECT_EQ(Cache().GetAllDependencies("top"), (std::vector<std::string>{"shared", "level"}));

    Cache().StoreAssetBundle("level");
    EXPECT_EQ(Count("level"), 1);
    EXPECT_EQ(Count("shared"), 1);
    Cache().StoreAssetBundle("top");  // level already stored: it and shared gain a reference
    EXPECT_EQ(Count("top"), 1);
    EXPECT_EQ(Count("level"), 2);
    EXPECT_EQ(Count("shared"), 2);

    // Putting "top" away takes one reference from each package in its chain. "level" goes from 2
    // to 1 and stays, because its own store above still holds it; the second call then brings
    // "level" and "shared" to 0.
    EXPECT_TRUE(Cache().PutAwayAssetBundle("top"));
    EXPECT_EQ(Count("top"), 0);
    EXPECT_EQ(Count("level"), 1);
    EXPECT_EQ(Count("shared"), 1);
    EXPECT_TRUE(Cache().PutAwayAssetBundle("level"));
    EXPECT_EQ(Count("level"), 0);
    EXPECT_EQ(Count("shared"), 0);

    // Names without an entry are ignored.
    Cache().StoreAssetBundle("unknown");
    // The result is true for an unknown name too, so it does not tell whether something was really
    // put away.
    EXPECT_TRUE(Cache().PutAwayAssetBundle("unknown"));
}

TEST_F(ContentCacheTest, AsynchronousStoreLoadsDependenciesFirstAndReturnsToReady) {
    UpdateChain();
    Cache().StoreAssetBundle("shared");
    // "shared" already has one reference, so storing "level" must raise it to 2 and not load it
    // afresh at 1. The status is Store as soon as the call returns, before a frame has run.
    Cache().StoreAssetBundleAsync("level");
    EXPECT_EQ(Cache().Status(), AssetBundleManager::EStatus::Store);
    // RunUntil gives up silently after 10 frames, which is why IsReady is checked again before the
    // counts are read.
    RunUntil([&] { return Cache().IsReady(); }, 10);
    EXPECT_TRUE(Cache().IsReady());
    EXPECT_EQ(Count("shared"), 2);
    EXPECT_EQ(Count("level"), 1);
}

TEST_F(ContentCacheTest, APackageCachedAtItsHashIsNotDownloadedAgain) {
    UpdateChain();
    LogCapture log;
    // Null here means that no download was started. The cache is ready at once, without a frame
    // having run, and the log line names the address and hash that matched.
    EXPECT_EQ(Cache().DownloadAssetBundleToCache("level"), nullptr);
    EXPECT_TRUE(Cache().IsReady());
    EXPECT_FALSE(Cache().IsError());
    EXPECT_TRUE(log.Contains("Already downloaded this assetbundle : " + server_.Url("/c/Linux/level") + "(hash"));
    // A package that is not cached is never stored.
    Cache().InitializeFromCache(Cache().BaseDownloadingURL(), *Cache().Manifest(),
                                [](std::string_view) { return nullptr; });
    // The cache was just set up again with the same address and manifest but with a lookup that
    // returns null for whatever name it is asked. "level" therefore has no package info, and the
    // store leaves its count at 0.
    Cache().StoreAssetBundle("level");
    EXPECT_EQ(Count("level"), 0);
}

TEST_F(ContentCacheTest, SwitchToPrevDataRestoresTheEarlierSetWithEverythingPutAway) {
    UpdateChain();
    // The address and hash must be read before the second Initialize, which replaces both; they
    // are what the switch back is compared with.
    const std::string firstUrl = Cache().BaseDownloadingURL();
    const std::string firstHash = Cache().GetHashCode("top");
    Cache().StoreAssetBundle("top");

    ResourceInfo other;
    Publish({{"other", {Text("texts/other.txt", "other")}}}, "/d");
    // The lookup captures `other` by reference, so `other` has to outlive the cache's use of it.
    Cache().Initialize(server_.Url("/d/Linux/"), [&other](std::string_view n) { return other.GetAssetBundleInfo(n); }, true);
    RunUntil([&] { return Cache().IsReady(); });
    ASSERT_FALSE(Cache().IsError()) << *Cache().Error();
    // An empty hash means the current manifest does not know "top": the new set replaces the
    // earlier one and is not merged with it.
    EXPECT_EQ(Cache().GetHashCode("top"), "");
    EXPECT_TRUE(Cache().HasPrevData());

    // The address, hashes and dependencies come back, but the reference taken on "top" before the
    // change does not: its count was 1 and is now 0. The previous data is used up by the switch,
    // so a caller cannot switch back twice.
    Cache().SwitchToPrevData();
    EXPECT_TRUE(Cache().IsReady());
    EXPECT_EQ(Cache().BaseDownloadingURL(), firstUrl);
    EXPECT_EQ(Cache().GetHashCode("top"), firstHash);
    EXPECT_EQ(Cache().GetAllDependencies("top"), (std::vector<std::string>{"shared", "level"}));
    EXPECT_EQ(Count("top"), 0);
    EXPECT_FALSE(Cache().HasPrevData());
}

TEST_F(ContentCacheTest, AStoredPackagesResourcesAreFoundByPathUntilItIsPutAway) {
    StageCompileResult stage = CompileStage(test_support::SampleStage("Stage_Pack_01"));
    ASSERT_TRUE(stage.ok());
    const fs::path mapFile = dir_.Path() / "Stage_Pack_01.map";
    std::string error;
    // Publish takes its files as bytes in memory, so the compiled map is written to disk and read
    // back in binary mode to get exactly what the game would read.
    ASSERT_TRUE(MapFile::Write(mapFile, stage.map, error)) << error;
    std::ifstream in(mapFile, std::ios::binary);
    std::ostringstream map;
    map << in.rdbuf();
    const std::string url =
        Publish({{"maps", {{"maps/Stage_Pack_01.map", map.str()}, Text("texts/hello.txt", "hello from a package")}}});
    ASSERT_EQ(Update(url).last(), S::Done);

    // Prefabs left by earlier tests could satisfy the lookup below without the package, so they
    // are cleared first, and again at the end so that later tests do not see this package's map.
    Resources::ClearPrefabs();
    MapPrefab::RegisterMapPrefabLoader();
    // The package is already downloaded at this point. Its files can be found by path just while
    // it is stored, so this lookup must fail and the one after the store succeed.
    EXPECT_FALSE(Resources::LoadText("texts/hello.txt"));
    Cache().StoreAssetBundle("maps");
    EXPECT_EQ(Resources::LoadText("texts/hello.txt"), "hello from a package");
    GameObject* fromResources = ResourceManager::Instance()->GetGameObject("Stage_Pack_01");
    ASSERT_NE(fromResources, nullptr);
    EXPECT_NE(fromResources->GetComponent<GameMap>(), nullptr);

    std::optional<std::string> none;
    AssetBundleRef* ref = Cache().GetAssetBundleRef("maps", none);
    ASSERT_NE(ref, nullptr);
    // An asset can be named without its extension. The type must match as well: "hello.txt" asked
    // for as a Template gives null, and of the package's two files just the map counts as a
    // Template.
    EXPECT_EQ(ref->LoadAsset("texts/hello")->bytes, "hello from a package");
    EXPECT_EQ(ref->LoadAsset("hello.txt", PackageAssetType::Template), nullptr);
    EXPECT_EQ(ref->LoadAssetAll(PackageAssetType::Template).size(), 1u);
    GameObject* instance = ref->Instantiate("Stage_Pack_01");
    ASSERT_NE(instance, nullptr);
    // The raw pointer would dangle once the package is put away. The Ref can still be asked
    // afterwards, and gives null when its object has been destroyed.
    const Ref<GameObject> kept(instance);

    LogCapture log;
    Cache().PutAwayAllAssetBundles(true);
    // The checks below describe the state after one full frame, not the moment the call returns.
    Engine::Frame(1.0f / 60.0f);
    EXPECT_TRUE(log.Contains("Unload AssetBundle maps"));
    EXPECT_EQ(kept.Get(), nullptr) << "destroyed with its package";
    EXPECT_FALSE(Resources::LoadText("texts/hello.txt"));
    Resources::ClearPrefabs();
}

// Keeps the scene loader's statuses in the order they arrive, so a test can compare the whole
// sequence. Percentages are ignored.
class SceneRecord : public AssetBundleSceneLoader::ILoadEventHandler {
public:
    std::vector<AssetBundleSceneLoader::EStatus> statuses;
    void OnStatusChanged(AssetBundleSceneLoader::EStatus status) override { statuses.push_back(status); }
    void OnPercentChanged(int) override {}
};

TEST_F(ContentCacheTest, TheSceneLoaderStoresTheScenesPackageBeforeTheSceneChanges) {
    using L = AssetBundleSceneLoader::EStatus;
    const std::string url = Publish({{"bonus", {Text("texts/bonus.txt", "bonus")}}}, "/c",
                                    R"("scene_list": [{"name": "Bonus", "assetbundle": "bonus"}])");
    UpdateRecord record;
    // The updater is built here and not through Update(), whose updater is gone when it returns:
    // the scene loader below is given the address of this updater's resource info, so the updater
    // must outlive it.
    AssetBundleUpdater updater(&record);
    updater.Start(host_, url);
    RunUntil([&] { return updater.IsDone() || updater.IsError(); });
    ASSERT_TRUE(updater.IsDone());

    SceneRecord scenes;
    AssetBundleSceneLoader loader(&updater.GetResourceInfo(), &scenes);
    loader.Start(host_, "Bonus", true, nullptr);
    RunUntil([&] { return loader.Status() == L::ChangeScene; }, 10);
    // StoreSceneResource has to come before ChangeScene, so that the scene's package is in place
    // when the scene changes. The count of 1 is the loader's own reference, which the next call
    // gives back.
    EXPECT_EQ(scenes.statuses, (std::vector<L>{L::None, L::StoreSceneResource, L::ChangeScene}));
    EXPECT_EQ(Count("bonus"), 1);
    loader.PuyAwaySceneAssetBundle("Bonus");
    EXPECT_EQ(Count("bonus"), 0);

    scenes.statuses.clear();
    // "Lobby" is not in the scene list, so there is no package to store. ChangeScene is reported
    // from within Start, which is why no frames are run before the check.
    loader.Start(host_, "Lobby", true, nullptr);
    EXPECT_EQ(scenes.statuses, (std::vector<L>{L::None, L::ChangeScene}));

    LogCapture log;
    // A null resource info is reported in the log by the constructor, so the capture must exist
    // before the loader does.
    AssetBundleSceneLoader without(nullptr, &scenes);
    EXPECT_TRUE(log.Contains("Resource info can't be null!!"));
}

TEST(PlatformAssetBundleTest, EveryPlatformWithPackagesHasItsFolderAndLinuxIsOne) {
    using P = RuntimePlatform;
    EXPECT_EQ(PlatformAssetBundle::GetPlatformFolderForAssetBundles(P::IPhonePlayer), "iOS");
    EXPECT_EQ(PlatformAssetBundle::GetPlatformFolderForAssetBundles(P::Android), "Android");
    EXPECT_EQ(PlatformAssetBundle::GetPlatformFolderForAssetBundles(P::OSXPlayer), "OSX");
    EXPECT_EQ(PlatformAssetBundle::GetPlatformFolderForAssetBundles(P::WindowsPlayer), "Windows");
    // A platform without packages gives no folder at all, not an empty name. The call without an
    // argument answers for the platform the test runs on, so its expectation holds on Linux alone.
    EXPECT_EQ(PlatformAssetBundle::GetPlatformFolderForAssetBundles(P::WebGLPlayer), std::nullopt);
    EXPECT_EQ(PlatformAssetBundle::GetPlatformFolderForAssetBundles(), "Linux");
    EXPECT_EQ(PlatformAssetBundle::GetRelativePath().rfind("file:///", 0), 0u);
}

}  // namespace
}  // namespace lc::testing
