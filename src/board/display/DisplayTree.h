// A flat tree of named pictures and text fields in drawing order. The platform paints it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

// In the component's pixels: x runs to the right, y downward.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

// Text is centred in the top line of its field.
struct TextFormat {
    std::string_view font;
    int size = 0;
    std::uint32_t color = 0;
};

struct DisplayObject {
    std::string name{};
    std::string asset{};                // the symbol of a picture
    double aspect = 1;                  // the picture's own width over its height
    const TextFormat* format = nullptr; // set for a text field
    std::string text{};

    Point position{}; // the centre of a picture, the top-left corner of a text field
    double width = 0;
    double height = 0;
    double alpha = 1;
    bool visible = true;

    void setSide(double side) { width = height = side; }
    void scaleToHeight(double newHeight);
    [[nodiscard]] Point topLeft() const;
    [[nodiscard]] bool covers(Point point) const;
};

class DisplayTree {
public:
    DisplayTree() = default;
    DisplayTree(const DisplayTree&) = delete;
    DisplayTree& operator=(const DisplayTree&) = delete;

    // Adds a child on top. It takes the place of an earlier child of the same name.
    void add(DisplayObject object);

    [[nodiscard]] bool contains(std::string_view name) const { return objects_.contains(name); }
    DisplayObject& operator[](std::string_view name);
    const DisplayObject& operator[](std::string_view name) const;

    // Bottom first.
    [[nodiscard]] const std::vector<const DisplayObject*>& children() const { return order_; }
    void raise(const DisplayObject& child);
    void setChildIndex(const DisplayObject& child, std::size_t index);

    // The topmost child at a point. One at alpha 0 is hit all the same; a hidden one is not.
    [[nodiscard]] const DisplayObject* hitTest(Point point) const;

private:
    std::map<std::string, DisplayObject, std::less<>> objects_;
    std::vector<const DisplayObject*> order_;
};

} // namespace tarvelo
