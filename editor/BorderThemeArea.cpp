/*
 * Asks whether the layout is to have a border and shows four small sample pictures. Both options
 * lead to answer(), which shows or hides the image button and reports the flag when it changes;
 * the button runs the picture window and reports its closing. The chosen pictures do not come back
 * from that window by themselves: once the area is built, the samples change when showSamples() is
 * called with new paths.
 */
#include "BorderThemeArea.h"

#include "Attempt.h"
#include "Folders.h"
#include "PictureFrame.h"
#include "PlainLabel.h"
#include "RenderContext.h"
#include "borderimages.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace editor {

BorderThemeArea::BorderThemeArea(std::shared_ptr<output::RenderContext> context, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("bordertheme"));
    auto *label = shell::plainLabel(tr("  Border Theme  "), this);

    m_yes = new QRadioButton(tr("Yes"), this);
    m_yes->setObjectName(QStringLiteral("borderyes"));
    m_no = new QRadioButton(tr("No"), this);
    m_no->setObjectName(QStringLiteral("borderno"));
    // Marked before the signals are connected, so this default does not count as an answer and the
    // flag stays empty until the user chooses.
    m_no->setChecked(true);
    auto *answers = new QButtonGroup(this);
    answers->addButton(m_yes);
    answers->addButton(m_no);
    connect(m_yes, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            answer(true);
    });
    connect(m_no, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            answer(false);
    });
    // Clicking an option that is already marked toggles nothing, so a first "No" is noticed only
    // through clicked. For a "No" after a "Yes" both signals call answer(), and the second call
    // ends at its flag comparison.
    connect(m_no, &QRadioButton::clicked, this, [this] { answer(false); }); // "No" is marked from the start

    m_selectImages = new QPushButton(
        QIcon(m_context->folders().image(QStringLiteral("browse.gif"))), tr(" Select Images"), this);
    m_selectImages->setObjectName(QStringLiteral("selectimages"));
    m_selectImages->hide();
    connect(m_selectImages, &QPushButton::clicked, this, &BorderThemeArea::selectImages);

    auto *answerRow = new QHBoxLayout;
    answerRow->addWidget(m_yes);
    answerRow->addWidget(m_no);
    answerRow->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(makeSamples());
    layout->addLayout(answerRow);
    layout->addWidget(m_selectImages, 0, Qt::AlignLeft);
    layout->addStretch(1);
}

// Four pictures of the border theme: until one is chosen, alternately the two pumpkins.
QLayout *BorderThemeArea::makeSamples()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    for (int i = 0; i < 4; ++i) {
        auto *sample = new PictureFrame(m_context, this);
        sample->setObjectName(QStringLiteral("sample%1").arg(i + 1));
        sample->setAccessibleName(tr("Border theme sample %1").arg(i + 1));
        sample->setFrameShape(QFrame::NoFrame);
        sample->setKeepProportions(true);
        sample->setFixedSize(34, 34);
        row->addWidget(sample);
        m_samples.append(sample);
    }
    row->addStretch(1);
    // Needs the frames in m_samples already; the empty list gives the pumpkins.
    showSamples({});
    return row;
}

void BorderThemeArea::showSamples(const QStringList &borderPictures)
{
    QStringList chosen;
    for (const QString &path : borderPictures) {
        if (!path.trimmed().isEmpty())
            chosen.append(path);
    }
    // The chosen pictures repeat until the frames are full: two pictures A and B show as A, B, A,
    // B, while a fifth one is not shown. The remainder is taken only when something is chosen, so
    // it never divides by zero.
    for (int i = 0; i < m_samples.size(); ++i) {
        const char *pumpkin = i % 2 == 0 ? "pumpkinsmall1.gif" : "pumpkinsmall.gif";
        m_samples.at(i)->setPath(chosen.isEmpty() ? m_context->folders().image(QString::fromLatin1(pumpkin))
                                                  : chosen.at(i % chosen.size()));
    }
}

void BorderThemeArea::answer(bool bordered)
{
    m_selectImages->setVisible(bordered);
    const QString flag = bordered ? QStringLiteral("t") : QStringLiteral("f");
    if (flag == m_flag)
        return;
    // Set before the signal goes out, so a receiver that asks borderFlag() already gets the new
    // value.
    m_flag = flag;
    emit borderFlagChanged(m_flag);
}

void BorderThemeArea::selectImages()
{
    shell::attempt(this, [&] {
        // exec() returns once the window has closed, and its result is not looked at: the signal
        // follows a cancelled window as well as an accepted one.
        borderimages pictures(m_context, window());
        pictures.exec();
        emit borderImagesClosed();
    });
}

} // namespace editor
