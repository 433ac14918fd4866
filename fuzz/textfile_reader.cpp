// Feeds arbitrary bytes to the text-file reader as a file on disk and reads lines and
// bracketed references from it. Nothing may crash, hang or read out of bounds.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "datafile/txt_file.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::freopen("/dev/null", "w", stdout)) return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = scratchFolder("textfile").file("text.txt");
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const TTxtFile file = loadTextFile(path);
    for (int n = -1; n <= file.lines() + 1; n += 1 + file.lines() / 8)
        getTextLine(file, n);

    // The line number of a reference is read from the input's first bytes.
    const std::string number(reinterpret_cast<const char*>(data), size < 12 ? size : 12);
    resolveTextRef("[" + path + "|" + number + "]");
    return 0;
}
