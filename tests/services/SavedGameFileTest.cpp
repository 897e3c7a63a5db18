// The stored form of a saved game copy and the names of the copies sync
// programs leave beside it.

#include <gtest/gtest.h>

#include "services/SavedGameFile.h"

namespace lc {
namespace {

SavedGameRecord Sample() {
    SavedGameRecord record;
    record.Name = "Plexor.dat";
    record.CommitUnixMs = 1798243200000;
    record.PlayedMs = 5400000;
    record.PlayerId = "3f2a9c0d11e84b7a";
    record.Data = "120,3,1,0,2,1,2,3,0_1_3_100,1_1_2_75,2_0_0_0,10,4,2,1,0,0,2,0,0,";
    return record;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(SavedGameFileTest, ACopyReadsBackAsItWasWritten) {
    const SavedGameRecord written = Sample();
    SavedGameRecord read;
    std::string error;
    ASSERT_TRUE(SavedGameFile::Parse(SavedGameFile::Serialize(written), read, error)) << error;
    EXPECT_EQ(read.Name, written.Name);
    EXPECT_EQ(read.CommitUnixMs, written.CommitUnixMs);
    EXPECT_EQ(read.PlayedMs, written.PlayedMs);
    EXPECT_EQ(read.PlayerId, written.PlayerId);
    EXPECT_EQ(read.Data, written.Data);
}

TEST(SavedGameFileTest, ACopyThatIsNotWholeAndWellFormedIsRefused) {
    const std::string good = SavedGameFile::Serialize(Sample());
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"the payload alone", Sample().Data},
        {"cut short", good.substr(0, good.size() - 5)},
        {"a byte more", good + "0"},
        {"a digit changed", Replace(good, "0_1_3_100", "0_1_3_101")},
        {"a later format", Replace(good, "SAVED GAME 1", "SAVED GAME 2")},
        {"metadata not JSON", Replace(good, "{\"check\"", "{check")},
        {"no metadata line", std::string(SavedGameFile::Magic)},
        {"negative played time", Replace(good, "\"played_ms\":5400000", "\"played_ms\":-1")},
        {"played time past its range", Replace(good, "\"played_ms\":5400000", "\"played_ms\":99999999999999999")},
        {"played time not a number", Replace(good, "\"played_ms\":5400000", "\"played_ms\":\"5400000\"")},
        {"a name with a path", Replace(good, "\"name\":\"Plexor.dat\"", "\"name\":\"../Plexor.dat\"")},
        {"a player that is no id", Replace(good, "3f2a9c0d11e84b7a", "3F2A/..")},
        {"a size past the limit",
         Replace(good, "\"size\":" + std::to_string(Sample().Data.size()), "\"size\":2000000")},
    };
    for (const Case& c : cases) {
        SavedGameRecord out;
        out.Name = "untouched";
        std::string error;
        EXPECT_FALSE(SavedGameFile::Parse(c.bytes, out, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(out.Name, "untouched") << c.what;
    }
}

TEST(SavedGameFileTest, TheCopiesSyncProgramsLeaveAreKnownByName) {
    struct Case {
        const char* file;
        const char* base;  // "" when it is no copy
    };
    const Case cases[] = {
        {"Plexor.sync-conflict-20261225-101500-ABCDEF7.dat", "Plexor.dat"},
        {"Plexor (conflicted copy 2026-12-25).dat", "Plexor.dat"},
        {"Plexor (Anna's conflicted copy 2026-12-25).dat", "Plexor.dat"},
        {"Plexor (conflicted copy 2026-12-25 101500).dat", "Plexor.dat"},
        {"Plexor_conflict-20261225-101500.dat", "Plexor.dat"},
        {"Plexor.dat", ""},
        {"Plexor (1).dat", ""},
        {"Plexor.dat.tmp", ""},
        {".Plexor.dat.tmp-abc123", ""},
        {"Plexor (conflicted copy /etc).dat", ""},
        {"../Plexor (conflicted copy 2026).dat", ""},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> base = SavedGameFile::ConflictBaseName(c.file);
        EXPECT_EQ(base.value_or(""), c.base) << c.file;
        if (*c.base) {
            EXPECT_TRUE(SavedGameFile::IsCopyOf(c.file, "Plexor.dat")) << c.file;
            EXPECT_FALSE(SavedGameFile::IsCopyOf(c.file, "Other.dat")) << c.file;
        }
    }
    for (const char* name : {"Plexor.dat", "save_1.bin", "A"}) EXPECT_TRUE(SavedGameFile::IsValidName(name)) << name;
    for (const char* name : {"", ".hidden", "a/b", "..", "Plexor (conflicted copy x).dat", "Über.dat"})
        EXPECT_FALSE(SavedGameFile::IsValidName(name)) << name;
}

}  // namespace
}  // namespace lc
