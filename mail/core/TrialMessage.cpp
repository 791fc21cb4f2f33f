/*
 * Builds the message for the first ticked contact ahead of a real send and gathers what may go
 * wrong with it. make() measures the main text, rebuilds the selection table, lists its contacts,
 * then renders each report to a JPEG in the given folder and adds it as an attachment. It stops at
 * the first failure with error set, leaving what was gathered until then in the result, so callers
 * have to look at error before using the message.
 */
#include "TrialMessage.h"

#include "DataView.h"
#include "PageDocument.h"
#include "Personalisation.h"
#include "PicturePrimitive.h"
#include "ReportEngine.h"
#include "Scratch.h"
#include "StoreError.h"
#include "TextFit.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace mail {

namespace {

// Paths of the pictures drawn as placeholders on any page of the document, each once, in order of
// first appearance. The cast relies on the kind check before it.
QStringList placeholders(const output::PageDocument &document)
{
    QStringList paths;
    for (int page = 0; page < document.pageCount(); ++page) {
        for (const auto &item : document.page(page).items) {
            if (item->kind() != output::Primitive::Kind::Picture)
                continue;
            auto *picture = static_cast<const output::PicturePrimitive *>(item.get());
            if (picture->isPlaceholder() && !paths.contains(picture->path()))
                paths.append(picture->path());
        }
    }
    return paths;
}

} // namespace

qint64 TrialMessage::wireSize(const QString &text, const QStringList &files, bool inlinePages)
{
    // The factor 3 / 2 leaves room for encoding, and inline pages count the text twice, as plain
    // text and as HTML: 1000 bytes give 2048 + 3000 = 5048.
    qint64 bytes = 2048 + qint64(text.toUtf8().size()) * 3 / 2 * (inlinePages ? 2 : 1); // headers, text, HTML
    // Each begun group of 3 bytes becomes 4 characters, and each 76 of those gain 2 for the line
    // end: 30000 bytes give 40000, then 41052, plus the fixed 400.
    for (const QString &file : files)
        bytes += (QFileInfo(file).size() + 2) / 3 * 4 * 78 / 76 + 400; // base64 in 76-character lines
    return bytes;
}

TrialMessage::Made TrialMessage::make(store::DataView &view, const SendLoop::Design &design,
    const QString &subject, const QString &body, const QString &folder)
{
    Made made;
    made.mainText = view[QStringLiteral("newsletter")].text(QStringLiteral("memo1"));
    try {
        const QString plain = output::newsletterReport(design.whichpage, design.tborder, false);
        if (!plain.isEmpty())
            made.textOverflow = output::describeFit(output::measureMainText(view, plain, made.mainText));
    } catch (const store::StoreError &) {
        // a missing layout is told when the page is made below
    }
    const int rows = output::buildScratch(view, QStringLiteral("tcontacts2"), made.mainText, true);
    view[QStringLiteral("newsletter")].setAgain();
    store::Table &selection = view[QStringLiteral("tcontacts2")];
    for (int row = 1; row <= rows && (row == 1 ? selection.first() : selection.next()); ++row) {
        Contact contact;
        contact.name = (selection.text(QStringLiteral("fname")).trimmed() + u' '
            + selection.text(QStringLiteral("lname")).trimmed())
                           .trimmed();
        contact.address = selection.text(QStringLiteral("email")).trimmed();
        made.contacts.append(contact);
    }
    if (made.contacts.isEmpty()) {
        made.error = QStringLiteral("No contact is ticked.");
        return made;
    }
    // The loop above leaves the table on its last row. The pages are made for the first contact,
    // so it goes back before refillOneRecord() takes a record from it.
    selection.first();
    made.message.recipient = made.contacts.first().address;
    made.message.subject = subject;
    made.message.text = body;

    QStringList reports { output::newsletterReport(design.whichpage, design.tborder, true) };
    if (design.extraimages == u"t")
        reports.append(QStringLiteral("additionalimages"));
    const QString dir = QDir(folder).absolutePath() + u'/';
    for (int i = 0; i < reports.size(); ++i) {
        const QString file
            = dir + (i == 0 ? QStringLiteral("newsletter1.jpg") : QStringLiteral("additionalimages.jpg"));
        if (reports[i].isEmpty()) {
            made.error = QStringLiteral("There is no page layout \"%1\".").arg(design.whichpage);
            return made;
        }
        try {
            store::refillOneRecord(view, QStringLiteral("tcontacts"), QStringLiteral("tcontacts2"));
            std::unique_ptr<output::PageDocument> page
                = output::runReport(view, reports[i], design.swhatbackcolor, 1, 1);
            QString error;
            if (!page || page->pageCount() < 1 || !output::writeJpeg(*page, 0, file, 150, 85, &error)) {
                made.error = error.isEmpty()
                    ? QStringLiteral("The page %1 could not be made.").arg(reports[i])
                    : error;
                return made;
            }
            for (const QString &path : placeholders(*page)) {
                // placeholders() removes repeats within one report; this removes those shared
                // between the two.
                if (!made.missingPictures.contains(path))
                    made.missingPictures.append(path);
            }
        } catch (const std::exception &e) {
            made.error = QString::fromUtf8(e.what());
            return made;
        }
        made.message.attachments.append(file);
    }
    made.bytes = wireSize(body, made.message.attachments, true);
    return made;
}

} // namespace mail
