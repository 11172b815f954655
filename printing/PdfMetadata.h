#pragma once
// A PDF's document metadata as XMP, for every PDF the program writes: its title and, when there
// is one, its author. Qt's writer has no author field of its own; readers take dc:creator as
// the author.
#include <QByteArray>
#include <QString>

QByteArray PdfMetadata(const QString& title, const QString& author);
