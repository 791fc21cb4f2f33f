// A normal letter reads at a comfortable size in every newsletter layout, plain and bordered: the main
// text is never smaller than the side texts beside it, the side texts still fit their narrower columns,
// and headings stay larger than what they head.

#include "LetterPages.h"
#include "PageDocument.h"
#include "RenderContext.h"
#include "ReportEngine.h"
#include "ReportFixture.h"
#include "TestFolders.h"
#include "TestRender.h"
#include "TextFit.h"
#include "TextPrimitive.h"

#include <QFontDatabase>
#include <QTest>

// Each row is first measured with measureMainText() and then laid out as a real page, and the two
// must agree before the sizes on the page are compared with one another.
class tst_BodySize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void normalLetter_data();
    void normalLetter();

private:
    // Made once and shared by the rows; each row overwrites the stored main text with its own.
    std::unique_ptr<LetterPages> m_pages;
};

void tst_BodySize::initTestCase()
{
    // Text cannot be measured without fonts. A failure here keeps the rows from running, so they
    // never meet an empty m_pages.
    QVERIFY(!QFontDatabase::families().isEmpty());
    m_pages = std::make_unique<LetterPages>();
}

// Twelve layouts, plain and bordered, with two texts each make 48 rows.
void tst_BodySize::normalLetter_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("text");
    const QStringList plain = fixture::plainNewsletterLayouts();
    for (const QString &name : plain) {
        for (const QString &report : { name, QStringLiteral("theme") + name }) {
            QTest::newRow(qPrintable(report + QStringLiteral(", paragraphs")))
                << report << fixture::letter(250);
            QTest::newRow(qPrintable(report + QStringLiteral(", one paragraph")))
                << report << fixture::oneParagraph(250);
        }
    }
}

void tst_BodySize::normalLetter()
{
    QFETCH(QString, report);
    QFETCH(QString, text);
    store::DataView view(m_pages->folders.data());
    view.open(QStringLiteral("newsletter")).first();
    view.select(QStringLiteral("newsletter"));
    const output::MainTextFit fit = output::measureMainText(view, report, text, testContext());
    qInfo("%s: main text %.2f pt", qPrintable(report), fit.pointSize);
    QVERIFY2(fit.fits, qPrintable(output::describeFit(fit)));
    // The small margin absorbs rounding: 10.9999995 pt passes, 10.99 pt does not.
    QVERIFY2(fit.pointSize >= 11 - 1e-6, qPrintable(QStringLiteral("main text at %1 pt").arg(fit.pointSize)));

    const auto document = m_pages->page(report, text);
    QVERIFY2(document, "the test letter could not be stored");
    // Holds plain pointers into the page, so document has to outlive it. Where a role occurs
    // twice, the later text replaces the earlier.
    QHash<QString, const output::TextPrimitive *> texts;
    for (const auto &item : document->page(0).items) {
        // The kind is checked first because the cast itself checks nothing.
        if (item->kind() == output::Primitive::Kind::Text)
            texts.insert(item->role(), static_cast<const output::TextPrimitive *>(item.get()));
    }
    const output::TextPrimitive *main = texts.value(QStringLiteral("main"));
    QVERIFY(main);
    QVERIFY(!main->isCut());
    QCOMPARE(main->pointSize(), fit.pointSize);
    const QString line = QStringLiteral("%1 pt beside the main text's %2 pt");
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString role = it.key();
        const double size = it.value()->pointSize();
        // The prefix matches the side titles too, so neither they nor the side texts may be cut.
        // The size limit after it leaves titles out, as they must be larger.
        if (role.startsWith(QLatin1String("side")))
            QVERIFY2(!it.value()->isCut(), qPrintable(role + QStringLiteral(" does not fit its frame")));
        if (role.startsWith(QLatin1String("side")) && !role.startsWith(QLatin1String("sidetitle")))
            QVERIFY2(size <= main->pointSize() + 1e-6,
                qPrintable(role + QLatin1Char(' ') + line.arg(size).arg(main->pointSize())));
        // "sidetitle" has nine letters, so mid(9) keeps the ending: "sidetitleone" looks up
        // "sideone". The lookup gives null when the title has no side text, and then it is
        // compared with the main text alone.
        if (role.startsWith(QLatin1String("sidetitle"))) {
            // A title heads its side text, or the photos beneath it: larger than either body.
            const output::TextPrimitive *body = texts.value(QStringLiteral("side") + role.mid(9));
            QVERIFY2(size > main->pointSize(),
                qPrintable(role + QLatin1Char(' ') + line.arg(size).arg(main->pointSize())));
            if (body)
                QVERIFY2(size > body->pointSize(),
                    qPrintable(role + QLatin1Char(' ') + line.arg(size).arg(body->pointSize())));
        }
    }
    // A layout without a headline skips this check.
    if (const output::TextPrimitive *headline = texts.value(QStringLiteral("headline")))
        QVERIFY(headline->pointSize() > main->pointSize());
}

// Fonts need a GUI application.
QTEST_MAIN(tst_BodySize)
#include "tst_bodysize.moc"
