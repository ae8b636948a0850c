/// The fixture for tests that need objects and frames: an empty world, and a watch on the error log.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Resources.h"
#include "engine/scene/World.h"

/// A test fails if it logs an error that it did not take with `TakeErrors`.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    WorldTest() {
        engine::Resources::AddRoot(engine::Resources::ProjectFolder() / "tests" / "resources");
        engine::Resources::AddRoot(engine::Resources::ProjectFolder() / "build" / "test-data");
        engine::Random::Seed(1);
    }

    ~WorldTest() override {
        engine::World::Reset();
        EXPECT_THAT(_errors, testing::IsEmpty());
    }

    static void StepFrames(int count = 1) {
        for (int i = 0; i < count; ++i) engine::World::Step(kFrame);
    }

    static void StepSeconds(float seconds) { StepFrames(static_cast<int>(std::round(seconds / kFrame))); }

    /// A component on a new object of its own.
    template <class T>
    static T* Spawn(std::string name = "Test") {
        return engine::Object::Create(std::move(name))->Add<T>();
    }

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _errors;
    engine::Log::Listener _listener{[this](engine::Log::Level level, std::string_view message) {
        if (level == engine::Log::Level::Error) _errors.emplace_back(message);
    }};
};
