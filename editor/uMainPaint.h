#pragma once
// The image caches the main window's grid drawing keeps (uMainPaint.cpp), sized for every
// different cell it may meet.
#include <memory>

class TCellImageCache;

// Plain cells: their look and letter.
std::unique_ptr<TCellImageCache> NewCellImages();
// Numbered cells without their letter: their look and number.
std::unique_ptr<TCellImageCache> NewNumberedCellImages();
