#pragma once
// The program's own pictures. They are drawn as SVG in the resources and rendered here for the
// screen that shows them, so a 2x screen gets twice the pixels drawn from the drawing itself
// rather than a blurred enlargement.
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

// Size of a toolbar picture in logical pixels.
inline constexpr QSize ToolPictureSize{22, 20};
// Number of toolbar pictures.
inline constexpr int ToolPictureCount = 11;

// Renders the SVG resource at `logical` size for a screen of pixel ratio `dpr`. A resource that
// is missing or not a valid drawing gives a transparent picture of that size.
QPixmap RenderPicture(const QString& resource, QSize logical, qreal dpr);

// The toolbar pictures in toolbar order: blank page, open folder, diskette, black cross,
// scissors, two pages, clipboard, undo arrow, redo arrow, magnifying glass, pile of books.
QList<QPixmap> ToolbarPictures(qreal dpr);

// The about box's crossword-grid picture (drawn on 31 x 31 pixels) at `logical` size.
QPixmap AboutGridPicture(QSize logical, qreal dpr);

// The application icon, sharp at every size the desktop asks for.
QIcon ApplicationIcon();
