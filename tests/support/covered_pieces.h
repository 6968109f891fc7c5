#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gui/screen_element.h"

/// Those of the named pieces that the piece `cover` lies over on the screen. All must be shown: a
/// name that is missing or hidden fails, rather than counting as uncovered.
inline std::vector<std::string> piecesUnder(const std::string& cover,
                                            const std::vector<std::string>& pieces) {
    const auto shownRect = [](const std::string& name) -> std::optional<engine::Rect> {
        const engine::Object* object = engine::findNamed(name);
        const auto* element = object ? object->find<engine::ScreenElement>() : nullptr;
        if (!element || !element->isShown()) return {};
        return element->screenRect();
    };
    const std::optional<engine::Rect> over = shownRect(cover);
    EXPECT_TRUE(over) << cover << " is not shown";
    std::vector<std::string> under;
    for (const std::string& piece : pieces) {
        const std::optional<engine::Rect> area = shownRect(piece);
        EXPECT_TRUE(area) << piece << " is not shown";
        if (!over || !area) continue;
        if (over->x < area->x + area->width && area->x < over->x + over->width &&
            over->y < area->y + area->height && area->y < over->y + over->height) {
            under.push_back(piece);
        }
    }
    return under;
}
