#include "platform/net/Http.h"

#include "platform/text/PercentEncoding.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>

namespace velmora::platform {
namespace {

std::atomic<long long> connectTimeoutMs{HttpTimeouts{}.connect.count()};
std::atomic<long long> wholeTimeoutMs{HttpTimeouts{}.whole.count()};
std::atomic<long long> blockingWholeTimeoutMs{HttpTimeouts{}.blockingWhole.count()};

bool curlReady() {
    // curl_global_init is not safe to race with other threads: run it once, the first time any thread asks.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto* body = static_cast<Bytes*>(target);
    const std::size_t length = size * count;
    // Taking less than offered makes curl stop the transfer with an error.
    if (length > kMaxReplyBytes - body->size())
        return 0;
    body->append(data, length);
    return length;
}

bool allowedInAddress(unsigned char byte) {
    if (byte <= 0x20 || byte >= 0x7F)
        return false;
    switch (byte) {
    case '"':
    case '<':
    case '>':
    case '\\':
    case '^':
    case '`':
    case '{':
    case '|':
    case '}':
        return false;
    default:
        return true;
    }
}

class EasyHandle {
public:
    EasyHandle()
        : m_handle(curl_easy_init()) {}
    ~EasyHandle() {
        if (m_handle)
            curl_easy_cleanup(m_handle);
    }
    EasyHandle(const EasyHandle&) = delete;
    EasyHandle& operator=(const EasyHandle&) = delete;
    CURL* get() const { return m_handle; }

private:
    CURL* m_handle;
};

} // namespace

HttpTimeouts httpTimeouts() {
    return {std::chrono::milliseconds(connectTimeoutMs.load()), std::chrono::milliseconds(wholeTimeoutMs.load()),
            std::chrono::milliseconds(blockingWholeTimeoutMs.load())};
}

void setHttpTimeouts(HttpTimeouts timeouts) {
    connectTimeoutMs = timeouts.connect.count();
    wholeTimeoutMs = timeouts.whole.count();
    blockingWholeTimeoutMs = timeouts.blockingWhole.count();
}

Bytes httpGet(const Text& address, HttpWait wait) {
    if (!curlReady())
        return {};
    EasyHandle handle;
    CURL* curl = handle.get();
    if (!curl)
        return {};

    const std::string url = percentEncode(address, allowedInAddress).bytes();
    Bytes body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // Signals cannot time out a resolve on a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const long long whole = wait == HttpWait::Blocking ? blockingWholeTimeoutMs.load() : wholeTimeoutMs.load();
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(connectTimeoutMs.load(), whole)));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(whole));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Velmora");

    if (curl_easy_perform(curl) != CURLE_OK)
        return {};
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status >= 300)
        return {};
    return body;
}

} // namespace velmora::platform
