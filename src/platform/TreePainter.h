// Paints a display tree from the packaged artwork.
#pragma once

#include "board/display/DisplayTree.h"

#include <QImage>
#include <QPainter>

#include <map>

namespace tarvelo {

QString pathOfAsset(const std::string& symbol);

class TreePainter {
public:
    void paint(QPainter& painter, const DisplayTree& tree);

private:
    void paintPicture(QPainter& painter, const DisplayObject& object);
    const QImage& rendered(const std::string& asset, QSize pixels);

    // Each asset at the size it was last shown in: drawing from SVG is too slow for every step.
    std::map<std::string, QImage> images_;
};

} // namespace tarvelo
