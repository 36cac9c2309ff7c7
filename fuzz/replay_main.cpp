// Replays stored inputs through a fuzz target, in name order, so that the seeds and
// every crash input found so far keep passing in the ordinary test run.
// Usage: <target>_replay CORPUS_FOLDER [MORE_FOLDERS ...]. The first folder must hold
// at least one input; the others may be missing or empty. Names starting with a dot
// are not inputs (they keep empty folders in the repository).

#include "fuzz_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> inputsIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> contentsOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " CORPUS_FOLDER [MORE_FOLDERS ...]\n";
        return 2;
    }
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::vector<fs::path> files = inputsIn(argv[i]);
        if (i == 1 && files.empty()) {
            std::cerr << argv[i] << ": no inputs to replay\n";
            return 1;
        }
        for (const fs::path& file : files) {
            // Named before it runs, so that an abort points at the input that caused it.
            std::cerr << "replaying " << file.string() << std::endl;
            const std::vector<std::uint8_t> bytes = contentsOf(file);
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    std::cout << replayed << " inputs replayed, every invariant held\n";
    return 0;
}
