/// Lays the map out as circles in place of pages: one of ten doors for each chapter, and one of the chapters.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

/// Goes after a `LevelSelectInitializer` that builds no pages, whose measures and templates it uses.
class CircleMapBuilder : public Component {
public:
    static void Describe(Fields<CircleMapBuilder>& fields);

private:
    void OnCreate() override;

    std::vector<Template> _doors;  ///< One for each chapter. They repeat when there are more chapters.
};

}  // namespace game
