// The save data read back from outside: the cloud save payload ('p' first) and
// the stored stage record ('r' first).
// Properties: a refused payload writes nothing; a payload that is applied saves
// a text that restores on a fresh install and saves again to the same text; a
// stored record that reads writes back a record that reads the same.

#include "FuzzSupport.h"
#include "gamedata/GameDataGenerator.h"
#include "gamedata/GameInfo.h"
#include "gamedata/StageRecord.h"
#include "gamedata/TableText.h"
#include "platform/resources.h"
#include "platform/store/in_memory_device_store.h"
#include "services/EventLog.h"

using namespace lc;

namespace {

class CountingStore : public InMemoryDeviceStore {
public:
    int writes = 0;
    void SetInt(std::string_view key, int value) override {
        ++writes;
        InMemoryDeviceStore::SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        ++writes;
        InMemoryDeviceStore::SetFloat(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        ++writes;
        InMemoryDeviceStore::SetString(key, value);
    }
    void DeleteKey(std::string_view key) override {
        ++writes;
        InMemoryDeviceStore::DeleteKey(key);
    }
    void DeleteAll() override {
        ++writes;
        InMemoryDeviceStore::DeleteAll();
    }
};

// A fresh install on the shipped tables, with a little progress.
CountingStore& FreshInstall(bool withProgress) {
    auto store = std::make_unique<CountingStore>();
    CountingStore& ref = *store;
    InstallDeviceStore(std::move(store));
    GameInfo::ResetInstance();
    GameInfo& info = GameInfo::Instance();
    info.InitStage();
    info.InitCharacterInfo();
    if (withProgress) {
        info.SaveStage(eStageType::Normal, 0, true, false, 2, 75.0f);
        info.SetAddedCoin(40);
        info.SaveActingCnt(eActing::Cut, 3);
    }
    ref.writes = 0;
    return ref;
}

void Payload(std::string_view text) {
    CountingStore& store = FreshInstall(true);
    GameInfo& info = GameInfo::Instance();
    const std::string before = info.MakeSaveData();
    if (!info.ParseAndSaveData(text)) {
        LC_FUZZ_CHECK(store.writes == 0, "a refused payload writes nothing");
        LC_FUZZ_CHECK(info.MakeSaveData() == before, "a refused payload changes nothing");
        return;
    }
    const std::string saved = info.MakeSaveData();
    FreshInstall(false);
    LC_FUZZ_CHECK(GameInfo::Instance().ParseAndSaveData(saved), "a saved payload restores: " + saved);
    LC_FUZZ_CHECK(GameInfo::Instance().MakeSaveData() == saved, "restore then save gives the same text: " + saved);
}

void Record(std::string_view text) {
    StageRecord record;
    std::string problem;
    const StageRecordRead read = ParseStageRecord(text, record, problem);
    if (read == StageRecordRead::Damaged) LC_FUZZ_CHECK(!problem.empty(), "a damaged record says why");
    if (read != StageRecordRead::Read) return;
    StageRecord again;
    LC_FUZZ_CHECK(ParseStageRecord(FormatStageRecord(record), again, problem) == StageRecordRead::Read,
                  "a record that reads writes back one that reads");
    LC_FUZZ_CHECK(again.bClear == record.bClear && again.bLock == record.bLock && again.StarCnt == record.StarCnt &&
                      again.Percent == record.Percent,
                  "a record reads back the same: " + FormatStageRecord(record));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    EventLog::SetPath("/dev/null");
    Resources::SetDataDir(fuzz::DataDir());
    GameDataGenerator tables;
    tables.Unload();
    if (!tables.Initialize(CsvTextLoader())) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    if (data[0] == 'r') Record(text);
    else Payload(text);
    return 0;
}
