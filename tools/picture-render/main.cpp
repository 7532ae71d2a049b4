// Renders SVG pictures into PNG files of the same size as the SVG's own width and height.
//
//   qorv_picture_render <art folder> <assets folder>
//
// Every <art folder>/<path>.svg becomes <assets folder>/<path>.png. Text is drawn with the fonts the
// system has (the pictures name DejaVu Sans, which the setup installs).

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

bool RenderOne(const QString& svgPath, const QString& pngPath)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "not a valid SVG: %s\n", qPrintable(svgPath));
        return false;
    }
    const QSize size = renderer.defaultSize();
    if (size.isEmpty()) {
        std::fprintf(stderr, "no size: %s\n", qPrintable(svgPath));
        return false;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter);
    }
    QDir().mkpath(QFileInfo(pngPath).absolutePath());
    // No gamma or time chunks, so that the same drawing gives the same file.
    image.setText({}, {});
    if (!image.convertToFormat(QImage::Format_ARGB32).save(pngPath, "PNG", 100)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pngPath));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts need the GUI application; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: qorv_picture_render <art folder> <assets folder>\n");
        return 2;
    }
    const QDir art(args[1]);
    const QDir assets(args[2]);
    int rendered = 0;
    int failed = 0;
    QDirIterator it(art.absolutePath(), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList sources;
    while (it.hasNext())
        sources << it.next();
    sources.sort();
    for (const QString& source : sources) {
        const QString relative = art.relativeFilePath(source);
        const QString target = assets.absoluteFilePath(relative.left(relative.size() - 4) + QStringLiteral(".png"));
        if (RenderOne(source, target))
            ++rendered;
        else
            ++failed;
    }
    std::printf("%d pictures rendered, %d failed\n", rendered, failed);
    return failed == 0 ? 0 : 1;
}
