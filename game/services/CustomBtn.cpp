/*
 * Button actions that pass sharing to NativeShare and open its Android address for rating.
 */
#include "game/services/CustomBtn.h"

#include "engine/platform/App.h"
#include "game/services/NativeShare.h"

namespace game {

void CustomBtn::Share() {
    NativeShare::Share();
}

void CustomBtn::Rate() {
    engine::App::OpenURL(NativeShare::AndroidUrl());
}

}  // namespace game
