#pragma once

#include <functional>

#include "engine/gui/screen_text.h"
#include "engine/platform/http.h"
#include "engine/render/sky.h"
#include "game/userlevels/daily_countdown.h"
#include "game/userlevels/device_levels.h"
#include "game/userlevels/server_popups.h"
#include "levelformat/level.h"

namespace game {

/// What the caller of LevelParser::getLevelDataAt hears of it: `opened` once the level's text is
/// in hand and the scene is changing, `refused` once it is clear that it cannot be had. Either may
/// come after the caller's scene has ended.
struct LevelOutcome {
    std::function<void()> opened = [] {};
    std::function<void()> refused = [] {};
};

/// Turns user levels into text and back, keeps them on the device, and is the level server's
/// client. There is one, made in the first scene, and its requests outlive changes of scene.
class LevelParser : public Component, public ServerPopups, public DailyCountdown {
public:
    static constexpr int mycurrentVerion = 18;

    static inline Ref<LevelParser> mee;
    /// For menus to tell of the wait for the next daily challenge.
    static inline Ref<ScreenText> displaytimer;

    // These two carry the level last asked for into the scene that builds it.
    static inline std::string levelpath;  // its code
    static inline std::vector<levelformat::Piece> allnodes;
    static inline size_t piecesLeftOut = 0;  // of it, for lying out of range

    std::vector<SkyPtr> skybox;  // by MenuState::skyboxnumber
    std::string copiedNote;      // the template that tells of a level code put on the clipboard
    std::string leftOutNote;     // and the one that tells of pieces left out of a kept level

    /// Opens a level from the device or the server: in the editor while prevCreated::lvledit is
    /// set, and otherwise to be ridden.
    void getLevelDataAt(const std::string& code, bool local, LevelOutcome outcome = {});
    /// Plays today's challenge in daily mode. Before its code has come, asks the server for it
    /// once more, and tells the player when it cannot be had.
    void playDailyChallenge(LevelOutcome outcome = {});
    /// Takes in the text of a level kept on the device and changes scene; false for one that is
    /// not valid. Pieces out of range are left out, and the next scene tells of them.
    static bool parseLevelXMAndLCreateObjs(std::string_view text);
    /// For the start step of the scene that getLevelDataAt opens: places the pieces and the finish.
    static void loadMyObjectsAfterSceneLoad();
    static void tellOfPiecesLeftOut(size_t count);

    /// Keeps the editor's level on the device, or publishes it.
    void saveToServer(bool local);
    /// The text of the editor's level.
    static std::string getallobj_str();
    /// A code that no level on this device has.
    static std::string randomIDGenerator();
    static void shareMyLevelCode(const std::string& code);
    /// Blocks until the page is there. Gives its first 80 characters, or nothing on failure.
    static std::string GetHtmlFromUri(const std::string& address);

    void describe(Schema& schema) override;
    void onCreate() override;
    void onStart() override { startRoutine(getCurrentVerion()); }
    void onFrame() override;
    void onLateFrame() override { updateShade(); }

private:
    /// A level on its way to the device or the server. The answer may come after the player has
    /// left the editor, so it holds all that is needed then.
    struct Submission : OwnLevel {
        Ref<Object> editor;  // the editor's view; none once that visit is over
    };

    void forerrorpop(const Vec2& point);
    void refuseLevel(const LevelOutcome& outcome,
                     std::optional<levelformat::ServedLimit> limit = {});
    /// Changes scene to the level; false, with the reason logged, when there is none.
    static bool takeLevel(std::optional<levelformat::Level> level, const std::string& problem);
    /// A server that answered with a refusal was reached: telling the player otherwise would send
    /// them to look for a fault in their network.
    void reportPublishFailure(const WebReply& reply, float y, float buttonY);
    static void localSaveFun(const Submission& level);
    static void takeNewCode(Submission& level);

    // The requests are in level_requests.cpp.
    Routine getCurrentVerion();
    Routine loadLevel(std::string code, LevelOutcome outcome);
    Routine fetchDailyChallenge(LevelOutcome outcome);
    Routine hitCountPlay(std::string code);
    Routine UploadData(Submission level);
    Routine storeToServer(Submission level);
};

}  // namespace game
