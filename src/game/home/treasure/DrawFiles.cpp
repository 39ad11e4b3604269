/*
 * Finds the files of the treasure draw, preferring a downloaded copy in the writable folder to
 * what is packaged. `fetchMissing` requests what is not stored, and the other functions look at
 * the disk anew on each call, so a file that arrives later is picked up by the next lookup.
 */
#include "game/home/treasure/DrawFiles.h"

#include "engine/core/Files.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/MainScene.h"

#include <fmt/core.h>

namespace game::drawFiles {
namespace {

constexpr std::string_view kPicture = "reward";
constexpr std::string_view kIcon = "rewardIcon";
constexpr std::string_view kFontPage = "xzzt30_0.png";
constexpr std::string_view kFont = "xzzt30.fnt";
// The font's description has another name on the server: xzzt30.txt is stored as xzzt30.fnt.
constexpr std::string_view kFontOnServer = "xzzt30.txt";
constexpr std::string_view kInformationPanel = "showInfoBg.png";
constexpr std::string_view kCodeImage = "code.jpg";

// The path within the writable folder. The check and the download both use it, so they agree on
// where a file belongs.
std::string storedName(std::string_view name) {
    return fmt::format("treasureScene/{}", name);
}

std::optional<std::string> downloaded(std::string_view name) {
    const std::string path = HttpUtils::writablePath + storedName(name);
    return files::exists(path) ? std::optional(path) : std::nullopt;
}

void fetch(std::string_view name, std::string_view nameOnServer) {
    // Existence is the only test, so a stored file is not requested again.
    if (downloaded(name)) return;
    HttpUtils::getInstance().downloadImage(HttpUtils::downloadImageUrl + std::string(nameOnServer), "",
                                           storedName(name));
}

void fetch(std::string_view name) {
    fetch(name, name);
}

void fetchPrize(std::string_view family, int number) {
    fetch(fmt::format("{}{}.png", family, number));
}

// Tries three places in turn. For the family "reward" and the icon name 101 these are the
// downloaded reward101.png, the packaged treasureScene/ui/reward101.png and finally
// treasureScene/ui/rewardDefault.png.
std::string prizeFile(std::string_view family, const WheelItem& item) {
    const std::string name = fmt::format("{}{}.png", family, item.iconName);
    // The newcomer's wheel shows none of the server's items.
    if (const auto path = downloaded(name); path && !MainScene::m_bIsNewHand) return *path;
    const std::string packaged = "treasureScene/ui/" + name;
    return files::exists(packaged) ? packaged : fmt::format("treasureScene/ui/{}Default.png", family);
}

} // namespace

void fetchMissing() {
    // Three currencies and five special prizes, each in both families, make sixteen pictures.
    for (const auto family : {kPicture, kIcon})
        for (const int currency : {0, 1, 2}) fetchPrize(family, currency);
    for (const int special : {100, 101, 102, 103, 104})
        for (const auto family : {kPicture, kIcon}) fetchPrize(family, special);
    fetch(kFontPage);
    fetch(kFont, kFontOnServer);
    fetch(kInformationPanel);
    fetch(kCodeImage);
}

std::string picture(const WheelItem& item) {
    return prizeFile(kPicture, item);
}

std::string icon(const WheelItem& item) {
    return prizeFile(kIcon, item);
}

Ref<Font> font() {
    const auto description = downloaded(kFont);
    // A bitmap font needs its page image as well as its description, so one without the other
    // counts as missing. A font that fails to load also gives way to the packaged one.
    const Ref<Font> font = description && downloaded(kFontPage) ? Font::bitmap(*description) : nullptr;
    return font ? font : fonts::wb30();
}

std::optional<std::string> informationPanel() {
    return downloaded(kInformationPanel);
}

std::optional<std::string> codeImage() {
    return downloaded(kCodeImage);
}

} // namespace game::drawFiles
