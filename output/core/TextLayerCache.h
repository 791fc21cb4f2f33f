#pragma once

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QPoint>
#include <QString>

namespace output {

/// Large type drawn into raster pages, kept as ready-made layers. Qt draws glyphs above its glyph-cache
/// size as outlines, which for a headline costs more than the rest of the page; a headline repeats on
/// every contact's page, so it is drawn once into a transparent layer and the layer is laid onto each
/// following page. The cache is bounded, so memory stays flat however many pages are made.
/// Thread safety: every member may be called from any thread at once; find() hands out a copy (its
/// image shares the pixels), so a layer stays valid when another thread pushes it out of the cache.
class TextLayerCache
{
public:
    struct Layer
    {
        QImage image; ///< premultiplied, transparent around the glyphs
        QPoint offset; ///< where its top left corner goes, relative to the integer anchor pixel
    };

    TextLayerCache();

    /// The layer for a key; false when it is not held.
    bool find(const QString &key, Layer *layer) const;
    /// Keeps a layer; false when it is larger than the whole cache (and so not kept).
    bool insert(const QString &key, const Layer &layer);

    void clear();
    void setMaxBytes(qint64 bytes);
    int count() const;

private:
    mutable QMutex m_lock;
    QCache<QString, Layer> m_layers; ///< cost in kilobytes
};

} // namespace output
