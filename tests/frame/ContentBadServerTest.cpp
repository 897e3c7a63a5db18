// Servers and packages that must not reach the cache: each ends the update in
// Error with one error naming the fault, and the cache stays as it was.

#include "frame/ContentFixture.h"

namespace lc::testing {
namespace {

using S = AssetBundleUpdater::EStatus;

class ContentBadServerTest : public ContentTest {
protected:
    // A good package already in the cache, so that "unchanged" has something to keep.
    void SetUp() override {
        ContentTest::SetUp();
        base_ = {"base", {Text("texts/base.txt", "base")}};
        const UpdateRecord first = Update(Publish({base_}));
        ASSERT_EQ(first.last(), S::Done);
    }

    void ExpectRefused(const std::string& url, const std::string& expected) {
        const auto before = Snapshot();
        const UpdateRecord record = Update(url);
        EXPECT_EQ(record.last(), S::Error);
        ASSERT_EQ(record.errors.size(), 1u);
        EXPECT_NE(record.errors[0].find(expected), std::string::npos) << record.errors[0];
        EXPECT_EQ(Snapshot(), before) << "the cache changed";
    }

    TestPack base_;
};

std::string Zeros(size_t n) { return std::string(n, '\0'); }

TEST_F(ContentBadServerTest, EveryBadResponseOrArchiveIsRefusedAndLeavesTheCacheAlone) {
    ContentSettings settings = Settings();
    settings.packageMaxBytes = 64 * 1024;
    settings.unpack.maxExpansion = 100;
    ContentSettings::Install(settings);
    const std::string good = RawArchive({{"texts/stages.txt", AE_IFREG, "stages"}});
    std::string big;  // larger than the limit, hard to compress
    for (uint32_t x = 1; big.size() < 100 * 1024; x = x * 1103515245u + 12345u) big.push_back(static_cast<char>(x >> 24));

    using Respond = std::function<void(const httplib::Request&, httplib::Response&)>;
    struct Case {
        const char* what;
        std::string published;  // the archive the manifest's hash is made from
        Respond respond;        // how the server answers for it; none serves it as published
        const char* expected;
    };
    auto status = [](int code) { return [code](const httplib::Request&, httplib::Response& r) { r.status = code; }; };
    auto provide = [](size_t announced, std::string sent, bool completes) {
        return [=](const httplib::Request&, httplib::Response& r) {
            r.set_content_provider(announced, "application/octet-stream",
                                   [sent, completes](size_t offset, size_t, httplib::DataSink& sink) {
                                       if (offset == 0) sink.write(sent.data(), sent.size());
                                       return completes;
                                   });
        };
    };
    const std::vector<Case> cases = {
        {"not found", good, status(404), "HTTP 404"},
        {"server fault", good, status(500), "HTTP 500"},
        {"a truncated body", good, provide(good.size(), good.substr(0, good.size() / 2), false), "ended early"},
        {"a body larger than announced", good, provide(good.size() / 2, good, true), "does not match its version hash"},
        {"an announced length over the limit", big, {}, "announced more than the limit"},
        {"a body over the limit without a length", big,
         [big](const httplib::Request&, httplib::Response& r) {
             r.set_chunked_content_provider("application/octet-stream", [big](size_t offset, httplib::DataSink& sink) {
                 if (offset < big.size()) sink.write(big.data() + offset, std::min<size_t>(8192, big.size() - offset));
                 else sink.done();
                 return true;
             });
         },
         "larger than the limit"},
        {"a wrong hash", good, [](const httplib::Request&, httplib::Response& r) { r.set_content("other", "x"); },
         "does not match its version hash"},
        {"a name that climbs out", RawArchive({{"ok.txt", AE_IFREG, "a"}, {"../escape.txt", AE_IFREG, "b"}}), {},
         "climbs out"},
        {"an absolute name", RawArchive({{"/tmp/lineclaim-absolute.txt", AE_IFREG, "b"}}), {}, "absolute name"},
        {"a symbolic link", RawArchive({{"link", AE_IFLNK, "", "/etc/passwd"}}), {}, "symbolic link"},
        {"a hard link", RawArchive({{"a.txt", AE_IFREG, "a"}, {"b.txt", AE_IFREG, "", "a.txt", true}}), {}, "hard link"},
        {"a device", RawArchive({{"dev", AE_IFCHR}}), {}, "is a device"},
        {"a pipe", RawArchive({{"fifo", AE_IFIFO}}), {}, "is a pipe"},
        {"an archive that expands far beyond its size", RawArchive({{"zeros.bin", AE_IFREG, Zeros(8 << 20)}}), {},
         "expands beyond"},
        {"a redirect to a file address", good,
         [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/passwd"); },
         "another kind of address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string url = Publish({base_, {"stages", {}, {}, c.published}});
        if (c.respond) server_.Handle("/c/Linux/stages", c.respond);
        ExpectRefused(url, c.expected);
    }
}

TEST_F(ContentBadServerTest, AServerWhoseCertificateDoesNotVerifyIsRefused) {
    const TestCertificate cert = TestCertificate::Make(dir_.Path());
    LoopbackServer https(cert.certificate, cert.key);
    ASSERT_TRUE(https.running());
    const std::string bytes = RawArchive({{"texts/secure.txt", AE_IFREG, "secure"}});
    AssetBundleManifest manifest;
    manifest.Add("secure", Hash::Sha256Hex(bytes), {});
    std::string manifestArchive, error;
    ASSERT_TRUE(WriteArchive({{"assetbundlemanifest", manifest.ToJson()}}, manifestArchive, error));
    https.Serve("/s/Linux/Linux", manifestArchive);
    https.Serve("/s/Linux/secure", bytes);
    https.Serve("/s/content.json", R"({"version": 1, "url": ")" + https.Url("/s") +
                                       R"(", "assetbundle_list": [{"name": "secure", "desc": "", "windowSize": 0,
                                       "androidSize": 0, "iosSize": 0}]})");
    ExpectRefused(https.Url("/s/content.json"), "certificate does not verify");

    // The same server with its authority trusted: verification on, and it passes.
    ContentSettings trusted = Settings();
    trusted.certificateAuthorities = cert.certificate;
    ContentSettings::Install(trusted);
    EXPECT_EQ(Update(https.Url("/s/content.json")).last(), S::Done);
    EXPECT_TRUE(AssetBundleManager::Instance()->IsCached("secure"));
}

}  // namespace
}  // namespace lc::testing
