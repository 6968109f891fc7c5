#pragma once

#include "engine/gui/screen_text.h"
#include "engine/render/texture.h"
#include "game/core/game.h"

// What no shipped scene uses and no code calls.
namespace game {

struct BaseObj {
    std::string name;
    int xx = 0;
    int yy = 0;
    int zz = 0;
};

class DorrikCustomEvent {
public:
    using Handler = void (*)(Object&);

    static void add(Handler handler) { onSomeBodyMoving.push_back(handler); }
    static void remove(Handler handler) { std::erase(onSomeBodyMoving, handler); }
    static void tellIamMoving(Object& mover);

private:
    static inline std::vector<Handler> onSomeBodyMoving;
};

class emailValidator : public Component {
public:
    static bool IsValidEmail(const std::string& address);
};

/// Uses up the daily challenge as soon as its scene starts.
class DailyChallengeTimer : public Component {
public:
    static inline Ref<DailyChallengeTimer> mee;

    int remainingTime = 23;  // hours
    int remainingMinutes = 60;
    int remainingDay = 1;
    int dailyTime = 0;

    void validateDailyChallange();
    void onStart() override;
};

/// A countdown like LevelParser's that shows itself and never stops.
class timers : public Component {
public:
    static inline Ref<ScreenText> displaytimer;

    bool startime = false;
    float sec = 60;
    int min = 59;
    int hou = 23;
    std::string timedis;

    void describe(Schema& schema) override { schema.field("startime", startime); }
    void onCreate() override { object().keepAcrossScenes(); }
    void onStart() override;
    void onFrame() override;
};

/// The two lists of levels without their scrolling.
class createlevelsscroll : public Component {
public:
    static inline Ref<createlevelsscroll> mee;

    Ref<Object> createbuttonsholder;

    void setCreatedItems() const;
    void describe(Schema& schema) override;
    void onStart() override { mee = this; }
};

class downloadlevelsscroll : public Component {
public:
    static inline Ref<downloadlevelsscroll> mee;

    Ref<Object> downloadbuttonsholder;
    std::vector<TexturePtr> aa;

    void setDownloadedItems() const;
    void describe(Schema& schema) override;
    void onStart() override { mee = this; }
};

}  // namespace game
