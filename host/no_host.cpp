/*
 * Implements the transport with no host behind it: lookups and calls fail at once with a reason,
 * and polling yields no messages.
 */
#include "host/host_transports.h"

namespace {

class NoHost final : public eng::HostTransport {
public:
    eng::HostPlatform platform() const override { return eng::HostPlatform::Desktop; }
    // Fails for every class and field, so no object handle is ever given out.
    std::optional<eng::HostObject> ReadStaticField(const std::string&, const std::string&, std::string& error) override {
        error = "there is no host on the desktop";
        return std::nullopt;
    }
    eng::HostReply Call(eng::HostObject, const std::string& method, const eng::HostArgs&) override {
        return eng::HostReply::Failure("there is no host on the desktop to call " + method);
    }
    std::vector<eng::HostMessage> TakeMessages() override { return {}; }
};

}  // namespace

std::unique_ptr<eng::HostTransport> MakeNoHost() { return std::make_unique<NoHost>(); }
