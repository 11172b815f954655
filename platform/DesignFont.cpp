/*
 * Builds the font from a family list in order of preference; DesignFont only adds the point size
 * to DesignFace's result.
 */
#include "platform/DesignFont.h"

#include <QStringList>

QFont DesignFace() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont DesignFont() {
    QFont font = DesignFace();
    font.setPointSize(8);
    return font;
}
