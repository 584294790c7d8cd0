/*
 * Keeps named objects in a map and their drawing order in a list of pointers into it. Map nodes
 * stay where they are, so the pointers hold as children are added.
 */
#include "board/display/DisplayTree.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace tarvelo {

void DisplayObject::scaleToHeight(double newHeight) {
    height = newHeight;
    width = newHeight * aspect;
}

Point DisplayObject::topLeft() const {
    return format ? position : Point{position.x - width / 2, position.y - height / 2};
}

bool DisplayObject::covers(Point point) const {
    const auto [x, y] = topLeft();
    // The right and bottom edges are left out, so a point on the line between two squares hits
    // only one.
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

void DisplayTree::add(DisplayObject object) {
    // An earlier child of this name is overwritten in place, so raise finds its pointer in order_
    // and leaves no duplicate.
    DisplayObject& child = objects_[object.name];
    child = std::move(object);
    raise(child);
}

DisplayObject& DisplayTree::operator[](std::string_view name) {
    assert(contains(name));
    return objects_.find(name)->second;
}

const DisplayObject& DisplayTree::operator[](std::string_view name) const {
    assert(contains(name));
    return objects_.find(name)->second;
}

void DisplayTree::raise(const DisplayObject& child) {
    setChildIndex(child, objects_.size() - 1);
}

void DisplayTree::setChildIndex(const DisplayObject& child, std::size_t index) {
    // The index counts the children without this one: of three, raise passes 2, the end of the two
    // that remain.
    std::erase(order_, &child);
    assert(index <= order_.size());
    order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(index), &child);
}

const DisplayObject* DisplayTree::hitTest(Point point) const {
    const auto hit = std::find_if(order_.rbegin(), order_.rend(), [point](const auto* child) {
        return child->visible && child->covers(point);
    });
    return hit == order_.rend() ? nullptr : *hit;
}

} // namespace tarvelo
