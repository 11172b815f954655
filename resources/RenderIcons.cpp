// Build-time tool: renders the application icon's SVG into the PNG sizes a desktop's icon theme
// expects, each drawn from the vector at its own size.
// Usage: lexi_render_icons ICON.svg OUTPUT_FOLDER SIZE...
// Writes OUTPUT_FOLDER/SIZExSIZE/apps/lexigrid.png for each size.
#include <QDir>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: lexi_render_icons ICON.svg OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "lexi_render_icons: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (int i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "lexi_render_icons: bad size %s\n", qPrintable(args[i]));
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        if (!QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/lexigrid.png"))) {
            std::fprintf(stderr, "lexi_render_icons: cannot write into %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
