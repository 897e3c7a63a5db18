// Start-up with one of the seven start-up tables replaced by any text: the
// shared start-up (BootGame) loads the tables, builds the game state from them
// (stage lists, characters, language, daily reset) and starts the sounds. A
// table it refuses stops the start with a reason; it must never crash. Then a
// few of the operations that walk the tables run on what was built.

#include <map>

#include "FuzzSupport.h"
#include "TableSet.h"
#include "frame/GameBoot.h"
#include "gamedata/GameInfo.h"
#include "platform/resources.h"
#include "platform/store/device_store.h"
#include "services/EventLog.h"

using namespace lc;

namespace {

std::map<int, std::string>& ShippedTexts() {
    static std::map<int, std::string> texts;
    return texts;
}

void PlayWithTheState() {
    GameInfo& info = GameInfo::Instance();
    const std::string saved = info.MakeSaveData();
    LC_FUZZ_CHECK(info.ParseAndSaveData(saved), "the state's own save payload restores: " + saved);
    info.ClearChallengeModeStageInfo();
    while (info.RandomChallengeModeStage()) info.CurrentStageResultRecord(true, 3, 100.0f);
    for (int i = 0; i < info.GetNormalModeStageLength() && i < 5; ++i) {
        info.SetCurrentSelectedStage(eStageType::Normal, i);
        info.CurrentStageResultRecord(true, info.GetCurrentStageStarCnt(90), 90.0f);
    }
    for (const CharacterInfo& c : std::vector<CharacterInfo>(info.CharacterInfoList)) info.CharacterItemBuy(c.Characteridx);
    info.AdsItemDataSaveAndUpdate();
    info.FacebookItemDataUpdate();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    EventLog::SetPath("/dev/null");
    Resources::SetDataDir(fuzz::DataDir());
    for (int i = 0; i < fuzz::kStartupTables; ++i) {
        const std::string path = "csv/" + std::string(fuzz::TableName(i));
        ShippedTexts()[i] = Resources::LoadText(path).value_or("");
        Resources::RegisterText(path, ShippedTexts()[i]);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int index = fuzz::PickTable(data[0], fuzz::kStartupTables);
    const std::string path = "csv/" + std::string(fuzz::TableName(index));
    Resources::RegisterText(path, std::string(fuzz::Text(data + 1, size - 1)));

    BootOptions boot;
    boot.dataDir = fuzz::DataDir();
    boot.inMemoryStore = true;
    boot.seed = 1;
    std::string error;
    if (BootGame(boot, error)) PlayWithTheState();
    else LC_FUZZ_CHECK(!error.empty(), "a refused start says why");

    Resources::RegisterText(path, ShippedTexts()[index]);
    GameInfo::ResetInstance();
    InstallDeviceStore(nullptr);
    return 0;
}
