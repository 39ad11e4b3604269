#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/net/GameData.h"

#include <array>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Node;
struct HttpResponse;
} // namespace engine

namespace game {

class AnswerValue;
struct TaskGroup;

/// The game's only client of its server. A screen sends a request and polls `isIdle`; the answer fills the statics of
/// the screen it belongs to. Any failure leads to the error screen.
class HttpUtils {
public:
    static constexpr std::chrono::seconds kTimeout{10};

    static HttpUtils& getInstance();
    /// Derives the three base addresses from the server's scheme, host and port.
    static void setServer(std::string_view url);

    static inline std::string userId = "player001";
    /// The signature is made of the user id and these two. None of the three may reach the log.
    static inline std::string userToken;
    static inline std::string gameId;
    static inline std::string sign;

    static inline std::string loginUrl;
    static inline std::string downloadImageUrl;
    static inline std::string downloadUrl;
    static inline std::string writablePath;

    /// Requests and downloads whose completion has not run yet.
    static inline int sendNum = 0;
    /// The latest login's result: -1 before it, 1 when a daily award is due.
    static inline int isLogin = -1;
    static inline bool hasYesterdayAward = false;

    /// For a server that hands out tasks in groups, and counts the day's distance in metres. Ours does neither.
    static engine::Ref<TaskGroup> taskGroup;
    static inline int initDailyTotalDistance = 0;
    static inline int dailyTotalDistance = 0;

    static inline std::array<int, 11> itemNum{0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 100};
    static int& reviveItems() { return itemNum[1]; }
    static int& coins() { return itemNum[9]; }
    static int& starDiamonds() { return itemNum[10]; }

    /// False from any send until the last outstanding answer has been handled.
    bool isIdle = false;

    void getGameData(GameData type);
    void getGameData(std::initializer_list<GameData> types);
    /// Uploading the items, the stones or the name also shows them on the top bar.
    void saveGameData(GameData type);
    void saveGameData(std::initializer_list<GameData> types);

    void login();
    void sendDataCount(int visitNumber);
    void saveNickName(std::string_view name);
    void getAwardCDKEY(std::string_view code);

    void getTaskGroup();
    void saveTaskProgress(int progress);
    void saveTaskGroupFinished(int taskId);
    void getDailyTask();
    void saveDailyTaskRunResult(int distance);
    void saveDailyTaskAward(int claimedCount);

    void saveScore(int type, int score, bool isApend);
    void getScore(int type);
    void getScoreRank(int type, int pageSize, int skipNum);

    void getTreasureData();
    void refreshRouletteExt();
    void saveAwardRecord(int rouletteId, bool isFree);
    void getAwardRecordList(int pageSize, int skipNum);
    void getAwardBoard(int timeStamp);

    void getJinglingDetail();
    void joinJingling(std::string_view isDiamond);
    void playJingling();
    void saveJinglingScore(int score);

    /// Fetches `url` into the writable folder under the relative name `tag`.
    void downloadImage(std::string_view url, std::string_view data, std::string_view tag);
    /// Writes `text` into the writable folder, whole or not at all.
    static void saveFile(std::string_view text, std::string_view name);
    /// Adds a sprite of a downloaded picture.
    static void addSpriteToLayer(std::string_view key, engine::Node* layer, int z);

    /// Posts an empty body to the address that the setting "testUrl" names, if it names one.
    void test();
    /// The server starts the daily run afresh by itself.
    void refreshDailyTask() {}

    /// Takes the answer `body` to the request named `tag`.
    void handleData(std::string_view tag, std::string_view body);

private:
    /// A field of a request body.
    struct Field {
        Field(std::string_view name, std::string_view text);
        Field(std::string_view name, int number);
        Field(std::string_view name, bool flag);
        Field(std::string_view name, const char* text) : Field(name, std::string_view(text)) {}

        std::string_view name;
        std::string value;
    };
    using Fields = std::initializer_list<Field>;

    HttpUtils();

    static std::string formOf(Fields fields);
    static std::string signedFormOf(Fields fields);
    /// Posts the user id, the signature and `fields`.
    void post(std::string_view tag, std::string_view path, Fields fields = {});
    /// `onCompleted` runs when the transfer has ended, however it went.
    void sendData(std::string_view tag, std::string url, std::string body, std::function<void()> onCompleted = {});

    void beginTransfer();
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    void onHttpRequestImageCompleted(const engine::HttpResponse& response);
    void becomeIdleIfDone();
    static void showError();

    static void takeLogin(const AnswerValue& answer);
    void restoreGameData(const AnswerValue& answer);

    /// Uploads of each piece that have not been answered yet.
    std::map<GameData, int> pendingUploads;
};

} // namespace game
