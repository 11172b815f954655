#pragma once
// What every PDF the program writes shares (PuzzleExport.cpp): its metadata as XMP from the
// pages' title and details, and the paper of the page settings.
#include <QByteArray>
#include <QPageSize>

#include "printing/PuzzlePainter.h"

QByteArray PdfMetadata(const TPuzzlePages& pages);
QPageSize PaperOf(const TPageSettings& settings);
