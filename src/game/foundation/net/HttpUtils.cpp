// The way out and back: addresses, bodies, counting what is in flight, and failure.

#include "game/foundation/net/HttpUtils.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "game/foundation/HttpErrorScene.h"
#include "game/home/tasks/TaskRecords.h"

namespace game {

Ref<TaskGroup> HttpUtils::taskGroup;

HttpUtils::HttpUtils() {
    HttpClient::get().setTimeouts(kTimeout, kTimeout);
}

HttpUtils& HttpUtils::getInstance() {
    static HttpUtils instance;
    return instance;
}

// Trailing slashes go first because each base address adds its own. All three end in a slash, so a
// relative path can be appended as it is.
void HttpUtils::setServer(std::string_view url) {
    while (url.ends_with('/')) url.remove_suffix(1);
    loginUrl = fmt::format("{}/qzx41/", url);
    downloadImageUrl = fmt::format("{}/game/qzx41/reward/", url);
    downloadUrl = fmt::format("{}/dlc/legacy/dwkfep/", url);
}

// The protocol has no escapes, so a value must lose the character that separates the fields.
HttpUtils::Field::Field(std::string_view name, std::string_view text) : name(name), value(text) {
    std::erase(value, '&');
}

HttpUtils::Field::Field(std::string_view name, int number) : name(name), value(std::to_string(number)) {}

// A string literal would choose this constructor over the string_view one, since pointer to bool
// is a built-in conversion. The const char* overload in the class prevents that.
HttpUtils::Field::Field(std::string_view name, bool flag) : name(name), value(flag ? "true" : "false") {}

std::string HttpUtils::formOf(Fields fields) {
    std::string body;
    for (const Field& field : fields) body += fmt::format("{}{}={}", body.empty() ? "" : "&", field.name, field.value);
    return body;
}

// Without fields the signature stands alone, with no trailing '&'. It reads the current `sign`,
// which takeLogin sets, so signed requests belong after the login's answer.
std::string HttpUtils::signedFormOf(Fields fields) {
    const std::string signature = formOf({{"userID", userId}, {"sign", sign}});
    return std::empty(fields) ? signature : signature + '&' + formOf(fields);
}

void HttpUtils::post(std::string_view tag, std::string_view path, Fields fields) {
    sendData(tag, loginUrl + std::string(path), signedFormOf(fields));
}

// The transfer is counted before it is sent, so its completion finds itself in sendNum. The log
// gets the tag and the address but not the body, which can hold the user id and the signature.
void HttpUtils::sendData(std::string_view tag, std::string url, std::string body, std::function<void()> onCompleted) {
    beginTransfer();
    log("{}:{}", tag, url);
    HttpClient::get().send({.method = HttpRequest::Method::Post,
                            .url = std::move(url),
                            .body = std::move(body),
                            .tag = std::string(tag),
                            .onComplete = [this, onCompleted = std::move(onCompleted)](const HttpResponse& response) {
                                // This runs before the response is looked at, so the count of
                                // pending uploads drops even when the transfer failed or the error
                                // screen is already up.
                                if (onCompleted) onCompleted();
                                onHttpRequestCompleted(response);
                            }});
}

void HttpUtils::beginTransfer() {
    ++sendNum;
    isIdle = false;
}

void HttpUtils::onHttpRequestCompleted(const HttpResponse& response) {
    --sendNum;
    log("onHttpRequestCompleted");
    log("HttpErrorScene::isError:{:d}", HttpErrorScene::isError);
    // Once the error screen is up, later answers are dropped unread. They still leave sendNum, but
    // do not touch isIdle.
    if (HttpErrorScene::isError) return;

    log("response code:{}", response.status);
    if (!response.succeeded) {
        log("response failed");
        log("error buffer: {}", response.error);
        showError();
        return;
    }
    // A reader may send again, as restoreGameData does for a piece the server lacks. The last
    // answer takes sendNum from 1 to 0, that upload takes it back to 1, and isIdle stays false.
    // Testing for idleness before this call would report the end too early.
    handleData(response.tag, response.body);
    log("HttpUtils::sendNum:{}", sendNum);
    becomeIdleIfDone();
}

void HttpUtils::becomeIdleIfDone() {
    if (sendNum > 0) return;
    sendNum = 0;
    isIdle = true;
}

void HttpUtils::showError() {
    HttpErrorScene::isError = true;
    MyScene::showScene<HttpErrorScene>();
}

} // namespace game
