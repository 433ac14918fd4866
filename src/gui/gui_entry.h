#pragma once
#include <memory>
#include <string>
#include <vector>

// The records the layout parser builds and drops once a file is read.

// One token of a layout file: its text (trimmed, without quotes) and its line from 1.
struct TGuiTOken {
    int line = 0;
    std::string txt;
};

// NAME = VALUE inside a block; the name is upper case, the value as tokenised.
struct TGuiEntry {
    std::string name;
    std::string value;

    TGuiEntry() = default;
    TGuiEntry(std::string entryName, std::string entryValue)
        : name(std::move(entryName)), value(std::move(entryValue)) {}
    TGuiEntry(const TGuiEntry&) = delete;
    TGuiEntry& operator=(const TGuiEntry&) = delete;
    virtual ~TGuiEntry() = default;
};

using GuiEntryPtr = std::shared_ptr<TGuiEntry>;
using GuiEntries = std::vector<GuiEntryPtr>;

// NAME { entries }: a nested block.
struct TGuiBlock : TGuiEntry {
    GuiEntries entrys;

    TGuiBlock(std::string blockName, GuiEntries blockEntries)
        : TGuiEntry(std::move(blockName), ""), entrys(std::move(blockEntries)) {}
    // Hostile files nest blocks without limit: the blocks are taken apart one level at a
    // time so that freeing them never recurses.
    ~TGuiBlock() override;
};
