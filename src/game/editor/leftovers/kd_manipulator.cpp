/*
 * Finds the largest patch of pixels within a colour range in the camera's picture and places an
 * object by that patch's centre and area. Each physics step clears the finder, filters the
 * colours, labels the pixels in two passes and blends the outcome into the last position.
 * ClearData must run before each picture, because the labels and counts build on what is there.
 */
#include "game/editor/leftovers/kd_manipulator.h"

namespace game {
namespace {

constexpr int kAskedWidth = 320;
constexpr int kAskedHeight = 240;

}  // namespace

KDManipulator::KDManipulator(int StreamWidth, int StreamHeight, Pixel minFilterColor,
                             Pixel maxFilterColor)
    : StreamWidth(StreamWidth),
      StreamHeight(StreamHeight),
      minFilterColor(minFilterColor),
      maxFilterColor(maxFilterColor) {
    ClearData();
}

void KDManipulator::ClearData() {
    LabelBitmap.assign(indexOf(0, StreamHeight), 0);
    patches_.assign(1, {0, 0, 0, 0});  // label 0 stands for no patch
    BiggestAreaID = MaxArea = MaxLabelID = 0;
}

void KDManipulator::ProcessImage(const CapturedPicture& picture) {
    // A picture of another size is skipped, which leaves the cleared state with label 0 as the
    // biggest patch.
    if (picture.pixels.size() != LabelBitmap.size()) return;
    thePixels = picture.pixels;
    FilterTexture();
    labelPixels();
    measurePatches();
}

void KDManipulator::FilterTexture() {
    for (Pixel& pixel : thePixels) {
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
            const uint8_t value = pixel.*channel;
            // One channel out of range is enough to drop a pixel. Alpha 0 is the mark that both
            // labelling passes test, and the limits themselves are in range.
            if (value < minFilterColor.*channel || value > maxFilterColor.*channel) pixel.a = 0;
        }
    }
}

// Gives the lowest label among the four direct neighbours, or 0 if none has one. The indexes are
// not checked, so the callers stay clear of the picture's edges.
int KDManipulator::lowestNeighbour(int x, int y) const {
    int lowest = 0;
    for (size_t at : {indexOf(x - 1, y), indexOf(x, y - 1), indexOf(x + 1, y), indexOf(x, y + 1)}) {
        const int label = LabelBitmap[at];
        if (label > 0 && (lowest == 0 || label < lowest)) lowest = label;
    }
    return lowest;
}

void KDManipulator::labelPixels() {
    for (int y = 2; y <= StreamHeight - 3; ++y) {
        for (int x = 2; x <= StreamWidth - 3; ++x) {
            if (thePixels[indexOf(x, y)].a == 0) continue;
            const int label = lowestNeighbour(x, y);
            LabelBitmap[indexOf(x, y)] = label > 0 ? label : ++MaxLabelID;
        }
    }
    // Labels run from 1 to MaxLabelID, so each can index its patch directly.
    patches_.resize(MaxLabelID + 1);
}

// Runs against the first pass, which joins most labels that one patch was given.
void KDManipulator::measurePatches() {
    for (int y = 2; y <= StreamHeight - 3; ++y) {
        for (int x = StreamWidth - 2; x >= 3; --x) {
            // If an arm labelled 2 meets patch 1 at its foot, the pixel above the joint sees the 1
            // below it and takes that label. A pixel's own label is not looked at, so a lone pixel
            // gets 0 and is not counted.
            const int label = thePixels[indexOf(x, y)].a == 0 ? 0 : lowestNeighbour(x, y);
            if (label == 0) continue;
            LabelBitmap[indexOf(x, y)] = label;
            Patch& patch = patches_[label];
            patch.minX = std::min(patch.minX, x);
            patch.minY = std::min(patch.minY, y);
            patch.maxX = std::max(patch.maxX, x);
            patch.maxY = std::max(patch.maxY, y);
            // A tie keeps the patch that reached the count first.
            if (++patch.PixelCount > MaxArea) {
                MaxArea = patch.PixelCount;
                BiggestAreaID = label;
            }
        }
    }
}

ENGINE_COMPONENT(ManipulatorManager);

void ManipulatorManager::onStart() {
    webcamTexture = services().openCamera(kAskedWidth, kAskedHeight, 30);
    // Without a camera the finder is never made, and onPhysicsStep does nothing.
    if (!webcamTexture) return;
    const CapturedPicture& picture = webcamTexture->picture();
    theManipulator.emplace(picture.width, picture.height);
}

void ManipulatorManager::onPhysicsStep() {
    if (!theManipulator) return;
    KDManipulator& finder = *theManipulator;
    finder.ClearData();
    finder.ProcessImage(webcamTexture->picture());
    const int patch = finder.BiggestAreaID;
    // Halving the sum of the edges gives the centre: edges at 80 and 120 give 200 / 640 = 0.3125
    // of the width. The y is turned over to count upwards, and z is the patch's share of the area.
    const Vec3 seen{float(finder.GetMinX(patch) + finder.GetMaxX(patch)) / (2 * kAskedWidth),
                    1 - float(finder.GetMinY(patch) + finder.GetMaxY(patch)) / (2 * kAskedHeight),
                    float(finder.GetArea(patch)) / (kAskedWidth * kAskedHeight)};
    // Each step goes half of the way, which evens out jitter: from 0.4 towards a steady 0.8 it
    // reads 0.6, 0.7, 0.75.
    prevX = (seen.x + prevX) / 2;
    prevY = (seen.y + prevY) / 2;
    prevZ = (seen.z + prevZ) / 2;
    object().setPosition({prevX, prevY, prevZ});
}

}  // namespace game
