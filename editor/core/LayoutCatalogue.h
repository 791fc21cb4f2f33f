#pragma once

#include <QList>
#include <QString>

namespace editor {

/// Where a page's pictures stand beside its main text.
enum class Placement { Beside, Above, Below };

/// One part of a layout page's lower area: side texts (each with its title box) and picture pictureSlots
/// (with title box 3 over them when titled). A part with a tab name is one tab of the page's tab frame.
struct SectionContents
{
    QString tab; ///< tab caption; empty for a part standing on the page itself
    QList<int> sideTexts; ///< 1..3: sideone, sidetwo, sidethree, each with title box 1..3
    QList<int> pictureSlots; ///< picture pictureSlots 1..6
    bool pictureTitle = false; ///< title box 3 over the picture pictureSlots
};

/// What one of the twelve layout pages holds besides the headline and the main text.
struct PageContents
{
    QString code; ///< layout code "1".."9", "A", "B", "C"
    QList<SectionContents> sections;
    bool keepProportions = false; ///< pictures scaled to fit keeping their proportions
    Placement placement = Placement::Beside;
    int pictureColumns = 2; ///< picture frames side by side in a section standing beside the text
    bool picturesOverText = false; ///< the pictures head the text's column; the side texts stand beside
    QString name {}; ///< what the person reads: "Text beside two pictures"
};

/// The table of the twelve layout pages, in page order.
class LayoutCatalogue
{
public:
    static const QList<PageContents> &pages();
    /// 0-based page index of an exact layout code, or -1 for anything else.
    static int pageIndex(const QString &code);
    static QString name(const QString &code); ///< the layout's name, empty for anything but a code
    static QString sideField(int sideText); ///< "sideone", "sidetwo", "sidethree"
    static QString slotField(int slot); ///< "aimage1".."aimage6"
    static QString titleTable(int titleBox); ///< "sidetitle1".."sidetitle3"
};

} // namespace editor
