/// Something that glows once the drawing pen has touched it, until the bee is put down.
#pragma once

namespace game {

class IHighlightable {
public:
    virtual ~IHighlightable() = default;

    /// May be called again while the object glows.
    virtual void OnHighlight() = 0;
    virtual void OnUnHighlight() = 0;
};

}  // namespace game
