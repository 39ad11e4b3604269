#pragma once

#include "game/foundation/net/Answers.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace game {

/// The sum of the weights at 0 to `last`, both included.
int getPropCurAllWeight(std::span<const int> weights, int last);

/// The rules of the treasure draw: eight items round a wheel, an offer of extras that can take the place of three of
/// them, and the draw by weight. Positions run clockwise from the top. A place that the server left unfilled is empty,
/// and can be neither drawn nor bought.
class PrizeWheel {
public:
    static constexpr int kPositions = 8;
    static constexpr int kOfferRows = 6;
    /// In star diamonds.
    static constexpr int kDrawPrice = 39;
    static constexpr int kExtraPrice = 30;

    /// The positions of the server's first five items, and of its last three, which extras replace in this order.
    static constexpr std::array baseItems{0, 2, 3, 5, 6};
    static constexpr std::array extraItems{1, 4, 7};

    /// The fixed wheel of the newcomer's lesson. Its prize is the first offer, which belongs at `kNewcomerPosition`.
    static PrizeWheel forNewcomer();
    static constexpr int kNewcomerPosition = 2;

    using Place = std::optional<WheelItem>;

    /// Starts a new round, in which no extra has been bought.
    void load(const std::vector<WheelItem>& items, const std::vector<WheelItem>& offer);
    /// Every row can be chosen again; the extras on the wheel stay.
    void renewOffer(const std::vector<WheelItem>& offer);

    const Place& itemAt(int position) const { return places[position]; }
    const Place& offerAt(int row) const { return offers[row]; }
    bool isChosen(int row) const { return chosen[row]; }
    /// Whether the row holds an extra that is not on the wheel.
    bool isOnOffer(int row) const { return offers[row] && !chosen[row]; }
    /// The first such row after `row`, going round.
    std::optional<int> nextOnOffer(int row) const;

    int placedCount() const { return placed; }
    /// Extras that were paid for and taken back: each is one free placement.
    int credits() const { return bought - placed; }
    int extraPrice() const { return credits() > 0 ? 0 : kExtraPrice; }
    bool canPlace(int row) const { return isOnOffer(row) && placed < std::ssize(extraItems); }
    /// Puts the row's extra on the wheel and returns its position. The caller has taken `extraPrice`.
    int place(int row);
    void returnExtras();

    /// Draws by weight. When nothing has any, the last draw stands. False if that leaves no prize.
    bool draw();
    /// Draws again among the items of another tag.
    void redrawRefused();
    int drawnPosition() const { return drawn; }
    const WheelItem& prize() const { return *places[drawn]; }

private:
    void drawWithout(std::optional<int> refusedTag);

    std::array<Place, kPositions> dealt;
    std::array<Place, kPositions> places;
    std::array<Place, kOfferRows> offers;
    std::array<bool, kOfferRows> chosen{};
    int placed = 0;
    int bought = 0;
    int drawn = 0;
};

} // namespace game
