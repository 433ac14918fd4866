/*
 * Empty makers for six asset groups, so none of them adds any file.
 */
#include "groups.h"
void makeBackgrounds(AssetSink&) {}
void makeParticles(AssetSink&) {}
void makeCaptions(AssetSink&) {}
void makeBranding(AssetSink&) {}
void makeGameScreen(AssetSink&) {}
void makeOptions(AssetSink&) {}
