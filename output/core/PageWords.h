#pragma once

#include <QString>

namespace output {

class PageDocument;

/// The words of a page as a person reads them, for those who cannot see it (a screen reader, a mail
/// client that blocks pictures): the headline, the main text, each side column's title and then its
/// text, the captions, then any other text, each as given (a text cut to fit its frame is given whole).
/// One text to a paragraph, separated by a blank line; empty texts are left out.
QString pageWords(const PageDocument &document, int page = 0);

} // namespace output
