/*
 * Builds one attempt at a level, keeps its clock and counters in State, and leads on to the fail
 * or the result scene. onStart spawns the bike first, since the camera then follows a child of it;
 * the bike's own onStart calls back into GameStart when the check point was crossed. GameOver and
 * StopBIke each end in a delayed call that names a method registered in describe.
 * State::tempGameTime and State::coinTempCount carry gains over to the next onStart.
 */
#include "game/themed/ride/game_manager.h"

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/core/ride_state.h"
#include "game/themed/music.h"
#include "game/themed/static_variables.h"

namespace game::themed {

ENGINE_COMPONENT(GameManager);

void GameManager::describe(Schema& schema) {
    schema.field("_playerPos", _playerPos);
    schema.field("MinCamDis", MinCamDis);
    schema.method("LevelFail", [this] { LevelFail(); });
    schema.method("LevelComplete", [this] { LevelComplete(); });
    schema.method("OnUnPauseClick", [] { setTimeScale(1); });
    schema.method("Reload", [] { loadScene("LoadingScene"); });
}

void GameManager::onEnable() {
    // The first manager enabled keeps the slot, and onDisable empties it so that the next level's
    // manager can take it.
    if (!_manager) _manager = *this;
}

void GameManager::onDisable() {
    _manager = {};
    // The level may be left from the pause panel, whose replay also leads to the check point.
    setTimeScale(1);
    if (gamePaused) carryOverToCheckPoint();
}

void GameManager::onStart() {
    const Object& _respawnPos = named("RespawnPos");
    SpawnPlayer(State::checkPointCrossed ? _respawnPos.position() : _playerPos->position());
    if (!State::checkPointCrossed) State::tempGameTime = 0;
    startTime = gameClock().now();
    State::coinCount = State::coinTempCount;
    State::zombieCount = 0;

    _camera = mainCamera().object().get<SmoothFollowCamera>();
    _camera->target = _motorCycle->object().child("body/target");
    _motorCycle->AutoMaticMove = true;

    coinsText = named<ScreenText>("CoinText");
    timeText = named<ScreenText>("TimeText");
    _Controlls = named("Controls");
    _pauseScreen = named("LevelPause");
    // This first hiding makes LevelPause record the heights of its buttons; until then it slides
    // nothing in.
    _pauseScreen->setActive(false);
    _bloodEffect = tagged("Blood");
    _bloodEffect->setActive(false);

    loadSounds();
    applyVolume();
}

void GameManager::SpawnPlayer(const Vec3& _pos) {
    const std::string bike = fmt::format("PellwynRideBikes/Bike{}", State::bikeNumber + 1);
    _motorCycle = instantiate(bike, {_pos, kNoRotation}).get<MotorCycleControll>();
    // Numbers count from 0 and template names from 1: characterNumber 2 takes the seat at index 2
    // and loads Character3. at() throws if the bike has no such seat.
    Object& _characterPos = *_motorCycle->_characterPositions.at(size_t(State::characterNumber));
    _motorCycle->_character =
        instantiate(fmt::format("PellwynRideCharacters/Character{}", State::characterNumber + 1),
                    {_characterPos.position(), _characterPos.rotation(), &_characterPos});
}

void GameManager::loadSounds() {
    _shootSound = loadSound("PellwynRideParticle/ShootSound");
    _checkPointSound = loadSound("PellwynRideParticle/CheckPointSound");
    _deadSound = loadSound("PellwynRideParticle/deadSound");
    levelFailSound = loadSound("PellwynRideParticle/levelFail");
    _levelendSound = loadSound("PellwynRideParticle/levelendSound");
    _bikeIdle = loadSound("PellwynRideParticle/bikeIdleInPlayArea");
    _bikeFast = loadSound("PellwynRideParticle/bikeAccelarationInPlayArea");
}

void GameManager::onFrame() {
    if (input().keyPressed(Key::L)) LevelComplete();
    // Subtracting before the narrowing to float keeps the precision. At 12.7 s into an attempt
    // with 30 s carried over, elapsed is 12 and gameTime 42.
    const float elapsed = std::floor(float(gameClock().now() - startTime));
    State::gameTime = std::floor(elapsed + State::tempGameTime);
    if (riderHasCrashed()) return;
    coinsText->text = std::to_string(State::coinCount);
    timeText->text = SetTimerFormat(State::gameTime);
}

void GameManager::GameStart() {
    _camera->lookAtTarget = true;
    _motorCycle->AutoMaticMove = false;
    _motorCycle->body->setVelocity({});
}

void GameManager::CoinCollected(const Vec3& Pos) {
    instantiate(_coinCollectParticle, {Pos, kNoRotation});
}

void GameManager::GameOver() {
    carryOverToCheckPoint();
    _motorCycle->Dead();
    _motorCycle->isControllable = false;

    audio().playAtPoint(_deadSound, {});
    _bloodEffect->setActive(true);
    instantiate(_largeBloodParticle,
                {_motorCycle->body->object().position() - kForward, kNoRotation});
    _camera->lookAtTarget = false;
    // Clearing lookAtTarget keeps the chase from resetting the position every frame, and dontLook
    // keeps the drift from starting again; either would fight the move below.
    _camera->dontLook = true;
    moveBy(_camera->object(), {.x = 1, .time = 0.5f, .ease = Ease::easeOutElasticQuillan});
    callLater("LevelFail", 1.5f);
}

/// Only the first attempt that ends behind the check point counts.
void GameManager::carryOverToCheckPoint() {
    if (!State::checkPointCrossed) return;
    // Zero stands for nothing stored yet. Once 7 coins are stored, later attempts start from 7 and
    // leave that value alone; with none gathered it stays 0, and the next attempt may still store
    // its own.
    if (State::tempGameTime == 0) State::tempGameTime = State::gameTime;
    if (State::coinTempCount == 0) State::coinTempCount = State::coinCount;
}

void GameManager::LevelFail() {
    loadScene("LevelFail");
    changeMusic(levelFailSound);
}

void GameManager::EndLevel() {
    audio().playAtPoint(_levelendSound, {});
    _camera->endLevel = true;
    _camera->endTarget->setPosition(_camera->target->position());
    _camera->endTarget->setRotation(_camera->target->rotation());
    _camera->target = _camera->endTarget;
}

void GameManager::StopBIke() {
    freezeBike(true);
    // Without this the bike's physics step would undo the freeze: rollFreely can clear the body's
    // kinematic flag, and releaseWheels clears the front wheel's.
    _motorCycle->isControllable = false;
    callLater("LevelComplete", 3);
}

void GameManager::LevelComplete() {
    freezeBike(false);
    loadScene("LevelComplete");
}

void GameManager::freezeBike(bool frozen) {
    _motorCycle->body->kinematic = frozen;
    _motorCycle->frontWheel->get<RigidBody>().kinematic = frozen;
    _motorCycle->rearWheel->get<RigidBody>().kinematic = frozen;
}

void GameManager::OnPauseClick() {
    gamePaused = !gamePaused;
    _pauseScreen->setActive(gamePaused);
    _Controlls->setActive(!gamePaused);
    setTimeScale(gamePaused ? 0 : 1);
}

void GameManager::OnSoundClick() {
    ControllerTextures& controls = *_motorCycle->_controllerTexture;
    State::soundPlaying ? controls.SoundOff() : controls.SoundOn();
}

}  // namespace game::themed
