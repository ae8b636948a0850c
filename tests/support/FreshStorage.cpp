// Gives every test an empty data folder of its own, the shipped settings and a desktop, so that no test sees another's
// preferences or touches the developer's own save.

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/prefs/PemberPrefs.h"
#include "engine/base/Resources.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"

namespace {

class FreshStorage : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        std::filesystem::remove_all(_folder);
        platform::DataFolder::Set(_folder);
        platform::Device::SetKind(platform::Device::Kind::Desktop);
        platform::Settings::Load(engine::Resources::Find("settings", ".json").value());
    }

    void OnTestEnd(const testing::TestInfo&) override {
        engine::World::Reset();
        game::PemberPrefs::Unload();
        platform::PreferenceStore::Unload();
        std::filesystem::remove_all(_folder);
    }

    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("huemend-test-" + std::to_string(getpid()));
};

const bool installed = (testing::UnitTest::GetInstance()->listeners().Append(new FreshStorage), true);

}  // namespace
