// The files that the treasure draw fetches and keeps.

#include "game/foundation/net/HttpUtils.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Build.h"
#include "game/foundation/HttpErrorScene.h"

namespace game {
namespace {

bool isPicture(std::string_view name) {
    return name.ends_with(".png") || name.ends_with(".jpg");
}

/// A stored file is never fetched again, so an error page must not take its place.
bool decodes(std::string_view name, std::string_view bytes) {
    if (isPicture(name)) return Image::decode(bytes).has_value();
    if (name.ends_with(".fnt")) return bytes.starts_with("info ") && bytes.find("\nchar ") != bytes.npos;
    return !bytes.empty();
}

std::string localPath(std::string_view name) {
    return files::writableFolder() + std::string(name);
}

void store(const std::string& name, const std::string& bytes) {
    if (!decodes(name, bytes)) return log("{} does not decode", name);
    HttpUtils::saveFile(bytes, name);
    if (const std::string path = localPath(name); isPicture(name) && files::exists(path)) {
        textures::forget(path);
        textures::load(path);
    }
}

} // namespace

void HttpUtils::downloadImage(std::string_view url, std::string_view data, std::string_view tag) {
    beginTransfer();
    log("url:{}", url);
    HttpClient::get().send(
        {.url = std::string(url),
         .body = std::string(data),
         .tag = std::string(tag),
         .onComplete = [this](const HttpResponse& response) { onHttpRequestImageCompleted(response); }});
    log("download image");
}

void HttpUtils::onHttpRequestImageCompleted(const HttpResponse& response) {
    --sendNum;
    log("onHttpRequestCompleted");
    if (HttpErrorScene::isError) return;

    if (!response.tag.empty()) log("{} completed", response.tag);
    if (response.succeeded)
        store(response.tag, response.body);
    else
        log("error buffer: {}", response.error);
    // A failed download counts as answered too: the draw goes on without the file and asks again next time.
    becomeIdleIfDone();
}

void HttpUtils::saveFile(std::string_view text, std::string_view name) {
    if (!files::write(localPath(name), text)) log("{} cannot be written", name);
}

void HttpUtils::addSpriteToLayer(std::string_view key, Node* layer, int z) {
    addSprite(layer, key, {.z = z});
}

} // namespace game
