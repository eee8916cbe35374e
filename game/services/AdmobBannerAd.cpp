/*
 * Compares the menu container's visibility with the last call made, so Show or Hide reaches the
 * banner only on a change.
 */
#include "game/services/AdmobBannerAd.h"

#include "engine/core/GameObject.h"

namespace game::Admob {

void BannerAd::Update() {
    if (!bannerView)
        return;
    const bool menu = containGameMain && containGameMain->activeInHierarchy();
    if (!menu && hide == 0) {
        bannerView->Hide();
        show = 0;
        hide = 1;
    } else if (menu && show == 0) {
        bannerView->Show();
        show = 1;
        hide = 0;
    }
}

}  // namespace game::Admob
