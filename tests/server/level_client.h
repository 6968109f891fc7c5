/*
 * Sends requests to a level server for the tests, one blocking call at a time. Each call builds a
 * path or a form, goes through get() or post() and ends in finish(), which waits before it reads
 * the reply. Set `address` before the first call.
 */
#pragma once

#include "engine/platform/http.h"
#include "levelformat/level.h"

namespace server {

/// A level text that differs for each number.
inline std::string levelText(int number, size_t pieces = 1) {
    // The number passes through a float, exact for whole numbers only up to 16,777,216, so larger
    // ones may share a text.
    const levelformat::Piece piece{"Ramp", float(number)};
    return levelformat::writeLevel({.pieces = std::vector(pieces, piece)});
}

/// Asks a level server with the game's own HTTP client, and waits for each reply.
class LevelClient {
public:
    std::string address;

    engine::WebReply get(const std::string& tail) {
        return finish(http_.get(address + "/vantorel3d/" + tail));
    }
    engine::WebReply post(const std::string& tail, const std::vector<engine::FormPart>& form) {
        return finish(http_.post(address + "/vantorel3d/" + tail, form));
    }

    engine::WebReply upload(const std::string& fileName, const std::string& text) {
        return post("uploadxml.php",
                    {{"action", "Upload Data"}, {"fileUpload", text, fileName, "text/xml"}});
    }
    // Only the creator is percent-encoded; the code must already be fit for a URL.
    engine::WebReply registerLevel(const std::string& code, const std::string& creator) {
        return get("register.php?uname=" + engine::percentEncoded(creator) + "&levelname=" + code +
                   "&emailid=temail");
    }
    // A failed upload ends it here, and no registration is sent.
    bool publish(const std::string& code, const std::string& text, const std::string& creator) {
        return upload(code + ".xml", text).ok() && registerLevel(code, creator).body == "success";
    }
    engine::WebReply download(const std::string& code) { return get("xmls/" + code + ".xml"); }
    engine::WebReply play(const std::string& code) {
        return get("totalplayed.php?levelname=" + code);
    }

private:
    engine::WebReply finish(const engine::WebRequest& request) {
        http_.waitUntilIdle();
        http_.poll();
        return request.reply();
    }

    engine::Http http_;
};

}  // namespace server
