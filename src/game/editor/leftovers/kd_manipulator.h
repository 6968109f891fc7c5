#pragma once

#include <climits>

#include "engine/platform/services.h"
#include "game/core/game.h"

namespace game {

/// Finds the patches of one colour in a camera's picture, and the largest of them.
class KDManipulator {
public:
    using Pixel = CapturedPicture::Pixel;

    int BiggestAreaID = 0;  // 0 when there is none
    int MaxArea = 0;
    int MaxLabelID = 0;

    /// By default it looks for red.
    KDManipulator(int StreamWidth, int StreamHeight, Pixel minFilterColor = {100, 0, 0},
                  Pixel maxFilterColor = {255, 70, 70});

    void ClearData();
    /// A picture of another size than the stream's is ignored.
    void ProcessImage(const CapturedPicture& picture);

    int GetMinX(int label) const { return patches_.at(label).minX; }
    int GetMaxX(int label) const { return patches_.at(label).maxX; }
    int GetMinY(int label) const { return patches_.at(label).minY; }
    int GetMaxY(int label) const { return patches_.at(label).maxY; }
    int GetArea(int label) const { return patches_.at(label).PixelCount; }

private:
    struct Patch {
        int minX = INT_MAX, minY = INT_MAX;
        int maxX = INT_MIN, maxY = INT_MIN;
        int PixelCount = 0;
    };

    /// Makes every pixel outside the range of colours transparent.
    void FilterTexture();
    size_t indexOf(int x, int y) const { return size_t(y) * StreamWidth + x; }
    /// 0 when none of the four has a label.
    int lowestNeighbour(int x, int y) const;
    void labelPixels();
    void measurePatches();

    int StreamWidth;
    int StreamHeight;
    Pixel minFilterColor;
    Pixel maxFilterColor;
    std::vector<Pixel> thePixels;
    std::vector<int> LabelBitmap;
    std::vector<Patch> patches_;  // by label
};

/// Moves its object with the largest red patch that the device's camera sees: x and y from 0 to 1
/// across the picture, z its share of the picture.
class ManipulatorManager : public Component {
public:
    void onStart() override;
    void onPhysicsStep() override;

private:
    std::unique_ptr<CameraCapture> webcamTexture;
    std::optional<KDManipulator> theManipulator;
    float prevX = 0, prevY = 0, prevZ = 0;
};

}  // namespace game
