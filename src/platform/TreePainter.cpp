/*
 * Paints the children of a display tree in their order, so that later ones cover earlier ones. An
 * object with a text format is drawn as text, any other as a picture. Pictures come from a cache
 * with one image per asset, which is rendered again when the size in device pixels changes.
 */
#include "platform/TreePainter.h"

#include "platform/Fonts.h"

#include <QImageReader>

namespace tarvelo {
namespace {

QRectF boundsOf(const DisplayObject& object) {
    const Point corner = object.topLeft();
    return {corner.x, corner.y, object.width, object.height};
}

void paintText(QPainter& painter, const DisplayObject& field) {
    constexpr double gutter = 2; // keeps a counter clear of the icon above it
    QFont font = embeddedFont(field.format->font);
    font.setPixelSize(field.format->size);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(field.format->color));
    painter.drawText(boundsOf(field).adjusted(0, gutter, 0, 0),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                     QString::fromStdString(field.text));
}

} // namespace

QString pathOfAsset(const std::string& symbol) {
    return ":/assets/board/" + QString::fromStdString(symbol) + ".svg";
}

void TreePainter::paint(QPainter& painter, const DisplayTree& tree) {
    for (const DisplayObject* child : tree.children()) {
        if (!child->visible || child->alpha == 0)
            continue;
        // The painter keeps its opacity from one object to the next, so it is set for each.
        painter.setOpacity(child->alpha);
        if (child->format)
            paintText(painter, *child);
        else
            paintPicture(painter, *child);
    }
}

// A picture stays sharp only if it is drawn on whole device pixels, unscaled.
void TreePainter::paintPicture(QPainter& painter, const DisplayObject& object) {
    const QTransform toDevice = painter.deviceTransform();
    const QRectF exact = toDevice.mapRect(boundsOf(object));
    // Corner and size are rounded apart, so that an object keeps its pixel size wherever it moves.
    // At a scale of 1.5, a width of 25 becomes 37.5 and then 38 at every position.
    const QRectF whole(exact.topLeft().toPoint(), exact.size().toSize());
    // The painter applies its transform to the target again, so the whole pixels are first mapped
    // back through the inverse. An object that rounds to no width or height is skipped.
    if (!whole.isEmpty())
        painter.drawImage(toDevice.inverted().mapRect(whole),
                          rendered(object.asset, exact.size().toSize()));
}

const QImage& TreePainter::rendered(const std::string& asset, QSize pixels) {
    QImage& image = images_[asset];
    // A new entry is a null image of size 0 by 0, so the first use renders it too.
    if (image.size() != pixels) {
        QImageReader reader(pathOfAsset(asset));
        reader.setScaledSize(pixels);
        image = reader.read();
    }
    return image;
}

} // namespace tarvelo
