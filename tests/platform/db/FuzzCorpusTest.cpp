#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The file reader's fuzz target takes every file of its corpus without a fault; tools/fuzz-database.sh runs it
// for longer under libFuzzer.
TEST(FuzzCorpusTest, ReaderTakesEveryCorpusFile) {
    const std::filesystem::path corpus = std::filesystem::path(VELMORA_SOURCE_DIR) / "tests/platform/db/fuzz-corpus";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::string bytes(std::filesystem::file_size(entry.path()), '\0');
        std::ifstream in(entry.path(), std::ios::binary);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
        ++files;
    }
    EXPECT_GE(files, 8);
}

} // namespace
