#pragma once

#include "DataView.h"
#include "DesignSettings.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace editor {

/// The newsletter editor without its widgets: the private data view with the newsletter record and
/// the chosen side-column titles, and the design settings that live only for the run.
class EditorState : public QObject
{
    Q_OBJECT

public:
    /// Opens newsletter, sidetitle1..3 (per-record buffering) and contacts, each on its first visible
    /// record, applies the full data settings and makes newsletter current.
    explicit EditorState(const QString &dataFolder, QObject *parent = nullptr);

    store::DataView &view() { return m_view; }

    QString whichpage() const { return m_whichpage; }
    QString extraimages() const { return m_extraimages; }
    QString swhatbackcolor() const { return m_swhatbackcolor; }
    QString tborder() const { return m_tborder; }
    QString picturelocation() const { return m_picturelocation; }
    /// The four design settings as they stand, for the windows that print, send or show the newsletter.
    output::DesignSettings design() const
    {
        return { m_whichpage, m_extraimages, m_swhatbackcolor, m_tborder };
    }
    void setSwhatbackcolor(const QString &colour) { m_swhatbackcolor = colour; }
    void setTborder(const QString &flag) { m_tborder = flag; }

    /// A field of the newsletter record as the editor holds it (pending edits included).
    QString field(const QString &name) const;
    /// How many characters a box bound to the field takes: a one-line field's width, and for the long
    /// texts (and paths) far more than any real letter.
    int fieldLimit(const QString &name) const;
    static constexpr int longTextLimit = 1000000;
    /// How many characters a title of the box's table takes (30).
    int titleLimit(int titleBox) const;
    /// Changes a field of the newsletter record; pending until storePending().
    void setField(const QString &name, const QString &value);
    /// Sets the newsletter record again, which stores its pending edits. False when that failed.
    bool storePending();
    bool hasPending() const;
    /// Makes newsletter the current table again (other code may have selected another one) and catches
    /// up with what another window or program stored meanwhile.
    void activate();
    /// Rereads the newsletter record and the chosen titles as stored now; a field with a pending edit here
    /// keeps it. Tells the boxes of each field that changed.
    void catchUp();

    QString chosenTitle(int titleBox) const;
    /// The titles of every visible record of the box's table, in character-code order, duplicates kept.
    QStringList titleChoices(int titleBox) const;
    /// Stores a picked or typed title in the current record of the box's table, forced.
    bool chooseTitle(int titleBox, const QString &text);
    /// After the title list window closed: rereads the table and keeps a visible current record.
    void titlesEdited(int titleBox);

    /// The steps of " Browse": asks for a picture, keeps the answer as picturelocation and writes a
    /// non-empty answer into the slot's path field. True when the path was written.
    bool browse(int slot);

    /// Takes the template picker's two-character answer. Returns the page to show (0-based), or -1
    /// when the first character is no layout code.
    int applyTemplateAnswer(const QString &answer);

signals:
    void fieldChanged(const QString &field);
    void titleChanged(int titleBox);
    void titleChoicesChanged(int titleBox);

private:
    store::Table &newsletter() const;

    store::DataView m_view;
    QString m_whichpage = QStringLiteral("1");
    QString m_extraimages = QStringLiteral("f");
    QString m_swhatbackcolor = QStringLiteral("blue");
    QString m_tborder;
    QString m_picturelocation;
};

} // namespace editor
