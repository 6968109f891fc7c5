#pragma once

#include "engine/platform/services.h"

namespace engine {

/// No network has an advert to show, sharing copies the text to the clipboard, pages open in the
/// user's browser, and there is no camera.
std::unique_ptr<Services> makeDesktopServices();

}  // namespace engine
