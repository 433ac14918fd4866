// Feeds arbitrary bytes to the data-file reader as a file on disk, queries it, writes it back
// and reads the written file again. Nothing may crash, hang or read out of bounds.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "datafile/rcm_file.h"
#include "datafile/strings.h"
#include "scratch_folder.h"

namespace {

void writeBytes(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The reader reports problems on the debug log (standard output); keep the run quiet.
    if (!std::freopen("/dev/null", "w", stdout)) return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string input = scratchFolder("datafile").file("in.txt");
    static const std::string output = scratchFolder("datafile").file("out.txt");
    writeBytes(input, data, size);
    auto file = loadDataFile(input);

    // Paths taken from the input itself reach whatever groups it happens to declare.
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& line : datafile::splitLines(text.substr(0, 256))) {
        file->getString(line, 0);
        file->getFloat(line, 1, 0);
        file->setString(line + "::k", line, static_cast<int>(line.size() % 4));
    }
    datafile::splitOutsideStrings(text, ",");
    datafile::splitString(text, " ", "[", "]");
    datafile::splitWords(text);
    datafile::stripQuotes(text);

    if (file->save(output)) loadDataFile(output);
    return 0;
}
