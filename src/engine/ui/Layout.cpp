/*
 * Places children in two passes. `MeasureLines` sorts the active ones into lines and settles the
 * size of each cell; `Arrange` adds the lines up to a block, fits its own rectangle to that if
 * asked, and then sets positions from the top line down. Sizes have to come first, because the
 * alignment depends on the whole block.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

REGISTER_COMPONENT(Layout);
REGISTER_COMPONENT(LayoutElement);

namespace {

// A preferred height is written to the child's rectangle. A text's measure replaces only the sides
// that are 0, and only in the returned size: a text of 300 by 0 keeps its 300 and takes the height
// of its lines.
Vec2 CellSize(RectTransform& child) {
    Vec2 size = child.Size();
    if (const auto* element = child.Get<LayoutElement>(); element && element->PreferredHeight > 0.f) {
        if (size.y != element->PreferredHeight) child.SetSize(size = {size.x, element->PreferredHeight});
    }
    if (const auto* text = child.Get<Text>()) size = glm::mix(size, text->Bounds().Size(), glm::equal(size, Vec2(0.f)));
    return size;
}

}  // namespace

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Add("height", &LayoutElement::PreferredHeight).Add("ignored", &LayoutElement::Ignored);
}

void Layout::Describe(Fields<Layout>& fields) {
    fields.Add("columns", &Layout::Columns)
        .Add("spacing", &Layout::Spacing)
        .Add("padding", &Layout::Padding)
        .Add("align", &Layout::Align)
        .Add("fitsWidth", &Layout::FitsWidth)
        .Add("fitsHeight", &Layout::FitsHeight);
}

std::vector<Layout::Line> Layout::MeasureLines() const {
    std::vector<Line> lines;
    for (Object* child : GetObject()->Children()) {
        const auto* element = child->Get<LayoutElement>();
        if (!child->IsActive() || (element && element->Ignored)) continue;
        // Each line gets a cell as soon as it is made, so with `Columns` at 0 the count never
        // matches and one line takes all.
        if (lines.empty() || std::ssize(lines.back().cells) == Columns) lines.emplace_back();

        Line& line = lines.back();
        RectTransform* rect = RectTransform::Of(child);
        const Vec2 size = CellSize(*rect);
        line.size = {line.size.x + size.x + (line.cells.empty() ? 0.f : Spacing.x), std::max(line.size.y, size.y)};
        line.cells.emplace_back(rect, size);
    }
    return lines;
}

void Layout::Arrange() {
    const std::vector<Line> lines = MeasureLines();
    // Starts one spacing short, since the loop adds one for every line: heights 20 and 30 with
    // spacing 5 make -5 + 25 + 35 = 55.
    Vec2 block(0.f, lines.empty() ? 0.f : -Spacing.y);
    for (const Line& line : lines) block = {std::max(block.x, line.size.x), block.y + line.size.y + Spacing.y};

    RectTransform* rect = RectTransform::Of(GetObject());
    const Vec2 fitted = glm::mix(rect->Size(), block + 2.f * Padding, glm::bvec2(FitsWidth, FitsHeight));
    if (fitted != rect->Size()) rect->SetSize(fitted);

    // Reads the rectangle again, after it may have been resized above.
    const Rect room{rect->Area().min + Padding, rect->Area().max - Padding};
    // Y points up, and `top` is the block's upper edge. A block of 40 in a room of 100 has it at
    // 40, 70 or 100 above the bottom for an `Align.y` of 0, 0.5 or 1.
    float top = room.min.y + (room.Size().y - block.y) * Align.y + block.y;
    for (const Line& line : lines) {
        float left = room.min.x + (room.Size().x - line.size.x) * Align.x;
        for (const auto& [child, size] : line.cells) {
            const Vec2 centre(left + size.x / 2, top - line.size.y / 2);
            // The position belongs to the child's origin, which need not be its middle, so the
            // offset of its centre is taken off. Lower cells end up centred in the height of their
            // line.
            child->GetTransform()->SetLocalPosition(centre - child->Area().Centre());
            left += size.x + Spacing.x;
        }
        top -= line.size.y + Spacing.y;
    }
}

}  // namespace engine
