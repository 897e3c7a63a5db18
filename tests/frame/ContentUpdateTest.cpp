// A content update from a loopback server: the content manifest, the package
// cache, the permission step, the downloads one by one, and how it ends.

#include "frame/ContentFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "frame/packages/InstalledContent.h"
#include "frame/packages/ResourceInfo.h"
#include "platform/log.h"
#include "services/CommMethod.h"

namespace lc::testing {
namespace {

using S = AssetBundleUpdater::EStatus;

// "stages" depends on "base" and follows it in the list. The numbers are Android sizes, chosen so
// that they differ from each other and from the 0 expected on Linux.
std::vector<TestPack> TwoPacks() {
    return {{"base", {Text("texts/base.txt", "base text")}, {}, {}, "the base", 500},
            {"stages", {Text("texts/stages.txt", "stage text")}, {"base"}, {}, "extra stages", 700}};
}

class ContentUpdateTest : public ContentTest {};

TEST_F(ContentUpdateTest, DownloadsEveryMissingPackageInManifestOrderAfterPermission) {
    const std::string url = Publish(TwoPacks());
    LogCapture log;
    const UpdateRecord first = Update(url);
    // WaitForPermission stands between reading the manifests and ResourceUpdate, and the record
    // grants it at once. The index in the progress texts below counts from 0, so the second of two
    // packages is "1/2".
    EXPECT_EQ(first.statuses, (std::vector<S>{S::CheckResourceInfo, S::InitAssetBundleManager, S::WaitForPermission,
                                              S::ResourceUpdate, S::Done}));
    EXPECT_TRUE(first.errors.empty());
    EXPECT_EQ(first.updating, (std::vector<std::string>{"0/2 base", "1/2 stages"}));
    ASSERT_FALSE(first.percents.empty());
    EXPECT_EQ(first.percents.back(), 100);
    EXPECT_TRUE(log.Contains("Start To Download base(" + server_.Url("/c/Linux/base") + ")"));
    EXPECT_TRUE(log.Contains("Complete download (or skipped) : stages"));
    EXPECT_TRUE(log.Contains("\t Need to update assetBundle : Name(stages), desc(extra stages)"));

    AssetBundleManager* cache = AssetBundleManager::Instance();
    EXPECT_TRUE(cache->IsCached("base"));
    EXPECT_TRUE(cache->IsCached("stages"));
    EXPECT_EQ(cache->GetAllDependencies("stages"), std::vector<std::string>{"base"});
    // The cache folder depends on both the address and the hash, so the same package with new
    // contents gets another folder.
    const fs::path folder = PackageCache::Default().FolderOf(server_.Url("/c/Linux/stages"), cache->GetHashCode("stages"));
    EXPECT_TRUE(fs::is_regular_file(folder / "texts/stages.txt"));

    InstalledContent installed;
    std::string error;
    // The record of what is installed is read back from the cache, not from the updater, so this
    // checks what a later start of the game would find. Its address includes the platform folder.
    ASSERT_TRUE(InstalledContent::Read(PackageCache::Default(), installed, error)) << error;
    EXPECT_EQ(installed.url, server_.Url("/c/Linux/"));
    EXPECT_EQ(installed.manifest.GetAssetBundleHash("stages"), cache->GetHashCode("stages"));

    // Everything cached at its current hash: done without asking, nothing fetched again.
    const int fetched = server_.Requests("/c/Linux/base");
    // WaitForPermission and ResourceUpdate are both missing this time. The request count is
    // compared with the one taken just before, so the earlier download does not matter.
    const UpdateRecord second = Update(url);
    EXPECT_EQ(second.statuses, (std::vector<S>{S::CheckResourceInfo, S::InitAssetBundleManager, S::Done}));
    EXPECT_EQ(server_.Requests("/c/Linux/base"), fetched);
}

TEST_F(ContentUpdateTest, WaitsForPermissionAndFetchesNothingWithoutIt) {
    const std::string url = Publish(TwoPacks());
    UpdateRecord record;
    // Keeps the record from answering, so that the update stays at the question until the test
    // calls OnPermission itself.
    record.grant = false;
    AssetBundleUpdater updater(&record);
    updater.Start(host_, url);
    RunUntil([&] { return updater.Status() == S::WaitForPermission; });
    ASSERT_EQ(updater.Status(), S::WaitForPermission);
    EXPECT_EQ(updater.GetResourceInfo().UpdatingAssetBundleCount(), 2);
    // Waiting must not time out or go on by itself: after 30 frames the status is the same and the
    // server has had no request for the package.
    for (int i = 0; i < 30; ++i) Engine::Frame(1.0f / 60.0f);
    EXPECT_EQ(updater.Status(), S::WaitForPermission);
    EXPECT_EQ(server_.Requests("/c/Linux/base"), 0);
    // The progress reads 100 although no package has been fetched, so it cannot be taken as the
    // progress of the whole update.
    EXPECT_EQ(updater.CurrentProgress(), 100);

    updater.OnPermission();
    RunUntil([&] { return updater.IsDone() || updater.IsError(); });
    EXPECT_TRUE(updater.IsDone());
}

TEST_F(ContentUpdateTest, OnThisPlatformEveryPackageCountsNothingTowardsTheTotal) {
    const std::string url = Publish(TwoPacks());
    UpdateRecord record;
    record.grant = false;
    AssetBundleUpdater updater(&record);
    updater.Start(host_, url);
    RunUntil([&] { return updater.Status() == S::WaitForPermission; });
    const ResourceInfo& info = updater.GetResourceInfo();
    EXPECT_EQ(info.UpdatingAssetBundleCount(), 2);
    // Two packages need updating and still the total is 0, because Linux has no size of its own in
    // the manifest. Whether there is work to do must therefore be judged by the count, not by the
    // size.
    EXPECT_EQ(info.UpdatingTotalSize(), 0);
    const auto* stages = info.GetAssetBundleInfo("stages");
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->GetPlatformBundleSize(), 0);
    // 700 is the Android size given in TwoPacks, and the iOS size is the 0 that Publish writes for
    // each package.
    EXPECT_EQ(stages->GetPlatformBundleSize(RuntimePlatform::Android), 700);
    EXPECT_EQ(stages->GetPlatformBundleSize(RuntimePlatform::IPhonePlayer), 0);
}

TEST_F(ContentUpdateTest, LosingTheNetworkDuringTheManifestEndsInError) {
    // Shared with the server's thread, which may look at it after this test body has ended.
    auto release = std::make_shared<std::atomic<bool>>(false);
    server_.Handle("/slow/content.json", [release](const httplib::Request&, httplib::Response& r) {
        // Holds the answer back until the test releases it. The limit of 5000 waits of a
        // millisecond, about five seconds, lets the server's thread end even if the release never
        // comes.
        for (int i = 0; i < 5000 && !*release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        r.set_content("{}", "application/json");
    });
    UpdateRecord record;
    AssetBundleUpdater updater(&record);
    updater.Start(host_, server_.Url("/slow/content.json"));
    // A few frames let the request get under way, so that the network is lost during the download
    // and not before it.
    for (int i = 0; i < 3; ++i) Engine::Frame(1.0f / 60.0f);
    reach_->Set(NetworkReachability::NotReachable);
    // The server is still holding its answer here, so the error must come from the lost network.
    // The flag is set after the loop; setting it earlier could let the "{}" arrive and cause a
    // different error.
    RunUntil([&] { return updater.IsDone() || updater.IsError(); }, 200);
    *release = true;
    EXPECT_EQ(record.last(), S::Error);
    // The error is reported exactly once, and the resource info keeps the same text for a caller
    // that asks later.
    EXPECT_EQ(record.errors, std::vector<std::string>{std::string(CommMethod::TEXT_CONNECTION_LOST)});
    EXPECT_EQ(updater.GetResourceInfo().Error(), CommMethod::TEXT_CONNECTION_LOST);
}

TEST_F(ContentUpdateTest, AManifestThatCannotBeReadEndsInOneError) {
    struct Case {
        const char* what;
        std::string body;
        const char* expected;
    };
    // Each case names a piece of text that the error must contain. An empty body stands for a
    // manifest the server does not have; the others are served and then fail at different points
    // of the reading.
    const std::vector<Case> cases = {
        {"missing", "", "HTTP 404"},
        {"not JSON", "{\"version\": 1,", "not a JSON object"},
        {"no list", R"({"version": 1, "url": "u"})", "no \"assetbundle_list\""},
        {"an entry not an object", R"({"version": 1, "url": "u", "assetbundle_list": [3]})", "is not an object"},
        {"a name twice",
         R"({"version": 1, "url": "u", "assetbundle_list": [
             {"name": "a", "desc": "", "windowSize": 0, "androidSize": 0, "iosSize": 0},
             {"name": "a", "desc": "", "windowSize": 0, "androidSize": 0, "iosSize": 0}]})",
         "listed twice"},
        {"a name that leaves its folder",
         R"({"version": 1, "url": "u", "assetbundle_list": [
             {"name": "../a", "desc": "", "windowSize": 0, "androidSize": 0, "iosSize": 0}]})",
         "cannot name a package"},
        {"a size of the wrong type",
         R"({"version": 1, "url": "u", "assetbundle_list": [
             {"name": "a", "desc": "", "windowSize": "big", "androidSize": 0, "iosSize": 0}]})",
         "malformed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.body.empty()) server_.Remove("/m/content.json");
        else server_.Serve("/m/content.json", c.body);
        const UpdateRecord record = Update(server_.Url("/m/content.json"));
        // The update stops before InitAssetBundleManager, so a bad manifest never gets as far as
        // the package cache; the empty snapshot after the loop confirms that nothing was written.
        EXPECT_EQ(record.statuses, (std::vector<S>{S::CheckResourceInfo, S::Error}));
        ASSERT_EQ(record.errors.size(), 1u);
        EXPECT_NE(record.errors[0].find(c.expected), std::string::npos) << record.errors[0];
    }
    EXPECT_TRUE(Snapshot().empty());
}

TEST(ResourceInfoParseTest, ReadsPackagesAndScenesUnderThePlatformFolder) {
    ResourceInfo info;
    info.Initialize();
    ASSERT_TRUE(info.ParseInfo(R"({"version": 4, "url": "https://content.example/set/",
        "assetbundle_list": [{"name": "a", "desc": "first", "windowSize": 1, "androidSize": 2, "iosSize": 3}]})"));
    EXPECT_EQ(info.Version(), 4);
    // The platform folder is added to the address with exactly one slash between them: "set/" here
    // and "set" in the second manifest give the same result.
    EXPECT_EQ(info.URL(), "https://content.example/set/Linux/");
    EXPECT_EQ(info.GetAssetBundleInfo("a")->iosSize, 3);
    // A manifest without a scene list is accepted, and looking up a scene then gives null.
    EXPECT_EQ(info.GetSceneAssetBundleInfo("anything"), nullptr);

    ASSERT_TRUE(info.ParseInfo(R"({"version": 5, "url": "https://content.example/set",
        "assetbundle_list": [], "scene_list": [{"name": "Bonus", "assetbundle": "a"}, {"name": "N", "assetbundle": 12}]})"));
    EXPECT_EQ(info.URL(), "https://content.example/set/Linux/");
    ASSERT_NE(info.GetSceneAssetBundleInfo("Bonus"), nullptr);
    // The package "a" is not in this manifest's empty package list, so the parser does not check
    // that a scene's package exists. In the line below, the number 12 is accepted as a name and
    // read as the text "12".
    EXPECT_EQ(info.GetSceneAssetBundleInfo("Bonus")->assetbundle, "a");
    EXPECT_EQ(info.GetSceneAssetBundleInfo("N")->assetbundle, "12");

    // A refused manifest leaves the last good one as it was.
    EXPECT_FALSE(info.ParseInfo(R"({"version": 6, "url": "x", "assetbundle_list": [1]})"));
    // The error is set while the earlier data stays readable: version 5 and its scenes remain, not
    // version 6. Callers must check IsError and not take readable data as a sign of success.
    EXPECT_TRUE(info.IsError());
    EXPECT_EQ(info.Version(), 5);
    EXPECT_NE(info.GetSceneAssetBundleInfo("Bonus"), nullptr);
}

}  // namespace
}  // namespace lc::testing
