/*
 * Checks when the application reads and writes the stored window mode. Following the stored mode
 * applies it to the display at the start and stores the final mode at quit; without that call,
 * quitting stores nothing.
 */
#include "app/Application.h"

#include "core/prefs/SaveManager.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class ApplicationTest : public WorldTest {};

TEST_F(ApplicationTest, ADesktopGameStartsInTheStoredWindowModeAndKeepsTheModeItEndsIn) {
    for (const bool stored : {false, true}) {
        for (const bool switchedWhilePlaying : {false, true}) {
            SaveManager::SetFullscreen(stored);
            Display display;
            Application application(display);
            application.FollowStoredWindowMode();
            EXPECT_EQ(display.IsFullScreen(), stored);
            if (switchedWhilePlaying) display.SetFullScreen(!stored);  // As Alt+Enter does.
            application.Quit();
            // The inequality acts as an exclusive or: stored true and switched gives false, stored
            // false and switched gives true.
            EXPECT_EQ(SaveManager::IsFullscreen(), stored != switchedWhilePlaying) << stored << switchedWhilePlaying;
        }
    }
}

TEST_F(ApplicationTest, AGameGivenItsWindowLeavesTheStoredModeAlone) {
    SaveManager::SetFullscreen(false);
    Display display;
    Application application(display);
    display.SetFullScreen(true);
    // FollowStoredWindowMode was not called, so the full screen set above must not reach the saved
    // value.
    application.Quit();
    EXPECT_FALSE(SaveManager::IsFullscreen());
}

}  // namespace
}  // namespace game
