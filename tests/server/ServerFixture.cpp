/*
 * Implements the test client and the fixture that runs a server inside the test process. An
 * Account logs in, derives its signature from the answer and puts it in front of the fields of
 * later posts; answers come back as a Reply that looks values up by JSON pointer. The fixture owns
 * the server and can replace it on the same data folder.
 */
#include "server/ServerFixture.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <rapidjson/pointer.h>
#include <rapidjson/writer.h>

Reply::Reply(std::string text) : body(std::move(text)) {
    // Parses the member, since the parameter has been moved from.
    document.Parse(body.c_str());
}

const rapidjson::Value& Reply::at(const char* pointer) const {
    const rapidjson::Value* value = rapidjson::Pointer(pointer).Get(document);
    // Throwing ends the test with the whole answer in the message.
    if (!value) throw std::runtime_error(fmt::format("no {} in {}", pointer, body));
    return *value;
}

int Reply::number(const char* pointer) const {
    return at(pointer).GetInt();
}

std::string Reply::text(const char* pointer) const {
    return at(pointer).GetString();
}

std::string Reply::json(const char* pointer) const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    at(pointer).Accept(writer);
    return buffer.GetString();
}

Account::Account(std::string url, std::string id) : url(std::move(url)), id(std::move(id)) {
    login();
}

// Replaces token and sign, so copies of the earlier signature become outdated. The signature is
// the first three bytes of an MD5 over id, token and game id, as lower-case hex: bytes 10, 255 and
// 3 give 0aff03.
Reply Account::login() {
    Reply reply = postRaw("User/LoginUser", "loginUserID=" + id + "&platform=");
    token = reply.text("/Desc");
    const std::string secret = id + token + server::loadConfig(SERVER_CONFIG).gameId;
    unsigned char digest[EVP_MAX_MD_SIZE];
    EVP_Digest(secret.data(), secret.size(), digest, nullptr, EVP_md5(), nullptr);
    sign = fmt::format("{:02x}{:02x}{:02x}", digest[0], digest[1], digest[2]);
    return reply;
}

Reply Account::post(const std::string& path, const std::string& fields) const {
    return postRaw(path, "userID=" + id + "&sign=" + sign + fields);
}

Reply Account::postRaw(const std::string& path, const std::string& body) const {
    const auto response = httplib::Client(url).Post("/qzx41/" + path, body, "application/x-www-form-urlencoded");
    if (!response || response->status != 200) throw std::runtime_error("no answer to " + path);
    return Reply(response->body);
}

ServerTest::ServerTest() {
    // Days and printed times then do not depend on the machine's time zone; it is set before the
    // server starts.
    setenv("TZ", "UTC", 1);
    tzset();
    restart();
}

void ServerTest::restart() {
    // The old server is gone before the next opens the folder, so only what was stored there
    // carries over. The clock reads now through this; now is declared before gameServer and
    // therefore outlives it.
    gameServer.reset();
    gameServer.emplace(server::ServerOptions{
        .dataDir = folder.path / "data", .resources = folder.path, .config = SERVER_CONFIG, .clock = [this] {
            return now.load();
        }});
}
