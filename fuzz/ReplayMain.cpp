// Every input in fuzz/corpus/<target>/ and fuzz/regressions/<target>/ run
// once through its fuzz target's entry function, in a plain build without
// libFuzzer: what the fuzzers were seeded with and what they once found keeps
// being checked by ctest. A failed check aborts, after the file's name.
//
//   fuzz_regressions FUZZ_FOLDER

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#define RC_FUZZ_ENTRY(name) extern "C" int name##_entry(const std::uint8_t*, std::size_t);
// These three compare the extended real with the hardware's long double,
// which the software extended real is not: that build leaves them out.
#ifndef RC_SOFT_EXTENDED
RC_FUZZ_ENTRY(fuzz_fieldtext)
RC_FUZZ_ENTRY(fuzz_format)
RC_FUZZ_ENTRY(fuzz_real48)
#endif
RC_FUZZ_ENTRY(fuzz_settingstext)
RC_FUZZ_ENTRY(fuzz_picture)
RC_FUZZ_ENTRY(fuzz_commandline)
RC_FUZZ_ENTRY(fuzz_exactfield)
RC_FUZZ_ENTRY(fuzz_factsjson)

namespace {

namespace fs = std::filesystem;

struct Target {
    const char* name;
    int (*entry)(const std::uint8_t*, std::size_t);
};

const Target kTargets[] = {
#ifndef RC_SOFT_EXTENDED
    {"fuzz_fieldtext", fuzz_fieldtext_entry},
    {"fuzz_format", fuzz_format_entry},
    {"fuzz_real48", fuzz_real48_entry},
#endif
    {"fuzz_settingstext", fuzz_settingstext_entry},
    {"fuzz_picture", fuzz_picture_entry},
    {"fuzz_commandline", fuzz_commandline_entry},
    {"fuzz_exactfield", fuzz_exactfield_entry},
    {"fuzz_factsjson", fuzz_factsjson_entry},
};

// Every target of fuzz/, replayed here or not.
const char* const kAllTargets[] = {"fuzz_fieldtext",    "fuzz_format",   "fuzz_real48",
                                   "fuzz_settingstext", "fuzz_picture",  "fuzz_commandline",
                                   "fuzz_exactfield",   "fuzz_factsjson"};

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
            if (e.is_regular_file()) {
                files.push_back(e.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

int replay(const Target& target, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::fprintf(stderr, "%s %s\n", target.name, file.string().c_str());
    return target.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FUZZ_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    int status = 0;
    // A folder of inputs for a target this program does not know would
    // silently go unreplayed.
    std::set<std::string> known;
    for (const char* name : kAllTargets) {
        known.insert(name);
    }
    for (const char* kind : {"corpus", "regressions"}) {
        if (!fs::is_directory(root / kind)) {
            continue;
        }
        for (const fs::directory_entry& e : fs::directory_iterator(root / kind)) {
            if (known.count(e.path().filename().string()) == 0) {
                std::fprintf(stderr, "%s: no fuzz target of that name is replayed here\n",
                             e.path().string().c_str());
                status = 1;
            }
        }
    }
    for (const Target& t : kTargets) {
        const std::vector<fs::path> seeds = filesIn(root / "corpus" / t.name);
        const std::vector<fs::path> found = filesIn(root / "regressions" / t.name);
        // Every target has seeds: a replay of nothing would pass on nothing.
        if (seeds.empty()) {
            std::fprintf(stderr, "%s: no seeds in %s\n", t.name,
                         (root / "corpus" / t.name).string().c_str());
            status = 1;
        }
        for (const fs::path& f : seeds) {
            replay(t, f);
        }
        for (const fs::path& f : found) {
            replay(t, f);
        }
        std::printf("%s: %zu seeds, %zu regressions replayed\n", t.name, seeds.size(),
                    found.size());
    }
    return status;
}
