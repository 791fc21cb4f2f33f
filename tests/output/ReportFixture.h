/*
 * Builds the sample data the report tests start from and writes it through a store::DataView. A
 * photograph is painted from a seed, saved as a JPEG, and the path that comes back goes straight
 * into a picture field of the newsletter or of a contact. The letter helpers return text without
 * touching any table, so a test can pass their result wherever a main text is wanted. Filling the
 * newsletter ends with a commit, while contacts and the return address are left uncommitted in the
 * view, so a report on them should be given that same view.
 */
#pragma once

// A realistic newsletter and contact book in a test data folder, with generated photographs written
// as real JPEG files: shared by the report tests and the benchmark.

#include "DataFolder.h"
#include "DataView.h"
#include "PageDocument.h"
#include "Personalisation.h"
#include "ReportEngine.h"
#include "Scratch.h"
#include "TestRender.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <memory>

namespace fixture {

/// A landscape-like photograph: sky, sun and hills, different for each seed.
/// The twelve newsletter layouts without a border; "theme" before a name gives the bordered one.
inline QStringList plainNewsletterLayouts()
{
    // The names are passed to the reports as they stand and with the prefix, "style1" and
    // "themestyle1", so a layout added here is picked up by the body size test in both forms.
    return { QStringLiteral("style1"), QStringLiteral("style2"), QStringLiteral("style3"),
        QStringLiteral("style4"), QStringLiteral("style5"), QStringLiteral("style6"),
        QStringLiteral("style1imagetop"), QStringLiteral("style1imagebottom"), QStringLiteral("style7"),
        QStringLiteral("style7bottom"), QStringLiteral("style8"), QStringLiteral("style9") };
}

// Paints from back to front: sky, sun, three ranges of hills, then the house, each covering part
// of what is already there. Changing the order hides things.
inline QImage photo(const QSize &size, int seed)
{
    // The seed fixes the whole sequence of random numbers, so a picture can be made again in a
    // later run; seed 1 starts the generator at 7936. The sky, sun and hills draw from this one
    // sequence, so an extra draw in between changes everything painted after it.
    QRandomGenerator random(quint32(seed * 7919 + 17));
    // A new QImage holds undefined pixels. The gradient below fills the whole rectangle, so none
    // of them remain.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Hue runs from 190 to 229 and saturation from 90 to 169, at a fixed brightness of 230, so the
    // sky stays blue for every seed.
    const QColor sky = QColor::fromHsv(int(190 + random.bounded(40)), 90 + int(random.bounded(80)), 230);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, sky.darker(140));
    gradient.setColorAt(0.6, sky.lighter(130));
    gradient.setColorAt(1, QColor(250, 220, 170));
    painter.fillRect(image.rect(), gradient);
    const double w = size.width();
    const double h = size.height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 160));
    // Both radii come from the height, which keeps the sun round in any format. At 900 by 600 its
    // radius is 54, its centre 168 down and between 180 and 720 across.
    painter.drawEllipse(QPointF(w * (0.2 + random.bounded(0.6)), h * 0.28), h * 0.09, h * 0.09);
    // Each later range starts lower, at 0.55, 0.68 and 0.81 of the height, and is darker, with
    // brightness 150, 115 and 80, so the nearer hills overlap the farther ones.
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hills;
        hills.moveTo(0, h);
        const double base = h * (0.55 + layer * 0.13);
        // Nine points, 0 to 8, reach from the left edge exactly to the right one. Each rises by
        // less than 12% of the height above the base: at 600 high the farthest ridge lies between
        // 258 and 330.
        for (int i = 0; i <= 8; ++i)
            hills.lineTo(w * i / 8.0, base - random.bounded(h * 0.12));
        hills.lineTo(w, h);
        hills.closeSubpath();
        painter.setBrush(QColor::fromHsv(int(90 + random.bounded(50)), 120 + layer * 30, 150 - layer * 35));
        painter.drawPath(hills);
    }
    // The product is taken before the remainder, so green stays between 60 and 200 for seeds from
    // zero up: seed 1 gives 80, seed 8 gives 60 + 160 % 150 = 70.
    painter.setBrush(QColor(200, 60 + seed * 20 % 150, 60));
    painter.drawRect(QRectF(w * 0.62, h * 0.62, w * 0.1, h * 0.12)); // a little house
    // Painting has to be finished before the image is handed to the caller.
    painter.end();
    return image;
}

// Returns the path it was given, so a call can stand directly as a field's value. The folder must
// exist already, because QImageWriter does not create it.
inline QString writePhoto(const QString &path, const QSize &size, int seed, int quality = 88)
{
    // Naming the format makes the content JPEG whatever the file's suffix.
    QImageWriter writer(path, "jpeg");
    writer.setQuality(quality);
    writer.write(photo(size, seed));
    return path;
}

// Five paragraphs separated by line feeds. The marker in the greeting is plain text here; nothing
// in this function replaces it.
inline const QString longMainText()
{
    return QStringLiteral(
        "Dear <CONTACTNAME>,\n"
        "What a summer it has been! The garden finally gave us more tomatoes than we could eat, so the "
        "kitchen smelled of sauce for most of August. Emma started piano lessons and practises every "
        "evening after supper; the neighbours have been very kind about it.\n"
        "In July we drove up the coast to the lake cabin. Grandpa caught the biggest fish of the week and "
        "has told the story at every meal since, the fish growing a little each time. The children "
        "learned to paddle a canoe and only tipped it over twice.\n"
        "Jack has joined the school soccer team and scored his first goal in September. We are all very "
        "proud, and his grandmother has already knitted him a scarf in the team colours.\n"
        "We hope this letter finds you well, and that we will see you over the holidays. Write back and "
        "tell us your news - we love hearing from you.");
}

// A family letter of count words in paragraphs of about sixty words, as people write them.
inline QString letter(int count)
{
    static const QStringList pool = QStringLiteral(
        "What a summer it has been! The garden finally gave us more tomatoes than we could eat, so the "
        "kitchen smelled of sauce for most of August. Emma started piano lessons and practises every "
        "evening after supper; the neighbours have been very kind about it. Grandpa caught the biggest "
        "fish of the week and has told the story at every meal since. Wonderful extraordinary "
        "responsibilities.")
                                        .split(QLatin1Char(' '));
    QStringList text { QStringLiteral("Dear Alice,\n") };
    // The words start again from the beginning when the pool runs out. Every sixtieth word carries
    // the line feed: 250 words break after 60, 120, 180 and 240 and end in a paragraph of ten. The
    // greeting comes on top of count.
    for (int i = 0; i < count; ++i)
        text << pool[i % pool.size()] + (i % 60 == 59 ? QStringLiteral("\n") : QString());
    return text.join(QLatin1Char(' '));
}

// A letter of count short words in one long paragraph, as written in one go.
inline QString oneParagraph(int count)
{
    static const QStringList pool = QStringLiteral(
        "the garden gave us more tomatoes than we could eat so the kitchen smelled of sauce for most of "
        "August and Emma started piano lessons every evening after supper")
                                        .split(QLatin1Char(' '));
    QStringList text;
    for (int i = 0; i < count; ++i)
        text << pool[i % pool.size()];
    // With no line feed anywhere, the text can break only where lines wrap. The full stop is not
    // counted as a word; a count of 0 gives the full stop alone.
    return text.join(QLatin1Char(' ')) + QLatin1Char('.');
}

/// Fills the newsletter record; pictures go into `pictures` (created) as JPEG files.
inline void fillNewsletter(
    store::DataView &view, const QString &pictures, const QSize &photoSize = QSize(900, 600))
{
    // Must come before the first writePhoto(). A folder that is already there does no harm.
    QDir().mkpath(pictures);
    // Takes the table the view already has open, so this can be called on a fresh view or on one
    // in use.
    store::Table &newsletter = view.isOpen(QStringLiteral("newsletter"))
        ? view[QStringLiteral("newsletter")]
        : view.open(QStringLiteral("newsletter"));
    newsletter.first();
    newsletter.setValue(QStringLiteral("title1"), QStringLiteral("The Henderson Family News"));
    newsletter.setValue(QStringLiteral("memo1"), longMainText());
    newsletter.setValue(QStringLiteral("sideone"),
        QStringLiteral("Grandma turns 80 on October 12th! We are planning a surprise "
                       "party at the community hall. Please keep it a secret."));
    newsletter.setValue(QStringLiteral("sidetwo"),
        QStringLiteral("Thanksgiving at our house this year.\nSchool play: November 18.\n"
                       "Winter break starts December 20."));
    newsletter.setValue(QStringLiteral("sidethree"),
        QStringLiteral("\"The best things in life are the people we love, the places we've "
                       "been, and the memories we've made along the way.\""));
    // Only these six pictures follow photoSize; the extras and borders below have fixed sizes.
    // Seeds 1 to 6, 21 to 32 and 41 to 47 do not overlap, so no two pictures share a seed.
    for (int i = 1; i <= 6; ++i)
        newsletter.setValue(QStringLiteral("aimage%1").arg(i),
            writePhoto(pictures + QStringLiteral("/photo%1.jpg").arg(i), photoSize, i));
    const QStringList captions { "At the lake", "First fish", "Canoe lesson", "Garden harvest",
        "Piano recital", "Soccer goal", "Grandpa's boat", "Sunset", "Picnic", "The cabin", "Campfire",
        "Home again" };
    // Needs a caption for each number: captions[i - 1] reads entries 0 to 11.
    for (int i = 1; i <= 12; ++i) {
        newsletter.setValue(QStringLiteral("bimage%1").arg(i),
            writePhoto(pictures + QStringLiteral("/extra%1.jpg").arg(i), QSize(480, 360), 20 + i));
        newsletter.setValue(QStringLiteral("caption%1").arg(i), captions[i - 1]);
    }
    for (int i = 1; i <= 7; ++i)
        newsletter.setValue(QStringLiteral("themepic%1").arg(i),
            writePhoto(pictures + QStringLiteral("/border%1.jpg").arg(i), QSize(160, 160), 40 + i));
    // LetterPages reads the record back through a new view, so a failed store ends the run here
    // with its reason rather than later with puzzling pages.
    if (const store::CommitResult stored = newsletter.commit(true); !stored)
        qFatal("The test newsletter could not be stored: %s", qPrintable(stored.failure.sentence));
}

struct Person
{
    const char *first;
    const char *last;
};

/// Appends `count` ticked contacts with every field filled; every third has a picture.
inline void addContacts(store::DataView &view, int count, const QString &pictures)
{
    // The loop picks a person with i % 8, so a change in the number of entries has to be made
    // there too, and in the test that starts numbering the first names at 8.
    static const Person people[]
        = { { "Alice", "Martin" }, { "Bob", "Nguyen" }, { "Carol", "Okafor" }, { "David", "Schmidt" },
              { "Ellen", "Brown" }, { "Frank", "Rossi" }, { "Grace", "Kim" }, { "Henry", "Dubois" } };
    QDir().mkpath(pictures);
    store::Table &contacts = view.isOpen(QStringLiteral("contacts")) ? view[QStringLiteral("contacts")]
                                                                     : view.open(QStringLiteral("contacts"));
    for (int i = 0; i < count; ++i) {
        const Person &person = people[i % 8];
        contacts.append();
        // From the ninth contact on the index is added, giving "Alice8" and "Bob9", which keeps
        // first names distinct within one call. Another call starts again at plain "Alice".
        contacts.setValue(QStringLiteral("fname"),
            QString::fromLatin1(person.first) + (i >= 8 ? QString::number(i) : QString()));
        contacts.setValue(QStringLiteral("lname"), QString::fromLatin1(person.last));
        contacts.setValue(QStringLiteral("email"),
            QStringLiteral("%1@example.org").arg(QString::fromLatin1(person.first).toLower()));
        contacts.setValue(QStringLiteral("hphone"), QStringLiteral("(555) 201-%1").arg(1000 + i));
        contacts.setValue(QStringLiteral("cophone"), QStringLiteral("(555) 301-%1").arg(2000 + i));
        contacts.setValue(QStringLiteral("cellphone"), QStringLiteral("(555) 401-%1").arg(3000 + i));
        contacts.setValue(
            QStringLiteral("fax"), i % 2 ? QStringLiteral("(555) 501-%1").arg(4000 + i) : QString());
        // The line feed separates street and town. Contact 12 lives at "22 Maple Street", with a
        // postcode ending in 2.
        contacts.setValue(QStringLiteral("address"),
            QStringLiteral("%1 Maple Street\nSpringfield, IL 6270%2").arg(10 + i).arg(i % 10));
        contacts.setValue(
            QStringLiteral("notes"), QStringLiteral("Met at the lake in %1. Loves gardening.").arg(2000 + i));
        contacts.setValue(QStringLiteral("interest"), QStringLiteral("Hiking, baking, old films"));
        // Days stop at 28, so the date exists in every month. Month and day are padded to two
        // digits: contact 3 gets 1963-04-22, from 1 + 15 % 12 and 1 + 21 % 28.
        contacts.setValue(QStringLiteral("birthday"),
            QStringLiteral("19%1-%2-%3")
                .arg(60 + i % 30)
                .arg(1 + (i * 5) % 12, 2, 10, QLatin1Char('0'))
                .arg(1 + (i * 7) % 28, 2, 10, QLatin1Char('0')));
        // Contacts 0, 3, 6 and so on get a picture of their own, the others the name of the
        // placeholder.
        contacts.setValue(QStringLiteral("cimage"),
            i % 3 == 0 ? writePhoto(pictures + QStringLiteral("/face%1.jpg").arg(i), QSize(200, 200), 60 + i)
                       : QStringLiteral("imagenotavailable.jpg"));
        contacts.setValue(QStringLiteral("newsletter"), true);
    }
}

// Replaces the address in the first record; line feeds in it separate the lines.
inline void setReturnAddress(store::DataView &view, const QString &address)
{
    store::Table &userdata = view.isOpen(QStringLiteral("userdata")) ? view[QStringLiteral("userdata")]
                                                                     : view.open(QStringLiteral("userdata"));
    userdata.first();
    userdata.setValue(QStringLiteral("address1"), address);
}

/// One contact, the family's return address ("The Hendersons", "12 Oak Lane") and the envelope report
/// made for them.
inline std::unique_ptr<output::PageDocument> envelopeForOneContact(
    store::DataView &view, const QString &pictures)
{
    // The contact is number 0, Alice Martin, who has a picture. Contact and address are set before
    // the scratch table is built, and that is done before the report runs, all on the same view.
    addContacts(view, 1, pictures);
    setReturnAddress(view, QStringLiteral("The Hendersons\n12 Oak Lane"));
    output::buildScratch(view, QStringLiteral("tcontacts5"), {}, false);
    return output::runReport(view, QStringLiteral("envelope"), QStringLiteral("blue"), testContext());
}

} // namespace fixture
