// The game against a server that lies, and against a saved game that no play could have made.

#include "fuzz/Campaign.h"
#include "fuzz/Mutations.h"
#include "fuzz/Tour.h"

#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "game/foundation/HttpErrorScene.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/foundation/net/SavedPiece.h"
#include "playtest/Driver.h"
#include "playtest/Observe.h"
#include "shell/desktop/DesktopGame.h"
#include "support/ScriptedServer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace game;
using namespace std::chrono_literals;

namespace fuzz {
namespace {

// A fixed clock: whole days plus 43,200 seconds, which is midday in UTC. The server behind Liar
// and the game of the last test both run on it, so a case does not depend on the day it is run.
std::time_t noon() {
    return 1'767'268'800;
}

/// Stands between the game and a real server, and spoils answers once it is told how.
class Liar {
public:
    using Spoiler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit Liar(const TempFolder& folder)
        : honest({.dataDir = folder.path / "server", .resources = CRYSTAL_RESOURCES, .clock = noon}) {}

    const std::string& url() const { return front.url; }
    // Takes the lock that relay holds while a spoiler runs, so this waits until a running one has
    // returned. An empty function lets answers pass unchanged again.
    void spoilWith(Spoiler value) {
        const std::scoped_lock lock(mutex);
        spoil = std::move(value);
    }

private:
    // Passes the request on and copies back the status and body alone. The spoiler runs under the
    // lock, one answer at a time, so it may keep state such as a Dice without guarding it; the
    // exchange with the real server happens before the lock is taken.
    void relay(const httplib::Request& request, httplib::Response& response) {
        httplib::Client client(honest.url());
        client.set_tcp_nodelay(true);
        client.set_read_timeout(60s);
        const auto answer =
            request.method == "GET" ? client.Get(request.path) : client.Post(request.path, request.body, "text/plain");
        response.status = answer->status;
        response.body = answer->body;
        const std::scoped_lock lock(mutex);
        if (spoil) spoil(request, response);
    }

    // Members are destroyed from the last to the first, so front goes while the server, the lock
    // and the spoiler that its handler uses still exist.
    server::GameServer honest;
    std::mutex mutex;
    Spoiler spoil;
    ScriptedServer front{[this](const auto& request, auto& response) { relay(request, response); }};
};

/// Lets one answer through every so many frames, whatever the machine's speed, while the game plays on.
class SlowLine {
public:
    SlowLine(Liar& liar, std::size_t frames) : liar(liar) {
        // An answer may be held for many frames, and an ordinary timeout would turn the delay into
        // a failure.
        HttpClient::get().setTimeouts(5min, 5min);
        // Blocks inside relay with the lock held, so one answer is held at a time and the others
        // queue behind it.
        liar.spoilWith([this](const auto&, auto&) {
            isHolding = true;
            isHolding.wait(true);
        });
        // Settling first makes sure that an answer under way is there to be released; settling
        // again waits for the next to be held or for the line to be empty. With 8 frames, counts
        // 8, 16 and 24 release one answer each, and the frames between go on without.
        playtest::setWaitForServer([this, frames] {
            settle();
            if (Director::get().getFrameCount() % frames == 0) letOneThrough();
            settle();
        });
    }
    ~SlowLine() {
        // The hook goes first, since it refers to this object. The answers are then drained before
        // the spoiler is replaced, because spoilWith needs the lock that a held answer keeps and
        // would otherwise wait for ever.
        playtest::setWaitForServer({});
        while (!HttpClient::get().waitForTransfers(1ms)) letOneThrough();
        liar.spoilWith({});
    }

private:
    // Spends real time until one of two definite states is reached, so that what a frame finds
    // follows from the frame count.
    void settle() const {
        while (!isHolding && !HttpClient::get().waitForTransfers(1ms)) continue;
    }
    void letOneThrough() {
        // A waiter that wakes to find the value still true goes back to sleep, so the flag is
        // cleared before the notification.
        isHolding = false;
        isHolding.notify_all();
    }

    Liar& liar;
    std::atomic<bool> isHolding = false;
};

shell::Options optionsBehind(const Liar& liar, const TempFolder& folder) {
    shell::Options options = optionsIn(folder);
    options.server = liar.url();
    return options;
}

/// Leaves the result and the login's token alone: without them the game would only ever show its error screen.
void spoilValues(httplib::Response& response, Dice& dice) {
    // An answer that is not a JSON object has no result to protect, and is damaged as a file.
    if (!response.body.starts_with('{')) {
        response.body = mutateFile(response.body, dice);
        return;
    }
    const bool hasToken = response.body.find("LianXuDay") != response.body.npos;
    // Everything before this comma is kept, and the rest is damaged as an object of its own. From
    // {"result":0,"a":1} that object is {"a":1}, whose first brace is dropped again when the two
    // are joined. An answer without such a comma stays whole.
    const std::size_t end = response.body.find(hasToken ? ",\"ModelObject" : ",");
    if (end == response.body.npos) return;
    std::string rest = '{' + response.body.substr(end + 1);
    rest = dice.oneIn(3) ? mutateNumbers(rest, dice) : mutateJson(rest, dice);
    // Only what still parses is of use here.
    if (rest.starts_with("{\"") && isJson(rest)) response.body = response.body.substr(0, end + 1) + rest.substr(1);
}

// Announces the length of the whole body but sends only a beginning of it, at least one byte
// short; returning false then makes the server give up the connection.
void breakOff(httplib::Response& response, Dice& dice) {
    const std::string whole = std::exchange(response.body, "");
    response.set_content_provider(
        whole.size(), "text/plain",
        [part = whole.substr(0, dice.below(whole.size()))](auto, auto, httplib::DataSink& sink) {
            sink.write(part.data(), part.size());
            return false;
        });
}

/// A piece in its right shape, about every third cell of which holds something else.
std::string hostileUpload(const SavedPiece& piece, Dice& dice) {
    // Each value keeps the type of its cell. Strings become a lone surrogate with control
    // characters, or formatter marks; numbers are 0 to 3 one time in three and absurd otherwise.
    const auto valueFor = [&](const SavedPiece::Cell& cell) -> std::string {
        if (std::holds_alternative<bool*>(cell)) return dice.oneIn(2) ? "true" : "false";
        if (std::holds_alternative<std::string*>(cell)) return dice.oneIn(2) ? R"("\udc00\n\u0001")" : "\"%s{}\"";
        return dice.oneIn(3) ? std::to_string(dice.below(4)) : absurdNumber(dice);
    };
    std::vector<std::string> values;
    for (const auto& cell : piece.cells) values.push_back(valueFor(cell));
    const std::string list = fmt::format("{}", fmt::join(values, ","));
    // A single cell is written as a bare value, several as a list: {"k":5} but {"k":[5,true]}.
    return fmt::format(R"({{"{}":{}}})", piece.key, values.size() == 1 ? list : '[' + list + ']');
}

/// Past the client's own checks; what the server refuses is simply not stored.
void storeAsItStands(GameData type, const std::string& json) {
    HttpClient::get().send({.method = HttpRequest::Method::Post,
                            .url = HttpUtils::loginUrl + "User/SaveGameData",
                            .body = fmt::format("userID={}&sign={}&type={}&gameData={}", HttpUtils::userId,
                                                HttpUtils::sign, static_cast<int>(type), json)});
}

TEST(Fuzz, AnswersWithHostileValuesAreSurvivedOnEveryScreen) {
    runCases([](Dice& dice, const TempFolder& folder) {
        Liar liar(folder);
        const shell::DesktopGame desktop(optionsBehind(liar, folder));
        storeProfile("ranked");
        storeProfile("advanced");
        // The spoiler runs on a server thread, so it has a generator of its own; sharing the
        // test's would be a race and tie the rolls to timing. It is set after the profiles are
        // stored, so they go in unspoilt.
        liar.spoilWith([dice = Dice(dice.roll())](const auto& request, auto& response) mutable {
            if (!request.path.ends_with("GetGameData") || dice.oneIn(4)) spoilValues(response, dice);
        });
        launchToMainMenu(dice);
        visitScreens(5, dice);
        playRunAndResults(dice);
    });
}

TEST(Fuzz, AnAnswerThatIsCutOffEndsOnTheErrorScreenWhereverItComes) {
    runCases([](Dice& dice, const TempFolder& folder) {
        Liar liar(folder);
        const shell::DesktopGame desktop(optionsBehind(liar, folder));
        storeProfile("advanced");
        std::atomic<bool> hasFailed = false;
        // Counts POST requests alone. With left at 2, two of them pass and the third fails; the
        // unsigned counter then wraps to a huge value, so the failure comes once.
        liar.spoilWith([&, left = dice.below(110), dice = Dice(dice.roll())](auto& request, auto& response) mutable {
            if (request.method != "POST" || left-- != 0) return;
            hasFailed = true;
            switch (dice.below(4)) {
            case 0: breakOff(response, dice); break;
            case 1: response.body.resize(dice.below(response.body.size())); break;
            case 2: response.status = 503; break;
            default: response.body.assign(20 << 20, ' ');
            }
        });
        launchToMainMenu(dice);
        // Goes one screen at a time to stop soon after the failure. If the tour ends before the
        // chosen request, no error screen is due.
        for (int visits = 0; !hasFailed && visits < 40; ++visits) visitScreens(1, dice);
        playtest::step(30);
        if (hasFailed) {
            EXPECT_EQ(playtest::topScreenName(), "HttpErrorScene");
        }
    });
}

// An answer that is late finds the screen that asked for it gone, or another in the middle of something.
TEST(Fuzz, SlowAnswersAreSurvivedOnEveryScreen) {
    runCases([](Dice& dice, const TempFolder& folder) {
        Liar liar(folder);
        const shell::DesktopGame desktop(optionsBehind(liar, folder));
        storeProfile("ranked");
        storeProfile("advanced");
        launchToMainMenu(dice);
        // Starts once the menu is reached, and is declared last so that it ends while the server
        // and the game still exist. Answers come every 1 to 8 frames, or every 1 to 60.
        const SlowLine slowLine(liar, 1 + dice.below(dice.oneIn(2) ? 8 : 60));
        visitScreens(6, dice);
        playRunAndResults(dice);
        EXPECT_FALSE(HttpErrorScene::isError);
    });
}

TEST(Fuzz, AHostileSavedGameIsPlayedWithoutAnError) {
    runCases([](Dice& dice, const TempFolder& folder) {
        const shell::DesktopGame desktop(optionsIn(folder), noon);
        storeProfile("advanced");
        for (const SavedPiece& piece : savedPieces())
            if (dice.oneIn(2)) storeAsItStands(piece.type, hostileUpload(piece, dice));
        launchToMainMenu(dice);
        playRunAndResults(dice);
        visitScreens(5, dice);
        // Whatever the game made of it, the server must take it back.
        for (const SavedPiece& piece : savedPieces()) HttpUtils::getInstance().saveGameData(piece.type);
        // The saves above have only just been requested, so a frame passes before the error flag
        // is read.
        playtest::step();
        EXPECT_FALSE(HttpErrorScene::isError);
    });
}

} // namespace
} // namespace fuzz
