#pragma once

#include "game/themed/clock_text.h"
#include "game/themed/ride/motor_cycle_controll.h"
#include "game/themed/ride/smooth_follow_camera.h"

namespace game::themed {

/// Runs one attempt at a level of Pellwyn Ride: places bike and rider, keeps the clock, and leads
/// to the result or the fail scene. List it after the display, before the camera.
class GameManager : public Component {
public:
    /// That of the open level.
    static inline Ref<GameManager> _manager;

    static constexpr const char* _bullet = "PellwynRideParticle/Bullet";

    Ref<Object> _playerPos;
    Ref<MotorCycleControll> _motorCycle;
    float MaxCamDis = 10;
    float MinCamDis = 0;
    Sound _shootSound;
    Sound _checkPointSound;
    Sound _bikeIdle;
    Sound _bikeFast;

    static std::string SetTimerFormat(float _time) { return clockText(_time); }

    /// Ends the roll-in.
    void GameStart();
    void CoinCollected(const Vec3& Pos);
    void GameOver();
    /// The camera stays at the finish while the bike rolls away.
    void EndLevel();
    /// Freezes the bike; the result follows.
    void StopBIke();
    void OnPauseClick();
    void OnSoundClick();

    void describe(Schema& schema) override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

private:
    static constexpr const char* _coinCollectParticle = "PellwynRideParticle/CoinCollect";
    static constexpr const char* _largeBloodParticle = "PellwynRideParticle/LargeBlood";

    void SpawnPlayer(const Vec3& _pos);
    void loadSounds();
    static void carryOverToCheckPoint();
    void freezeBike(bool frozen);
    void LevelFail();
    void LevelComplete();

    Ref<SmoothFollowCamera> _camera;
    Ref<Object> _pauseScreen;
    Ref<Object> _bloodEffect;
    Ref<Object> _Controlls;
    Ref<ScreenText> coinsText;
    Ref<ScreenText> timeText;
    double startTime = 0;
    bool gamePaused = false;
    Sound _deadSound;
    Sound levelFailSound;
    Sound _levelendSound;
};

}  // namespace game::themed
