#include "game/ui/PageMainGame.h"

// The page's behaviour comes with the main page code; for now it only carries its references.
