#pragma once
#include "asset_sink.h"

#include <filesystem>

// Assembles the main menu and the panels over it from the files written under
// root, the layouts and the texts under content, and adds them to the contact sheets.
void previewMenuScreens(AssetSink& sink, const std::filesystem::path& root,
                        const std::filesystem::path& content);
