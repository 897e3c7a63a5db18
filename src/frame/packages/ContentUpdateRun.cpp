/*
 * Runs a content update from the command line, without the game's own loop. RunContentUpdate sets
 * the folders, starts an AssetBundleUpdater on a temporary host object and steps engine frames
 * until the console handler says it is finished. Console turns the updater's events into text,
 * asks for permission and notes the outcome. The exit code is 0 just for an update that reached
 * Done; an error or a refused download gives 1.
 */
#include "frame/packages/ContentUpdateRun.h"

#include <string>

#include "frame/packages/AssetBundleUpdater.h"
#include "frame/packages/ContentSettings.h"
#include "platform/archive/package_cache.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/net/http_request.h"
#include "platform/paths.h"
#include "platform/resources.h"

namespace lc {

namespace {

// Gives the host object a component on which the updater can start its routine.
class UpdateHost : public Component {};

// Expects 0 to 100, as the counts of '#' and '.' must not be negative. 45 gives 45 * 30 / 100 = 13
// marks and 17 dots. The number is padded to three places, so a redrawn bar covers the one before
// it.
std::string Bar(int percent) {
    constexpr int kWidth = 30;
    const int filled = percent * kWidth / 100;
    return "[" + std::string(static_cast<size_t>(filled), '#') + std::string(static_cast<size_t>(kWidth - filled), '.') +
           "] " + (percent < 10 ? "  " : percent < 100 ? " " : "") + std::to_string(percent) + "%";
}

// The shifts round down: 1572864 bytes, one and a half MiB, prints as "1 MiB".
std::string Bytes(int64_t n) {
    if (n >= (1 << 20)) return std::to_string(n >> 20) + " MiB";
    if (n >= (1 << 10)) return std::to_string(n >> 10) + " KiB";
    return std::to_string(n) + " bytes";
}

// The updater's handler for a text console. `finished` stops the frame loop and `succeeded`
// decides the exit code. It keeps references to the options and streams, which must outlive it.
class Console : public AssetBundleUpdater::IUpdateEventHandler {
public:
    Console(const ContentUpdateOptions& options, std::istream& in, std::ostream& out, std::ostream& err)
        : options_(options), in_(in), out_(out), err_(err) {}

    bool finished = false;
    bool succeeded = false;

    void OnStatusChanged(AssetBundleUpdater& updater, AssetBundleUpdater::EStatus status) override {
        using S = AssetBundleUpdater::EStatus;
        const ResourceInfo& info = updater.GetResourceInfo();
        switch (status) {
            case S::CheckResourceInfo: out_ << "Reading the content manifest " << options_.url << "\n"; break;
            // The manifest has been read by the time this status arrives, so version, address and
            // package count are known.
            case S::InitAssetBundleManager:
                out_ << "Content version " << info.Version() << ": " << info.AssetBundleInfoEnum().size()
                     << " package" << (info.AssetBundleInfoEnum().size() == 1 ? "" : "s") << " at " << info.URL()
                     << "\n";
                break;
            case S::WaitForPermission: AskPermission(updater); break;
            case S::Done:
                out_ << "Content is up to date; packages are kept in " << PackageCache::Default().root().string()
                     << "\n";
                finished = succeeded = true;
                break;
            // OnError follows within the same updater call, so the reason is still printed before
            // the frame loop sees `finished`.
            case S::Error: finished = true; break;
            default: break;
        }
        out_.flush();
    }

    void OnPercentChanged(int percent) override {
        // The updater reports once per frame while it waits; repeats of the same number are
        // dropped.
        if (percent == lastPercent_) return;
        lastPercent_ = percent;
        // The carriage return draws over the previous bar, and 100 ends the line. Without
        // redrawing, for example into a log, just the full bar is printed.
        if (options_.redrawProgress) {
            out_ << "\r  " << Bar(percent) << (percent >= 100 ? "\n" : "");
        } else if (percent >= 100) {
            out_ << "  " << Bar(percent) << "\n";
        }
        out_.flush();
    }

    void OnUpdatingAssetBundle(int currentIndex, int count, const AssetBundleUpdater::AssetBundleInfo& info) override {
        // Forgets the last package's 100; otherwise the 100 of a skipped package right after it
        // would be dropped as a repeat.
        lastPercent_ = -1;
        out_ << "[" << currentIndex + 1 << "/" << count << "] " << info.name;
        if (!info.desc.empty()) out_ << " - " << info.desc;
        out_ << "\n";
        out_.flush();
    }

    void OnError(const std::string& error) override {
        // A bar stopped at, say, 45 has no line end yet, so one is written to keep the error off
        // that line.
        if (lastPercent_ >= 0 && lastPercent_ < 100 && options_.redrawProgress) out_ << "\n";
        out_.flush();
        err_ << "lineclaim: content update failed: " << error << "\n";
    }

private:
    void AskPermission(AssetBundleUpdater& updater) {
        const ResourceInfo& info = updater.GetResourceInfo();
        const int count = info.UpdatingAssetBundleCount();
        out_ << count << " package" << (count == 1 ? "" : "s") << " to download";
        if (info.UpdatingTotalSize() > 0) out_ << " (" << Bytes(info.UpdatingTotalSize()) << ")";
        out_ << ":\n";
        for (const auto& p : info.UpdatingAssetBundleEnum())
            out_ << "  " << p->name << (p->desc.empty() ? "" : " - " + p->desc) << "\n";
        if (options_.yes) {
            // This runs inside the status change, before the updater begins its wait, so the wait
            // is met at once.
            updater.OnPermission();
            return;
        }
        if (!options_.askAtTerminal) {
            err_ << "lineclaim: downloading needs permission: answer at a terminal, or pass --yes\n";
            finished = true;
            return;
        }
        out_ << "Download " << (count == 1 ? "it" : "them") << "? [y/N] ";
        out_.flush();
        std::string answer;
        // At the end of input the answer stays empty and counts as no.
        std::getline(in_, answer);
        if (answer == "y" || answer == "Y" || answer == "yes" || answer == "Yes") {
            updater.OnPermission();
            return;
        }
        out_ << "Nothing was downloaded.\n";
        finished = true;
    }

    const ContentUpdateOptions& options_;
    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
    int lastPercent_ = -1;
};

}  // namespace

int RunContentUpdate(const ContentUpdateOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    if (!options.dataDir.empty()) Resources::SetDataDir(options.dataDir);
    if (!options.saveDir.empty()) SetUserDataDir(options.saveDir);
    // Must follow SetDataDir, because the settings file is looked up in the data folder.
    ContentSettings::Reload();

    // Declared before the updater, which keeps a pointer to it, and so destroyed after it.
    Console console(options, in, out, err);
    AssetBundleUpdater updater(&console);
    GameObject* host = GameObject::Create("ContentUpdate");
    updater.Start(host->AddComponent<UpdateHost>(), options.url);
    constexpr float kFrame = 1.0f / 60.0f;
    while (!console.finished) {
        // Waits at most 16 ms (1000 / 60, cut to a whole number) for network activity, then the
        // frame lets the update routine go on.
        Http::WaitForActivity(static_cast<int>(kFrame * 1000));
        Engine::Frame(kFrame);
    }
    // After a refused download the routine is still waiting for permission, so its host is removed
    // while the updater and console still exist.
    GameObject::DestroyImmediate(host);
    return console.succeeded ? 0 : 1;
}

}  // namespace lc
