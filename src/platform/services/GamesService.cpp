/*
 * Keeps achievements and scores in two maps and writes both to one JSON file when a record is
 * added or raised. Authenticate has to come first: it sets the file's path, which also marks the
 * player as signed in, and reads the earlier records. Both kinds of report then go through Raise,
 * and the answers come before the calls return. The current service is made on first use and
 * dropped in the Reset phase, after which a new local one needs Authenticate again.
 */
#include "platform/services/GamesService.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/scene/World.h"
#include "platform/formats/SafeJson.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

using engine::Json;

constexpr double kComplete = 100.;

class LocalGamesService final : public GamesService {
public:
    bool IsAuthenticated() const override { return !_file.empty(); }

    void Authenticate(Answer answer) override {
        _file = DataFolder::Get() / "games-service.json";
        if (const std::optional<std::string> text = Files::Read(_file); text && !Read(ParseShallowJson(*text))) {
            // The next successful Raise writes to this same path, so the unreadable file is dealt
            // with before that.
            Files::KeepDamaged(_file);
        }
        answer(true);
    }

    void LoadAchievements(std::function<void(const std::vector<Achievement>&)> answer) override {
        std::vector<Achievement> achievements;
        achievements.reserve(_achievements.size());
        for (const auto& [id, percent] : _achievements) achievements.push_back({id, percent, percent >= kComplete});
        answer(achievements);
    }

    void ReportProgress(const std::string& id, double percent, Answer answer) override {
        // NaN is refused first because clamp would let it through; 120 becomes 100 and -5 becomes
        // 0.
        const bool stored = !std::isnan(percent) && Raise(_achievements, id, std::clamp(percent, 0., kComplete));
        // A lower report succeeds too, but announces the kept value: after 60, reporting 40
        // announces 60.
        if (stored) OnProgressStored({id, _achievements[id], _achievements[id] >= kComplete});
        answer(stored);
    }

    void ReportScore(const std::string& leaderboard, std::int64_t score, Answer answer) override {
        answer(Raise(_scores, leaderboard, score));
    }

private:
    // A malformed text arrives as null, on which at() throws, so it ends in the same catch as a
    // missing key.
    bool Read(const Json& stored) try {
        stored.at("achievements").get_to(_achievements);
        stored.at("scores").get_to(_scores);
        return true;
    } catch (const Json::exception&) {
        return false;
    }

    /// Memory changes only if the file did.
    template <class T>
    bool Raise(std::map<std::string, T>& records, const std::string& id, T value) {
        if (!IsAuthenticated() || id.empty()) return false;
        // Without the contains test, records[id] would insert 0, and a first score of -5 would
        // never be kept.
        if (records.contains(id) && records[id] >= value) return true;
        // The copy also remembers that an id was absent, so a failed write takes a new one out
        // again.
        const std::map<std::string, T> before = records;
        records[id] = value;
        if (Files::WriteAtomically(_file, DumpJson({{"achievements", _achievements}, {"scores", _scores}})))
            return true;
        records = before;
        return false;
    }

    std::filesystem::path _file;
    std::map<std::string, double> _achievements;
    std::map<std::string, std::int64_t> _scores;
};

std::unique_ptr<GamesService> current;

const engine::FrameTask resetTask{engine::Phase::Reset, [] { current.reset(); }};

}  // namespace

GamesService& GamesService::Current() {
    if (!current) current = std::make_unique<LocalGamesService>();
    return *current;
}

// Null brings the local service back at the next call of Current. References to the previous
// service end here.
void GamesService::Install(std::unique_ptr<GamesService> service) {
    current = std::move(service);
}

}  // namespace platform
