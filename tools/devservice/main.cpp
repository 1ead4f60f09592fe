// velmora-devservice: the stand-in web service and forum site on 127.0.0.1, for the run command and by hand.
#include "tools/devservice/DevService.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>

using velmora::devservice::DevService;
using velmora::devservice::FailureMode;
using velmora::devservice::LoggedRequest;
using velmora::devservice::ServiceData;

namespace {

void usage() {
    std::cerr << "usage: velmora-devservice [--port N] [--data FILE] [--fail MODE[:PAGE]]... [--delay-ms N]\n"
                 "                         [--products N [--one-category]]\n"
                 "  --port N         port on 127.0.0.1 (default 18080; 0 takes a free one)\n"
                 "  --data FILE      the service's data (default " VELMORA_DEVSERVICE_DATA ")\n"
                 "  --fail MODE      slow, never, empty, malformed or error500, for every page or for PAGE\n"
                 "                   (a path such as /vpx/list_soft.asp)\n"
                 "  --delay-ms N     how long a slow page waits (default 2000)\n"
                 "  --products N     N made-up products more in the catalogue, over the six categories\n"
                 "  --one-category   the made-up products all in the first category\n";
}

// An unknown name leaves mode untouched, so the caller may read it only after a true result.
bool parseMode(const std::string& name, FailureMode& mode) {
    static const std::map<std::string, FailureMode> modes = {
        {"none", FailureMode::None},           {"slow", FailureMode::Slow},
        {"never", FailureMode::Never},         {"empty", FailureMode::EmptyBody},
        {"malformed", FailureMode::Malformed}, {"error500", FailureMode::ServerError}};
    const auto found = modes.find(name);
    if (found == modes.end())
        return false;
    mode = found->second;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    int port = 18080;
    std::string dataPath = VELMORA_DEVSERVICE_DATA;
    std::vector<std::pair<FailureMode, std::string>> failures;
    // Stands for "not given": the service then keeps its own default delay. A negative value on
    // the command line has the same effect.
    long delayMs = -1;
    int generatedProducts = 0;
    bool oneCategory = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // An option that needs a value but comes last matches no branch below, and so ends in the
        // usage text with exit code 2.
        const bool hasValue = i + 1 < argc;
        if (option == "--port" && hasValue) {
            port = std::atoi(argv[++i]);
        } else if (option == "--data" && hasValue) {
            dataPath = argv[++i];
        } else if (option == "--products" && hasValue) {
            generatedProducts = std::atoi(argv[++i]);
        } else if (option == "--one-category") {
            oneCategory = true;
        } else if (option == "--delay-ms" && hasValue) {
            delayMs = std::atol(argv[++i]);
        } else if (option == "--fail" && hasValue) {
            const std::string failureSwitch = argv[++i];
            // Splits at the first colon: "slow:/vpx/list_soft.asp" gives "slow" and
            // "/vpx/list_soft.asp". Without a colon, substr up to npos takes the whole text as the
            // mode, and the page stays empty, which means every page.
            const std::size_t colon = failureSwitch.find(':');
            FailureMode mode;
            if (!parseMode(failureSwitch.substr(0, colon), mode)) {
                usage();
                return 2;
            }
            failures.emplace_back(mode, colon == std::string::npos ? std::string() : failureSwitch.substr(colon + 1));
        } else {
            usage();
            return option == "--help" ? 0 : 2;
        }
    }

    std::string error;
    std::optional<ServiceData> data = ServiceData::load(dataPath, &error);
    if (!data) {
        std::cerr << "velmora-devservice: " << error << "\n";
        return 1;
    }

    // Has to come before the service is built: the data is moved into it, and its catalogue text
    // is a const member, fixed at construction.
    data->addGeneratedProducts(generatedProducts, oneCategory);

    // Stop on Ctrl-C or a kill: wait for the signal here, the server runs on its own threads.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocked before the server's threads exist, because new threads inherit the mask. Otherwise a
    // signal could reach one of them and end the process by its default action, before stop runs.
    // One that arrives early stays pending until sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    DevService service(std::move(*data));
    for (const auto& [mode, page] : failures)
        service.setFailure(mode, page);
    if (delayMs >= 0)
        service.setSlowDelay(std::chrono::milliseconds(delayMs));
    // Set before start, so that the first request is printed too. It runs on the server's threads,
    // so the line is put together first and printed by a single call, which keeps simultaneous
    // requests from mixing within a line. The flush makes it appear at once even when stdout is a
    // pipe or a file.
    service.setRequestObserver([](const LoggedRequest& request) {
        std::string line = "GET " + request.page;
        for (const auto& value : request.query)
            line += "  " + value.key + "=" + value.value;
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    if (!service.start(port)) {
        std::cerr << "velmora-devservice: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    // The addresses are asked for only after start, since with port 0 the real port is not known
    // earlier.
    std::printf("velmora-devservice: %s (forum %s), data %s\n", service.serviceAddress().c_str(),
                service.forumAddress().c_str(), dataPath.c_str());
    std::fflush(stdout);

    int received = 0;
    // The main thread sleeps here until SIGINT or SIGTERM. stop then releases requests held by the
    // "never" mode, which would otherwise keep the server from finishing.
    sigwait(&signals, &received);
    service.stop();
    return 0;
}
