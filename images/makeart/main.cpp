// makeart: draws every picture the program ships, so no outside artwork is needed.
// Usage: makeart <output folder>. Writes <folder>/images/*, <folder>/imagenotavailable.jpg and
// <folder>/clipart/<theme>/<theme>N.png.

#include "Artwork.h"
#include "Canvas.h"
#include "GifWriter.h"
#include "IcoWriter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

bool save(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    bool ok = false;
    if (path.endsWith(QLatin1String(".gif"))) {
        ok = makeart::GifWriter::write(image, path);
    } else if (path.endsWith(QLatin1String(".jpg"))) {
        QImageWriter writer(path, "jpeg");
        writer.setQuality(92);
        ok = writer.write(makeart::onWhite(image));
    } else {
        ok = image.save(path, "png");
    }
    if (!ok)
        std::fprintf(stderr, "makeart: could not write %s\n", qPrintable(path));
    return ok;
}

bool saveIcon(const QString &path)
{
    QList<QImage> sizes;
    for (int size : { 16, 24, 32, 48, 64, 128 })
        sizes.append(makeart::appIcon(size));
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool ok = makeart::IcoWriter::write(sizes, path);
    if (!ok)
        std::fprintf(stderr, "makeart: could not write %s\n", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeart <output folder>\n");
        return 2;
    }
    // Text needs the font database, which needs a GUI application; offscreen keeps it headless.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime; // Qt wants a private runtime folder even when nothing is shown
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString images = out.filePath(QStringLiteral("images/"));

    const QList<std::pair<QString, std::function<QImage()>>> pictures {
        { images + "icon.png", [] { return makeart::appIcon(256); } },
        { images + "browse.gif", makeart::browseIcon },
        { images + "image.gif", makeart::pictureIcon },
        { images + "pumpkinsmall.gif", [] { return makeart::pumpkin(false); } },
        { images + "pumpkinsmall1.gif", [] { return makeart::pumpkin(true); } },
        { images + "ideas.jpg", makeart::lightbulb },
        { images + "newsletter.jpg", makeart::sampleNewsletter },
        { images + "visa.gif", [] { return makeart::paymentCard(0); } },
        { images + "mastercard.gif", [] { return makeart::paymentCard(1); } },
        { images + "paypal_logo1.gif", [] { return makeart::paymentCard(2); } },
        { out.filePath(QStringLiteral("imagenotavailable.jpg")), makeart::notAvailable },
    };
    bool ok = saveIcon(images + "icon.ico");
    for (const auto &[path, draw] : pictures)
        ok = save(draw(), path) && ok;
    for (const QString &theme : makeart::clipartThemes()) {
        for (int n = 1; n <= 7; ++n) {
            const QString path = out.filePath(QStringLiteral("clipart/%1/%1%2.png").arg(theme).arg(n));
            ok = save(makeart::clipart(theme, n), path) && ok;
        }
    }
    return ok ? 0 : 1;
}
