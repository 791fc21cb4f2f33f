#include "LayoutCatalogue.h"

namespace editor {

namespace {

SectionContents sides(const QString &tab, QList<int> texts) { return SectionContents { tab, texts, {}, false }; }

SectionContents pictures(const QString &tab, QList<int> pictureSlots, bool titled)
{
    return SectionContents { tab, {}, pictureSlots, titled };
}

QList<PageContents> buildPages()
{
    const QList<int> four { 1, 2, 3, 4 };
    const QString side = QStringLiteral("Side Column");
    const QString images = QStringLiteral("Images");
    return {
        { QStringLiteral("1"), { sides(side, { 1, 2 }), pictures(images, four, true) } },
        { QStringLiteral("2"), { sides(side, { 1 }), pictures(images, four, true) } },
        { QStringLiteral("3"),
            { pictures(QStringLiteral("Images 1"), four, true),
                pictures(QStringLiteral("Images 2"), { 5, 6 }, false) } },
        { QStringLiteral("4"), { sides(side, { 1, 2, 3 }), pictures(images, four, true) } },
        { QStringLiteral("5"), { sides({}, { 1, 2, 3 }) } },
        { QStringLiteral("6"), {} },
        { QStringLiteral("7"), { pictures({}, { 1 }, false) }, true, Placement::Above },
        { QStringLiteral("8"), { pictures({}, { 1 }, false) }, true, Placement::Below },
        { QStringLiteral("9"), { pictures({}, { 1, 2 }, true) }, false, Placement::Above },
        { QStringLiteral("A"), { pictures({}, { 1, 2 }, true) }, false, Placement::Below },
        { QStringLiteral("B"), { sides({}, { 1 }), pictures({}, { 1 }, false) } },
        { QStringLiteral("C"), { sides({}, { 1 }), pictures({}, four, true) } },
    };
}

} // namespace

const QList<PageContents> &LayoutCatalogue::pages()
{
    static const QList<PageContents> table = buildPages();
    return table;
}

int LayoutCatalogue::pageIndex(const QString &code)
{
    const QList<PageContents> &all = pages();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).code == code)
            return i;
    }
    return -1;
}

QString LayoutCatalogue::sideField(int sideText)
{
    static const QStringList names { QStringLiteral("sideone"), QStringLiteral("sidetwo"),
        QStringLiteral("sidethree") };
    return names.value(sideText - 1);
}

QString LayoutCatalogue::slotField(int slot) { return QStringLiteral("aimage%1").arg(slot); }

QString LayoutCatalogue::titleTable(int titleBox) { return QStringLiteral("sidetitle%1").arg(titleBox); }

} // namespace editor
