#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Thrown by endProgram; main() catches it so nested screen loops unwind cleanly.
struct ProgramEnd : std::exception {
    const char* what() const noexcept override { return "program end"; }
};

// One line on the debug log (standard output).
void debugLog(const std::string& line);

// A modal message box; headless it only writes to the log and never blocks.
void messageBox(const std::string& text);

// Ends the program by unwinding to main().
[[noreturn]] void endProgram();

// Tests may capture the debug log instead of (or besides) printing it.
void setLogCapture(std::string* capture);

} // namespace engine
