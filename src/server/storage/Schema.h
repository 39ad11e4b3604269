#pragma once

namespace server {

/// Every table of the server. Days are `dayNumber`s, and -1 means never.
inline constexpr char kSchema[] = R"(
BEGIN IMMEDIATE;

CREATE TABLE IF NOT EXISTS players (
    id             INTEGER PRIMARY KEY,
    account        TEXT NOT NULL UNIQUE,
    nickname       TEXT UNIQUE,
    login_day      INTEGER NOT NULL DEFAULT -1,
    login_streak   INTEGER NOT NULL DEFAULT 0,
    tasks_claimed  INTEGER NOT NULL DEFAULT 0,
    task_progress  INTEGER NOT NULL DEFAULT 0,
    daily_day      INTEGER NOT NULL DEFAULT -1,
    daily_distance INTEGER NOT NULL DEFAULT 0,
    daily_claimed  INTEGER NOT NULL DEFAULT 0,
    free_draw_day  INTEGER NOT NULL DEFAULT -1,
    is_drawing     INTEGER NOT NULL DEFAULT 0 -- between the two reports of one draw
);

CREATE TABLE IF NOT EXISTS saved_pieces (
    player INTEGER NOT NULL REFERENCES players,
    type   INTEGER NOT NULL,
    json   TEXT NOT NULL,
    PRIMARY KEY (player, type)
) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS scores (
    board  INTEGER NOT NULL,
    player INTEGER NOT NULL REFERENCES players,
    score  INTEGER NOT NULL,
    PRIMARY KEY (board, player)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, score DESC, player);

-- Counting a long board for every page would cost more than reading the page.
CREATE TABLE IF NOT EXISTS board_sizes (board INTEGER PRIMARY KEY, size INTEGER NOT NULL);
CREATE TRIGGER IF NOT EXISTS count_new_score AFTER INSERT ON scores BEGIN
    INSERT INTO board_sizes VALUES (new.board, 1) ON CONFLICT DO UPDATE SET size = size + 1;
END;
CREATE TRIGGER IF NOT EXISTS count_removed_score AFTER DELETE ON scores BEGIN
    UPDATE board_sizes SET size = size - 1 WHERE board = old.board;
END;

CREATE TABLE IF NOT EXISTS draws (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    player INTEGER NOT NULL REFERENCES players,
    time   INTEGER NOT NULL,
    prize  TEXT NOT NULL,
    count  INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS draws_by_player ON draws (player, id);

CREATE TABLE IF NOT EXISTS used_codes (
    player INTEGER NOT NULL REFERENCES players,
    code   TEXT NOT NULL,
    PRIMARY KEY (player, code)
) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS racers (
    player  INTEGER PRIMARY KEY REFERENCES players,
    entries INTEGER NOT NULL DEFAULT 0,
    runs    INTEGER NOT NULL DEFAULT 0,
    best    INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS visits (screen INTEGER PRIMARY KEY, count INTEGER NOT NULL);

COMMIT;
)";

} // namespace server
