/*
 * Checks how a country code reaches the saved "CodeCountry" value: first as a guess from the
 * system language, then from a geocoding answer when both a position and a service address are
 * set. The scene tests set LC_ALL and the settings, run the component through RunOnce and read the
 * save back, while a fake web server counts the requests and keeps the last query. The plain tests
 * at the end call the answer parser and the link builder directly, without a scene.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "game/online/GetCountryPlayer.h"
#include "game/online/client/OnlineFixture.h"
#include "game/state/SaveLoadData.h"
#include "support/FakeWebServer.h"

using game::GetCountryPlayer;
using game::SaveLoadData;

namespace {

// An answer whose first result lists a locality, an area and then the country.
std::string Answer(const std::string& status, const std::string& country) {
    // The second result names DE, so a reader that took the last country would be caught, as would
    // one that took the first short name, Paris.
    return "<?xml version=\"1.0\"?><GeocodeResponse><status>" + status +
           "</status><result><type>street_address</type>"
           "<address_component><long_name>Paris</long_name><short_name>Paris</short_name>"
           "<type>locality</type><type>political</type></address_component>"
           "<address_component><long_name>Ile-de-France</long_name><short_name>IDF</short_name>"
           "<type>administrative_area_level_1</type></address_component>"
           "<address_component><long_name>France</long_name><short_name>" + country +
           "</short_name><type>country</type><type>political</type></address_component>"
           "</result><result><address_component><short_name>DE</short_name><type>country</type>"
           "</address_component></result></GeocodeResponse>";
}

class GetCountryPlayerTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        const char* lang = std::getenv("LC_ALL");
        // An unset LC_ALL is remembered as "" and written back that way; POSIX treats an empty
        // LC_ALL like an unset one.
        savedLang = lang ? lang : "";
        // The handler reads answer when the request arrives and writes asked and query, which the
        // tests look at after RunOnce has waited for the transfer.
        fake.http.Get("/geocode/xml", [this](const httplib::Request& req, httplib::Response& res) {
            ++asked;
            query = req.get_param_value("latlng") + "|" + req.get_param_value("sensor");
            res.set_content(answer, "text/xml");
        });
        fake.Start();
        engine::Log::SetFile(dir / "log.txt");
    }
    void TearDown() override {
        setenv("LC_ALL", savedLang.c_str(), 1);
        OnlineFixture::TearDown();
    }
    void Language(const char* locale) { setenv("LC_ALL", locale, 1); }
    std::string Saved() { return SaveLoadData::LoadData("CodeCountry", true); }
    // Starts the component and lets its lookup run.
    void RunOnce() {
        // Each call adds a new component on the same saved data, so a second call acts like
        // another start of the game. The first steps give the lookup time to begin, as inFlight is
        // also 0 before any request. The last ones let the component take in the answer and save
        // it.
        scene.CreateGameObject("Country")->AddComponent<GetCountryPlayer>();
        StepFor(0.1);
        StepUntil([&] { return scene.Service<engine::Web>().inFlight() == 0; }, 3);
        StepFor(0.1);
    }

    FakeWebServer fake;
    std::string answer = Answer("OK", "FR");
    std::string query;
    int asked = 0;
    std::string savedLang;
};

TEST_F(GetCountryPlayerTest, TheFirstStartGuessesFromTheSystemLanguage) {
    const struct {
        const char* locale;
        // These are the codes the game saves, not always the ones in the locale: cs_CZ gives HK
        // and el_GR gives JR. An unknown language gives the text "Null".
        const char* code;
    } cases[] = {{"fr_FR.UTF-8", "FR"}, {"cs_CZ.UTF-8", "HK"}, {"el_GR.UTF-8", "JR"},
                 {"xx_XX.UTF-8", "Null"}};
    for (const auto& c : cases) {
        // A saved code would stop the next guess, so it is removed before each case.
        SaveLoadData::DeleteVar("CodeCountry");
        Language(c.locale);
        RunOnce();
        EXPECT_EQ(Saved(), c.code) << c.locale;
    }
    EXPECT_EQ(asked, 0);  // location access was never allowed
}

TEST_F(GetCountryPlayerTest, ASavedCodeStaysAndNullIsGuessedAgain) {
    Language("fr_FR.UTF-8");
    SaveLoadData::SaveData("CodeCountry", "JP", true);
    RunOnce();
    EXPECT_EQ(Saved(), "JP");
    // The text "Null" counts as no code, unlike JP above, so the language is asked again.
    SaveLoadData::SaveData("CodeCountry", "Null", true);
    RunOnce();
    EXPECT_EQ(Saved(), "FR");
}

TEST_F(GetCountryPlayerTest, TheLocationReplacesTheGuessWithoutLoggingTheQuery) {
    Language("de_DE.UTF-8");
    engine::Settings::Set("location", "48.8566,2.3522");
    engine::Settings::Set("geocodeServer", fake.Url("/geocode/xml"));
    RunOnce();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(query, "48.8566,2.3522|true");
    // The German locale alone would have saved DE, so FR can only come from the answer.
    EXPECT_EQ(Saved(), "FR");
    std::ifstream log(dir / "log.txt");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_EQ(text.str().find("48.8566"), std::string::npos);
    EXPECT_EQ(text.str().find("latlng"), std::string::npos);
}

TEST_F(GetCountryPlayerTest, NothingIsAskedWithoutAPositionOrAService) {
    Language("de_DE.UTF-8");
    // In turn: no position, one that is not numbers, a latitude beyond 90, and a good position
    // without a service. "set" is only a marker that is swapped for the fake server's address.
    for (const auto& [location, service] :
         {std::pair{"", "set"}, {"north", "set"}, {"95,2", "set"}, {"48.8,2.3", ""}}) {
        engine::Settings::Set("location", location);
        engine::Settings::Set("geocodeServer",
                              std::string(service).empty() ? "" : fake.Url("/geocode/xml"));
        RunOnce();
    }
    EXPECT_EQ(asked, 0);
    // The first run guesses DE and the later ones keep it.
    EXPECT_EQ(Saved(), "DE");
}

TEST(GetCountryPlayerAnswerTest, OnlyAnOkAnswersFirstCountryOfTwoLettersCounts) {
    const struct {
        std::string answer;
        // Beyond the status, the code must be two capital letters: "fr", "FRA" and "F;" all give
        // nothing. So do an answer without a country, one cut off in the middle and an empty one.
        std::optional<std::string> code;
    } cases[] = {{Answer("OK", "FR"), "FR"},
                 {Answer("ZERO_RESULTS", "FR"), std::nullopt},
                 {Answer("REQUEST_DENIED", "FR"), std::nullopt},
                 {Answer("OK", "fr"), std::nullopt},
                 {Answer("OK", "FRA"), std::nullopt},
                 {Answer("OK", "F;"), std::nullopt},
                 {"<GeocodeResponse><status>OK</status><result><address_component>"
                  "<short_name>X</short_name><type>locality</type></address_component></result>"
                  "</GeocodeResponse>",
                  std::nullopt},
                 {"<GeocodeResponse><status>OK</status", std::nullopt},
                 {"", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(GetCountryPlayer::CountryOf(c.answer), c.code) << c.answer;
}

// A decimal comma would turn the pair into four numbers, -33,5,151,25.
TEST(GetCountryPlayerAnswerTest, TheRequestWritesNumbersWithAPoint) {
    EXPECT_EQ(GetCountryPlayer::Link("http://g/xml", -33.5, 151.25),
              "http://g/xml?latlng=-33.5,151.25&sensor=true");
}

}  // namespace
