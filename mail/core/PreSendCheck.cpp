/*
 * Gathers the facts of a coming newsletter run and turns them into sentences about what would go
 * wrong, which the person can accept or use as a reason to cancel. gather fills an Input from the
 * edition, the mail settings and the first contact's pages. problems works from that Input alone,
 * so its result depends on nothing else that is open or stored. The helpers append to one shared
 * list, so the order of their calls is the order the person reads. confirm shows that list and
 * gives back the decision.
 */
#include "PreSendCheck.h"

#include "HeaderText.h"
#include "MailSettings.h"
#include "MimeBuilder.h"

#include "Asker.h"
#include "EditionPages.h"
#include "PageDocument.h"
#include "PageWords.h"
#include "PicturePrimitive.h"
#include "Spelling.h"
#include "StoreError.h"
#include "TextFit.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

namespace mail {

namespace {

// Both the count in placeholderProblems and the exclusion in nearMisses compare with this one
// spelling, ignoring case, so a text counted as a placeholder is not also reported as a near miss.
const QString placeholder = QStringLiteral("<CONTACTNAME>");

// Walks the pages in order and returns each path once, so a picture used on several pages gives
// one entry. An empty path is kept as an entry too; problems has a separate sentence for it.
QStringList placeholders(const output::PageDocument &document)
{
    QStringList paths;
    for (int page = 0; page < document.pageCount(); ++page) {
        for (const auto &item : document.page(page).items) {
            if (item->kind() != output::Primitive::Kind::Picture)
                continue;
            // The static_cast checks nothing at run time, so the test of the kind above has to
            // stay in front of it.
            auto *picture = static_cast<const output::PicturePrimitive *>(item.get());
            if (picture->isPlaceholder() && !paths.contains(picture->path()))
                paths.append(picture->path());
        }
    }
    return paths;
}

QString who(const PreSendCheck::Contact &contact)
{
    return contact.name.isEmpty() ? QCoreApplication::translate("mail", "A contact without a name")
                                  : contact.name;
}

// Works in two passes. The first reports missing and unusable addresses and groups the names of
// the others by address; the second reports each group with more than one name. If Ann and Bob
// share an address that differs only in its capitals, they fall into one group and the sentence
// says it is ticked 2 times (Ann, Bob).
void addressProblems(const QList<PreSendCheck::Contact> &contacts, QStringList *problems)
{
    QHash<QString, QStringList> byAddress;
    // A QHash has no dependable order, so the keys are also listed as they first appear; walking
    // this list keeps the sentences in the order of the contacts.
    QStringList order;
    for (const PreSendCheck::Contact &contact : contacts) {
        const QString address = contact.address.trimmed();
        if (address.isEmpty()) {
            problems->append(
                QCoreApplication::translate("mail", "%1 has no e-mail address.").arg(who(contact)));
            continue;
        }
        // An unusable address is told for each contact that has it and then skipped, so it does
        // not turn up again among the duplicates.
        if (!HeaderText::isSafeAddress(address)) {
            problems->append(
                QCoreApplication::translate("mail", "%1 has the e-mail address \"%2\", which cannot be used.")
                    .arg(who(contact), HeaderText::stripLineBreaks(address)));
            continue;
        }
        // The lower-case form is only the key for grouping and for the duplicate sentence; the
        // contact's own address stays as it was.
        const QString key = address.toLower();
        if (!byAddress.contains(key))
            order.append(key);
        byAddress[key].append(
            contact.name.isEmpty() ? QCoreApplication::translate("mail", "(no name)") : contact.name);
    }
    for (const QString &key : order) {
        const QStringList &names = byAddress[key];
        if (names.size() > 1)
            problems->append(QCoreApplication::translate(
                "mail", "%1 is ticked %2 times (%3) and would get the newsletter %2 times.")
                                 .arg(key)
                                 .arg(names.size())
                                 .arg(names.join(QStringLiteral(", "))));
    }
}

// Combines the number of exact placeholders with the near misses. A text with only "{CONTACTNAME}"
// has a count of 0 and one miss, so it gets the near-miss sentence alone; saying as well that
// there is no placeholder would tell the same mistake twice.
void placeholderProblems(const QString &mainText, QStringList *problems)
{
    const int count = mainText.count(placeholder, Qt::CaseInsensitive);
    const QStringList misses = PreSendCheck::nearMisses(mainText);
    for (const QString &miss : misses)
        problems->append(QCoreApplication::translate("mail",
            "The main text has \"%1\", which is not replaced by the first name. "
            "Write it as <CONTACTNAME>.")
                             .arg(miss));
    if (count == 0 && misses.isEmpty())
        problems->append(QCoreApplication::translate("mail",
            "The main text has no <CONTACTNAME>, so every contact gets the same "
            "page without their name."));
    // One exact placeholder is the good case and adds nothing; from the second on, the person is
    // told that the rest stay as typed.
    if (count > 1)
        problems->append(QCoreApplication::translate("mail",
            "The main text has <CONTACTNAME> %1 times; only the first is replaced "
            "by the first name, the others print as typed.")
                             .arg(count));
}

} // namespace

qint64 PreSendCheck::wireSize(
    const QString &text, const QList<qint64> &pageBytes, bool inlinePages, const QStringList &pageWords)
{
    // Headers, then the text and the HTML twin in quoted-printable.
    qint64 bytes = 2048 + qint64(MimeBuilder::plainText(text, pageWords).toUtf8().size()) * 3 / 2;
    // Without inline pages there is no HTML part to count, and the pages still weigh in below.
    // With them, each page adds 300 bytes of markup and its escaped words to the escaped text.
    if (inlinePages) {
        qint64 html = text.toHtmlEscaped().toUtf8().size() + 300 * pageBytes.size();
        for (const QString &words : pageWords)
            html += words.toHtmlEscaped().toUtf8().size();
        // Quoted-printable writes an escaped byte as three characters, so the factor 3/2 leaves
        // room for about a quarter of the bytes being escaped.
        bytes += html * 3 / 2;
    }
    // Base64 makes 4 characters of every 3 bytes, rounded up, and each line of 76 characters takes
    // 2 more for its line end. A page of 57000 bytes gives 19000 groups, 76000 characters, 78000
    // with line ends, and 78400 with the allowance for the part's headers. The multiplications
    // come before the division by 76 so that little is lost to rounding.
    for (qint64 page : pageBytes)
        bytes += (page + 2) / 3 * 4 * 78 / 76 + 400; // base64 in 76-character lines
    return bytes;
}

// The first contact's pages as the run builds them, looked at in memory: their missing pictures and
// what they weigh.
void PreSendCheck::lookAtFirstPages(const output::EditionPages &pages, const QString &body, Input &input)
{
    QList<qint64> sizes;
    QStringList words;
    // Index 0 is the first contact, so the caller makes sure that there is one. Either page may be
    // null or empty and is then left out of both the sizes and the words.
    std::unique_ptr<output::PageDocument> made[] = { pages.contactPage(0), pages.additionalPage(0) };
    for (const auto &page : made) {
        if (!page || page->pageCount() < 1)
            continue;
        words.append(output::pageWords(*page));
        for (const QString &path : placeholders(*page)) {
            // The same picture may be missing on both pages; placeholders removes repeats only
            // within one document.
            if (!input.missingPictures.contains(path))
                input.missingPictures.append(path);
        }
        sizes.append(output::EditionPages::jpeg(*page).size());
    }
    input.messageBytes = wireSize(body, sizes, true, words);
}

// Copies what problems needs into a plain Input. Parts that cannot be found out keep their
// defaults, an empty text or 0, and problems reads those as nothing to report.
PreSendCheck::Input PreSendCheck::gather(const SendPlanner::Gathered &gathered, const MailSettings &settings)
{
    const output::Edition &edition = gathered.edition;
    Input input;
    input.server = settings.server;
    input.senderAddress = settings.senderAddress;
    for (const output::EditionRecipient &recipient : edition.recipients)
        input.contacts.append({ recipient.name, recipient.address });
    input.mainText = edition.mainText();
    spell::Spelling &spelling = spell::Spelling::shared();
    input.misspeltWords
        = int(spelling.misspelt(spelling.language(spell::family::mainText), input.mainText).size());
    input.subject = edition.subject;
    // Only the measuring of the main text is guarded. A StoreError leaves textOverflow empty and
    // the rest of the facts are still gathered; other exceptions pass through to the caller.
    try {
        const QString plain = edition.report(false);
        if (!plain.isEmpty() && gathered.pages) {
            output::ReportData data = edition.reportData(QStringLiteral("newsletter"));
            // The report data is narrowed to the newsletter's own record before the main text is
            // measured.
            data.records = { edition.newsletter };
            input.textOverflow
                = output::describeFit(output::measureMainText(data, plain, gathered.pages->context()));
        }
    } catch (const store::StoreError &) {
        // a missing layout is told when the run starts
    }
    // Without a recipient there is no page 0 to build, so messageBytes stays 0 and no picture is
    // listed.
    if (gathered.pages && !edition.recipients.isEmpty())
        lookAtFirstPages(*gathered.pages, edition.message, input);
    return input;
}

// Only an explicit Yes lets the run go on; whatever else the Asker returns counts as a cancel.
bool PreSendCheck::confirm(const QStringList &problems)
{
    if (problems.isEmpty())
        return true;
    QString text
        = QCoreApplication::translate("mail", "Before the newsletter goes out, please look at this:\n");
    for (const QString &problem : problems)
        text += QStringLiteral("\n\u2022 ") + problem;
    text += QCoreApplication::translate("mail", "\n\nSend it anyway, or cancel and put it right first?");
    return ask::asker().choose(QCoreApplication::translate("mail", "Check Before Sending"), text,
               QCoreApplication::translate("mail", "Send Anyway"),
               QCoreApplication::translate("mail", "Cancel"), ask::Asker::Icon::Exclamation,
               ask::Asker::Button::No)
        == ask::Asker::Button::Yes;
}

QStringList PreSendCheck::nearMisses(const QString &mainText)
{
    // A bracket or brace, "contact" and "name" with anything short between them, and perhaps a closing
    // bracket: every such spelling but the exact placeholder is a near miss.
    static const QRegularExpression spelling(
        QStringLiteral("[<{\\[(]\\s*contact[\\s_.-]*name\\s*[>}\\])]?|contact[\\s_.-]*name\\s*[>}\\])]"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList misses;
    QRegularExpressionMatchIterator it = spelling.globalMatch(mainText);
    while (it.hasNext()) {
        const QString found = it.next().captured(0);
        // "<contactname>" equals the placeholder apart from case and is passed over, while
        // "<CONTACT NAME>" and "CONTACTNAME>" are kept. The words without any bracket do not match
        // at all, so ordinary prose about a contact name is left alone. Repeats are dropped only
        // when they are spelt identically.
        if (found.compare(placeholder, Qt::CaseInsensitive) != 0 && !misses.contains(found))
            misses.append(found);
    }
    return misses;
}

QStringList PreSendCheck::problems(const Input &input)
{
    QStringList problems;
    if (input.contacts.isEmpty())
        return problems; // nothing would be sent; the run itself says so
    if (input.server.trimmed().isEmpty())
        problems.append(QCoreApplication::translate(
            "mail", "No mail server is set. Fill it in under \"Configure Email Settings\"."));
    // An empty sender and an unusable one fail the same test but need different advice, so the
    // sentence is chosen afterwards.
    if (!HeaderText::isSafeAddress(input.senderAddress.trimmed()))
        problems.append(input.senderAddress.trimmed().isEmpty()
                ? QCoreApplication::translate(
                    "mail", "No sender address is set. Fill it in under \"Configure Email Settings\".")
                : QCoreApplication::translate("mail",
                    "The sender address \"%1\" is not a usable e-mail address. Check it "
                    "under \"Configure Email Settings\".")
                      .arg(HeaderText::stripLineBreaks(input.senderAddress).trimmed()));
    addressProblems(input.contacts, &problems);
    placeholderProblems(input.mainText, &problems);
    if (!input.textOverflow.isEmpty())
        problems.append(input.textOverflow);
    if (input.misspeltWords > 0)
        problems.append(input.misspeltWords == 1
                ? QCoreApplication::translate("mail", "1 word may be misspelt in the main text.")
                : QCoreApplication::translate("mail", "%1 words may be misspelt in the main text.")
                      .arg(input.misspeltWords));
    for (const QString &path : input.missingPictures)
        problems.append(path.isEmpty() ? QCoreApplication::translate("mail",
                            "A picture of the newsletter cannot be read; it would "
                            "print as \"Image not available\".")
                                       : QCoreApplication::translate("mail",
                                           "The picture %1 is missing or cannot be read; it would "
                                           "print as \"Image not available\".")
                                             .arg(path));
    if (input.subject.trimmed().isEmpty())
        problems.append(QCoreApplication::translate("mail", "The subject is empty."));
    // The limit is 10485760 bytes, and a message of exactly that size is not reported. The size is
    // shown in units of 1000 and in the C locale, so 12000000 bytes read as "12.0 MB" whatever the
    // system language.
    if (input.messageBytes > largestMessage)
        problems.append(
            QCoreApplication::translate("mail",
                "Each message would be about %1 with its pictures; many mail servers "
                "refuse messages over 10 MB.")
                .arg(QLocale::c().formattedDataSize(input.messageBytes, 1, QLocale::DataSizeSIFormat)));
    return problems;
}

} // namespace mail
