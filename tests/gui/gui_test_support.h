#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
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

// A fresh folder under the system's temporary folder, removed with its files afterwards.
class GuiTempFolder {
  public:
    GuiTempFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("sq_gui_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~GuiTempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    GuiTempFolder(const GuiTempFolder&) = delete;
    GuiTempFolder& operator=(const GuiTempFolder&) = delete;

    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    std::string write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream out(file(name), std::ios::binary);
        out << bytes;
        return file(name);
    }

  private:
    std::filesystem::path path_;
};
