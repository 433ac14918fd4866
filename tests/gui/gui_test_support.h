#pragma once

#include <memory>
#include <string>
#include <vector>

#include "datafile/strings.h"
#include "engine/log.h"
#include "gui/gui.h"

// Helpers shared by the layout suites.

// Captures the debug log while alive; lines() gives what was written so far.
class LogCapture {
  public:
    LogCapture() { engine::setLogCapture(&text_); }
    ~LogCapture() { engine::setLogCapture(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> lines() const { return datafile::splitLines(text_); }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// A layout parsed from text in the current directory, and the log lines it wrote.
struct ParsedGui {
    std::shared_ptr<TGui> gui;
    std::vector<std::string> log;
};

inline ParsedGui parseGui(const std::string& text) {
    LogCapture capture;
    auto gui = std::make_shared<TGui>();
    gui->parseTokens(text);
    gui->readObjects();
    return {gui, capture.lines()};
}
