/*
 * Frees nested blocks with an explicit stack instead of recursion.
 */
#include "gui/gui_entry.h"

TGuiBlock::~TGuiBlock() {
    GuiEntries pending = std::move(entrys);
    while (!pending.empty()) {
        GuiEntryPtr entry = std::move(pending.back());
        pending.pop_back();
        // An entry still shared elsewhere is left whole, and its other owner frees it.
        if (entry.use_count() != 1) continue;
        if (auto* block = dynamic_cast<TGuiBlock*>(entry.get())) {
            for (auto& child : block->entrys)
                pending.push_back(std::move(child));
            block->entrys.clear();
        }
    }
}
