// What is measured is what is painted: no text element of any newsletter layout leaves ink outside its
// frame, on raster pages at 150, 300 and 600 dpi and in the PDF, for a short, a normal and a long letter.

#include "LetterPages.h"
#include "PageDocument.h"
#include "RenderContext.h"
#include "ReportEngine.h"
#include "ReportFixture.h"
#include "TestFolders.h"
#include "TextPrimitive.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

using output::TextPrimitive;

namespace {

constexpr double margin = 24; // points of paper looked at around each frame
constexpr double tolerance = 0.75; // points: the antialiased edge of a glyph touching the frame

// Points of ink outside the frame, in a picture of the frame and its surroundings (margin points each
// side) at dpi.
QString inkOutside(const QImage &image, const QRectF &frame, int dpi)
{
    const double unit = dpi / 72.0;
    const QRectF inside(QPointF(margin - tolerance, margin - tolerance) * unit,
        (frame.size() + QSizeF(2 * tolerance, 2 * tolerance)) * unit);
    const int left = int(std::floor(inside.left()));
    const int right = int(std::ceil(inside.right()));
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const bool within = y + 0.5 > inside.top() && y + 0.5 < inside.bottom();
        for (int x = 0; x < image.width(); ++x) {
            if (within && x == left)
                x = right; // only the paper around the frame is looked at
            if (x < image.width() && qGray(row[x]) < 200 && !inside.contains(QPointF(x + 0.5, y + 0.5)))
                return QStringLiteral("ink at %1,%2 pt from the frame's corner")
                    .arg((x + 0.5) / unit - margin, 0, 'f', 1)
                    .arg((y + 0.5) / unit - margin, 0, 'f', 1);
        }
    }
    return {};
}

QImage paintAlone(const TextPrimitive &text, output::RenderContext &context, int dpi)
{
    const QRectF around = text.frame().adjusted(-margin, -margin, margin, margin);
    QImage image((around.size() * dpi / 72.0).toSize(), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(dpi / 72.0, dpi / 72.0);
    painter.translate(-around.topLeft());
    text.paint(&painter, context);
    return image;
}

} // namespace

class tst_TextInk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void insideItsFrame_data();
    void insideItsFrame();

private:
    std::unique_ptr<LetterPages> m_pages;
};

void tst_TextInk::initTestCase()
{
    QVERIFY(!QFontDatabase::families().isEmpty());
    m_pages = std::make_unique<LetterPages>();
}

void tst_TextInk::insideItsFrame_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("count");
    const QStringList plain = fixture::plainNewsletterLayouts();
    for (const QString &name : plain) {
        for (const QString &report : { name, QStringLiteral("theme") + name }) {
            for (const int count : { 12, 250, 800 })
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 words").arg(report).arg(count)))
                    << report << count;
        }
    }
}

void tst_TextInk::insideItsFrame()
{
    QFETCH(QString, report);
    QFETCH(int, count);
    const auto document = m_pages->page(report, fixture::letter(count));
    QVERIFY(document);
    QList<const TextPrimitive *> texts;
    for (const auto &item : document->page(0).items) {
        if (item->kind() == output::Primitive::Kind::Text)
            texts << static_cast<const TextPrimitive *>(item.get());
    }
    QVERIFY(texts.size() >= 2);

    // 300 and 600 dpi paint large glyphs as outlines, slowly: the normal letter is enough to show them.
    const QList<int> resolutions = count == 250 ? QList<int> { 150, 300, 600 } : QList<int> { 150 };
    for (const int dpi : resolutions) {
        for (const TextPrimitive *text : texts) {
            const QString outside = inkOutside(paintAlone(*text, *m_pages->context, dpi), text->frame(), dpi);
            QVERIFY2(outside.isEmpty(),
                qPrintable(QStringLiteral("%1 at %2 dpi: %3").arg(text->role()).arg(dpi).arg(outside)));
        }
    }

    // In the PDF: each text element alone on a page of its own, read back as pictures.
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    const QString pdf = m_pages->folders.root() + QStringLiteral("/alone.pdf");
    {
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        writer.setPageMargins(QMarginsF());
        writer.setPageSize(QPageSize(QSizeF(612, 792), QPageSize::Point));
        QPainter painter(&writer);
        for (int i = 0; i < texts.size(); ++i) {
            if (i > 0)
                writer.newPage();
            painter.save();
            painter.scale(300 / 72.0, 300 / 72.0);
            painter.translate(-texts[i]->frame().topLeft() + QPointF(margin, margin));
            texts[i]->paint(&painter, *m_pages->context);
            painter.restore();
        }
    }
    const int dpi = 100;
    const QString prefix = m_pages->folders.root() + QStringLiteral("/alone");
    QCOMPARE(QProcess::execute(pdftoppm,
                 { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), pdf, prefix }),
        0);
    for (int i = 0; i < texts.size(); ++i) {
        const QString page = QStringLiteral("%1-%2.pgm")
                                 .arg(prefix)
                                 .arg(i + 1, texts.size() >= 10 ? 2 : 1, 10, QLatin1Char('0'));
        QImage image(page);
        QVERIFY2(!image.isNull(), qPrintable(page));
        image = image.convertToFormat(QImage::Format_RGB32)
                    .copy(QRect(QPoint(),
                        ((texts[i]->frame().size() + QSizeF(2 * margin, 2 * margin)) * dpi / 72.0).toSize()));
        const QString outside = inkOutside(image, texts[i]->frame(), dpi);
        QVERIFY2(outside.isEmpty(),
            qPrintable(QStringLiteral("%1 in the PDF: %2").arg(texts[i]->role(), outside)));
    }
}

QTEST_MAIN(tst_TextInk)
#include "tst_textink.moc"
