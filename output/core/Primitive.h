#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace output {

class RenderContext;

/// One drawn thing on a page, placed in points (1/72 inch) from the page's top left corner.
/// The role is the layout element's id ("headline", "main", "picture1", ...), so tests and tools can
/// find what a page holds without looking at pixels.
class Primitive
{
public:
    enum class Kind { Text, Picture, Rect, Line };

    explicit Primitive(const QRectF &frame)
        : m_frame(frame)
    {
    }
    virtual ~Primitive() = default;

    virtual Kind kind() const = 0;
    /// Paints in page points; the painter is already scaled to the target. The context holds the
    /// decoded pictures and text layers; any thread may paint (with its own painter and device).
    virtual void paint(QPainter *painter, RenderContext &context) const = 0;

    QRectF frame() const { return m_frame; }
    QString role() const { return m_role; }
    void setRole(const QString &role) { m_role = role; }

private:
    QRectF m_frame;
    QString m_role;
};

} // namespace output
