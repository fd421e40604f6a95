// Runs a fuzz target once on every file in the folders (or files) given, the
// way ctest replays the inputs kept under regressions/ and the findings of the
// last fuzzing run. A crash or a sanitizer report fails the test; so does any
// finding of the last run (time-outs and memory blow-ups included), since the
// fuzzer writes files there only for those.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace fs = std::filesystem;

static void runOne(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::printf("replaying %s (%zu bytes)\n", file.c_str(), bytes.size());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
}

int main(int argc, char **argv)
{
    int replayed = 0;
    int findings = 0;
    for (int i = 1; i < argc; ++i) {
        // --findings DIR: the last run's findings, each a failure.
        const bool isFindings = std::strcmp(argv[i], "--findings") == 0 && i + 1 < argc;
        const fs::path path = isFindings ? argv[++i] : argv[i];
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) {
            runOne(path);
            ++replayed;
            continue;
        }
        if (!fs::is_directory(path, ec)) {
            if (isFindings)
                continue;  // no fuzzing run here
            std::fprintf(stderr, "no such input: %s\n", path.c_str());
            return 2;
        }
        std::vector<fs::path> files;
        for (const auto &entry : fs::directory_iterator(path, ec))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path &file : files) {
            if (isFindings) {
                std::fprintf(stderr, "finding of the last fuzzing run: %s\n", file.c_str());
                ++findings;
                // Only a crash shows more when replayed; a time-out would just run long again.
                if (file.filename().string().rfind("crash-", 0) != 0)
                    continue;
            }
            runOne(file);
            ++replayed;
        }
    }
    std::printf("%d input(s) replayed\n", replayed);
    return findings == 0 ? 0 : 1;
}
