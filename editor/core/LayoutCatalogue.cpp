/*
 * Describes the layouts as data: which side texts and picture slots each page holds, how they are
 * arranged, and what the layout is called. buildPages fills the table once, and pages() hands out
 * that one copy. Lookups by code go through pageIndex, whose result is a position in the table, so
 * the order of the entries is part of the contract with callers. The remaining functions turn box
 * and slot numbers, counted from 1, into the field and table names used in the store.
 */
#include "LayoutCatalogue.h"
#include <QCoreApplication>

namespace editor {

namespace {

SectionContents sides(const QString &tab, QList<int> texts)
{
    return SectionContents { tab, texts, {}, false };
}

// A titled picture part uses title box 3, which side text 3 also has; on code "4", which holds
// both, the two stand for the same sidetitle3 title.
SectionContents pictures(const QString &tab, QList<int> pictureSlots, bool titled)
{
    return SectionContents { tab, {}, pictureSlots, titled };
}

// An entry's position is its page index: "1" is 0, "9" is 8, "A" is 9 and "C" is 11, so inserting
// one shifts those after it. Trailing values follow the member order of PageContents; for "B" they
// mean proportions not kept, pictures beside the text, one picture column, and pictures heading
// the text's column.
QList<PageContents> buildPages()
{
    const QList<int> four { 1, 2, 3, 4 };
    const QString side = QT_TRANSLATE_NOOP("editor", "Side Column");
    const QString images = QT_TRANSLATE_NOOP("editor", "Images");
    // The names and tabs are kept in English here and shown translated.
    // Each page stands as its printed page does: the pictures and side columns where the layout
    // prints them.
    QList<PageContents> pages {
        { QStringLiteral("1"), { sides(side, { 1, 2 }), pictures(images, four, true) } },
        { QStringLiteral("2"), { sides(side, { 1 }), pictures(images, four, true) } },
        { QStringLiteral("3"),
            { pictures(QStringLiteral("Images 1"), four, true),
                pictures(QStringLiteral("Images 2"), { 5, 6 }, false) } },
        { QStringLiteral("4"), { sides(side, { 1, 2, 3 }), pictures(images, four, true) } },
        { QStringLiteral("5"), { sides({}, { 1, 2, 3 }) }, false, Placement::Below },
        { QStringLiteral("6"), {} },
        { QStringLiteral("7"), { pictures({}, { 1 }, false) }, true, Placement::Above },
        { QStringLiteral("8"), { pictures({}, { 1 }, false) }, true, Placement::Below },
        { QStringLiteral("9"), { pictures({}, { 1, 2 }, true) }, false, Placement::Beside, 1 },
        { QStringLiteral("A"), { pictures({}, { 1, 2 }, true) }, false, Placement::Below },
        { QStringLiteral("B"), { pictures({}, { 1 }, false), sides({}, { 1 }) }, false, Placement::Beside, 1,
            true },
        { QStringLiteral("C"), { sides({}, { 1 }), pictures({}, four, true) } },
    };
    const QStringList names { QCoreApplication::translate(
                                  "editor", "Two side columns, the text and four pictures"),
        QT_TRANSLATE_NOOP("editor", "A side column beside the text, four pictures below"),
        QT_TRANSLATE_NOOP("editor", "The text over six pictures"),
        QT_TRANSLATE_NOOP("editor", "Three side columns and four pictures"),
        QT_TRANSLATE_NOOP("editor", "The text over three side columns"),
        QT_TRANSLATE_NOOP("editor", "The text alone"),
        QT_TRANSLATE_NOOP("editor", "A large picture over the text"),
        QT_TRANSLATE_NOOP("editor", "The text over a large picture"),
        QT_TRANSLATE_NOOP("editor", "The text beside two pictures"),
        QT_TRANSLATE_NOOP("editor", "The text over two pictures"),
        QT_TRANSLATE_NOOP("editor", "A picture over the text, a side column beside"),
        QT_TRANSLATE_NOOP("editor", "A side column, the text and four pictures") };
    // Names are matched by position alone, so an entry added or moved above needs its name at the
    // same place; value() leaves the name empty if the list is too short.
    for (int i = 0; i < pages.size(); ++i)
        pages[i].name = names.value(i);
    return pages;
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
        // The comparison is exact, letter case included: "a", "10" and an empty code all end in
        // -1.
        if (all.at(i).code == code)
            return i;
    }
    return -1;
}

QString LayoutCatalogue::name(const QString &code)
{
    const int index = pageIndex(code);
    // The test for -1 has to come before at(), which accepts only valid indexes.
    return index < 0 ? QString()
                     : QCoreApplication::translate("editor", pages().at(index).name.toUtf8().constData());
}

QString LayoutCatalogue::sideField(int sideText)
{
    static const QStringList names { QStringLiteral("sideone"), QStringLiteral("sidetwo"),
        QStringLiteral("sidethree") };
    // value() gives an empty name for 0 or 4. slotField and titleTable below check no range: slot
    // 7 would give "aimage7".
    return names.value(sideText - 1);
}

QString LayoutCatalogue::slotField(int slot) { return QStringLiteral("aimage%1").arg(slot); }

QString LayoutCatalogue::titleTable(int titleBox) { return QStringLiteral("sidetitle%1").arg(titleBox); }

} // namespace editor
