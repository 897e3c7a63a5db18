// Behaviour every device store must show, run against the in-memory store and
// the SQLite store.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/store/device_store.h"
#include "platform/store/in_memory_device_store.h"
#include "platform/store/sqlite_device_store.h"
#include "platform/log.h"
#include "ScopedTempDir.h"

namespace lc {
namespace {

// One implementation under test. The path passed to open is a place for a file, which a store
// without one may ignore.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<DeviceStore>(const std::filesystem::path&)> open;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter; without
// it the output would show the raw bytes of the struct.
void PrintTo(const StoreKind& kind, std::ostream* os) { *os << kind.name; }

// Runs each TEST_P below once per StoreKind, so a new store implementation is covered by adding it
// to the list in INSTANTIATE_TEST_SUITE_P.
class DeviceStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { store_ = GetParam().open(dir_.Path() / "store.db"); }

    ScopedTempDir dir_;
    // Declared after dir_, so it is destroyed first and the store is gone before its folder object
    // is.
    std::unique_ptr<DeviceStore> store_;
};

TEST_P(DeviceStoreContract, MissingKeysReadAsTheDefault) {
    EXPECT_FALSE(store_->HasKey("absent"));
    EXPECT_EQ(store_->GetInt("absent"), 0);
    // A default other than 0 shows that the argument itself comes back and not a fixed zero.
    EXPECT_EQ(store_->GetInt("absent", -1), -1);
    EXPECT_EQ(store_->GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(store_->GetString("absent", "0"), "0");
}

TEST_P(DeviceStoreContract, ValuesRoundTripExactly) {
    const float kFloats[] = {0.0f, -0.0f, 1.0f / 3.0f, std::numeric_limits<float>::denorm_min(),
                             std::numeric_limits<float>::max(), -100000.0f, std::numeric_limits<float>::infinity()};
    const int kInts[] = {0, 1, -1, INT_MIN, INT_MAX};
    for (int i : kInts) {
        store_->SetInt("int", i);
        // The default 7 is not among the tested values, so a lost value cannot pass for a stored
        // one.
        EXPECT_EQ(store_->GetInt("int", 7), i);
    }
    for (float f : kFloats) {
        store_->SetFloat("float", f);
        const float back = store_->GetFloat("float", 7.0f);
        // -0.0f equals 0.0f in a comparison, so only the sign bit shows whether the minus
        // survived.
        EXPECT_EQ(std::signbit(back), std::signbit(f));
        EXPECT_EQ(back, f);
    }
    // NaN is unequal even to itself, which keeps it out of the loop above and calls for isnan.
    store_->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(store_->GetFloat("nan", 1.0f)));

    // The length is given explicitly because construction from a plain literal would stop at the
    // NUL and leave just "a".
    const std::string withNul("a\0b", 3);
    // 1 << 20 is 1,048,576 characters.
    const std::string large(1 << 20, 'x');
    for (const std::string& s : {std::string("Plexor,1,2,3"), withNul, large, std::string("한국어 ✓")}) {
        store_->SetString("string", s);
        EXPECT_EQ(store_->GetString("string", "d"), s);
    }
}

TEST_P(DeviceStoreContract, EmptyStringIsAValueNotAMissingKey) {
    store_->SetString("empty", "");
    EXPECT_TRUE(store_->HasKey("empty"));
    EXPECT_EQ(store_->GetString("empty", "default"), "");
    store_->SetInt("", 9);
    EXPECT_EQ(store_->GetInt(""), 9);
    // A default-constructed view has no characters and no address.
    store_->SetString("null-view", std::string_view{});
    // SQLite binds a null text pointer as NULL, not as empty text, so a store that passed the
    // view's address straight on would not keep an empty string here.
    EXPECT_EQ(store_->GetString("null-view", "default"), "");
    store_->SetInt(std::string_view{}, 10);
    // The default-constructed view and "" are the same key, so the 10 has replaced the 9.
    EXPECT_EQ(store_->GetInt(""), 10);
}

TEST_P(DeviceStoreContract, ReadWithAnotherTypeYieldsTheDefault) {
    store_->SetInt("k", 5);
    EXPECT_EQ(store_->GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(store_->GetString("k", "d"), "d");
    // Writing under another type replaces the entry together with its type, so the old integer is
    // no longer readable.
    store_->SetFloat("k", 2.0f);
    EXPECT_EQ(store_->GetInt("k", -1), -1);
    store_->SetString("k", "12");
    // The text "12" is not parsed into a number, although it looks like one.
    EXPECT_EQ(store_->GetInt("k", -1), -1);
    EXPECT_EQ(store_->GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(store_->GetString("k"), "12");
}

TEST_P(DeviceStoreContract, KeysAreOpaqueText) {
    // Quotes and SQL fragments would break a statement built by joining strings, "%" and "_" are
    // LIKE wildcards, and "?1" is a parameter marker. The last two keys differ only after a NUL,
    // so cutting keys at the NUL would merge them.
    const std::string kKeys[] = {"it's",
                                 "say \"hi\"",
                                 "a; DROP TABLE entries; --",
                                 "' OR '1'='1",
                                 "%",
                                 "_",
                                 "?1",
                                 "line\nbreak",
                                 std::string("nul\0key", 7),
                                 "nul"};
    // All ten keys are written before any is read, with the values 100 to 109, so two keys that
    // collide show up as a wrong number.
    for (size_t i = 0; i < std::size(kKeys); ++i) store_->SetInt(kKeys[i], static_cast<int>(i) + 100);
    for (size_t i = 0; i < std::size(kKeys); ++i) EXPECT_EQ(store_->GetInt(kKeys[i]), static_cast<int>(i) + 100) << i;
    EXPECT_FALSE(store_->HasKey("' OR 1=1 --"));
    EXPECT_FALSE(store_->HasKey("it"));
    // Taken as a pattern, "%" would match every key; "_" surviving shows that the deletion
    // compares exactly.
    store_->DeleteKey("%");
    EXPECT_FALSE(store_->HasKey("%"));
    EXPECT_TRUE(store_->HasKey("_"));
}

TEST_P(DeviceStoreContract, DeleteKeyAndDeleteAll) {
    store_->SetInt("a", 1);
    store_->SetString("b", "x");
    store_->DeleteKey("a");
    // Deleting a key that does not exist must do no harm.
    store_->DeleteKey("never-set");
    EXPECT_FALSE(store_->HasKey("a"));
    EXPECT_EQ(store_->GetInt("a", -1), -1);
    EXPECT_TRUE(store_->HasKey("b"));
    store_->DeleteAll();
    EXPECT_FALSE(store_->HasKey("b"));
    // DeleteAll empties the store but leaves it usable.
    store_->SetInt("a", 2);
    EXPECT_EQ(store_->GetInt("a"), 2);
}

std::unique_ptr<DeviceStore> OpenInMemory(const std::filesystem::path&) {
    return std::make_unique<InMemoryDeviceStore>();
}
std::unique_ptr<DeviceStore> OpenSqlite(const std::filesystem::path& file) {
    return std::make_unique<SqliteDeviceStore>(file);
}

// The lambda makes the kind's name the test's suffix, as in MissingKeysReadAsTheDefault/InMemory.
// GoogleTest requires such names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stores, DeviceStoreContract,
                         ::testing::Values(StoreKind{"InMemory", OpenInMemory}, StoreKind{"Sqlite", OpenSqlite}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteDeviceStore, ValuesSurviveReopen) {
    ScopedTempDir dir;
    // Neither folder exists yet, so opening the store has to create both levels.
    const auto file = dir.Path() / "nested" / "folder" / "store.db";
    {
        SqliteDeviceStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("coins", 1250);
        store.SetFloat("LastCrossRewardTime", -100000.0f);
        store.SetString("CurrentDate", "638712864000000000");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        // A second write to the same key, so the reopened store must show 1300 and not 1250.
        store.SetInt("coins", 1300);
    }
    // Starts only after the first store has closed, so it records just what reopening logs:
    // nothing.
    LogCapture log;
    SqliteDeviceStore store(file);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(store.GetInt("coins"), 1300);
    EXPECT_EQ(store.GetFloat("LastCrossRewardTime"), -100000.0f);
    EXPECT_EQ(store.GetString("CurrentDate"), "638712864000000000");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_TRUE(store.LastError().empty());
}

TEST(DeviceStoreRegistry, DefaultsToMemoryAndFallsBackWhenGivenNull) {
    CurrentDeviceStore().SetInt("registry.k", 3);
    EXPECT_EQ(CurrentDeviceStore().GetInt("registry.k"), 3);

    auto installed = std::make_unique<InMemoryDeviceStore>();
    // Taken before the move, which leaves the unique_ptr empty; it serves to compare addresses.
    DeviceStore* raw = installed.get();
    InstallDeviceStore(std::move(installed));
    EXPECT_EQ(&CurrentDeviceStore(), raw);
    EXPECT_FALSE(CurrentDeviceStore().HasKey("registry.k"));
    CurrentDeviceStore().SetInt("registry.mine", 1);

    InstallDeviceStore(nullptr);
    // Installing null drops the installed store, and CurrentDeviceStore() still returns a usable
    // one without its keys.
    EXPECT_FALSE(CurrentDeviceStore().HasKey("registry.mine"));
    CurrentDeviceStore().SetInt("registry.k", 4);
    EXPECT_EQ(CurrentDeviceStore().GetInt("registry.k"), 4);
    // The registry is shared by the whole process, so the test ends by putting it back on its
    // default.
    InstallDeviceStore(nullptr);
}

}  // namespace
}  // namespace lc
