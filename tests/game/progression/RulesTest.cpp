/*
 * Checks the rules of training, skills, pets, costumes and the newcomer's lesson by calling them
 * directly, without screens. The fixture sends the uploads to a local server that answers each
 * with success, and most tests then compare the purse, the static player state and the upload
 * numbers. sent() hands out only what has arrived since its last call, so a test with several
 * cases calls it in each to keep their uploads apart.
 */
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "game/foundation/Application.h"
#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/progression/TalentScene.h"
#include "game/progression/rules/Costumes.h"
#include "game/progression/rules/NewcomerLesson.h"
#include "game/progression/rules/PetCare.h"
#include "game/progression/rules/PetSummoning.h"
#include "game/progression/rules/SkillStudy.h"
#include "game/progression/rules/Training.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"
#include "support/ScriptedServer.h"

#include <gmock/gmock.h>

using namespace game;
using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::Pointwise;

namespace {

class Progression : public testing::Test {
protected:
    Progression() { HttpUtils::setServer(server.url); }
    // Runs before the members are destroyed, so the server is still there while the game shuts
    // down.
    ~Progression() override { Application::shutDown(); }

    /// The numbers of the pieces and visit counters sent since the last call, in their order.
    std::vector<int> sent() {
        // Each step lets the game deal with finished transfers. The loop ends when nothing is left
        // to send, or when a wait of a minute brings nothing.
        while (HttpUtils::sendNum > 0 && HttpClient::get().waitForTransfers(std::chrono::seconds(60)))
            Director::get().step();
        std::vector<int> numbers;
        const auto requests = server.received();
        for (; seen < requests.size(); ++seen) {
            httplib::Params form;
            httplib::detail::parse_query_text(requests[seen].body, form);
            // A visit counter carries its number as "no", a saved piece as "type"; "no" is looked
            // for first.
            numbers.push_back(std::stoi(form.find(form.contains("no") ? "no" : "type")->second));
        }
        return numbers;
    }

    ScriptedServer server{200, R"({"Result":0,"Desc":""})"};
    std::size_t seen = 0;
    int& coins = HttpUtils::coins();
    int& starDiamonds = HttpUtils::starDiamonds();
};

} // namespace

TEST_F(Progression, TrainingGoesRoundTheAttributesAndSkipsFullOnes) {
    // Each digit is the attribute that got the next star. For character 0 they give 3, 3, 4 and 4
    // stars to the four attributes: once 0 and 1 are full, the round goes on with 2 and 3 alone.
    const struct {
        std::string_view stars;
        int cost;
    } cases[] = {
        {"01230123012323", 16100},
        {"0123012301230123232", 26600},
        {"0123012301230123012012011", 42500},
        {"0123012301230123012301230123023", 62000},
        {"01230123012301230123012301230123", 65600},
    };
    for (int character = 0; const auto& [stars, cost] : cases) {
        SCOPED_TRACE(character);
        // The surplus is far above the price of a further level, so the training must end because
        // the character is full and not for want of coins.
        coins = cost + 9999;
        std::string order;
        while (const auto training = train(character)) order += std::to_string(training->attribute.value());
        EXPECT_EQ(order, stars);
        EXPECT_EQ(coins, 9999);
        // The index moves on here, after its last use in the pass.
        EXPECT_TRUE(isAtMaxLevel(character++));
    }
    // Each star is added in double precision, so the bonuses are the floats nearest to those sums, to the last bit.
    EXPECT_THAT(Player::propAdd[0], ElementsAre(0.179999992f, 0.104999997f, 0.25999999f, 0.0799999982f));
}

TEST_F(Progression, TrainingNeedsTheWholePriceAndUploadsInOrder) {
    // One coin below the first price of 500: level, star and purse stay as they are, and nothing
    // is uploaded.
    coins = 499;
    EXPECT_FALSE(train(0));
    EXPECT_EQ(Player::playerLv[0], 1);
    EXPECT_EQ(TalentScene::propIndex[0], -1);
    EXPECT_THAT(sent(), IsEmpty());

    coins = 500;
    EXPECT_TRUE(train(0));
    EXPECT_EQ(coins, 0);
    EXPECT_THAT(sent(), ElementsAre(2, 0, 5, 4, 3));
}

TEST_F(Progression, ALevelWithEveryStarLitAlreadyIsFree) {
    Player::playerLv[0] = 14;
    // These are the full star counts of character 0, reached one level before her last.
    Player::levelCount[0] = {3, 3, 4, 4};
    coins = 1799;
    // The price of 1800 must be in the purse even though it will not be taken. One coin less still
    // refuses the level.
    EXPECT_FALSE(train(0));
    coins = 1800;
    // The level rises but no star is lit, so the result holds no attribute.
    EXPECT_FALSE(train(0).value().attribute);
    EXPECT_EQ(coins, 1800);
    EXPECT_EQ(Player::playerLv[0], 15);
    EXPECT_THAT(Player::levelCount[0], ElementsAre(3, 3, 4, 4));
    // No coins were spent, so piece 0, which holds the purse, is not uploaded as it is after a
    // paid training.
    EXPECT_THAT(sent(), ElementsAre(2, 5, 4, 3));
}

TEST_F(Progression, SkillsCostBooksAndStarDiamonds) {
    using enum Purchase;
    struct Purse {
        int skills, books, starDiamonds;
        bool operator==(const Purse&) const = default;
    };
    // The three skills cost 100, 200 and 300 star diamonds, and the second and third also 5 and 10
    // books. If books are missing, the press buys only those: from 2 books to 5 costs 30 and
    // leaves the skill for the next press.
    const struct {
        Purse before;
        Purchase purchase;
        Purse after;
        std::vector<int> uploads;
    } cases[] = {
        {{0, 0, 99}, TooDear, {0, 0, 99}, {}},
        {{0, 0, 100}, Made, {1, 0, 0}, {205, 8, 0, 6, 7}},
        {{1, 2, 29}, TooDear, {1, 2, 29}, {}},
        {{1, 2, 999}, ToppedUp, {1, 5, 969}, {0, 8}},
        {{1, 5, 199}, TooDear, {1, 5, 199}, {}},
        {{1, 7, 200}, Made, {2, 2, 0}, {205, 8, 0, 6, 7}},
        {{2, 10, 301}, Made, {3, 0, 1}, {205, 8, 0, 6, 7}},
        {{3, 0, 999}, NothingLeft, {3, 0, 999}, {}},
    };
    for (const auto& [before, purchase, after, uploads] : cases) {
        SCOPED_TRACE(testing::Message() << before.skills << " skills, " << before.starDiamonds << " star diamonds");
        Player::skillActiveNum[2][0] = before.skills;
        Player::allMagicNum[2] = before.books;
        starDiamonds = before.starDiamonds;
        EXPECT_EQ(studySkill(2), purchase);
        EXPECT_EQ((Purse{skillsLearned(2), Player::allMagicNum[2], starDiamonds}), after);
        // The count of learned skills and the flags of the single skills are kept apart and have
        // to agree.
        EXPECT_EQ(std::ranges::count(Player::playerSkillActive[2], true), after.skills);
        EXPECT_EQ(sent(), uploads);
    }
}

TEST_F(Progression, APetIsSavedWithItsPaymentAndBoughtOnlyOnce) {
    using enum Purchase;
    // The presses build on one another. Pet 1 needs 5 fragments and has 2, so the first payment of
    // 75 buys the missing three at 25 each, and only a later press pays the 200 for the pet
    // itself.
    const struct {
        int starDiamonds;
        Purchase purchase;
        int left;
        int fragments;
        std::vector<int> uploads;
    } presses[] = {
        {74, TooDear, 74, 2, {}},       {75, ToppedUp, 0, 5, {0, 18}},
        {199, TooDear, 199, 5, {}},     {200, Made, 0, 5, {206, 0, 19, 40, 17}},
        {999, NothingLeft, 999, 5, {}},
    };
    Pet::petNeedFragment[1][0] = 2;
    for (const auto& press : presses) {
        SCOPED_TRACE(press.starDiamonds);
        starDiamonds = press.starDiamonds;
        EXPECT_EQ(summonPet(1), press.purchase);
        EXPECT_EQ(starDiamonds, press.left);
        EXPECT_EQ(fragmentsHeld(1), press.fragments);
        EXPECT_EQ(sent(), press.uploads);
    }
    EXPECT_THAT(Pet::reward[1], ElementsAre(0.4f, 0, 3, 0, 0));
    EXPECT_EQ(Pet::rescuePlayerNum[1][0], 1);
}

TEST_F(Progression, EveryFragmentHasALevelButTheLastPets) {
    for (int character = 0; character < 4; ++character)
        EXPECT_EQ(std::ssize(fragmentLevels(character)), fragmentsNeeded(character));
    // Five levels for the five fragments that this pet needs.
    EXPECT_THAT(fragmentLevels(1), ElementsAre(1, 5, 9, 12, 15));
    EXPECT_THAT(fragmentLevels(4), IsEmpty());
}

TEST_F(Progression, CostumesArePricedByEdition) {
    // The edition decides both price and currency: costume 1 costs 12000 coins in edition 0 but
    // 120 star diamonds in edition 1.
    const struct {
        int edition, dress, coins, starDiamonds;
    } cases[] = {{0, 1, 12000, 0}, {0, 2, 0, 180}, {0, 3, 0, 0},   {0, 4, 0, 300},
                 {1, 1, 0, 120},   {2, 2, 0, 180}, {4, 3, 0, 180}, {4, 4, 0, 300}};
    // Six stones open costume 3, which is then free in edition 0.
    Player::curMagicStones[0][2] = 6;
    for (const auto& price : cases) {
        SCOPED_TRACE(testing::Message() << "edition " << price.edition << ", costume " << price.dress);
        Globe::version = price.edition;
        // Only the first costume stays open, so that what an earlier case bought does not count as
        // owned.
        Player::dressActive[0] = {true};
        // A free costume has no price to fall short of, so the refusal is tried only for the
        // others.
        if (price.coins + price.starDiamonds > 0) {
            // The maximum keeps the currency that is not asked for at 0 instead of -1, so just the
            // one that is asked for is a unit short.
            coins = std::max(price.coins - 1, 0);
            starDiamonds = std::max(price.starDiamonds - 1, 0);
            EXPECT_FALSE(buyDress(0, price.dress));
            EXPECT_THAT(sent(), IsEmpty());
        }
        coins = price.coins;
        starDiamonds = price.starDiamonds;
        EXPECT_TRUE(buyDress(0, price.dress));
        EXPECT_EQ(coins + starDiamonds, 0);
        EXPECT_THAT(sent(), ElementsAre(0, 10, 15));
    }
}

TEST_F(Progression, BonusesAddUpOncePerOpenCostume) {
    coins = starDiamonds = 99999;
    // She has none of the six stones, so costume 3 must stay closed however much money there is.
    EXPECT_EQ(stonesToOpenDress(0, 3), 6);
    // The second round finds the costumes open already and must not add their bonuses again.
    for (int press = 0; press < 2; ++press)
        for (const int character : {0, 4})
            for (const int dress : {1, 3, 4}) buyDress(character, dress);

    EXPECT_THAT(Player::dressActive[0], ElementsAre(true, true, false, false, true));
    EXPECT_THAT(Player::dressAdd[0], Pointwise(FloatEq(), {0.1f, 0.0f, 0.03f, 0.0f, 0.45f, 0.35f}));
    EXPECT_THAT(Player::dressAdd[4], Each(0));
    // Waits until the uploads of the purchases are through before the fixture shuts the game down.
    sent();
}

TEST(PetCare, MoodStopsAtItsBestAndTheBarCatchesUp) {
    KeptPet pet{.mood = 95};
    // The meal would lift the mood from 95 past 100, where it is cut off.
    pet.feed(0);
    EXPECT_EQ(pet.mood, 100);
    pet.raiseShownMood();
    // The bar does not jump with the mood: one call brings it to 20, and later calls take it to
    // 100 and no further.
    EXPECT_EQ(pet.shownMood, 20);
    for (int frame = 0; frame < 20; ++frame) pet.raiseShownMood();
    EXPECT_EQ(pet.shownMood, 100);
}

TEST(NewcomerLesson, IsAlwaysSomethingThatSheCanPayFor) {
    using enum TalentEntry;
    // The first skill comes first if its 100 star diamonds are there. A pet needs exactly one
    // skill, a try at the second level and no pet so far; for character 1 it takes 325, which is
    // five fragments at 25 plus 200. Otherwise 500 coins lead to the training, and with less there
    // is no lesson.
    const struct {
        int character, skills, secondLevelAttempts, coins, starDiamonds;
        bool hasPet;
        std::optional<TalentEntry> lesson;
    } cases[] = {
        {0, 0, 0, 500, 100, false, Magic},   {0, 0, 0, 500, 99, false, Training},
        {0, 0, 0, 499, 99, false, {}},       {0, 1, 0, 500, 900, false, Training},
        {0, 1, 1, 500, 200, false, Pet},     {0, 1, 1, 500, 199, false, Training},
        {0, 1, 1, 500, 900, true, Training}, {1, 1, 1, 500, 324, false, Training},
        {1, 1, 1, 500, 325, false, Pet},     {0, 2, 1, 500, 900, false, Training},
    };
    for (const auto& c : cases) {
        Player::skillActiveNum[c.character][0] = c.skills;
        SelectMapScene::passLevelNum[1] = c.secondLevelAttempts;
        HttpUtils::coins() = c.coins;
        HttpUtils::starDiamonds() = c.starDiamonds;
        // The enumerators brought in above include a Pet, which hides the class of that name
        // unless it is qualified.
        game::Pet::isHasPet[c.character] = c.hasPet;
        EXPECT_EQ(newcomerLesson(c.character), c.lesson) << "case " << &c - cases;
    }
}
