#include "ui/screens/letter_banner.h"

#include <array>
#include <utility>

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "foundation/game_object_util.h"
#include "foundation/game_settings.h"
#include "input/touch/camera_zoom.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/unicode.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"
#include "ui/framework/menu_names.h"
#include "ui/screens/lost_words.h"
#include "ui/widgets/text_label.h"

namespace {

constexpr std::string_view kContainer = "Backing";
constexpr float kSlamSeconds = 0.2F;
/// Added to a letter's scale as it starts to come down, from twice its size. From much higher, its plate would cover
/// the whole screen for several frames with each letter, and the screen would flash five times a second.
constexpr float kSlamScale = 1;
constexpr float kSlamVolume = 0.8F;
constexpr float kJoltSeconds = 0.1F;
constexpr int kJoltReach = 10;
constexpr float kCameraDepth = -10;

/// A letter that comes twice needs a second object, which is named in lower case.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kRespellings{{
    {lost_banners::kScrappedWord, "SCRAPpED"},
    {lost_banners::kScrappedWordRussian, "СПИсАН"},
}};

}  // namespace

void LetterBanner::ShowWord(std::string_view word) {
    Init();
    SetWord(word);
    RevealNext();
}

void LetterBanner::Init() {
    container = Object().FindChild(kContainer);
    GameObjectUtil::SetActive(container, true);
    camera = Camera::Main();
}

void LetterBanner::SetWord(std::string_view word) {
    for (const auto& [plain, respelled] : kRespellings) {
        if (word == plain) word = respelled;
    }
    letters.clear();
    for (const char32_t character : unicode::Decode(word)) {
        const std::string name = unicode::Encode({&character, 1});
        if (const Ref<GameObject> letter = Object().FindChild(name)) {
            letter->SetActive(false);
            letters.push_back(letter);
        } else {
            Log::Error("{} has no letter {}", Describe(), name);
        }
    }
}

void LetterBanner::RevealNext() {
    if (nextLetter >= letters.size()) {
        stage = Stage::Landed;
        return;
    }
    const Ref<GameObject> letter = letters[nextLetter++];
    letter->SetActive(true);
    Tween::From(Tweened::LocalScale(letter), {kSlamScale, kSlamScale, 0}, kSlamSeconds)
        .Relative()
        .With(Ease::InOutSine)
        .OnComplete({this, &LetterBanner::Land});
    JoltCamera();
}

void LetterBanner::JoltCamera() {
    const int x = Random::Range(-kJoltReach, kJoltReach);
    const int y = Random::Range(-kJoltReach, kJoltReach);
    if (!camera) return;
    Tween::To(Tweened::Position(camera->Object()), Vec3(View::kScreenCentre + Vec2(x, y), 0), kJoltSeconds)
        .With(Ease::Linear);
}

void LetterBanner::Land() {
    RestCamera();
    const float volume = kSlamVolume * GameSettings::GetInstance().GetEffectsVolume() / GameSettings::kFullVolume;
    AudioManager::Instance().PlayOneShotAt(sounds::kLetterSound, {}, volume);
    RevealNext();
}

void LetterBanner::RestCamera() {
    if (!camera) return;
    // The touch edition's zoom rig places the camera every frame: it too must see the whole level, or it would keep
    // the camera where its close view was, and the level would be drawn off to one side.
    CameraZoom::Rest();
    camera->Object().SetPosition({View::kScreenCentre, kCameraDepth});
    camera->SetZoom(1);
}

void LetterBanner::Update() {
    if (stage == Stage::Landed) {
        completionAction();
        stage = Stage::Armed;
    }
    // Only a press made once the banner is armed goes on: a key or a finger still down from the flight would
    // otherwise restart the level the moment the last letter lands, before the player has seen the banner.
    const bool pressed = Input::AnyKeyDown() || Input::ActivePad().AnyButtonWasPressed();
    if (stage == Stage::Armed && pressed) std::exchange(continueAction, nullptr)();
}

void LetterBanner::SetTitle(std::string_view text) {
    TextLabel(Object().FindChild(menu_names::kTitle)).SetText(text);
}

void LetterBanner::ShowTitle() {
    GameObjectUtil::SetActive(Object().FindChild(menu_names::kTitle), true);
}

void LetterBanner::CenterLetters() {
    // The letters never move: they are centred as soon as the view is.
    RestCamera();
}

void LetterBanner::DestroyParts() {
    Object().SetActive(false);
    Object().Destroy();
}
