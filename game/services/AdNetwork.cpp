/*
 * Holds one borrowed network pointer for the whole program, null until one is installed.
 */
#include "game/services/AdNetwork.h"

namespace game {
namespace {
AdNetwork* current = nullptr;
}  // namespace

AdNetwork* AdNetwork::Current() {
    return current;
}

void AdNetwork::SetCurrent(AdNetwork* network) {
    current = network;
}

}  // namespace game
