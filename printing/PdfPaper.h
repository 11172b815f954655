#pragma once
// What every PDF the program writes shares (PuzzleExport.cpp): its metadata as XMP from the
// pages' title and details.
#include <QByteArray>

#include "printing/PuzzlePainter.h"

QByteArray PdfMetadata(const TPuzzlePages& pages);
