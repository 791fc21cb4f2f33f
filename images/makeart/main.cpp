// makeart: draws every picture the program ships, so no outside artwork is needed.
// Usage: makeart <output folder>. Writes <folder>/images/*, <folder>/imagenotavailable.jpg and
// <folder>/clipart/<theme>/<theme>N.png, and the desktop icons <folder>/icons/icon-N.png and icon.svg.

#include "Artwork.h"
#include "Canvas.h"
#include "GifWriter.h"
#include "IcoWriter.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Reads a written GIF back and checks it against the picture it came from: the same transparent
// pixels, and opaque colours close to the originals. A fault in the encoder stops the build here.
bool gifMatches(const QImage &picture, const QImage &decoded, int tolerance = 12)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage back = decoded.convertToFormat(QImage::Format_ARGB32);
    if (back.size() != source.size())
        return false;
    qint64 error = 0;
    qint64 opaque = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb a = source.pixel(x, y);
            const QRgb b = back.pixel(x, y);
            if ((qAlpha(a) < 128) != (qAlpha(b) == 0))
                return false;
            if (qAlpha(a) == 255) {
                error += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                    + std::abs(qBlue(a) - qBlue(b));
                ++opaque;
            }
        }
    }
    return opaque == 0 || error / opaque <= tolerance;
}

// Random pixels from 200 colours, with transparent stripes, fill the code table and make the encoder
// restart it many times, which the small shipped pictures never do; they must come back exactly.
bool encoderHoldsUp()
{
    QImage noise(257, 193, QImage::Format_ARGB32);
    quint32 seed = 12345;
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int alpha = x % 50 < 5 ? 0 : 255;
            const int colour = int((seed >> 16) % 200);
            noise.setPixel(x, y, qRgba(colour, (colour * 37) % 256, 255 - colour, alpha));
        }
    }
    const bool ok = gifMatches(noise, QImage::fromData(makeart::GifWriter::encode(noise), "gif"), 0);
    if (!ok)
        std::fprintf(stderr, "makeart: the GIF encoder failed its own check\n");
    return ok;
}

bool save(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    bool ok = false;
    if (path.endsWith(QLatin1String(".gif"))) {
        ok = makeart::GifWriter::write(image, path) && gifMatches(image, QImage(path, "gif"));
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

// The desktop's icon theme: the icon at each usual size, drawn for that size, and as SVG.
bool saveThemeIcons(const QDir &out)
{
    bool ok = true;
    for (int size : makeart::themeIconSizes())
        ok = save(makeart::appIcon(size), out.filePath(QStringLiteral("icons/icon-%1.png").arg(size))) && ok;
    QFile svg(out.filePath(QStringLiteral("icons/icon.svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(makeart::appIconSvg()) < 0 || !svg.flush()) {
        std::fprintf(stderr, "makeart: could not write %s\n", qPrintable(svg.fileName()));
        ok = false;
    }
    return ok;
}

// The "Image not available" card in each language the program is translated into, from the
// program's own translations: imagenotavailable_de.jpg and so on, beside the English one.
bool saveTranslatedCards(const QDir &out, const QString &translations)
{
    bool ok = true;
    for (const QString &language : { QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es") }) {
        QTranslator translator;
        if (!translator.load(QStringLiteral("fendry_") + language, translations)) {
            std::fprintf(
                stderr, "makeart: no translation %s in %s\n", qPrintable(language), qPrintable(translations));
            ok = false;
            continue;
        }
        QCoreApplication::installTranslator(&translator);
        const QString words = QCoreApplication::translate("images", "Image not available");
        ok = save(makeart::notAvailable(words),
                 out.filePath(QStringLiteral("imagenotavailable_%1.jpg").arg(language)))
            && ok;
        QCoreApplication::removeTranslator(&translator);
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    const bool cards = argc == 4 && qstrcmp(argv[1], "--translated-cards") == 0;
    if (argc != 2 && !cards) {
        std::fprintf(stderr,
            "usage: makeart <output folder>\n"
            "       makeart --translated-cards <translations folder> <output folder>\n");
        return 2;
    }
    // Text needs the font database, which needs a GUI application; offscreen keeps it headless.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime; // Qt wants a private runtime folder even when nothing is shown
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication app(argc, argv);
    if (QFontDatabase::families().isEmpty())
        std::fprintf(stderr, "makeart: warning: no fonts installed, pictures will lack their words\n");
    if (cards)
        return saveTranslatedCards(QDir(QString::fromLocal8Bit(argv[3])), QString::fromLocal8Bit(argv[2]))
            ? 0
            : 1;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString images = out.filePath(QStringLiteral("images/"));

    const QList<std::pair<QString, std::function<QImage()>>> pictures {
        { images + "icon.png", [] { return makeart::appIcon(256); } },
        { images + "browse.gif", makeart::browseIcon },
        { images + "image.gif", makeart::pictureIcon },
        { images + "pumpkinsmall.gif", [] { return makeart::pumpkin(false); } },
        { images + "pumpkinsmall1.gif", [] { return makeart::pumpkin(true); } },
        { images + "ideas.jpg", makeart::lightbulb },
        { images + "visa.gif", [] { return makeart::paymentCard(0); } },
        { images + "mastercard.gif", [] { return makeart::paymentCard(1); } },
        { images + "paypal_logo1.gif", [] { return makeart::paymentCard(2); } },
        { out.filePath(QStringLiteral("imagenotavailable.jpg")), [] { return makeart::notAvailable(); } },
    };
    bool ok = encoderHoldsUp() && saveIcon(images + "icon.ico");
    ok = saveThemeIcons(out) && ok;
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
