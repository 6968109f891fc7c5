#pragma once

#include "engine/base/random.h"
#include "engine/render/animated.h"
#include "engine/render/drawable.h"

namespace engine {

/// Throws small pictures that face the camera. A Vec2 field is a range to draw from; a file may
/// give one number for both ends. Its chance is its own, so effects never change a ride.
class Particles : public Drawable, public Animated {
public:
    enum class Shape { Cone, Sphere, Box };
    struct Burst {
        int count = 0;
        float time = 0;  // seconds into each round

        void describe(Schema& schema);
    };

    TexturePtr texture;
    Blend blend = Blend::Alpha;
    bool lit = false;  // dust and smoke take the colour of the scene's light

    float rate = 0;  // a second
    std::vector<Burst> bursts;
    float duration = 1;  // seconds of one round
    bool loop = true;
    bool playOnStart = true;  // whenever it is switched on
    bool destroyWhenDone = false;
    int maxParticles = 200;

    Shape shape = Shape::Cone;
    Vec3 direction = kUp;  // of a cone or a box, in the object's space
    float angle = 20;      // from the direction to the cone's side
    float radius = 0;      // of the cone's base or the sphere
    Vec3 box{1};
    bool worldSpace = true;  // false: particles move along with the object

    Vec2 life{1};   // seconds
    Vec2 speed{1};  // m/s
    Vec2 size{0.3f};
    Vec2 spin{};                // degrees a second; with any spin, particles start at any angle
    float gravity = 0;          // m/s^2 downward
    float drag = 0;             // share of the speed lost a second
    float stretch = 0;          // seconds of travel by which a particle is drawn longer
    std::vector<Color> colors;  // each particle takes one of them
    // Evenly spaced over a particle's life; they multiply its own size and colour.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife{kWhite, kWhite, kWhite.withAlpha(0)};

    /// These three take in the Particles of the objects below. Playing again changes nothing while
    /// it is still emitting; stopping lets the living particles finish.
    void play();
    void stop();
    bool isPlaying() const;
    /// Throws some at once, playing or not.
    void emit(int count);
    size_t count() const { return particles_.size(); }

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override;
    void advance(float seconds) override;
    void collect(DrawList& list) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float age;
        float life;
    };

    void begin();
    void emitDue(float seconds);
    Particle makeParticle();
    float draw(const Vec2& range) { return random_.real(range.x, range.y); }
    Vec3 drawDirection(float spread);

    std::vector<Particle> particles_;
    Random random_;
    bool emitting_ = false;
    bool played_ = false;
    float time_ = 0;  // into the round
    float owed_ = 0;  // the fraction of a particle left over from the last tick
    std::optional<Vec3> lastPosition_;
    Mesh mesh_;
    Material material_;
};

void read(const Node& node, Particles::Shape& shape);

}  // namespace engine
