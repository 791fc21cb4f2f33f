#pragma once

#include <QString>

namespace output {

/// The four design choices that live only in the editor for the run and go with the newsletter to every
/// window that prints, sends or shows it: the layout code (`whichpage`, "1".."9", "A", "B", "C"), the
/// additional-images flag (`extraimages`, "t" adds the page of additional pictures), the theme colour
/// (`swhatbackcolor`, a colour name, or blank or " " for none) and the border flag (`tborder`, "t" for
/// the bordered variant; anything else is plain). A window that is given them keeps its own copy.
struct DesignSettings
{
    QString whichpage = QStringLiteral("1");
    QString extraimages = QStringLiteral("f");
    QString swhatbackcolor = QStringLiteral("blue");
    QString tborder;

    bool attachesImages() const { return extraimages == QLatin1String("t"); }
    bool bordered() const { return tborder == QLatin1String("t"); }
    bool operator==(const DesignSettings &) const = default;
};

} // namespace output
