#pragma once

#include "server/Config.h"
#include "server/protocol/Request.h"
#include "server/services/Sessions.h"
#include "server/storage/Database.h"

#include <random>

// The rules of the server: one function for each path of docs/protocol.md, one file for each namespace.
namespace server {

/// All that the services share.
struct State {
    Config config;
    Database database;
    Sessions sessions;
    std::mt19937 dealer; ///< Deals the wheel's offers. Seeded from the clock, so that scripted play repeats.
};

namespace accounts {
Json login(State& state, const Request& request);
Json saveNickname(State& state, const Request& request);
Json countVisit(State& state, const Request& request);
} // namespace accounts

namespace saves {
Json load(State& state, const Request& request);
Json store(State& state, const Request& request);

/// The character a player has chosen, and that character's level.
struct Heroine {
    int index = 0;
    int level = 1;
};
Heroine heroineOf(Database& database, PlayerId player);
} // namespace saves

namespace tasks {
Json current(State& state, const Request& request);
Json saveProgress(State& state, const Request& request);
Json claim(State& state, const Request& request);
} // namespace tasks

namespace daily {
Json current(State& state, const Request& request);
Json saveDistance(State& state, const Request& request);
Json claim(State& state, const Request& request);
} // namespace daily

namespace rankings {
Json saveScore(State& state, const Request& request);
Json ownRank(State& state, const Request& request);
Json page(State& state, const Request& request);
} // namespace rankings

namespace codes {
Json redeem(State& state, const Request& request);
} // namespace codes

namespace race {
Json detail(State& state, const Request& request);
Json join(State& state, const Request& request);
Json play(State& state, const Request& request);
Json saveScore(State& state, const Request& request);
} // namespace race

namespace wheel {
Json deal(State& state, const Request& request);
Json refreshOffer(State& state, const Request& request);
Json reportDraw(State& state, const Request& request);
Json history(State& state, const Request& request);
Json board(State& state, const Request& request);
} // namespace wheel

} // namespace server
