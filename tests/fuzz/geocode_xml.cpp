// The reverse-geocoding service's XML answer, read for the player's country.
#include "FuzzInput.h"
#include "game/online/GetCountryPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto code = game::GetCountryPlayer::CountryOf(fuzz::Text(data, size));
    if (code)
        FUZZ_CHECK(code->size() == 2 && (*code)[0] >= 'A' && (*code)[0] <= 'Z' &&
                   (*code)[1] >= 'A' && (*code)[1] <= 'Z');
    return 0;
}
