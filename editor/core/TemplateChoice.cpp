/*
 * Holds the picker's layout code and images flag from the editor's values to the final answer. The
 * position of a code in codes() links option, tab and code, so each conversion goes through that
 * list.
 */
#include "TemplateChoice.h"

namespace editor {

TemplateChoice::TemplateChoice(const QString &whichpage, const QString &extraimages)
    : m_whichpage(whichpage)
    , m_extraimages(extraimages)
{
}

const QStringList &TemplateChoice::codes()
{
    static const QStringList all { "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C" };
    return all;
}

int TemplateChoice::indexOf(const QString &code)
{
    return int(codes().indexOf(code)); // exact comparison: "a" is no layout code
}

QString TemplateChoice::codeAt(int index)
{
    // layoutCount guards the at() calls, so it has to match the length of codes().
    return index >= 0 && index < layoutCount ? codes().at(index) : QString();
}

void TemplateChoice::chooseLayout(int index)
{
    if (index >= 0 && index < layoutCount)
        m_whichpage = codes().at(index);
}

// An unknown code becomes -1, which the index overload ignores, keeping the earlier choice.
void TemplateChoice::chooseLayout(const QString &code) { chooseLayout(indexOf(code)); }

void TemplateChoice::setAttachImages(bool attach)
{
    m_extraimages = attach ? QStringLiteral("t") : QStringLiteral("f");
}

TemplateChoice::Marks TemplateChoice::marks() const
{
    Marks marks;
    marks.layout = indexOf(m_whichpage);
    if (m_extraimages == QLatin1String("t"))
        marks.answer = Marks::Answer::Yes;
    else if (m_extraimages == QLatin1String("f"))
        marks.answer = Marks::Answer::No;
    return marks;
}

QString TemplateChoice::answer() const
{
    // Code "A" with flag "t" gives "At"; an unknown flag counts as "f".
    return m_whichpage + (attachesImages() ? QStringLiteral("t") : QStringLiteral("f"));
}

} // namespace editor
