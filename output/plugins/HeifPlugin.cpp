// The HEIF decoder plugin: libheif behind the functions of HeifPluginApi.

#include "PluginApi.h"

#include <QFile>

#include <libheif/heif.h>

#include <memory>

namespace {

// The three deleters let unique_ptr hand libheif's C objects back through their matching release
// calls, so every early return below frees what was obtained up to that point.
struct ContextFree
{
    void operator()(heif_context *context) const { heif_context_free(context); }
};
struct HandleRelease
{
    void operator()(heif_image_handle *handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease
{
    void operator()(heif_image *image) const { heif_image_release(image); }
};
using Context = std::unique_ptr<heif_context, ContextFree>;
using Handle = std::unique_ptr<heif_image_handle, HandleRelease>;
using Image = std::unique_ptr<heif_image, ImageRelease>;

// The primary picture of a file, or nothing when libheif cannot open it.
Handle primary(const QString &path, Context &context)
{
    // The context belongs to the caller, not to this function. Both callers declare it before the
    // handle, so C++ destroys the handle first and the context last.
    context.reset(heif_context_alloc());
    if (!context)
        return {};
    const QByteArray name = QFile::encodeName(path);
    if (heif_context_read_from_file(context.get(), name.constData(), nullptr).code != heif_error_Ok)
        return {};
    heif_image_handle *handle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &handle).code != heif_error_Ok)
        return {};
    return Handle(handle);
}

// Fewer than 12 bytes are refused without asking libheif. Only a definite "supported" counts: its
// "maybe" and "unsupported" answers both give false.
bool isHeifStart(const QByteArray &start)
{
    return start.size() >= 12
        && heif_check_filetype(reinterpret_cast<const uint8_t *>(start.constData()), int(start.size()))
        == heif_filetype_yes_supported;
}

// Takes the measurements from the image handle, so no pixels are decoded. An unreadable file gives
// an invalid QSize.
QSize size(const QString &path)
{
    Context context;
    const Handle handle = primary(path, context);
    if (!handle)
        return {};
    return QSize(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
}

QImage read(const QString &path, const QSize &scaledTo, qint64 maxPixels)
{
    Context context;
    const Handle handle = primary(path, context);
    if (!handle)
        return {};
    const int width = heif_image_handle_get_width(handle.get());
    const int height = heif_image_handle_get_height(handle.get());
    // Tested before decoding, so an oversized picture never has its pixels unpacked. The product
    // is widened first: 50000 x 50000 is 2,500,000,000, too much for a 32-bit int.
    if (width <= 0 || height <= 0 || qint64(width) * height > maxPixels)
        return {};
    heif_image *decoded = nullptr;
    if (heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr)
            .code
        != heif_error_Ok)
        return {};
    const Image image(decoded);
    int stride = 0;
    const uint8_t *pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!pixels)
        return {};
    const int shownWidth = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int shownHeight = heif_image_get_height(image.get(), heif_channel_interleaved);
    // Wraps libheif's buffer without copying, so it is valid only while image lives. The stride is
    // passed along because rows may be padded beyond four bytes a pixel.
    const QImage view(pixels, shownWidth, shownHeight, stride, QImage::Format_RGBA8888);
    // The result has exactly the size asked for, even if that distorts the picture; an empty or
    // equal size skips the scaling.
    if (scaledTo.isValid() && !scaledTo.isEmpty() && scaledTo != view.size())
        return view.scaled(scaledTo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    return view.convertToFormat(QImage::Format_ARGB32); // a copy that outlives libheif's buffer
}

const output::HeifPluginApi api { isHeifStart, size, read };

} // namespace

extern "C" Q_DECL_EXPORT const output::HeifPluginApi *fendry_heif_plugin() { return &api; }
