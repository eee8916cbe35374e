#include "engine/platform/App.h"

#include <chrono>
#include <cstdio>
#include <iomanip>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

// Headless frames advance simulated time by a fixed amount so runs repeat exactly.
constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
    scene_.reset();
    if (prefs_) prefs_->Flush();
}

bool App::Init() {
    dirs_ = AppDirs::Resolve(options_.dataDir);
    if (!dirs_.Create()) return false;
    Log::SetFile(dirs_.state / "varnolt.log");
    Settings::Load(dirs_.config / "settings.json");
    Device::SetDataFolder(dirs_.data);
    prefs_ = std::make_unique<Prefs>(dirs_.data / "prefs.db");
    Prefs::SetMain(prefs_.get());
    Random::InitState(options_.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    scene_ = std::make_unique<Scene>();
    if (options_.headless) scene_->SetClock(&headlessClock_);
    return true;
}

bool App::ReachedBound() const {
    if (options_.frames && frames_ >= *options_.frames) return true;
    if (options_.seconds && Time::time() + 1e-9 >= *options_.seconds) return true;
    return false;
}

int App::Run() {
    while (!quit_ && !ReachedBound()) {
        if (options_.headless) headlessClock_.Advance(kHeadlessFrameSeconds);
        scene_->RunFrame();
        ++frames_;
    }
    if (prefs_) prefs_->Flush();
    std::printf("%s\n", Summary().c_str());
    std::fflush(stdout);
    return 0;
}

void App::AddSummary(std::string key, std::function<std::string()> value) {
    summary_.emplace_back(std::move(key), std::move(value));
}

std::string App::Summary() const {
    std::ostringstream out;
    out << "frames=" << frames_ << " seconds=" << std::fixed << std::setprecision(3)
        << Time::time();
    for (const auto& [key, value] : summary_) out << ' ' << key << '=' << value();
    return out.str();
}

}  // namespace engine
