/*
 * Shows the score of a test ride, then publishes the level or leads back to building. onStart
 * fills the screen, and the button table sends presses to the handlers below. Publishing notes the
 * places of six pieces and slides them away; success discards the notes, while failure uses them
 * to bring the pieces back. The ways back to the editor go through close(), which resets the ride
 * flags and swaps the cameras.
 */
#include "engine/content/scenes.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/core/ride_state.h"
#include "game/core/screen_size.h"
#include "game/editor/main_view.h"
#include "game/editor/rt_camera_controller.h"
#include "game/riding/text_result_screen.h"
#include "game/track/loopmove.h"
#include "game/userlevels/completion_screen.h"
#include "game/userlevels/level_parser.h"

namespace game {
namespace {

/// The text style's completion and publish screen for a test ride. It opens once in a scene.
class Levelcomplete : public TextResultScreen, public PublishScreen {
public:
    Ref<Object> nextPanel;  // opens at the end of the test rides that follow

    void describe(Schema& schema) override {
        TextResultScreen::describe(schema);
        schema.field("nextPanel", nextPanel);
        schema.method("Leveleditreplay", [this] { Leveleditreplay(); });
    }

    void onStart() override {
        setTimeScale(1);
        makeCurrent(*this);
        showChildren(object(), true);
        fitChildren(object());
        publishpopup = named("publishsuccses");
        publishtext = named<ScreenText>("lvlcode");
        // The size follows the screen's width: 900 pixels give a size of 20.
        publishtext->fontSize = screenWidth() / 45;
        named<ScreenPicture>("Fb").texture = loadTexture("Publish/Publish");
        named<ScreenPicture>("LevelscoreGui").texture = loadTexture("Publish/NewlevelscoreGui");
        // "Next" wears the edit picture because its handler goes back to building.
        named<ScreenPicture>("Next").texture = loadTexture("Publish/Editlevel");
        sizeTexts();
        // The scene's own flip line read "x 10", the rate, where the other lines give points.
        showScores();
        awardAndShow(bonusByTrackLength());
        callLater("adddelay", 3);
        nowclick = true;
    }

    void onPublished(const std::string& code) override {
        // With the list empty, onFailureRead returns at once, so a later call cannot bring the
        // publish buttons back after a success.
        beforePublish_.clear();
        showSuccess(*publishpopup, *publishtext, code);
        slide("Share", {.y = 0.01f, .delay = 0.5f});
    }

    void onFailureRead() override {
        if (beforePublish_.empty()) return;
        savedtoServer = false;
        // Some slides wait up to 1.25 seconds before they start. One left running would pull its
        // piece away again during the return.
        for (const Slide& row : beforePublish_) stopTweens(row.piece.get());
        // The exchange hands over the places and empties the list in one step, so a second call
        // finds nothing to undo.
        slide(std::exchange(beforePublish_, {}), {.time = 0.5f});
    }

    // Leaves for building: close() puts the editor's camera back, and EditMode then places it and
    // removes the test bike.
    void Leveleditretry() {
        close(false);
        MainView::mee->EditMode();
        showChildren(object(), false);
    }

    // Unlike Leveleditretry, this leaves the test mode on and does not call EditMode.
    void Leveleditreplay() { close(true); }

private:
    int levelScore() const override { return NewLvlCompleteUsercreating::kLevelScore; }

    Buttons buttons() override {
        return {{"Terms", openTerms},
                {"Next", [this] { backToEditing(); }},
                {"Home", [this] { goHome(); }},
                {"Share", [this] { LevelParser::shareMyLevelCode(publishtext->text); }},
                {"Createnew", leaveForNewLevel},
                {"Replay", [this] { backToEditing(); }},
                {"Selectbutton", [this] { flipTerms(); }},
                {"Fb", [this] { publishLevel(); }}};
    }

    void goHome() const {
        keepUnpublished();
        loadScene("Menu");
        // These flags are static, so they would otherwise outlive this scene.
        BodyTriggerCsState::Islevelcompleted = BodyTriggerCsState::EditorlevelComplete = false;
    }

    void backToEditing() {
        slide({{publishpopup}, {publishtext}}, {.y = -0.5f, .time = 0.5f});
        Leveleditretry();
        // close() has cleared EditorlevelComplete by now, but not this flag.
        BodyTriggerCsState::Islevelcompleted = false;
    }

    void flipTerms() {
        tickTerms(named<ScreenPicture>("Selectbutton"), !TermsAccepted);
        // The publish button shows the state of the terms: alpha 0.5 once they are accepted, 0.2
        // while they are not.
        slide("Fb", {.alpha = TermsAccepted ? 0.5f : 0.2f,
                     .time = 0.25f,
                     .delay = 0.3f,
                     .ease = TermsAccepted ? Ease::easeInExpo : Ease::easeOutExpo});
    }

    void publishLevel() {
        // A refused start leaves all pieces in place and notes nothing.
        if (!startPublish()) return;
        // These are the pieces that the slides below move. One added there must be added here too,
        // or a failure will not bring it back.
        for (const char* name : {"Fb", "Terms", "Selectbutton", "Moregames", "Next", "Createnew"}) {
            // The places must be read before the slides begin to change them.
            const Vec3 place = named(name).position();
            beforePublish_.push_back({name, {place.x, place.y}});
        }
        slide({{"Fb"}, {"Terms"}, {"Selectbutton"}},
              {.x = -1.5f, .time = 0.2f, .delay = 0.3f, .ease = Ease::easeInExpo});
        slide({{"Moregames"}, {"Next"}}, {.y = -1.5f, .delay = 1.25f, .ease = Ease::easeInExpo});
        slide("Createnew", {.y = 0.01f, .delay = 1.25f});
    }

    void close(bool testMode) {
        // MainView hides its edit button while this flag is set.
        BodyTriggerCsState::EditorlevelComplete = false;
        MainView::nowinTestMode = testMode;
        MainView::NewlevelCompletesetup = nextPanel;
        named<Camera>("Camera").setEnabled(true);
        // A controller that already exists is kept; a second one would pan the same camera twice.
        if (!RTCameraController::me) named("Camera").add<RTCameraController>();
        named<Camera>("Completecamera").setEnabled(false);
        named<Loopmove>("Completecamera").setEnabled(false);
        // The setup is moved far off to the side rather than destroyed.
        named("Levelcompletesetup").setPosition({-1000, 0, 0});
        object().setPosition({-1.5f, 0, 0});
        destroy();
        showViewButtons(true);
    }

    Ref<Object> publishpopup;
    Ref<ScreenText> publishtext;
    Slides beforePublish_;  // the buttons' way back, until the publish has succeeded
};

}  // namespace

ENGINE_COMPONENT(Levelcomplete);

}  // namespace game
