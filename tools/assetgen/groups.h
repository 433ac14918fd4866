#pragma once
#include "asset_sink.h"

// Each group of assets, drawn or synthesised into the sink. Every function
// seeds its own random generator, so the groups can run in any order or thread.
void makeChips(AssetSink& sink);
void makeBoard(AssetSink& sink);
void makeFramePieces(AssetSink& sink);
void makeBackgrounds(AssetSink& sink);
void makeParticles(AssetSink& sink);
void makeCaptions(AssetSink& sink);
void makeBranding(AssetSink& sink);
void makeGameScreen(AssetSink& sink);
void makeOptions(AssetSink& sink);
void makeMapPicture(AssetSink& sink);
void makeMapMarkers(AssetSink& sink);
void makeMapFrames(AssetSink& sink);
void makeSoundEffects(AssetSink& sink);
int musicPieceCount();
void makeMusicPiece(AssetSink& sink, int index);
