/*
 * Creates a uniquely named folder under the system temp folder, and file, write and read work on
 * paths inside it. The destructor removes the folder with everything in it.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace sqtest {

TempFolder::TempFolder() {
    const std::string pattern = (fs::temp_directory_path() / "sqtest-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so it needs a writable, NUL-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = buffer.data();
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps cleanup from throwing in a destructor.
    fs::remove_all(path_, ec);
}

std::string TempFolder::write(const std::string& name, const std::string& bytes) const {
    const fs::path target = file(name);
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    out << bytes;
    return target.string();
}

std::string TempFolder::read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    // A file that cannot be opened yields an empty stream, and so an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace sqtest
