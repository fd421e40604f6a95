// Writes the files an install puts beside the program: the icon tree, drawn
// by the program's own painter, and the launcher entry for the installed path.

#include "design/AppIcon.h"
#include "model/AppIdentity.h"
#include "platform/DesktopEntry.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cstdio>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool writeIcons(const QString &root, const QStringList &sizes)
{
    const QString name = QLatin1String(AppIdentity::iconName);
    for (const QString &text : sizes) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size < 1 || size > 1024)
            return false;
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(dir) || !AppIcon::image(size).save(dir + QLatin1Char('/') + name + QStringLiteral(".png")))
            return false;
    }
    // The scalable icon: the same drawing recorded as vector paths.
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(128, 128));
    generator.setViewBox(QRect(0, 0, 128, 128));
    generator.setTitle(QStringLiteral("Mivora"));
    QPainter p(&generator);
    AppIcon::paint(p, QRectF(0, 0, 128, 128));
    p.end();
    // Qt sizes the picture in millimetres; an icon is sized by its view box alone.
    QString text = QString::fromUtf8(svg.data());
    text.replace(QRegularExpression(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\"")),
                 QStringLiteral("<svg width=\"128\" height=\"128\""));
    return writeFile(QStringLiteral("%1/hicolor/scalable/apps/%2.svg").arg(root, name), text.toUtf8());
}

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Build logs stay clean of the platform's chatter (no runtime folder during a build);
    // failures are reported through the exit code.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(quietHandler);
    // Drawing needs no display: this runs during builds and installs.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    if (args.size() == 4 && args[1] == QLatin1String("icons"))
        ok = writeIcons(args[2], args[3].split(QLatin1Char(','), Qt::SkipEmptyParts));
    else if (args.size() == 4 && args[1] == QLatin1String("entry"))
        ok = writeFile(args[3], DesktopEntry::launcher(args[2]));
    else
        std::fprintf(stderr, "usage: mivora-desktop-files icons <folder> <size,size,...>\n"
                             "       mivora-desktop-files entry <installed program> <file>\n");
    if (!ok)
        std::fprintf(stderr, "mivora-desktop-files: could not write the files\n");
    return ok ? 0 : 1;
}
