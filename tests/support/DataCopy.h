#pragma once
// A copy of the game's data folder with some of it left out, as a player's
// damaged install would be; removed with the object.

#include <atomic>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unistd.h>

namespace lc::testing {

class DataCopy {
public:
    // leaveOut: paths relative to the data folder ("maps", "csv/GameText.csv").
    DataCopy(const std::filesystem::path& from, std::initializer_list<std::string_view> leaveOut) {
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("lineclaim-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::copy(from, dir_, std::filesystem::copy_options::recursive);
        for (std::string_view part : leaveOut) std::filesystem::remove_all(dir_ / part);
    }
    ~DataCopy() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    DataCopy(const DataCopy&) = delete;
    DataCopy& operator=(const DataCopy&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

}  // namespace lc::testing
