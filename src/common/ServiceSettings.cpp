/*
 * Loads the service identifiers from a JSON resource, checks them strictly and serves them from
 * one process-wide slot. The first call to Current fills the slot through ReadResource, which
 * passes the text to Parse; Parse runs the reader over the document and hands over the result only
 * if every section passes. Reload and Install overwrite the same slot. The id getters index the
 * arrays by enum value and fall back to an empty string.
 */
#include "common/ServiceSettings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/resources.h"

namespace lc {

using nlohmann::json;

// Reads one document section by section; the first problem ends the read.
class ServiceSettingsReader {
public:
    explicit ServiceSettingsReader(ServiceSettings& out) : out_(out) {}

    // The && chain stops at the first section that fails, so later sections are neither looked up
    // nor checked.
    bool Read(const json& doc) {
        if (!doc.is_object()) return Fail("the document is not an object");
        if (!KnownKeys(doc, "", {"achievements", "leaderboards", "attribution_tokens", "advertisement", "store_pages"}))
            return false;
        return Achievements(Section(doc, "achievements")) && LeaderBoards(Section(doc, "leaderboards")) &&
               Tokens(Section(doc, "attribution_tokens")) && Advertisement(Section(doc, "advertisement")) &&
               StorePages(Section(doc, "store_pages"));
    }

    const std::string& Error() const { return error_; }

private:
    // Keeps the first message only, and returns false so that a check can report and leave in one
    // statement.
    bool Fail(std::string problem) {
        if (error_.empty()) error_ = std::move(problem);
        return false;
    }

    // Returns a pointer into doc, so doc must outlive its use. A null result has already recorded
    // the problem; the section methods just return false on it.
    const json* Section(const json& doc, const char* name) {
        auto it = doc.find(name);
        if (it == doc.end() || !it->is_object()) {
            Fail(std::string("\"") + name + "\" is missing or not an object");
            return nullptr;
        }
        return &*it;
    }

    // Refusing unknown keys makes a misspelt name an error, which matters most for communityUrl:
    // it is optional, so a typo would otherwise pass unnoticed.
    bool KnownKeys(const json& object, std::string_view where, std::initializer_list<std::string_view> names) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = false;
            for (std::string_view n : names) known = known || it.key() == n;
            if (!known) return Fail("unknown key \"" + it.key() + "\"" + (where.empty() ? "" : " in ") + std::string(where));
        }
        return true;
    }

    // A non-empty string under name.
    bool Text(const json& object, std::string_view where, std::string_view name, std::string& out) {
        auto it = object.find(name);
        // The order matters: end() must not be dereferenced, and get_ref throws if the value is
        // not a string.
        if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
            return Fail(std::string(where) + " \"" + std::string(name) + "\" is missing or not a non-empty string");
        out = it->get<std::string>();
        return true;
    }

    // Every key is one of the names a lookup accepts.
    template <typename NameOf>
    bool NamesOnly(const json& object, std::string_view where, int count, NameOf nameOf) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = false;
            // Indexes for which nameOf gives an empty name are skipped; otherwise they would let
            // an empty key through.
            for (int i = 0; i < count; ++i) known = known || (!nameOf(i).empty() && it.key() == nameOf(i));
            if (!known) return Fail("unknown name \"" + it.key() + "\" in " + std::string(where));
        }
        return true;
    }

    bool Achievements(const json* section) {
        if (!section) return false;
        // The enum values run from 0 without gaps, so the loop index serves as both the enum value
        // and the array slot.
        auto name = [](int i) { return AchievementName(static_cast<eAchievement_Type>(i)); };
        if (!NamesOnly(*section, "achievements", kAchievementCount, name)) return false;
        for (int i = 0; i < kAchievementCount; ++i)
            if (!Text(*section, "achievement", name(i), out_.achievementIds_[i])) return false;
        return true;
    }

    bool LeaderBoards(const json* section) {
        if (!section) return false;
        auto name = [](int i) { return LeaderBoardName(static_cast<eLeaderBoard_Type>(i)); };
        if (!NamesOnly(*section, "leaderboards", kLeaderBoardCount, name)) return false;
        for (int i = 0; i < kLeaderBoardCount; ++i)
            if (!Text(*section, "leaderboard", name(i), out_.leaderBoardIds_[i])) return false;
        return true;
    }

    bool Tokens(const json* section) {
        if (!section) return false;
        // The statistics table decides which events need a token, so changing a bAttribution flag
        // there also changes what the settings file must contain.
        auto carries = [](int i) { return StatisticsEvent(static_cast<eStatistics_Type>(i)).bAttribution; };
        // Events without a token get an empty name here, so NamesOnly refuses their keys even
        // though the enumerator exists.
        auto name = [&](int i) { return carries(i) ? StatisticsName(static_cast<eStatistics_Type>(i)) : ""; };
        if (!NamesOnly(*section, "attribution_tokens", kStatisticsSlots, name)) return false;
        for (int i = 0; i < kStatisticsSlots; ++i) {
            // Slots without a token keep their default empty string, which is what
            // AttributionToken returns for them.
            if (!carries(i)) continue;
            std::string& token = out_.attributionTokens_[i];
            if (!Text(*section, "attribution token", name(i), token)) return false;
            // The length is counted in bytes, so a non-ASCII character counts more than once.
            if (token.size() != 6) return Fail("attribution token of \"" + std::string(name(i)) + "\" is not six characters");
        }
        return true;
    }

    // The platform string is both the key looked up in the section and part of the error text.
    bool AdMob(const json& section, const char* platform, AdMobID& out) {
        auto it = section.find(platform);
        if (it == section.end() || !it->is_object())
            return Fail(std::string("advertisement \"") + platform + "\" is missing or not an object");
        const std::string where = std::string("advertisement ") + platform;
        return KnownKeys(*it, where, {"appID", "interstitialUnitID", "rewardedUnitID", "bannerUnitID"}) &&
               Text(*it, where, "appID", out.appID) && Text(*it, where, "interstitialUnitID", out.interstitialUnitID) &&
               Text(*it, where, "rewardedUnitID", out.rewardedUnitID) && Text(*it, where, "bannerUnitID", out.bannerUnitID);
    }

    bool Advertisement(const json* section) {
        if (!section) return false;
        return KnownKeys(*section, "advertisement", {"android", "ios"}) &&
               AdMob(*section, "android", out_.androidAdMob_) && AdMob(*section, "ios", out_.iosAdMob_);
    }

    bool WebAddress(const json& section, const char* name, std::string& out) {
        if (!Text(section, "store page", name, out)) return false;
        if (out.rfind("https://", 0) != 0 && out.rfind("http://", 0) != 0)
            return Fail(std::string("store page \"") + name + "\" is not an http or https address");
        return true;
    }

    bool StorePages(const json* section) {
        if (!section) return false;
        // The community page is optional: without it the shop's social button only grants.
        return KnownKeys(*section, "store_pages", {"aosMarketUrl", "iosMarketUrl", "communityUrl"}) &&
               WebAddress(*section, "aosMarketUrl", out_.aosMarketUrl_) &&
               WebAddress(*section, "iosMarketUrl", out_.iosMarketUrl_) &&
               (!section->contains("communityUrl") || WebAddress(*section, "communityUrl", out_.communityUrl_));
    }

    // Belongs to the caller and is filled as the sections are read, so after a failed Read it may
    // hold part of the document.
    ServiceSettings& out_;
    std::string error_;
};

namespace {

// An empty optional means nothing has been read or installed yet. As a function-local static it is
// created on first use, whatever the order of static initialisation.
std::optional<ServiceSettings>& Slot() {
    static std::optional<ServiceSettings> settings;
    return settings;
}

// Returns default settings with empty identifiers after logging either problem, so the game still
// starts. Parse leaves settings untouched when it refuses the text.
ServiceSettings ReadResource() {
    std::optional<std::string> text = Resources::LoadText(ServiceSettings::ResourcePath);
    ServiceSettings settings;
    std::string error;
    if (!text)
        Debug::LogError("Service settings \"" + std::string(ServiceSettings::ResourcePath) +
                        "\" not found; the game service, attribution and advertisements get no ids");
    else if (!ServiceSettings::Parse(*text, settings, error))
        Debug::LogError("Service settings \"" + std::string(ServiceSettings::ResourcePath) + "\" refused: " + error);
    return settings;
}

const std::string& Entry(const auto& array, int index) {
    // Gives out-of-range indexes something to refer to that outlives the call, since the function
    // returns a reference.
    static const std::string empty;
    if (index < 0 || index >= static_cast<int>(array.size())) return empty;
    return array[static_cast<size_t>(index)];
}

}  // namespace

// A failed read fills the slot as well, so the file is not tried again and the error is not logged
// on each call.
const ServiceSettings& ServiceSettings::Current() {
    if (!Slot()) Slot() = ReadResource();
    return *Slot();
}

// Replaces the contents even when the new read fails, so earlier identifiers are lost then.
// References obtained from Current keep pointing at the slot and see the new values.
void ServiceSettings::Reload() { Slot() = ReadResource(); }

// When called before the first Current, it fills the slot and the resource is not read.
void ServiceSettings::Install(ServiceSettings settings) { Slot() = std::move(settings); }

bool ServiceSettings::Parse(std::string_view text, ServiceSettings& out, std::string& error) {
    // With exceptions off, a syntax error comes back as a discarded value instead of being thrown.
    json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    // Reading into a local object keeps a half-filled result away from out; it is moved over only
    // after the whole document has passed.
    ServiceSettings read;
    ServiceSettingsReader reader(read);
    if (!reader.Read(doc)) {
        error = reader.Error();
        return false;
    }
    out = std::move(read);
    return true;
}

// For example, a cast value of 26 equals the array size and gives the empty string.
const std::string& ServiceSettings::AchievementId(eAchievement_Type type) const {
    return Entry(achievementIds_, static_cast<int>(type));
}
const std::string& ServiceSettings::LeaderBoardId(eLeaderBoard_Type type) const {
    return Entry(leaderBoardIds_, static_cast<int>(type));
}
const std::string& ServiceSettings::AttributionToken(eStatistics_Type type) const {
    return Entry(attributionTokens_, static_cast<int>(type));
}

}  // namespace lc
