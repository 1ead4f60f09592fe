// The order window with a 10,000-entry catalogue (half of it in one category, the rest in fifty more): how long
// filling the category nodes, opening the big category, opening it again and selecting its last product take, and
// the longest time the window went without handling its messages meanwhile, the stall a user would see. The goal:
// no stall over 100 ms.
#include "app/SoftwareCatalog.h"
#include "ordering/OrderWindow.h"
#include "platform/files/Paths.h"
#include "platform/net/UiThread.h"
#include "platform/ui/Application.h"
#include "platform/ui/QtAccess.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/controls/TreeBoxWidget.h"
#include "service/DetachedRequest.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace velmora;
using platform::Text;
using Clock = std::chrono::steady_clock;

constexpr int kEntries = 10000;
constexpr double kGoalMs = 100;

struct Timing {
    double totalMs = 0;
    double longestStallMs = 0;
};

// Times `work` while a message of its own, posted anew each time it is handled, notes the gaps between rounds.
Timing timed(const std::function<void()>& work) {
    auto last = std::make_shared<Clock::time_point>(Clock::now());
    auto longest = std::make_shared<double>(0);
    auto round = std::make_shared<std::function<void()>>();
    *round = [last, longest, next = std::weak_ptr(round)] {
        const auto now = Clock::now();
        *longest = std::max(*longest, std::chrono::duration<double, std::milli>(now - *last).count());
        *last = now;
        if (const auto again = next.lock())
            platform::postToUiThread(*again);
    };
    platform::postToUiThread(*round);
    const auto start = Clock::now();
    work();
    const auto end = Clock::now();
    round.reset();
    *longest = std::max(*longest, std::chrono::duration<double, std::milli>(end - *last).count());
    return {std::chrono::duration<double, std::milli>(end - start).count(), *longest};
}

void report(const char* what, const Timing& timing) {
    std::printf("%-34s %8.1f ms   longest stall %6.1f ms (goal < %.0f ms)%s\n", what, timing.totalMs,
                timing.longestStallMs, kGoalMs, timing.longestStallMs < kGoalMs ? "" : "  MISSED");
}

int run() {
    QTemporaryDir folder;
    platform::setProgramFolder(Text::fromUtf8(folder.path().toStdString()));
    platform::WindowManager::instance().setQuitWhenLastWindowGone(false);

    app::SoftwareCatalog::Entries entries;
    for (int i = 0; i < kEntries; ++i) {
        app::CatalogEntry entry;
        entry.productNumber = i + 1;
        entry.category = Text::fromUtf8(i % 2 == 0 ? std::string("学习") : "类" + std::to_string(i % 100));
        entry.productName = Text::fromUtf8("产品" + std::to_string(i));
        entries.push_back(entry);
    }
    app::softwareCatalog().replace(std::move(entries));

    ordering::OrderWindow* window = nullptr;
    report("fill the category nodes", timed([&] { window = platform::loadWindow<ordering::OrderWindow>(); }));
    auto* tree = platform::qtWidgetAs<platform::TreeBoxWidget>(window->control(ordering::OrderControls::kProductTree));
    const auto expandFirst = [tree] {
        tree->collapseItem(tree->treeItem(0));
        tree->expandItem(tree->treeItem(0));
    };
    report("open the 5,000-product category", timed(expandFirst));
    report("open it again", timed(expandFirst));
    report("select its last product", timed([tree] { tree->setCurrentItem(tree->treeItem(kEntries / 2)); }));
    std::printf("%d items in the tree\n", tree->itemCount());
    platform::WindowManager::instance().destroyAll();
    // The selection's picture request ends before the process does.
    while (service::pendingDetachedRequests() > 0)
        platform::processMessagesWaiting();
    return 0;
}

} // namespace

int main(int, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return platform::runApplication(argv[0], run);
}
