/*
 * Runs the start-up scene, analytics, rating prompt and achievements in a game world that is
 * stepped by hand. The first fixture starts an HTTP server on loopback and points the settings at
 * it, so configuration and event batches travel over real sockets. Server threads record accepted
 * events under a mutex, while the test thread steps frames until enough have arrived and then
 * works on a copy. The settings that start-up reads have to be in place before the scene is
 * opened. The achievement tests need no server; some install their own store client or games
 * service instead.
 */
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "platform/Links.h"
#include "platform/Product.h"
#include "platform/Settings.h"
#include "platform/formats/Crypto.h"
#include "platform/net/Network.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/GamesService.h"
#include "platform/services/LocalStoreClient.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "services/achievements/AchievementId.h"
#include "services/achievements/AchievementTriggers.h"
#include "services/achievements/HuemendAchievement.h"
#include "services/achievements/QmSteamStats.h"
#include "services/achievements/SocialManager.h"
#include "services/analytics/AnalyticsUtilities.h"
#include "services/analytics/SegmentAPI.h"
#include "services/rating/RateMeManager.h"
#include "services/rating/RateMeView.h"
#include "services/startup/Configuration.h"
#include "services/startup/FirebaseController.h"
#include "services/startup/Views.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using KestrelDemo::FirebaseController;
using testing::ElementsAre;

/// The real start-up scene against a real server on loopback.
class ServicesTest : public WorldTest {
protected:
    // The order matters: the handlers are registered first, the port is bound before the address
    // can be written to the settings, and the constructor returns only once the server is running,
    // so a test's first request finds it listening.
    ServicesTest() {
        _server.Get("/config", [this](const auto&, httplib::Response& response) {
            while (stalling) std::this_thread::sleep_for(10ms);
            response.set_content(config, "application/json");
        });
        _server.Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
            while (stalling) std::this_thread::sleep_for(10ms);
            const std::lock_guard lock(_mutex);
            authorization = request.get_header_value("Authorization");
            // The count falls with each post, whichever channel it is for. With `refusals` at 3,
            // the posts see 3, 2 and 1 and get a 500; the fourth sees 0 and is accepted, as are
            // those after it.
            response.status = refusals-- > 0 ? 500 : 200;
            const Json body = Json::parse(request.body);
            // Counts whole batches as accepted, before repeats are dropped, so a batch sent twice
            // would show up twice here but only once in `_received`.
            if (response.status == 200) _batches[body["channel"]].push_back(body["batch"].size());
            for (const Json& event : body["batch"]) {
                // The ids of a refused batch are not remembered. Otherwise its second sending
                // would be taken for a repeat and the events would be lost to the test.
                if (response.status != 200) continue;
                // As a collector does, it drops a repeat whose first answer the client never got.
                if (_messageIds.insert(event["messageId"]).second) {
                    _received[body["channel"]].push_back(event);
                } else {
                    ++repeats;
                }
            }
        });
        const std::string address = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        _listening = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
        Settings::Set("remoteConfigUrl", address + "/config");
        Settings::Set("analyticsUrl", address + "/events");
        Settings::Set("analyticsWriteKey", "secret-write-key");
        // Makes the game see a connection whatever the machine's own state; the offline tests
        // switch this to false.
        Network::Pretend(true);
        // The field is static, because `StepUntil` is, and would otherwise carry over from the
        // test before.
        longestFrame = {};
    }

    ~ServicesTest() override {
        // The world goes first, while the server can still answer it. Then `stalling` has to be
        // cleared before the server stops, since a handler still looping on it would keep the
        // listening thread from ending, and the join of that thread would hang.
        World::Reset();
        stalling = false;
        _server.stop();
        Network::Pretend({});
        Links::SetOpener({});
    }

    /// Game time runs far ahead of the server's, so this is bounded in real time.
    static bool StepUntil(const std::function<bool()>& done) {
        // `done` is asked before the first frame, so a condition that already holds costs no game
        // time. The short sleep gives the server's threads a chance to run between frames. After
        // 60 s of real time the answer is false instead of an endless loop.
        for (const auto end = std::chrono::steady_clock::now() + 60s; !done(); std::this_thread::sleep_for(200us)) {
            if (std::chrono::steady_clock::now() > end) return false;
            const auto start = std::chrono::steady_clock::now();
            StepFrames();
            // Only the stepping itself is timed, not `done` or the sleep, so a long value means
            // that the game held up a frame.
            longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - start);
        }
        return true;
    }

    /// Whether the game started, rather than the update view. The game's own scenes are no part of this.
    static bool StartUp() {
        World::Reset();
        Scenes::Open("StartUp");
        // Start-up has two ways to end: its scene goes away, or the update view appears while the
        // scene stays. That is why the scene's presence alone decides the result below.
        EXPECT_TRUE(StepUntil([] { return !Scenes::Find("StartUp") || World::FindByName("UpdateGameView"); }));
        if (Scenes::Find("StartUp")) return false;
        Scenes::Unload("InitialLoadingScene");
        for (Object* root : Scenes::Active()->Roots()) root->DestroyNow();
        return true;
    }

    /// Lets the game run for a while of real time, for what the server might still be sent.
    static void StepFor(std::chrono::steady_clock::duration wait) {
        const auto end = std::chrono::steady_clock::now() + wait;
        StepUntil([end] { return std::chrono::steady_clock::now() > end; });
    }

    // Steps until the channel holds at least `count` events and returns all that have come, so an
    // unexpected extra one shows up in an exact comparison. A count of 0 is met at once and reads
    // the present state without stepping a frame. The copy is made under the lock, so the caller
    // can read it while the server goes on recording.
    std::vector<Json> Await(const std::string& channel, size_t count) {
        std::vector<Json> events;
        EXPECT_TRUE(StepUntil([&] {
            const std::lock_guard lock(_mutex);
            return (events = _received[channel]).size() >= count;
        }));
        return events;
    }

    /// The sizes of the batches that the server has accepted.
    std::vector<size_t> Batches(const std::string& channel) {
        const std::lock_guard lock(_mutex);
        return _batches[channel];
    }

    /// Frames of game time, each with a moment of real time for a request to go out.
    static void StepSlowly(int frames) {
        for (int i = 0; i < frames; ++i) {
            StepFrames();
            std::this_thread::sleep_for(10ms);
        }
    }

    std::vector<std::string> AwaitNames(size_t count) {
        std::vector<std::string> names;
        for (const Json& event : Await("publisher", count)) names.push_back(event["event"]);
        return names;
    }

    // The server's thread reads this without the lock, so tests set it before the request for it
    // can go out.
    std::string config = "{}";
    // Atomic because the test switches it while handlers are looping on it in other threads.
    std::atomic<bool> stalling = false;
    int refusals = 0;
    std::string authorization;  ///< Of the last batch posted.
    int repeats = 0;            ///< Events received again, after an answer was lost.
    /// In real time, over every frame that `StepUntil` has stepped.
    static inline std::chrono::steady_clock::duration longestFrame{};

private:
    httplib::Server _server;
    // Guards what the `/events` handler records, since requests may be served on several threads
    // at once.
    std::mutex _mutex;
    std::map<std::string, std::vector<Json>> _received;
    std::set<std::string> _messageIds;
    std::map<std::string, std::vector<size_t>> _batches;
    // Declared last and so destroyed first: the thread is joined while the server, the mutex and
    // the maps that its handlers use still exist.
    std::jthread _listening;
};

TEST_F(ServicesTest, OnlyASoundAnswerWithAHigherMinimumHoldsTheGameBack) {
    // Left open so that each case can finish it. Ended with `0}` it is a plain answer and holds
    // the game back; with a huge string, or arrays nested 9,000 deep, the same minimum of 99.0 is
    // disregarded and the game starts.
    const std::string tooNew = R"({"MinAppVersion": "99.0", "Pad": )";
    const std::pair<std::string, bool> cases[] = {
        {tooNew + "0}", false},
        {R"({"MinAppVersion": "0.9", "ClientToken": "secret", "BatchSize": "many"})", true},
        {R"({"MinAppVersion": 99})", true},
        {R"({"MinAppVersion": "soon"})", true},
        {tooNew + '"' + std::string(100'000, 'x') + "\"}", true},
        {tooNew + std::string(9'000, '[') + std::string(9'000, ']') + "}", true},
        {"\xff<html>", true},
    };
    // Listens during all the cases, because one answer carries a token that must not turn up in
    // any log line, even when a field beside it is malformed.
    const Log::Listener listener([](Log::Level, std::string_view line) { EXPECT_EQ(line.find("secret"), line.npos); });
    for (const auto& [answer, starts] : cases) {
        config = answer;
        EXPECT_EQ(StartUp(), starts) << answer.substr(0, 60);
    }
    const auto stored = Files::Read(KestrelDemo::DatadogConfigHelper::CachedResourceAssetFullPath());
    EXPECT_EQ(Json::parse(stored.value())["batchSize"], 1);
    EXPECT_TRUE(FirebaseController::IsOlder("1.2", "1.10"));
    EXPECT_FALSE(FirebaseController::IsOlder("1.4.2", "1.4.2.0") || FirebaseController::IsOlder("2.0", "1.9.9"));
}

TEST_F(ServicesTest, TheStartUpsButtonsOpenTheStoreAndThePublishersPages) {
    std::vector<std::string> opened;
    Links::SetOpener([&](const std::string& url) { opened.push_back(url); });
    Settings::Set("googlePlayBaseUrl", "https://play.example/details?id=");
    Settings::Set("appStoreBaseUrl", "https://apps.example/app/id");
    Settings::Set("appStoreId", "42");
    Settings::Set("termsUrl", "https://example.org/terms");
    Settings::Set("privacyUrl", "https://example.org/privacy");
    // A minimum this high keeps the start-up scene open, so that its views are still there to be
    // clicked.
    config = R"({"MinAppVersion": "99.0"})";
    EXPECT_FALSE(StartUp());
    auto* update = World::Find<KestrelDemo::UpdateGameView>();
    auto* splash = World::Find<KestrelDemo::View>(Search::IncludeInactive);
    ASSERT_TRUE(update && splash);
    update->UpdateMyApp();
    splash->OnTosClicked();
    splash->OnPrivacyPolicyClicked();
    EXPECT_THAT(opened, ElementsAre("https://play.example/details?id=" + Product::Identifier(),
                                    "https://example.org/terms", "https://example.org/privacy"));
    EXPECT_EQ(KestrelDemo::AppUpdateSettings::GetAppStoreUrl(), "https://apps.example/app/id42");
    // With no base address the result must be empty, not the bare product identifier, which would
    // be no address at all.
    Settings::Set("googlePlayBaseUrl", "");
    EXPECT_EQ(KestrelDemo::AppUpdateSettings::GetGooglePlayUrl(), "") << "no store, no page";
}

TEST_F(ServicesTest, LeavingAndComingBackWhileTheStartUpWaitsIsReported) {
    // The unanswered request keeps the start-up scene waiting. The 82 slow frames below take a
    // little over 0.8 s of sleep, well inside the 5 s after which the request is given up, so
    // focus is lost and regained during the wait.
    stalling = true;
    World::Reset();
    Scenes::Open("StartUp");
    StepSlowly(40);
    World::NotifyFocus(false);
    StepSlowly(2);
    World::NotifyFocus(true);
    StepSlowly(40);
    stalling = false;
    EXPECT_TRUE(StepUntil([] { return !Scenes::Find("StartUp"); }));
    const std::vector<Json> events = Await("publisher", 5);
    std::vector<std::string> names;
    for (const Json& event : events) {
        // Adds the `fromBackground` flag to the name where the event has one, so that the two
        // "Application Opened" events can be told apart in a single ordered comparison.
        names.push_back(event["event"].get<std::string>() +
                        (event["properties"].contains("fromBackground")
                             ? (event["properties"]["fromBackground"].get<bool>() ? " again" : " first")
                             : ""));
    }
    EXPECT_THAT(names, ElementsAre("Application Installed", "Application Opened first", "Application Backgrounded",
                                   "Application Opened again", "Game Started"));
}

TEST_F(ServicesTest, AServerThatNeverAnswersIsGivenUpOnAndHoldsNoFrame) {
    stalling = true;
    const auto began = std::chrono::steady_clock::now();
    EXPECT_TRUE(StartUp());
    EXPECT_LT(std::chrono::steady_clock::now() - began, 15s);  // given up after 5 s, not waited out
    stalling = false;
    EXPECT_THAT(AwaitNames(3), ElementsAre("Application Installed", "Application Opened", "Game Started"));
    // A request that waited for its answer would have held a frame for the whole 5 s timeout; the margin below that
    // is for a loaded machine, not a speed requirement.
    EXPECT_LT(longestFrame, 2s);
}

/// A certificate for 127.0.0.1 that no authority has signed.
std::pair<std::unique_ptr<X509, decltype(&X509_free)>, std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>>
SelfSigned() {
    constexpr long kValidSeconds = 3600;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    // X.509 counts its versions from zero, so 2 means version 3.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Naming the subject as its own issuer, and signing with its own key, is what makes the
    // certificate self-signed. The signature covers the fields above, so it has to come last.
    X509_set_issuer_name(certificate.get(), name);
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return {std::move(certificate), std::move(key)};
}

TEST_F(ServicesTest, AServerWhoseCertificateNobodyVouchesForIsNotBelieved) {
    const auto [certificate, key] = SelfSigned();
    httplib::SSLServer secure(certificate.get(), key.get());
    secure.Get("/config", [](const auto&, httplib::Response& response) {
        response.set_content(R"({"MinAppVersion": "99.0"})", "application/json");
    });
    const int port = secure.bind_to_any_port("127.0.0.1");
    const std::jthread listening([&] { secure.listen_after_bind(); });
    while (!secure.is_running()) std::this_thread::yield();

    // A client that skips verification shows first that the server is up and does answer with a
    // minimum of 99.0. The game starting afterwards can then only mean that it did not accept that
    // answer, not that there was none.
    httplib::Client trusting(fmt::format("https://127.0.0.1:{}", port));
    trusting.enable_server_certificate_verification(false);
    EXPECT_EQ(trusting.Get("/config")->status, 200);
    Settings::Set("remoteConfigUrl", fmt::format("https://127.0.0.1:{}/config", port));
    EXPECT_TRUE(StartUp());
    // The listening thread ends only when the server is stopped. It is joined as the test returns,
    // and without this call the join would wait forever.
    secure.stop();
}

TEST_F(ServicesTest, BothChannelsDeliverInOrderOnceDespiteRefusals) {
    // Both channels draw on the same three refusals, in whatever order their posts arrive.
    refusals = 3;
    StartUp();
    AnalyticsUtilities::CreateLevelStartAnalyticEvent(46, false);
    AnalyticsUtilities::CreateLevelEndAnalyticEvent(7, 2, 30.f, 12.f, -1.f, 12.f, 1, 0, 99.f);
    EXPECT_THAT(AwaitNames(3), ElementsAre("Application Installed", "Application Opened", "Game Started"));
    // The first engine event is the level end, so starting level 46 has sent nothing ahead of it.
    // Level 7 is padded to three digits in the name, and the cost of -1 arrives unchanged.
    const Json started = Await("publisher", 3).back(), ended = Await("engine", 1).front();
    EXPECT_EQ(started["properties"]["eventSource"], "huemend");
    EXPECT_EQ(started["context"]["app"]["name"], "Huemend");
    EXPECT_EQ(ended["event"], "LevelEnd007");
    EXPECT_EQ(ended["properties"]["Red Path Cost"], -1);
    EXPECT_EQ(authorization, "Bearer secret-write-key");
}

TEST_F(ServicesTest, APlayerAGroupAndAScreenAreSentWithTheGamesOwnContext) {
    StartUp();
    SegmentAPI* api = SegmentAPI::Instance();
    ASSERT_TRUE(api);
    api->StartRoutine(api->IdentifyDelayed("player-7", {{"chapter", 2}}));
    api->Group("testers", {{"size", 3}});
    api->Screen(Actions::GameOnboarding, {{"step", 1}});
    std::vector<Json> named;
    // The condition is asked again after each frame, so the list is rebuilt every time. Start-up's
    // own "track" events are passed over, and waiting for zero events inside the condition steps
    // no frames of its own.
    EXPECT_TRUE(StepUntil([&] {
        named.clear();
        for (const Json& event : Await("publisher", 0)) {
            if (event["type"] != "track") named.push_back(event);
        }
        return named.size() >= 3;
    }));
    ASSERT_EQ(named.size(), 3u);
    EXPECT_EQ(named[0]["type"], "group") << "the player is identified a frame later";
    EXPECT_EQ(named[0]["groupId"], "testers");
    EXPECT_EQ(named[0]["traits"]["size"], 3);
    EXPECT_EQ(named[1]["type"], "screen");
    EXPECT_EQ(named[1]["name"], SegmentAPI::ActionKey(Actions::GameOnboarding));
    EXPECT_EQ(named[1]["properties"]["step"], 1);
    EXPECT_EQ(named[2]["type"], "identify");
    EXPECT_EQ(named[2]["userId"], "player-7");
    EXPECT_EQ(named[2]["traits"]["chapter"], 2);
    EXPECT_EQ(named[2]["traits"]["eventSource"], "huemend");
}

TEST_F(ServicesTest, OfflineEventsSurviveAQuitAndArriveFirst) {
    Network::Pretend(false);
    StartUp();
    World::NotifyQuit();
    // Drops the preferences held in memory, so that the second start has to read the queue from
    // what was written at quitting.
    PreferenceStore::Unload();
    Network::Pretend(true);
    StartUp();
    // Four events come from the first run and two from the second, which no longer counts as an
    // installation. The stored ones go out ahead of the new ones.
    EXPECT_THAT(AwaitNames(6), ElementsAre("Application Installed", "Application Opened", "Game Started",
                                           "Application Closed", "Application Opened", "Game Started"));
    EXPECT_FALSE(PreferenceStore::HasKey("OfflineSegmentQueue"));
    // Leaves time for a late second sending. The server would drop such events from the list, so
    // `repeats` is checked as well.
    StepFor(1s);
    EXPECT_EQ(AwaitNames(6).size(), 6u);
    EXPECT_EQ(repeats, 0);
}

TEST_F(ServicesTest, AQueueThatCannotBeStoredLeavesTheStoredOneAsItWas) {
    Network::Pretend(false);
    StartUp();
    World::NotifyFocus(false);
    const std::string stored = PreferenceStore::GetString("OfflineSegmentQueue");
    // One property of 100,000 characters makes the queue too large to store. The next loss of
    // focus must then log one error and leave the earlier string untouched, rather than cut it
    // short or clear it.
    SegmentAPI::Instance()->Track(Actions::GameCompleted, {{"packageName", std::string(100'000, 'x')}});
    World::NotifyFocus(false);
    EXPECT_EQ(PreferenceStore::GetString("OfflineSegmentQueue"), stored);
    EXPECT_EQ(TakeErrors().size(), 1u);
    // Three events from start-up and the "Application Backgrounded" that losing focus adds before
    // the queue is written.
    EXPECT_EQ(SegmentOfflineEventQueue::Deserialize(stored).events.size(), 4u);
}

TEST_F(ServicesTest, AStoredQueueIsReadWholeOrNotAtAll) {
    const SegmentOfflineEventQueue queue{{{"One", "{}"}}};
    const std::string bytes = Crypto::FromBase64(queue.Serialize()).value();
    EXPECT_EQ(SegmentOfflineEventQueue::Deserialize(queue.Serialize()).events, queue.events);
    // Cuts the bytes at every length short of the whole. Each cut must throw, so a damaged queue
    // never yields just its first few events.
    for (size_t length = 1; length < bytes.size(); ++length) {
        EXPECT_THROW(SegmentOfflineEventQueue::Deserialize(Crypto::ToBase64(bytes.substr(0, length))),
                     std::runtime_error);
    }
    // Bytes that are no queue must not keep the game from starting; they only cost logged errors.
    PreferenceStore::SetString("OfflineSegmentQueue", Crypto::ToBase64("\xff\xff\xff\xff"));
    EXPECT_TRUE(StartUp());
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(ServicesTest, ARatingIsReportedOnComingBackFromTheStore) {
    std::string opened;
    Links::SetOpener([&](const std::string& url) { opened = url; });
    Settings::Set("storeUrl", "https://store.example/huemend");
    StartUp();
    RateMeManager::Instance->ShowPopup();
    const Ref<RateMeView> prompt = World::Find<RateMeView>();
    prompt->LeaveRating();
    // Stands for the return from the store page. It is this call that brings the second "Viewed"
    // and the "Submitted" event.
    World::NotifyPause(false);
    const std::vector<std::string> names = AwaitNames(7);
    // The first three names belong to start-up, so the rating's own events begin at index 3.
    EXPECT_THAT(std::span(names).subspan(3), ElementsAre("InGame Review Viewed", "InGame Review Clicked",
                                                         "InGame Review Viewed", "InGame Review Submitted"));
    EXPECT_EQ(opened, "https://store.example/huemend");
    EXPECT_FALSE(prompt);
}

TEST_F(ServicesTest, ClosingOrContactingSaysWhichButtonOnceAndClosesThePrompt) {
    std::string opened;
    Links::SetOpener([&](const std::string& url) { opened = url; });
    Settings::Set("helpUrl", "https://help.example/huemend");
    StartUp();
    for (const bool contacting : {false, true}) {
        RateMeManager::Instance->ShowPopup();
        const Ref<RateMeView> prompt = World::Find<RateMeView>();
        ASSERT_TRUE(prompt);
        contacting ? prompt->ContactUs() : prompt->Dismiss();
        // The prompt goes away in the course of a frame, after which the reference to it tests as
        // false.
        StepFrames();
        EXPECT_FALSE(prompt);
    }
    // Three events from start-up and two for each of the two prompts.
    const std::vector<Json> events = Await("publisher", 7);
    std::vector<std::string> clicked;
    for (const Json& event : std::span(events).subspan(3)) {
        EXPECT_EQ(event["properties"]["screenName"], "Custom Load Screen");
        clicked.push_back(event["event"].get<std::string>() + ": " + event["properties"].value("buttonText", ""));
    }
    EXPECT_THAT(clicked, ElementsAre("InGame Review Viewed: ", "InGame Review Clicked: Close",
                                     "InGame Review Viewed: ", "InGame Review Clicked: Contact Us"));
    EXPECT_EQ(opened, "https://help.example/huemend");
}

TEST_F(ServicesTest, WithoutAStorePageTheReviewAnswersWithAnError) {
    StartUp();
    RateMeManager::Instance->ShowPopup();
    const Ref<RateMeView> prompt = World::Find<RateMeView>();
    prompt->LeaveRating();
    // No `storeUrl` is set here, so the click is still reported, but an error is logged in place
    // of opening a page, and no "Submitted" follows.
    EXPECT_THAT(TakeErrors(), ElementsAre("StoreNotFound"));
    const std::vector<std::string> names = AwaitNames(5);
    EXPECT_THAT(std::span(names).subspan(3), ElementsAre("InGame Review Viewed", "InGame Review Clicked"));
    EXPECT_FALSE(prompt);
}

TEST_F(ServicesTest, EventsGoOutOnceFlushAtHaveGatheredOrFlushIntervalHasPassed) {
    Settings::Set("flushAt", "4");
    Settings::Set("flushInterval", "60");
    StartUp();
    StepSlowly(20);
    // Start-up's three events stay below `flushAt`, which is 4, so nothing has gone out yet. The
    // next event completes a batch of four; the fifth is alone and waits until 60 s of game time
    // have passed, giving sizes 4 and 1.
    EXPECT_THAT(Batches("publisher"), testing::IsEmpty()) << "three events, and seconds since the start";
    SegmentAPI::Instance()->Track(Actions::GameCompleted);
    Await("publisher", 4);
    SegmentAPI::Instance()->Track(Actions::GameCompleted);
    StepSlowly(20);
    EXPECT_THAT(Batches("publisher"), ElementsAre(4));
    StepSeconds(60.f);
    Await("publisher", 5);
    EXPECT_THAT(Batches("publisher"), ElementsAre(4, 1));
}

TEST_F(ServicesTest, UnsentEventsAreKeptWithinABound) {
    // More refusals than this test can use up, so nothing is delivered until the count is set to
    // 0.
    refusals = 1'000'000;
    StartUp();
    const size_t sent = AnalyticsClient::kMostKept + 5;
    for (size_t level = 1; level <= sent; ++level) {
        AnalyticsUtilities::CreateAnalyticsEvent(fmt::format("Event{}", level));
    }
    StepFor(100ms);
    refusals = 0;
    const std::vector<Json> events = Await("engine", AnalyticsClient::kMostKept);
    // Gives any event beyond the bound time to arrive before the total is checked.
    StepFor(500ms);
    EXPECT_EQ(Await("engine", 0).size(), AnalyticsClient::kMostKept);
    // With five events too many, the oldest go: Event1 to Event5 are dropped and Event6 is the
    // first to arrive.
    EXPECT_EQ(events.front()["event"], "Event6");
    EXPECT_EQ(events.back()["event"], fmt::format("Event{}", sent));
}

using AchievementsTest = WorldTest;

/// A store whose display names differ from the ids, as a real store's do.
class NamingStoreClient : public LocalStoreClient {
public:
    using LocalStoreClient::LocalStoreClient;
    // Builds a text from both arguments, such as "name of NotGivingUp", so a listener that showed
    // the bare id or mixed up the keys would be noticed.
    std::string DisplayAttribute(const std::string& id, const std::string& key) const override {
        return key + " of " + id;
    }
};

TEST_F(AchievementsTest, ProgressIsCappedKeptAndHeardByTheStoreListener) {
    std::pair<bool, double> answer;
    // The result is read straight after the call, so this relies on the callback running before
    // `HasAchievement` returns; otherwise the answer of the previous call would be returned.
    const auto ask = [&] {
        HuemendAchievement::HasAchievement(AchievementId::NotGivingUp, [&](bool done, double value, auto&) {
            answer = {done, value};
        });
        return answer;
    };
    // Progress is -1 while nobody is signed in and, further down, -2 once somebody is but nothing
    // has been reported.
    EXPECT_EQ(ask(), std::pair(false, -1.));
    StoreClient::Install(std::make_unique<NamingStoreClient>(7));
    const QmSteamStats* stats = Spawn<QmSteamStats>();
    GamesService::Current().Authenticate([](bool) {});
    EXPECT_EQ(ask(), std::pair(false, -2.));
    DyingAchievement::SetDyingTimes(3);
    EXPECT_EQ(ask(), std::pair(false, 30.));
    // Each death is worth 10 percent: three gave 30, and eleven would give 110 but are capped at
    // 100, which completes the achievement.
    DyingAchievement::SetDyingTimes(11);
    EXPECT_THAT(stats->Achievements()[5],
                testing::FieldsAre("NotGivingUp", "name of NotGivingUp", "desc of NotGivingUp", true));
    StoreClient::Install(nullptr);

    World::Reset();
    GamesService::Current().Authenticate([](bool) {});
    // One death would be 10 percent, but progress never falls back: the completed state outlasts
    // both the new world and the lower count.
    DyingAchievement::SetDyingTimes(1);
    EXPECT_EQ(ask(), std::pair(true, 100.));
}

/// A games service that remembers the scores it is sent.
class ScoreKeeper : public GamesService {
public:
    explicit ScoreKeeper(std::vector<std::pair<std::string, std::int64_t>>& scores) : _scores(scores) {}
    bool IsAuthenticated() const override { return _signedIn; }
    void Authenticate(Answer answer) override { answer(_signedIn = true); }
    void LoadAchievements(std::function<void(const std::vector<Achievement>&)> answer) override { answer({}); }
    void ReportProgress(const std::string&, double, Answer answer) override { answer(true); }
    // Accepts a score even when nobody is signed in, so if none arrives, it was the caller that
    // held it back.
    void ReportScore(const std::string& leaderboard, std::int64_t score, Answer answer) override {
        _scores.emplace_back(leaderboard, score);
        answer(true);
    }

private:
    // Belongs to the test and must outlive this service, which is why the test replaces the
    // service before it ends.
    std::vector<std::pair<std::string, std::int64_t>>& _scores;
    bool _signedIn = false;
};

TEST_F(AchievementsTest, EachOfTheFortyFiveLevelsHasALeaderboardThatTakesScoresFromASignedInPlayer) {
    Settings::Set("serviceId.2-3", "board-of-2-3");
    // Chapters 1 to 4 have ten levels each and chapter 0 has five, 45 in all. The pairs probe both
    // sides of these limits: 0-5 has a board and 0-6 has none. A level without a `serviceId`
    // setting uses its own name as the board.
    const std::vector<std::pair<std::string, std::string>> boards{{"1-1", "1-1"},   {"2-3", "board-of-2-3"},
                                                                  {"4-10", "4-10"}, {"0-5", "0-5"},
                                                                  {"0-6", ""},      {"1-11", ""},
                                                                  {"5-1", ""},      {"Yard", ""},
                                                                  {"", ""}};
    for (const auto& [level, board] : boards) EXPECT_EQ(AchievementTools::GetLeaderboard(level), board) << level;

    std::vector<std::pair<std::string, std::int64_t>> scores;
    GamesService::Install(std::make_unique<ScoreKeeper>(scores));
    auto* social = Instantiate(Template{"Prefabs/Managers/Services"})->Get<SocialManager>();
    social->leaderboardID = AchievementTools::GetLeaderboard("2-3");
    social->ReportScore(5);
    EXPECT_TRUE(scores.empty()) << "nobody has signed in before the manager starts";
    // The manager signs the player in when it starts, which takes a frame; until then its scores
    // are held back.
    StepFrames();
    EXPECT_TRUE(social->IsAuthed());
    social->ReportScore(870);
    EXPECT_THAT(scores, ElementsAre(std::pair<std::string, std::int64_t>("board-of-2-3", 870)));
    GamesService::Install(nullptr);
}

TEST_F(AchievementsTest, TheRatingPromptAsksByItselfOnceItsMinutesOfPlayHavePassed) {
    Instantiate(Template{"Prefabs/Managers/ManagerCreator"});
    Instantiate(Template{"Prefabs/Services/PatientRating"});
    // Checks just before and just after the half minute at which the prompt is due, so both an
    // early and a missing prompt would fail.
    StepSeconds(29.f);
    EXPECT_EQ(World::FindAll<RateMeView>().size(), 0u);
    StepSeconds(2.f);
    EXPECT_EQ(World::FindAll<RateMeView>().size(), 1u);
    StepSeconds(60.f);
    EXPECT_EQ(World::FindAll<RateMeView>().size(), 1u) << "it asks once";
    RateMeManager::Instance->ShowPopup();
    StepFrames();
    EXPECT_EQ(World::FindAll<RateMeView>().size(), 2u) << "but each call opens one more";
}

TEST_F(AchievementsTest, TooCloseForComfortIsReportedOnlyToASignedInPlayerAndOnlyOnce) {
    const auto granted = [] {
        bool done = false;
        HuemendAchievement::HasAchievement(AchievementId::TooCloseForComfort,
                                           [&](bool completed, double, auto&) { done = completed; });
        return done;
    };
    // Without a signed-in player the call must neither report success nor record anything, or the
    // grant below could no longer happen.
    EXPECT_FALSE(EnemyAchievement::CheckAndSetWalkedNearEnemy());
    EXPECT_FALSE(granted());

    GamesService::Current().Authenticate([](bool) {});
    EXPECT_FALSE(EnemyAchievement::HasAchievedWalkedNearEnemy());
    // True only for the call that grants the achievement, so a caller can react to it once; the
    // repeat at the end returns false.
    EXPECT_TRUE(EnemyAchievement::CheckAndSetWalkedNearEnemy());
    EXPECT_TRUE(granted());
    EXPECT_TRUE(EnemyAchievement::HasAchievedWalkedNearEnemy());
    EXPECT_FALSE(EnemyAchievement::CheckAndSetWalkedNearEnemy()) << "it was granted already";
}

}  // namespace
}  // namespace game
