#include "playtest/autopilot/Planner.h"

#include "game/world/player/PlayerRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

// A breadth-first search over key presses. Ghosts that are at much the same height and speed have much the same
// future, so only the richest of them goes on: that keeps every kind of escape alive at a few hundred ghosts.

namespace playtest {
namespace {

enum class Choice : unsigned char { Wait, Tap, Hold, Dash };

constexpr float kCellHeight = 26;
constexpr float kCellSpeed = 7;
constexpr float kPressCost = 0.5f;
constexpr float kManaReserve = 450;
constexpr float kSpareManaValue = 0.06f;
constexpr float kReserveManaValue = 0.6f;
constexpr float kFootingValue = 4;
constexpr float kClimbValue = 8;
/// How far ahead of the heroine a dash can strike.
constexpr float kDashRange = 650;

Move moveOf(Choice choice, int frameOfChoice) {
    if (choice == Choice::Hold) return Move::Up;
    if (choice == Choice::Wait || frameOfChoice > 0) return Move::None;
    return choice == Choice::Tap ? Move::Up : Move::Dash;
}

float worth(const Ghost& ghost) {
    return ghost.score + kSpareManaValue * ghost.mana + kReserveManaValue * std::min(ghost.mana, kManaReserve) +
           (ghost.isOnGround ? kFootingValue : 0);
}

int cellOf(const Ghost& ghost) {
    const auto band = [](float value, float size) { return static_cast<int>(std::floor(value / size)) & 0xff; };
    return band(ghost.y, kCellHeight) << 16 | band(ghost.fallSpeed - ghost.jumpSpeed, kCellSpeed) << 8 |
           ghost.jumpCount << 4 | ghost.isOnGround << 3 | ghost.isSlowFall << 2 | ghost.isDashing() << 1 |
           (ghost.dashCooldown >= 0);
}

bool isFoe(Role role) {
    return role == Role::Foe || role == Role::Crab;
}

class Search {
public:
    /// Up to `climbUntilX` the highest ghost of each cell goes on as well as the richest.
    Search(const Ghost& start, const Forecast& forecast, float climbUntilX)
        : start(start), forecast(forecast), climbUntilX(climbUntilX) {
        int nextId = 0;
        for (const Thing& thing : forecast.things) sorted.push_back({&thing, 0});
        std::ranges::stable_sort(sorted, {}, [](const Entry& entry) { return entry.thing->role; });
        for (Entry& entry : sorted) entry.id = entry.thing->role > Role::Danger ? nextId++ : 0;
        std::erase_if(sorted, [](const Entry& entry) { return entry.id >= Ghost::kMostUsable; });
    }

    std::vector<PlanStep> run() {
        std::vector<Branch> branches{{start, kRoot, Choice::Wait}};
        for (int frame = 1; frame <= forecast.frames; frame += kFramesPerChoice) {
            std::vector<Branch> next = fork(branches, frame);
            for (int i = 0; i < kFramesPerChoice; ++i) advance(next, frame + i, i);
            if (next.empty()) break;
            branches = thinOut(next);
        }
        const auto best = std::ranges::max_element(branches, {}, [](const Branch& b) { return worth(b.ghost); });
        return replay(choicesOf(*best));
    }

private:
    static constexpr int kRoot = -1;
    struct Entry {
        const Thing* thing;
        int id;
    };
    struct Branch {
        Ghost ghost;
        int past; ///< index into `history`
        Choice choice;
    };
    struct Decision {
        int past;
        Choice choice;
    };

    std::vector<Branch> fork(const std::vector<Branch>& branches, int frame) {
        const Abilities& abilities = forecast.abilities;
        gather(frame, branches.front().ghost.x, branches.front().ghost.x);
        const bool isFoeNear = std::ranges::any_of(contacts, isFoe, &Contact::role);
        // Of two equal plans the later press wins, since it is made with more of the map in view.
        const float pressCost = kPressCost * (2 - static_cast<float>(frame) / static_cast<float>(forecast.frames));

        std::vector<Branch> next;
        next.reserve(branches.size() * 3);
        for (const auto& [ghost, past, lastChoice] : branches) {
            const auto add = [&](Choice choice) {
                next.push_back({ghost, past, choice});
                if (choice != Choice::Wait) next.back().ghost.score -= pressCost;
            };
            add(Choice::Wait);
            if (ghost.canJump(abilities) || ghost.wouldFly(abilities)) add(Choice::Tap);
            if (ghost.wouldFly(abilities)) add(Choice::Hold);
            if (isFoeNear && abilities.canDash && ghost.dashCooldown < 0) add(Choice::Dash);
        }
        return next;
    }

    void advance(std::vector<Branch>& branches, int frame, int frameOfChoice) {
        if (branches.empty()) return;
        const auto [first, last] = std::ranges::minmax_element(branches, {}, [](const Branch& b) { return b.ghost.x; });
        gather(frame, first->ghost.x, last->ghost.x);
        for (Branch& branch : branches)
            branch.ghost.step(moveOf(branch.choice, frameOfChoice), frame, forecast, contacts);
        std::erase_if(branches, [](const Branch& branch) { return branch.ghost.isDead; });
    }

    /// Fills `contacts` with what ghosts between the two x can meet in the frame.
    void gather(int frame, float firstX, float lastX) {
        const float halfBody = game::PlayerRules::kBodyWidth / 2;
        const float left = firstX - halfBody;
        const float right = lastX + halfBody + forecast.speedAt(frame) + game::PlayerRules::kCatchUpSpeed;
        contacts.clear();
        for (const auto& [thing, id] : sorted) {
            const auto box = thing->boxAt(frame);
            if (!box || box->right < left || box->left > right + (isFoe(thing->role) ? kDashRange : 0)) continue;
            contacts.push_back({*box, thing->role, id, thing->value, thing->dashValue});
        }
    }

    /// Adds to `chosen` the index of the branch that ranks highest in each cell.
    void chooseByCell(const std::vector<Branch>& branches, float heightValue, std::vector<std::size_t>& chosen) {
        const auto rank = [&](std::size_t i) { return worth(branches[i].ghost) + heightValue * branches[i].ghost.y; };
        cells.clear();
        for (std::size_t i = 0; i < branches.size(); ++i) {
            const auto [cell, isNew] = cells.try_emplace(cellOf(branches[i].ghost), chosen.size());
            if (isNew) chosen.push_back(i);
            if (rank(i) > rank(chosen[cell->second])) chosen[cell->second] = i;
        }
    }

    std::vector<Branch> thinOut(const std::vector<Branch>& branches) {
        std::vector<std::size_t> chosen;
        chooseByCell(branches, 0, chosen);
        if (branches.front().ghost.x < climbUntilX) chooseByCell(branches, kClimbValue, chosen);
        std::ranges::sort(chosen);
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());

        std::vector<Branch> kept;
        for (std::size_t i : chosen) kept.push_back(branches[i]);
        for (Branch& branch : kept) {
            history.push_back({branch.past, branch.choice});
            branch.past = static_cast<int>(history.size()) - 1;
        }
        return kept;
    }

    std::vector<Choice> choicesOf(const Branch& branch) const {
        std::vector<Choice> choices;
        for (int at = branch.past; at != kRoot; at = history[at].past) choices.push_back(history[at].choice);
        std::ranges::reverse(choices);
        return choices;
    }

    std::vector<PlanStep> replay(const std::vector<Choice>& choices) {
        std::vector<PlanStep> steps;
        Ghost ghost = start;
        for (int frame = 1; frame <= std::ssize(choices) * kFramesPerChoice; ++frame) {
            const Move move = moveOf(choices[(frame - 1) / kFramesPerChoice], (frame - 1) % kFramesPerChoice);
            gather(frame, ghost.x, ghost.x);
            ghost.step(move, frame, forecast, contacts);
            steps.push_back({move, ghost.x, ghost.y});
        }
        return steps;
    }

    const Ghost& start;
    const Forecast& forecast;
    float climbUntilX;
    std::vector<Entry> sorted;
    std::vector<Contact> contacts;
    std::vector<Decision> history;
    std::unordered_map<int, std::size_t> cells;
};

} // namespace

std::vector<PlanStep> plan(const Ghost& start, const Forecast& forecast) {
    // Flight climbs less than a cell at a time and costs mana, so climbers die out unless they are kept on purpose.
    // That doubles the work: it is done on the way to a star, and when nothing else survives.
    std::vector<PlanStep> steps = Search(start, forecast, forecast.star.right).run();
    if (std::ssize(steps) >= forecast.frames) return steps;
    return Search(start, forecast, std::numeric_limits<float>::max()).run();
}

} // namespace playtest
