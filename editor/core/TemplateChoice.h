#pragma once

#include <QString>
#include <QStringList>

namespace editor {

/// The choice the template picker holds: a layout code and the additional-images flag, seeded from the
/// editor's values. Tells which of the twelve options and which of Yes/No to mark, and builds the
/// two-character answer. Layout codes are case-sensitive: "1" to "9", "A", "B", "C".
class TemplateChoice
{
public:
    static constexpr int layoutCount = 12;
    static constexpr int layoutsPerTab = 6;

    /// What the picker marks when it becomes active. An unknown code or flag leaves those marks alone.
    struct Marks
    {
        int layout = -1; ///< index of the option to mark alone, -1 to leave the options as they are
        enum class Answer { Leave, Yes, No } answer = Answer::Leave;
    };

    TemplateChoice(const QString &whichpage, const QString &extraimages);

    static const QStringList &codes();
    static int indexOf(const QString &code); ///< -1 for anything but one of the twelve codes
    static QString codeAt(int index); ///< empty outside 0..11
    static int tabOf(int index) { return index / layoutsPerTab; }
    static int placeOnTab(int index) { return index % layoutsPerTab; }

    QString whichpage() const { return m_whichpage; }
    QString extraimages() const { return m_extraimages; }
    bool attachesImages() const { return m_extraimages == QLatin1String("t"); }

    void chooseLayout(int index); ///< ignored outside 0..11
    void chooseLayout(const QString &code);
    void setAttachImages(bool attach);

    Marks marks() const;
    /// The layout code as it stands followed by "t" when the flag is "t" and "f" otherwise.
    QString answer() const;

private:
    QString m_whichpage;
    QString m_extraimages;
};

} // namespace editor
