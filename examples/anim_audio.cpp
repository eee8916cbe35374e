// A box figure with three bones switching between two clips, a panel that opens and closes with
// the dialog controller, and a sound on every key press. Until the window arrives the key presses
// come from a script and the program prints what happens; --headless runs it silently and fast.
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/DialogController.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// A short tone that slides from one pitch to another and fades out.
AudioClipRef Chirp(const char* name, float fromHz, float toHz, float seconds) {
    const int rate = 22050;
    // The fraction is cut off: 0.25 s at 22050 samples per second gives 5512 samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples.size());
        // The phase is summed step by step so that the wave stays continuous while the pitch
        // slides. Halfway from 440 to 880 Hz a sample adds 2π · 660 / 22050, about 0.188 radians.
        phase += 2 * M_PI * (fromHz + (toHz - fromHz) * t) / rate;
        // The peak of 12000 stays well inside the 16-bit range, and the factor 1 - t brings the
        // tone close to zero at its end, so it does not break off abruptly.
        samples[i] = static_cast<std::int16_t>(12000 * (1 - t) * std::sin(phase));
    }
    return AudioClip::FromSamples(name, std::move(samples), 1, rate);
}

// The first and last keys of each track are equal, so the loop restarts without a jump. The paths
// are built from the names of the figure's child objects in main; renaming one there means
// changing it here.
std::shared_ptr<AnimationClip> MakeIdle() {
    auto clip = std::make_shared<AnimationClip>("Idle");
    clip->EulerAngles("Spine")
        .Key(0, Vector3(0, 0, -5))
        .Key(1, Vector3(0, 0, 5))
        .Key(2, Vector3(0, 0, -5));
    clip->Position("Spine/Head")
        .Key(0, Vector3(0, 1.2f, 0))
        .Key(1, Vector3(0, 1.3f, 0))
        .Key(2, Vector3(0, 1.2f, 0));
    return clip;
}

std::shared_ptr<AnimationClip> MakeWave() {
    auto clip = std::make_shared<AnimationClip>("Wave");
    clip->EulerAngles("Spine/Arm")
        .Key(0, Vector3(0))
        .Key(0.3f, Vector3(0, 0, 150))
        .Key(0.6f, Vector3(0, 0, 110))
        .Key(0.9f, Vector3(0, 0, 150))
        .Key(1.2f, Vector3(0));
    // Placed at the time of the last key, so the arm is back at rest when it comes. The name must
    // match the operation FigureMoves registers, which starts the idle clip again.
    clip->AddEvent(1.2f, "WaveDone");
    return clip;
}

// The panel's own component: reports its fade and hides itself when its close animation ends.
class Panel : public Component {
public:
    void Awake() override {
        // Hiding waits for this operation and is not done on the key press, since an object
        // switched off at once would not show its closing fade.
        RegisterOperation("DeactiveBox", [this] {
            std::printf("%6.2f  panel hidden by its close animation\n", Time::unscaledTime());
            gameObject().SetActive(false);
        });
    }
    // Accepts the one property it knows, taking the single number from x, and returns false for
    // other names.
    bool SetAnimatedProperty(std::string_view name, const Vector4& value) override {
        if (name != "alpha")
            return false;
        alpha = value.x;
        return true;
    }
    float alpha = 0;
};

// Turns the scripted key presses into moves, dialog triggers and sounds.
class Demo : public Component {
public:
    // Times are in unscaled seconds, and the script must be sorted by them, since Update looks
    // only at the next entry.
    struct Press {
        double at;
        char key;
    };

    Animation* figure = nullptr;
    GameObject* panel = nullptr;
    AudioClipRef blip, open, close;
    std::vector<Press> script;

    void Awake() override {
        // Several sources let sounds overlap; a single one would have to drop its clip for each
        // new sound.
        for (int i = 0; i < 3; ++i)
            sources_.push_back(gameObject().AddComponent<AudioSource>());
    }
    void Update() override {
        // Unscaled time keeps running during a pause. With scaled time the 'p' at 1.6 would stop
        // the script, and the 'p' at 2.6 that resumes it would never come. The loop plays all
        // presses that fell due within one long frame, in order.
        while (next_ < script.size() && Time::unscaledTime() >= script[next_].at) {
            OnKey(script[next_++].key);
        }
    }

private:
    void OnKey(char key) {
        const auto* animator = panel->GetComponent<Animator>();
        switch (key) {
            case 'w':
                figure->Play("Wave");
                Sound(blip);
                break;
            case 'o':
                // The panel starts hidden and is hidden again after each close, so it is switched
                // on before its animator gets the trigger.
                panel->SetActive(true);
                panel->GetComponent<Animator>()->SetTrigger("TriOpen");
                Sound(open);
                break;
            case 'c':
                panel->GetComponent<Animator>()->SetTrigger("TriClose");
                Sound(close);
                break;
            case 'p':
                Time::SetTimeScale(Time::timeScale() > 0 ? 0 : 1);
                break;
        }
        // The state is asked for only while the panel is active. The temporary string lives until
        // the end of this statement, so the pointer from c_str() stays valid for printf.
        std::printf("%6.2f  key '%c'  figure: %s  panel: %s (alpha %.2f)  time scale %.0f\n",
                    Time::unscaledTime(), key, figure->IsPlaying("Wave") ? "Wave" : "Idle",
                    panel->activeSelf() ? std::string(animator->currentState()).c_str() : "hidden",
                    panel->GetComponent<Panel>()->alpha, Time::timeScale());
    }
    void Sound(const AudioClipRef& clip) {
        // If all sources are busy, the first one is taken over and its clip replaced.
        AudioSource* free = sources_.front();
        for (AudioSource* s : sources_) {
            if (!s->isPlaying()) {
                free = s;
                break;
            }
        }
        free->SetClip(clip);
        free->Play();
        std::printf("%6.2f  sound '%s' (%.2f s)\n", Time::unscaledTime(), clip->name().c_str(),
                    clip->length());
    }

    std::vector<AudioSource*> sources_;
    std::size_t next_ = 0;
};

// Back to the idle loop when the wave has played.
class FigureMoves : public Component {
public:
    void Awake() override {
        // Looks up the Animation on its own object, so this component has to sit on the figure
        // next to the player.
        RegisterOperation("WaveDone", [this] {
            std::printf("%6.2f  wave ended, back to idle\n", Time::unscaledTime());
            gameObject().GetComponent<Animation>()->Play("Idle");
        });
    }
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Animation and audio example", "example_anim_audio"};
    bool headless = false;
    // The default covers the whole script, whose last press is at 4.0; a shorter run leaves out
    // the later presses.
    double seconds = 5;
    cli.add_flag("--headless", headless, "no sound device, simulated time");
    cli.add_option("--seconds", seconds, "how long to run")->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);
    // Chosen before the scene and its audio components are created.
    if (headless)
        AudioDevice::Select(AudioBackendKind::null);

    Scene scene;
    ManualClock clock;
    if (headless)
        scene.SetClock(&clock);

    GameObject* camera = scene.CreateGameObject("MainCamera");
    camera->transform().SetPosition(Vector3(0, 1, -5));
    camera->AddComponent<AudioListener>();

    GameObject* figure = scene.CreateGameObject("Figure");
    // Spine, Head and Arm form the hierarchy that clip paths such as "Spine/Arm" name, counted
    // from the figure.
    GameObject* spine = scene.CreateGameObject("Spine", figure);
    scene.CreateGameObject("Head", spine);
    scene.CreateGameObject("Arm", spine);
    auto* player = figure->AddComponent<Animation>();
    player->AddClip(MakeIdle())->wrapMode = WrapMode::loop;
    player->AddClip(MakeWave());
    figure->AddComponent<FigureMoves>();
    player->Play("Idle");

    GameObject* panel = scene.CreateGameObject("Panel");
    panel->AddComponent<Panel>();
    DialogController::AddTo(*panel);
    panel->SetActive(false);

    auto* demo = scene.CreateGameObject("Demo")->AddComponent<Demo>();
    // Filled in after the component was added, so Awake must not rely on these fields; they are
    // first used when Update handles a key.
    demo->figure = player;
    demo->panel = panel;
    demo->blip = Chirp("blip", 880, 1320, 0.12f);
    demo->open = Chirp("open", 440, 880, 0.25f);
    demo->close = Chirp("close", 660, 330, 0.2f);
    // w: wave, o: open the panel, c: close it, p: pause or resume (the panel still moves).
    demo->script = {{0.5, 'w'}, {1.0, 'o'}, {1.6, 'p'}, {2.0, 'c'}, {2.2, 'w'},
                    {2.6, 'p'}, {3.0, 'o'}, {3.5, 'c'}, {4.0, 'w'}};

    std::printf("audio: %s\n", std::string(AudioDevice::backend().name()).c_str());
    const double frame = 1.0 / 60.0;
    // In headless mode time moves only through Advance, by 1/60 s before each frame, so 5 seconds
    // take about 300 frames however fast they run. Without that call the loop would not end.
    while (Time::unscaledTime() < seconds) {
        if (headless) {
            clock.Advance(frame);
        } else {
            std::this_thread::sleep_for(std::chrono::duration<double>(frame));
        }
        scene.RunFrame();
    }
    std::printf("%6.2f  done after %lld frames\n", Time::unscaledTime(),
                static_cast<long long>(Time::frameCount()));
    return 0;
}
