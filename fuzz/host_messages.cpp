// Messages from a broken or hostile host: any names and arguments, in any order, taken by the bridge from
// its transport, posted and handled between frames in the whole game scene, as on a phone. One message per
// line of the input, "name:argument".
#include "fuzz_check.h"
#include "host/cross_android_object.h"
#include "platform/frame.h"
#include "platform/host.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "scene/scene.h"

#include <cstdlib>
#include <utility>

namespace {

std::vector<eng::HostMessage>& Outbox() {
    static std::vector<eng::HostMessage> outbox;
    return outbox;
}

// An Android host whose activity answers every call with nothing and sends what the input says.
class FuzzHost final : public eng::HostTransport {
public:
    eng::HostPlatform platform() const override { return eng::HostPlatform::Android; }
    std::optional<eng::HostObject> ReadStaticField(const std::string&, const std::string&, std::string&) override {
        return 7;
    }
    eng::HostReply Call(eng::HostObject, const std::string&, const eng::HostArgs&) override {
        return eng::HostReply::Nothing();
    }
    std::vector<eng::HostMessage> TakeMessages() override { return std::exchange(Outbox(), {}); }
};

constexpr float kStep = 1.f / 60.f;

// The scene is built once: building it for every input would leave no time for the inputs.
void BuildOnce() {
    static const bool built = [] {
        eng::Prefs::Install(eng::MakeMemoryPrefStore());
        CrossAndroidObject::InstallTransport(std::make_unique<FuzzHost>());
        eng::Screen::Set(1080, 2340, eng::Rect(0, 0, 1080, 2340));
        BuildScene();
        // As the game does when it ends: routines still waiting are destroyed with the scene.
        std::atexit([] { eng::Scene::Current().Clear(); });
        for (int i = 0; i < 10; ++i) eng::RunFrame(kStep);
        return true;
    }();
    (void)built;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    std::string_view text = FuzzText(data, size);
    BuildOnce();
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t colon = std::min(line.find(':'), line.size());
        const std::string_view argument = line.substr(std::min(colon + 1, line.size()));
        Outbox().push_back({std::string(line.substr(0, colon)), std::string(argument)});
        // One frame takes the message, the next handles it.
        eng::RunFrame(kStep);
        eng::RunFrame(kStep);
    }
    // The short delays the messages start (the wait overlay, the reward's pay-out) run out before the next input.
    for (int i = 0; i < 6; ++i) eng::RunFrame(kStep);
    return 0;
}
