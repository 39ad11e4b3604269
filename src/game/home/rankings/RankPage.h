#pragma once

#include "engine/scene/Build.h"
#include "game/foundation/Types.h"
#include "game/foundation/net/Answers.h"

namespace game {

/// The rows of one page of the ranking, round the node's origin. They read "--/--" until they are filled.
class RankPage : public Node {
public:
    explicit RankPage(int page);

    /// Numbers every row and fills the first ones; the player's own name turns green.
    void show(const std::vector<RankRow>& players);

private:
    struct RowLayout;
    struct Row {
        Label* rank;
        Sprite* icon;
        Label* name;
        Label* score;
        Label* level;
    };

    Node* addRow(const RowLayout& layout, float y);
    void addChampionRow();
    void addPlainRow(float y);

    int page;
    std::vector<Row> rows;
};

} // namespace game
