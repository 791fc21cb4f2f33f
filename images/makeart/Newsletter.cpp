#include "Artwork.h"
#include "Canvas.h"

namespace makeart {

QImage sampleNewsletter()
{
    return filledCanvas(300, 390, Qt::white);
}

} // namespace makeart
