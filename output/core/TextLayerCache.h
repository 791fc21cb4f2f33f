#pragma once

#include <QCache>
#include <QImage>
#include <QPoint>
#include <QString>

namespace output {

/// Large type drawn into raster pages, kept as ready-made layers. Qt draws glyphs above its glyph-cache
/// size as outlines, which for a headline costs more than the rest of the page; a headline repeats on
/// every contact's page, so it is drawn once into a transparent layer and the layer is laid onto each
/// following page. The cache is bounded, so memory stays flat however many pages are made.
class TextLayerCache
{
public:
    struct Layer
    {
        QImage image; ///< premultiplied, transparent around the glyphs
        QPoint offset; ///< where its top left corner goes, relative to the integer anchor pixel
    };

    static TextLayerCache &instance();

    /// The layer for a key, or null when it is not held.
    const Layer *find(const QString &key) const;
    void insert(const QString &key, Layer layer);

    void clear();
    void setMaxBytes(qint64 bytes);
    int count() const { return m_layers.count(); }

private:
    TextLayerCache();

    QCache<QString, Layer> m_layers; ///< cost in kilobytes
};

} // namespace output
