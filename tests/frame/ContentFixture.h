/*
 * Connects in-memory packages to a real update. Publish packs each TestPack, hashes the bytes,
 * serves them with the two manifests and returns the address of content.json; Update hands that
 * address to an AssetBundleUpdater started on host_. RunUntil then alternates network waits and
 * engine frames, while an UpdateRecord receives the events and answers the permission question.
 * The save folder, reachability source and settings are process-wide, so SetUp must run before
 * anything is published or updated. RawArchive stands beside this path and builds archives entry
 * by entry, to be passed through TestPack::archive.
 */
#pragma once
// Content packages served from a loopback web server: a fresh save folder (so
// a fresh package cache under it), the device forced "reachable", packages
// built in memory and published as the publishing tool lays them out, and an
// update run frame by frame with every event recorded.

#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/packages/AssetBundleManager.h"
#include "frame/packages/AssetBundleManifest.h"
#include "frame/packages/AssetBundleUpdater.h"
#include "frame/packages/ContentSettings.h"
#include "platform/archive/package_archive.h"
#include "platform/archive/package_cache.h"
#include "platform/hash/sha256.h"
#include "platform/net/http_request.h"
#include "platform/net/reachability.h"
#include "platform/paths.h"
#include "platform/ScopedTempDir.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace lc::testing {

namespace fs = std::filesystem;

// Listens to one update and keeps its events in order of arrival. With `grant` set it also gives
// permission, so an update can run to its end without help from the test.
struct UpdateRecord : AssetBundleUpdater::IUpdateEventHandler {
    using S = AssetBundleUpdater::EStatus;
    std::vector<S> statuses;
    std::vector<int> percents;
    std::vector<std::string> updating;  // "index/count name"
    std::vector<std::string> errors;
    bool grant = true;

    void OnStatusChanged(AssetBundleUpdater& updater, S status) override {
        // The status is stored before permission is given, because OnPermission may report the
        // next status from inside the call, and the recorded order would then be wrong.
        statuses.push_back(status);
        if (status == S::WaitForPermission && grant) updater.OnPermission();
    }
    void OnPercentChanged(int percent) override { percents.push_back(percent); }
    void OnUpdatingAssetBundle(int index, int count, const AssetBundleUpdater::AssetBundleInfo& info) override {
        updating.push_back(std::to_string(index) + "/" + std::to_string(count) + " " + info.name);
    }
    void OnError(const std::string& error) override { errors.push_back(error); }
    // An update that reported nothing gives None; calling back() on an empty vector would be
    // undefined.
    S last() const { return statuses.empty() ? S::None : statuses.back(); }
};

// A package as the test publishes it: files packed by the game's own writer,
// or raw archive bytes for the faults a publisher's tool would never make.
struct TestPack {
    TestPack() = default;
    // The defaults let a test write a package as {name, files} or {name, files, dependencies} and
    // leave out the rest.
    TestPack(std::string name_, std::vector<ArchiveFile> files_, std::vector<std::string> dependencies_ = {},
             std::optional<std::string> archive_ = {}, std::string desc_ = "test package", int64_t androidSize_ = 0)
        : name(std::move(name_)), files(std::move(files_)), dependencies(std::move(dependencies_)),
          archive(std::move(archive_)), desc(std::move(desc_)), androidSize(androidSize_) {}
    std::string name;
    std::vector<ArchiveFile> files;
    std::vector<std::string> dependencies;
    // When set, these bytes are served as they are and `files` is not packed.
    std::optional<std::string> archive;
    std::string desc;
    int64_t androidSize = 0;
};

inline ArchiveFile Text(std::string name, std::string text) { return {std::move(name), std::move(text)}; }

// Has no behaviour of its own: updaters and loaders need a component to be started on, and this is
// it.
class LoaderHost : public Component {};

class ContentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetUserDataDir(dir_.Path() / "saves");
        auto reach = std::make_unique<FixedReachability>(NetworkReachability::ReachableViaLocalAreaNetwork);
        // Ownership moves to Network two lines down, so the plain pointer is taken first. Tests
        // use it to change the reachability in the middle of an update; it is valid while Network
        // keeps this source.
        reach_ = reach.get();
        Network::SetReachabilitySource(std::move(reach));
        ContentSettings::Install(Settings());
        host_ = GameObject::Create("Loader")->AddComponent<LoaderHost>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Settings are process-wide, so the defaults go back in and the timeouts chosen here do
        // not reach tests of other fixtures.
        ContentSettings::Install(ContentSettings{});
    }
    static ContentSettings Settings() {
        ContentSettings s;
        s.connectTimeoutSeconds = 15;
        s.transferTimeoutSeconds = 30;
        s.stallTimeoutSeconds = 10;
        return s;
    }

    static fs::path CacheRoot() { return PackageCache::Default().root(); }

    // The packages at `prefix` ("/c"): <prefix>/content.json, <prefix>/Linux/Linux, <prefix>/Linux/<name>.
    std::string Publish(const std::vector<TestPack>& packs, const std::string& prefix = "/c",
                        const std::string& extra = {}) {
        AssetBundleManifest manifest;
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const TestPack& p : packs) {
            std::string bytes, error;
            if (p.archive) bytes = *p.archive;
            else EXPECT_TRUE(WriteArchive(p.files, bytes, error)) << error;
            // The hash is taken from the very bytes that are served, so manifest and download
            // agree. Changing a file in a pack changes its hash, and a copy cached under the old
            // hash no longer counts as current.
            manifest.Add(p.name, Hash::Sha256Hex(bytes), p.dependencies);
            server_.Serve(prefix + "/Linux/" + p.name, bytes);
            // windowSize is the real archive length, androidSize is whatever the test chose and
            // iosSize is always 0, so the three can be told apart in the size checks.
            list.push_back({{"name", p.name}, {"desc", p.desc}, {"windowSize", bytes.size()},
                            {"androidSize", p.androidSize}, {"iosSize", 0}});
        }
        std::string manifestArchive, error;
        EXPECT_TRUE(WriteArchive({{"assetbundlemanifest", manifest.ToJson()}}, manifestArchive, error));
        // The package manifest is itself an archive, named after its platform folder: with the
        // default prefix it is served at /c/Linux/Linux.
        server_.Serve(prefix + "/Linux/Linux", manifestArchive);
        nlohmann::ordered_json doc;
        doc["version"] = 7;
        doc["url"] = server_.Url(prefix);
        doc["assetbundle_list"] = std::move(list);
        std::string text = doc.dump();
        // The dumped text ends in "}", so inserting before its last character adds a member to the
        // outer object: {"a":1} with extra "b":2 becomes {"a":1,"b":2}. `extra` must therefore be
        // complete members without a leading comma.
        if (!extra.empty()) text.insert(text.size() - 1, "," + extra);
        server_.Serve(prefix + "/content.json", text);
        return server_.Url(prefix + "/content.json");
    }

    // Runs frames until the update ends (or a generous frame limit passes).
    void RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        // `done` is tested before each frame, so a condition that already holds runs none. Running
        // out of frames is not reported, so callers must check the outcome themselves. The default
        // of 3000 frames is 50 seconds of game time at 1/60 second each.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Http::WaitForActivity(1);
            Engine::Frame(1.0f / 60.0f);
        }
    }
    UpdateRecord Update(const std::string& url, bool grant = true) {
        UpdateRecord record;
        record.grant = grant;
        // The updater holds a pointer to the record, so the record is declared first and destroyed
        // after it. With `grant` false and something to download, the update never ends: the loop
        // uses up its frames and the last status is WaitForPermission.
        AssetBundleUpdater updater(&record);
        updater.Start(host_, url);
        RunUntil([&] { return updater.IsDone() || updater.IsError(); });
        return record;
    }

    // Every path in the cache with its size: what "unchanged" compares.
    static std::map<std::string, uintmax_t> Snapshot() {
        std::map<std::string, uintmax_t> files;
        std::error_code ec;
        // A cache folder that was never created gives an empty map, the same as an empty folder.
        // Folders inside it are listed with size 0, so a stray empty folder shows up too.
        if (!fs::exists(CacheRoot(), ec)) return files;
        for (const auto& e : fs::recursive_directory_iterator(CacheRoot()))
            files[fs::relative(e.path(), CacheRoot()).string()] = e.is_regular_file() ? e.file_size() : 0;
        return files;
    }

    ScopedTempDir dir_;
    FixedReachability* reach_ = nullptr;
    LoaderHost* host_ = nullptr;
    // Declared last, so it is destroyed first, while the other members still exist.
    LoopbackServer server_;
};

// Raw tar entries, for archives the game must refuse.
struct RawEntry {
    // `link_` is used for a symbolic link type or when `hardLink_` is true; `bytes_` is used just
    // for a regular file that is not a hard link.
    RawEntry(std::string name_, mode_t type_, std::string bytes_ = {}, std::string link_ = {}, bool hardLink_ = false)
        : name(std::move(name_)), type(type_), bytes(std::move(bytes_)), link(std::move(link_)), hardLink(hardLink_) {}
    std::string name;
    mode_t type;
    std::string bytes;
    std::string link;  // symbolic link target, or hard link target
    bool hardLink;
};

// Uses libarchive directly, because the game's own writer is not meant to produce such entries.
// The result is a gzip-compressed tar held in memory.
inline std::string RawArchive(const std::vector<RawEntry>& entries) {
    std::string out;
    archive* a = archive_write_new();
    archive_write_add_filter_gzip(a);
    archive_write_set_format_pax_restricted(a);
    // A last block size of 1 turns off the padding that would otherwise fill the final block.
    archive_write_set_bytes_in_last_block(a, 1);
    archive_write_open(
        a, &out, nullptr,
        [](archive*, void* target, const void* data, size_t size) -> la_ssize_t {
            // `target` is the address of `out`, passed to archive_write_open. Returning the full
            // size tells libarchive that the whole chunk was taken; a smaller value would mean a
            // partial write.
            static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
            return static_cast<la_ssize_t>(size);
        },
        nullptr);
    for (const RawEntry& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.name.c_str());
        archive_entry_set_filetype(entry, e.type);
        archive_entry_set_perm(entry, 0644);
        if (e.hardLink) archive_entry_set_hardlink(entry, e.link.c_str());
        else if (e.type == AE_IFLNK) archive_entry_set_symlink(entry, e.link.c_str());
        if (e.type == AE_IFCHR) archive_entry_set_rdev(entry, 0x0103);
        // The header is written before the data, so the size must be known here and match what
        // follows: "abc" as a regular file gives 3, while links and devices give 0 and have no
        // data written.
        archive_entry_set_size(entry, e.type == AE_IFREG && !e.hardLink ? static_cast<la_int64_t>(e.bytes.size()) : 0);
        archive_write_header(a, entry);
        if (e.type == AE_IFREG && !e.hardLink) archive_write_data(a, e.bytes.data(), e.bytes.size());
        archive_entry_free(entry);
    }
    // Closing writes out what the gzip filter still holds, so `out` is not complete before this.
    archive_write_close(a);
    archive_write_free(a);
    return out;
}

}  // namespace lc::testing
