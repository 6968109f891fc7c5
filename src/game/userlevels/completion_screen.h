#pragma once

#include "game/core/editor_state.h"
#include "game/riding/box_result_screen.h"
#include "game/userlevels/publish_screen.h"

namespace game {

/// Opens over the ride when a user level is finished. After a test ride it offers to publish.
class NewLvlCompleteUsercreating : public BoxResultScreen,
                                   public PublishScreen,
                                   public NewLvlCompleteUsercreatingState {
public:
    static constexpr int kLevelScore = 1000;

    static inline Ref<NewLvlCompleteUsercreating> mee;
    static inline Ref<Object> publishpopup;
    static inline Ref<ScreenText> publishtext;

    Ref<ScreenPicture> publish;
    Ref<ScreenPicture> terms1;
    Ref<ScreenPicture> watchvideo;
    Ref<ScreenPicture> publishLoading;
    Ref<ScreenPicture> selctCheck;  // the terms box

    bool publishit = false;  // a publish is running

    /// Goes back to editing, or rides a downloaded level again.
    void Leveleditretry();

    void onPublished(const std::string& code) override;
    void onRegistrationFailed() override;
    void onFailureRead() override;
    void clickcontrol(const Vec2& point) override;

    void describe(Schema& schema) override;
    void onStart() override;
    void onInterface() override;

private:
    Buttons buttons() override;
    int levelScore() const override { return kLevelScore; }

    void slideIn();
    void acceptTerms(bool accepted);
    void publishLevel();
    void retry();

    bool open_ = false;  // a test ride opens it by message, ahead of its own start step
};

}  // namespace game
