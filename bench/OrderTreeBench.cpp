// The order window with a 10,000-entry catalogue (half of it in one category, the rest in fifty more): how long
// filling the category nodes, opening the big category, opening it again and selecting its last product take, and
// the longest time the window went without handling its messages meanwhile, the stall a user would see. The goal:
// no stall over 100 ms.
#include "app/SoftwareCatalog.h"
#include "bench/StallProbe.h"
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
#include <cstdio>
#include <string>

namespace {

using namespace velmora;
using platform::Text;

constexpr int kEntries = 10000;
constexpr double kGoalMs = 100;

using bench::Timing;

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
    report("fill the category nodes",
           bench::timeOnUiThread([&] { window = platform::loadWindow<ordering::OrderWindow>(); }));
    auto* tree = platform::qtWidgetAs<platform::TreeBoxWidget>(window->control(ordering::OrderControls::kProductTree));
    const auto expandFirst = [tree] {
        tree->collapseItem(tree->treeItem(0));
        tree->expandItem(tree->treeItem(0));
    };
    report("open the 5,000-product category", bench::timeOnUiThread(expandFirst));
    report("open it again", bench::timeOnUiThread(expandFirst));
    report("select its last product",
           bench::timeOnUiThread([tree] { tree->setCurrentItem(tree->treeItem(kEntries / 2)); }));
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
