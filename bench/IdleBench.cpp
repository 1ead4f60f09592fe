// The logged-in client left alone, parked at the top edge of the screen as it is right after its login, beside a
// bare Qt window that shows one Chinese caption and the same window with a 200 ms timer that does nothing (what the
// docking tick costs before it does anything), each left alone as long. Runs on the display DISPLAY names, which
// needs a window manager (openbox, or the one VELMORA_BENCH_WM names). The client is the program as main starts it,
// pointed at a stand-in service of its own, with its login window filled and its login button clicked; once its
// welcome notice has gone, the figures are read from /proc over the idle time: the wake-ups a second over all the
// client's threads (voluntary and involuntary context switches), and the processor time per minute of the client,
// of the X server and of the window manager. Prints the figures beside the goals and the references, and exits 1
// when one misses. Processor times are the first to feel the machine's other work.
// Usage: idle_bench [seconds]
#include "app/SiteAddresses.h"
#include "bench/ServiceProcess.h"
#include "login/LoginWindow.h"
#include "mainwindow/MainWindow.h"
#include "platform/files/Paths.h"
#include "platform/ui/Application.h"
#include "platform/ui/WindowManager.h"
#include "startup/ProgramEntry.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace velmora;
using platform::Text;

constexpr double kWakeGoal = 12;      // a second, over all the client's threads
constexpr double kProcessorGoal = 60; // ms a minute, the client, the X server and the window manager together
// The welcome notice shows for six seconds; the first docking tick parks the window long before.
constexpr int kSettleMs = 10000;
constexpr char kParkedTag[] = "parked";

// ---- The client, in a process of its own.

void logInOnceLoaded(int attemptsLeft) {
    auto* window = platform::findWindow<login::LoginWindow>();
    if (!window) {
        if (attemptsLeft > 0)
            QTimer::singleShot(20, [attemptsLeft] { logInOnceLoaded(attemptsLeft - 1); });
        else
            std::_Exit(2);
        return;
    }
    window->control(login::LoginControls::kNameBox).setText(Text("10001"));
    window->control(login::LoginControls::kPasswordBox).setText(Text("zs123456"));
    window->raiseEvent(login::LoginControls::kLoginButton, platform::Event::Clicked);
    if (!platform::windowExists<mainwindow::MainWindow>())
        std::_Exit(2);
    // Told once, when the figures may start: where the window stands then.
    QTimer::singleShot(kSettleMs, [] {
        const auto* main = platform::findWindow<mainwindow::MainWindow>();
        std::printf("%s %d %d %d\n", kParkedTag, main ? main->left() : 0, main ? main->top() : 0,
                    main ? main->height() : 0);
        std::fflush(stdout);
    });
}

int client(char* programName, const std::string& address, const std::string& folder) {
    platform::setProgramFolder(Text::fromUtf8(folder));
    app::setSiteAddresses(Text(address), Text(address + "/forum"));
    const auto loggedIn = [] {
        logInOnceLoaded(500);
        return startup::programEntry();
    };
    return platform::runApplication(programName, loggedIn, startup::startAhead);
}

// ---- What /proc tells of a process.

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ThreadCounts {
    std::string name;
    long long switches = 0;
    long long processorNs = 0;
};

// Per thread id, what the thread has done so far.
std::map<std::string, ThreadCounts> threadCounts(int pid) {
    std::map<std::string, ThreadCounts> threads;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        ThreadCounts counts;
        counts.name = readText(task.path() / "comm");
        counts.name.erase(std::remove(counts.name.begin(), counts.name.end(), '\n'), counts.name.end());
        if (task.path().filename() == std::to_string(pid))
            counts.name = "main (" + counts.name + ")";
        std::istringstream status(readText(task.path() / "status"));
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                counts.switches += std::atoll(line.substr(line.find(':') + 1).c_str());
        std::istringstream(readText(task.path() / "schedstat")) >> counts.processorNs;
        threads[task.path().filename().string()] = counts;
    }
    return threads;
}

struct Usage {
    double wakesPerSecond = 0;
    double processorMsPerMinute = 0;
    // Wake-ups a second of each thread that woke, by name.
    std::vector<std::pair<std::string, double>> threads;
};

Usage usageOver(const std::map<std::string, ThreadCounts>& before, const std::map<std::string, ThreadCounts>& after,
                double seconds) {
    Usage usage;
    long long switches = 0;
    long long processorNs = 0;
    for (const auto& [id, now] : after) {
        const auto was = before.find(id);
        const long long woke = now.switches - (was == before.end() ? 0 : was->second.switches);
        switches += woke;
        processorNs += now.processorNs - (was == before.end() ? 0 : was->second.processorNs);
        if (woke > 0)
            usage.threads.emplace_back(now.name, static_cast<double>(woke) / seconds);
    }
    usage.wakesPerSecond = static_cast<double>(switches) / seconds;
    usage.processorMsPerMinute = static_cast<double>(processorNs) / 1e6 * 60.0 / seconds;
    return usage;
}

std::vector<std::string> commandLine(int pid) {
    std::vector<std::string> parts;
    std::istringstream all(readText("/proc/" + std::to_string(pid) + "/cmdline"));
    for (std::string part; std::getline(all, part, '\0');)
        parts.push_back(part);
    return parts;
}

// The first process whose name is one of `names` and that serves or uses the display, by its command line or its
// DISPLAY; 0 when there is none.
int findProcess(const std::vector<std::string>& names, const std::string& display) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string id = entry.path().filename().string();
        if (id.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::string name = readText(entry.path() / "comm");
        name.erase(std::remove(name.begin(), name.end(), '\n'), name.end());
        if (std::find(names.begin(), names.end(), name) == names.end())
            continue;
        const std::vector<std::string> command = commandLine(std::atoi(id.c_str()));
        if (std::find(command.begin(), command.end(), display) != command.end())
            return std::atoi(id.c_str());
        std::istringstream environment(readText(entry.path() / "environ"));
        for (std::string variable; std::getline(environment, variable, '\0');)
            if (variable == "DISPLAY=" + display || variable == "DISPLAY=" + display + ".0")
                return std::atoi(id.c_str());
    }
    return 0;
}

// ---- The benchmark.

struct Subjects {
    int xServer = 0;
    int windowManager = 0;
};

struct Figures {
    Usage own;
    Usage xServer;
    Usage windowManager;
    double togetherMsPerMinute() const {
        return own.processorMsPerMinute + xServer.processorMsPerMinute + windowManager.processorMsPerMinute;
    }
};

Figures measure(int pid, const Subjects& subjects, int seconds) {
    const auto ownBefore = threadCounts(pid);
    const auto xBefore = threadCounts(subjects.xServer);
    const auto wmBefore = threadCounts(subjects.windowManager);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    Figures figures;
    figures.own = usageOver(ownBefore, threadCounts(pid), seconds);
    figures.xServer = usageOver(xBefore, threadCounts(subjects.xServer), seconds);
    figures.windowManager = usageOver(wmBefore, threadCounts(subjects.windowManager), seconds);
    return figures;
}

void stop(QProcess& process) {
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

std::optional<Figures> measureClient(const Subjects& subjects, int seconds, std::string& parkedAt) {
    QProcess service;
    service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const std::optional<std::string> address = bench::startService(service);
    if (!address)
        return std::nullopt;
    QTemporaryDir folder;
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationFilePath(), {"--client", QString::fromStdString(*address), folder.path()});
    std::optional<Figures> figures;
    if (run.waitForStarted() && run.waitForReadyRead(120000)) {
        const QString line = QString::fromUtf8(run.readLine()).trimmed();
        if (line.startsWith(QLatin1String(kParkedTag))) {
            parkedAt = line.mid(static_cast<int>(sizeof kParkedTag)).toStdString();
            figures = measure(static_cast<int>(run.processId()), subjects, seconds);
        }
    }
    stop(run);
    stop(service);
    return figures;
}

Figures measureBareWindow(const Subjects& subjects, int seconds, const QStringList& words) {
    QProcess bare;
    bare.start(QStringLiteral(VELMORA_BARE_WINDOW_PROBE), QStringList{"label", "stay"} + words);
    bare.waitForStarted();
    std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));
    const Figures figures = measure(static_cast<int>(bare.processId()), subjects, seconds);
    stop(bare);
    return figures;
}

void printRow(const char* what, double client, double bare, double ticking, const char* goal = "", bool met = true) {
    std::printf("%-38s %9.1f %13.1f %13.1f   %s%s\n", what, client, bare, ticking, goal, met ? "" : "  MISSED");
}

int parent(int seconds) {
    const char* displayVariable = std::getenv("DISPLAY");
    if (!displayVariable || !*displayVariable) {
        std::fprintf(stderr, "idle_bench: needs DISPLAY, an X server with a window manager\n");
        return 2;
    }
    std::string display = displayVariable;
    display = display.substr(0, display.find('.', display.find(':')));
    const char* wmVariable = std::getenv("VELMORA_BENCH_WM");
    const std::string wmName = wmVariable && *wmVariable ? wmVariable : "openbox";
    Subjects subjects;
    subjects.xServer = findProcess({"Xvfb", "Xorg", "X"}, display);
    subjects.windowManager = findProcess({wmName}, display);
    if (!subjects.xServer || !subjects.windowManager) {
        std::fprintf(stderr, "idle_bench: no X server or no %s found for the display %s\n", wmName.c_str(),
                     display.c_str());
        return 2;
    }

    std::string parkedAt;
    const std::optional<Figures> client = measureClient(subjects, seconds, parkedAt);
    if (!client) {
        std::fprintf(stderr, "idle_bench: the client did not log in\n");
        return 2;
    }
    const Figures bare = measureBareWindow(subjects, seconds, {});
    const Figures ticking = measureBareWindow(subjects, seconds, {"tick"});

    std::printf("idle_bench: %d s alone on the display %s under %s, after %d s to settle; the main window at (left, "
                "top, height) %s. The machine's other work adds noise.\n",
                seconds, display.c_str(), wmName.c_str(), kSettleMs / 1000, parkedAt.c_str());
    std::printf("%-38s %9s %13s %13s   %s\n", "", "client", "bare window", "+200 ms tick", "goal");
    const auto row = [&](const char* what, auto figure, const char* goal = "", bool met = true) {
        printRow(what, figure(*client), figure(bare), figure(ticking), goal, met);
    };
    const bool wakesMet = client->own.wakesPerSecond <= kWakeGoal;
    row(
        "wake-ups a second, all threads", [](const Figures& f) { return f.own.wakesPerSecond; }, "<= 12", wakesMet);
    for (const auto& [name, perSecond] : client->own.threads)
        std::printf("  %-36s %9.1f\n", ("thread " + name).c_str(), perSecond);
    row("processor ms a minute, the process", [](const Figures& f) { return f.own.processorMsPerMinute; });
    row("  the X server", [](const Figures& f) { return f.xServer.processorMsPerMinute; });
    row("  the window manager", [](const Figures& f) { return f.windowManager.processorMsPerMinute; });
    const bool processorMet = client->togetherMsPerMinute() <= kProcessorGoal;
    row(
        "  together", [](const Figures& f) { return f.togetherMsPerMinute(); }, "<= 60", processorMet);
    row("X server wake-ups a second", [](const Figures& f) { return f.xServer.wakesPerSecond; });
    row("window manager wake-ups a second", [](const Figures& f) { return f.windowManager.wakesPerSecond; });
    return wakesMet && processorMet ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--client")
        return client(argv[0], argv[2], argv[3]);
    QCoreApplication application(argc, argv);
    return parent(argc > 1 ? std::max(1, std::atoi(argv[1])) : 60);
}
