#include "platform/Colors.h"

#include <QApplication>
#include <QPalette>

namespace {

// The toolkit's system colour indices this program can meet, with their palette roles;
// every other index falls back to the window-text colour.
QPalette::ColorRole RoleOf(int index) {
    switch (index) {
    case 1: return QPalette::Window;      // desktop
    case 4: return QPalette::Button;      // menu
    case 5: return QPalette::Base;        // window
    case WindowTextIndex: return QPalette::WindowText;
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;     // button face
    case 18: return QPalette::ButtonText;
    default: return QPalette::WindowText;
    }
}

}  // namespace

QColor ToQColor(TRgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

QColor ToQColor(std::int32_t value) {
    if (IsSystemColor(value))
        return QApplication::palette().color(RoleOf(SystemColorIndex(value)));
    return ToQColor(PlainColorRgb(value));
}
