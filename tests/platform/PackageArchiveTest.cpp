// Package archives: names confined to their folder, reproducible bytes, and
// the SHA-256 that names a package's version.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/ScopedTempDir.h"
#include "platform/archive/package_archive.h"
#include "platform/archive/package_cache.h"
#include "platform/hash/sha256.h"

namespace lc {
namespace {

// Accepted names come back tidied: "./maps//a.map" loses its "." and its doubled slash, and "dir/"
// loses its last slash. A ".." is refused even where the path would not climb out, so "maps/.."
// fails though it only leads back to the folder itself. Absolute names, backslashes, line breaks
// and the empty name are refused too.
TEST(PackageArchiveTest, EntryNamesStayInsideTheirFolder) {
    struct Case {
        const char* name;
        const char* relative;  // null: refused
    };
    const std::vector<Case> cases = {
        {"maps/a.map", "maps/a.map"},   {"./maps//a.map", "maps/a.map"}, {"a", "a"},
        {"dir/", "dir"},                {"../a", nullptr},               {"maps/../../a", nullptr},
        {"maps/..", nullptr},           {"/etc/passwd", nullptr},        {"a\\b", nullptr},
        {"a\nb", nullptr},              {"", nullptr},
    };
    for (const Case& c : cases) {
        std::filesystem::path relative;
        std::string why;
        const bool ok = ConfinedEntryName(c.name, relative, why);
        EXPECT_EQ(ok, c.relative != nullptr) << c.name << ": " << why;
        // A failed EXPECT_EQ does not end the test, so both conditions are checked again here;
        // without them a null `relative` could reach the string comparison below.
        if (ok && c.relative) {
            EXPECT_EQ(relative.generic_string(), c.relative) << c.name;
        }
    }
}

TEST(PackageArchiveTest, TheSameFilesGiveTheSameBytesAndUnpackAsWritten) {
    const std::vector<ArchiveFile> files = {{"texts/b.txt", "bee"}, {"a.txt", "ay"}};
    std::string first, second, error;
    ASSERT_TRUE(WriteArchive(files, first, error)) << error;
    // The same two files in the opposite order: equal digests show that the caller's order does
    // not reach the bytes.
    ASSERT_TRUE(WriteArchive({files[1], files[0]}, second, error)) << error;
    EXPECT_EQ(Hash::Sha256Hex(first), Hash::Sha256Hex(second));

    std::string text;
    ASSERT_TRUE(ReadArchiveEntry(first, "texts/b.txt", 100, text, error)) << error;
    EXPECT_EQ(text, "bee");
    // The limit is in bytes of content: "bee" has 3, so 100 lets it through and 2 refuses it.
    EXPECT_FALSE(ReadArchiveEntry(first, "texts/b.txt", 2, text, error));
    EXPECT_FALSE(ReadArchiveEntry(first, "missing", 100, text, error));
    EXPECT_FALSE(ReadArchiveEntry("not an archive at all", "a.txt", 100, text, error));

    ScopedTempDir dir;
    ASSERT_TRUE(UnpackArchive(first, dir.Path(), {}, error)) << error;
    std::ifstream in(dir.Path() / "texts" / "b.txt");
    std::ostringstream read;
    read << in.rdbuf();
    EXPECT_EQ(read.str(), "bee");
}

TEST(PackageArchiveTest, Sha256IsTheStandardDigest) {
    EXPECT_EQ(Hash::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_TRUE(Hash::IsSha256Hex(Hash::Sha256Hex("")));
    // The digest of "abc" again in capitals. Only the lower-case spelling counts as a hash, so one
    // package cannot go by two spellings.
    EXPECT_FALSE(Hash::IsSha256Hex("BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));
}

TEST(PackageCacheTest, APackageIsStoredWholeUnderItsAddressAndHashOrNotAtAll) {
    ScopedTempDir dir;
    const PackageCache cache(dir.Path() / "cache" / "packages");
    std::string archive, error;
    ASSERT_TRUE(WriteArchive({{"a.txt", "ay"}}, archive, error));
    const std::string hash = Hash::Sha256Hex(archive);

    // The given hash belongs to "other", not to these bytes. Refusal has to come before any folder
    // is made, since even the parent "cache" must be missing afterwards.
    EXPECT_FALSE(cache.Store("https://host/a", Hash::Sha256Hex("other"), archive, {}, error));
    EXPECT_NE(error.find("does not match its version hash"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "cache")) << "a refused package leaves no folder behind";

    ASSERT_TRUE(cache.Store("https://host/a", hash, archive, {}, error)) << error;
    EXPECT_TRUE(cache.IsCached("https://host/a", hash));
    // The address is part of the key: the same bytes under another address count as not cached.
    EXPECT_FALSE(cache.IsCached("https://host/b", hash));
    EXPECT_TRUE(std::filesystem::is_regular_file(cache.FolderOf("https://host/a", hash) / "a.txt"));
    int entries = 0;
    // The iterator leaves out only "." and "..", so a leftover folder with a hidden name would be
    // counted as well.
    for (const auto& e : std::filesystem::directory_iterator(cache.root())) entries += e.path().filename() != "" ? 1 : 0;
    EXPECT_EQ(entries, 1) << "no temporary folder is left";
}

}  // namespace
}  // namespace lc
