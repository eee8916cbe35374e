#pragma once

#include <string_view>

#include "game/state/GameTypes.h"

namespace game {

// The value names of the shared enumerations, as the code spells them (state dumps, logs).
std::string_view ValueName(StatusGame value);
std::string_view ValueName(StatusHero value);
std::string_view ValueName(TypeAniRun value);
std::string_view ValueName(TypeItems value);
std::string_view ValueName(TypeMagnet value);
std::string_view ValueName(TypeCollider value);
std::string_view ValueName(TypeFalling value);
std::string_view ValueName(TypeBarrier value);
std::string_view ValueName(AdsState value);

}  // namespace game
