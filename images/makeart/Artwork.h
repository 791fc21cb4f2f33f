#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>

namespace makeart {

// Window and button pictures (Icons.cpp, Cards.cpp).
QImage appIcon(int size);
QByteArray appIconSvg(); // the same icon as scalable SVG, for the desktop's icon theme
inline QList<int> themeIconSizes() { return { 16, 22, 24, 32, 48, 64, 128, 256 }; }
QImage browseIcon();
QImage pictureIcon();
QImage pumpkin(bool lantern);
QImage paymentCard(int variant);

// Larger pictures (Pictures.cpp, Newsletter.cpp).
QImage lightbulb();
/// The "Image not available" card, with its words in the language given (English by default).
QImage notAvailable(const QString &words = QStringLiteral("Image not available"));

// Border clipart (Clipart.cpp): every theme has seven pictures, numbered 1 to 7. Pictures 1 to 4 are
// corner pieces (top left, top right, bottom left, bottom right), 5 to 7 single motifs for the edges.
// The pumpkin theme matches the editor's border samples.
QStringList clipartThemes();
QImage clipart(const QString &theme, int number);

} // namespace makeart
