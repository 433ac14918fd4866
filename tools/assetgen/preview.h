#pragma once
#include "asset_sink.h"

#include <filesystem>

// Assembles a mock game screen from the files already written under root and
// adds it to the contact sheets.
void previewGameScreen(AssetSink& sink, const std::filesystem::path& root);
