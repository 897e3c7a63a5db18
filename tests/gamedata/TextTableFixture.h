#pragma once
// A fresh device store, fresh GameInfo and GameTextManager, an empty data folder
// and registered text tables, so every test sees exactly the texts it names.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TableTestText.h"
#include "gamedata/EmbaddedGameText.h"
#include "gamedata/GameInfo.h"
#include "gamedata/GameText.h"
#include "gamedata/GameTextManager.h"
#include "platform/resources.h"
#include "platform/store/in_memory_device_store.h"

namespace lc::test {

// "tid,Kor tid,Jpn tid,...,Ara tid," — every column says which language it is.
inline std::string LanguageRow(std::string_view tid) {
    static constexpr std::string_view kTags[] = {"Kor",    "Jpn", "Eng", "Fra", "Ity", "Ger", "Spn", "Chn_Ga",
                                                 "Chn_Bu", "Ind", "Por", "Rus", "Thi", "Tur", "Ara"};
    std::string row(tid);
    row += ',';
    for (std::string_view tag : kTags) {
        row += tag;
        row += ' ';
        row += tid;
        row += ',';
    }
    return row;
}

class TextTableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedDataDir_ = Resources::DataDir();
        emptyDataDir_ =
            std::filesystem::temp_directory_path() / ("lineclaim_gamedata_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(emptyDataDir_);
        Resources::SetDataDir(emptyDataDir_);
        InstallDeviceStore(std::make_unique<InMemoryDeviceStore>());
        ResetText();
    }
    void TearDown() override {
        ResetText();
        for (const std::string& path : registered_) Resources::UnregisterText(path);
        Resources::SetDataDir(savedDataDir_);
        std::filesystem::remove_all(emptyDataDir_);
        InstallDeviceStore(nullptr);
    }

    void RegisterGameText(std::initializer_list<std::string_view> rows) {
        Register("csv/GameText", CsvText(rows));
    }
    void Register(std::string path, std::string text) {
        Resources::RegisterText(path, std::move(text));
        registered_.push_back(std::move(path));
    }

private:
    static void ResetText() {
        GameText::UnloadFile();
        EmbaddedGameText::UnloadFile();
        GameTextManager::EmbaddedTextLanguage = ELanguage::None;
        GameTextManager::ResetInstance();
        GameInfo::ResetInstance();
    }

    std::filesystem::path savedDataDir_;
    std::filesystem::path emptyDataDir_;
    std::vector<std::string> registered_;
};

}  // namespace lc::test
