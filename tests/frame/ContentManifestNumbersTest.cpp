// Numbers in the manifests a content server sends, and in the record of what
// is installed: a fraction, a number out of range or a negative size is refused
// with its key named (the JSON library would convert it with undefined
// behaviour), and the manifest that was there stays.

#include <gtest/gtest.h>

#include <string>

#include "frame/packages/InstalledContent.h"
#include "frame/packages/JsonNumber.h"
#include "frame/packages/ResourceInfo.h"

namespace lc {
namespace {

std::string ContentManifest(const std::string& version, const std::string& size) {
    return R"({"version": )" + version + R"(, "url": "https://content.example/set",
        "assetbundle_list": [{"name": "stages", "desc": "", "windowSize": )" + size +
           R"(, "androidSize": 0, "iosSize": 0}]})";
}

std::string Installed(const std::string& size) {
    return R"({"url": "https://content.example/set/Linux/",
        "assetbundle_list": [{"name": "stages", "desc": "", "windowSize": )" + size +
           R"(, "androidSize": 0, "iosSize": 0}], "manifest": {"packages": []}})";
}

TEST(ContentManifestNumbers, FractionsAndNumbersOutOfRangeAreRefused) {
    const std::string maxSize = std::to_string(kMaxPackageBytes);
    ResourceInfo info;
    info.Initialize();
    ASSERT_TRUE(info.ParseInfo(ContentManifest("7", maxSize))) << info.Error();
    EXPECT_EQ(info.GetAssetBundleInfo("stages")->windowSize, kMaxPackageBytes);

    const std::pair<std::string, std::string> badVersions[] = {
        {"3.5", "version"}, {"3.2e44", "version"}, {"5000000000", "version"}, {"\"4\"", "version"}};
    for (const auto& [version, key] : badVersions) {
        EXPECT_FALSE(info.ParseInfo(ContentManifest(version, "1"))) << version;
        EXPECT_NE(info.Error().find(key), std::string::npos) << info.Error();
        EXPECT_EQ(info.Version(), 7);
    }
    const std::string badSizes[] = {"-1", "1.5", "1e300", std::to_string(kMaxPackageBytes + 1), "18446744073709551615"};
    for (const std::string& size : badSizes) {
        EXPECT_FALSE(info.ParseInfo(ContentManifest("8", size))) << size;
        EXPECT_NE(info.Error().find("windowSize"), std::string::npos) << info.Error();
        EXPECT_EQ(info.GetAssetBundleInfo("stages")->windowSize, kMaxPackageBytes);

        InstalledContent installed;
        std::string error;
        EXPECT_FALSE(InstalledContent::Parse(Installed(size), installed, error)) << size;
        EXPECT_NE(error.find("windowSize"), std::string::npos) << error;
    }
    InstalledContent installed;
    std::string error;
    EXPECT_TRUE(InstalledContent::Parse(Installed("1024"), installed, error)) << error;
}

}  // namespace
}  // namespace lc
