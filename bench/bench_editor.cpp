// Typing in the editor's main text when it is long: one keystroke (key press, the record's pending
// edit, the repaint) with a 100,000-character main text, on the editor as the program shows it.
// Compared with the same keystroke in a bare QPlainTextEdit holding the same text, in the same run.

#include "Bench.h"
#include "RenderContext.h"
#include "TestFolders.h"

#include "BoundTextEdit.h"
#include "DataFolder.h"
#include "DataView.h"
#include "Folders.h"
#include "LayoutPage.h"
#include "contactdetails.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

constexpr int textLength = 100000;
constexpr int keystrokes = 60;

QString longText()
{
    const QString paragraph = QStringLiteral(
        "We spent the summer at the lake again this year, and the children learnt to sail in the little "
        "boat that Grandpa mended over the winter. The weather was kind for once. ");
    QString text;
    for (int n = 0; text.size() < textLength; ++n)
        text += paragraph + paragraph + (n % 3 == 2 ? QStringLiteral("\n\n") : QStringLiteral("\n"));
    text.truncate(textLength);
    return text;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds per keystroke typed into the middle of the box, each followed by the repaint it causes.
double typeInto(QPlainTextEdit *box)
{
    box->setFocus();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(int(box->document()->characterCount() / 2));
    box->setTextCursor(cursor);
    QApplication::processEvents();
    std::vector<double> times;
    for (int i = 0; i < keystrokes; ++i) {
        const QChar letter = QLatin1Char(char('a' + i % 26));
        QElapsedTimer timer;
        timer.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, letter);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + i % 26, Qt::NoModifier, letter);
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
        box->repaint();
        QApplication::processEvents();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

void run()
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("data"));
    testFolders() = store::Folders(
        root.path(), QStringLiteral(FENDRY_SOURCE_DIR), root.filePath(QStringLiteral("data")));
    store::ensureDataFolder(testFolders().data());
    const QString text = longText();
    {
        store::DataView view(testFolders().data());
        view.open(QStringLiteral("newsletter")).setValue(QStringLiteral("memo1"), text);
    }

    editor::contactdetails editor(std::make_shared<output::RenderContext>(testFolders()));
    editor.resize(1280, 760);
    editor.show();
    QApplication::processEvents();
    const double editorMs = typeInto(editor.currentPage()->mainText());

    QPlainTextEdit bare;
    bare.resize(editor.currentPage()->mainText()->size());
    bare.setPlainText(text);
    bare.show();
    QApplication::processEvents();
    const double bareMs = typeInto(&bare);

    bench::report(QStringLiteral("editor_keystroke_ms_100k"), editorMs);
    bench::report(QStringLiteral("editor_keystroke_ratio_100k"), editorMs / std::max(bareMs, 0.001));
}

static bench::Registrar registrar("editor", run);

} // namespace
