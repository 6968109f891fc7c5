#pragma once

// All that the header of a component class needs.
#include "engine/world/component_type.h"
#include "engine/world/find.h"
#include "engine/world/links.h"
#include "engine/world/time.h"
