/*
 * Fetches an address over HTTP with a libcurl that is opened at run time. tryHttpGet does the
 * work: it gets the shared function table from curlReady, makes a handle for this one request,
 * encodes the address, sets the options and lets collectBody gather the reply. httpGet wraps it
 * and turns a failure into empty bytes. Requests share only the function table and the time-outs,
 * so they can run side by side on several threads.
 */
#include "platform/net/Http.h"

#include "platform/net/LoadedLibrary.h"
#include "platform/net/Threads.h"
#include "platform/text/PercentEncoding.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <optional>

namespace velmora::platform {
namespace {

// Atomic because requests on other threads may read the time-outs while setHttpTimeouts writes
// them. A request reads them once, while setting its options, so a change does not touch one
// already running.
std::atomic<long long> connectTimeoutMs{HttpTimeouts{}.connect.count()};
std::atomic<long long> wholeTimeoutMs{HttpTimeouts{}.whole.count()};
std::atomic<long long> blockingWholeTimeoutMs{HttpTimeouts{}.blockingWhole.count()};

// libcurl, loaded and set up by the first request rather than at the start: it pulls in some twenty more libraries,
// which would hold up the first window.
struct CurlLibrary {
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
};

std::optional<CurlLibrary> loadCurl() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    CurlLibrary curl;
    decltype(&curl_global_init) globalInit = nullptr;
    // The order matters: globalInit stands last in the chain, so it is called only once every
    // function has been found.
    if (!resolveFunction(library, "curl_global_init", globalInit) ||
        !resolveFunction(library, "curl_easy_init", curl.easyInit) ||
        !resolveFunction(library, "curl_easy_setopt", curl.easySetopt) ||
        !resolveFunction(library, "curl_easy_perform", curl.easyPerform) ||
        !resolveFunction(library, "curl_easy_getinfo", curl.easyGetinfo) ||
        !resolveFunction(library, "curl_easy_cleanup", curl.easyCleanup) || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return std::nullopt;
    return curl;
}

const CurlLibrary* curlReady() {
    // curl_global_init is not safe to race with other threads: run it once, the first time any thread asks.
    static const std::optional<CurlLibrary> curl = loadCurl();
    return curl ? &*curl : nullptr;
}

// Called by curl for each chunk of the body, with the CURLOPT_WRITEDATA pointer as target. The
// body never grows past kMaxReplyBytes, so the subtraction below cannot wrap around; adding the
// two lengths and comparing the sum could.
std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto* body = static_cast<Bytes*>(target);
    const std::size_t length = size * count;
    // Taking less than offered makes curl stop the transfer with an error.
    if (length > kMaxReplyBytes - body->size())
        return 0;
    body->append(data, length);
    return length;
}

// "%" is kept, so an address that is encoded already is not encoded twice: "a b%20c" becomes
// "a%20b%20c". The marks that structure an address, such as "/", "?" and "&", are kept too, so
// those inside a query value must be encoded before they get here.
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

// Owns one curl handle and frees it on every way out of a request. The handle may be null, which
// the caller has to test; a copy would free it twice.
class EasyHandle {
public:
    explicit EasyHandle(const CurlLibrary& curl)
        : m_curl(curl)
        , m_handle(curl.easyInit()) {}
    ~EasyHandle() {
        if (m_handle)
            m_curl.easyCleanup(m_handle);
    }
    EasyHandle(const EasyHandle&) = delete;
    EasyHandle& operator=(const EasyHandle&) = delete;
    CURL* get() const { return m_handle; }

private:
    const CurlLibrary& m_curl;
    CURL* m_handle;
};

} // namespace

// Does the slow loading on a thread of its own. A request that comes meanwhile waits in curlReady
// for that same load and does not start a second one.
void loadHttpAhead() {
    startThread([] { curlReady(); });
}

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
    return tryHttpGet(address, wait).value_or(Bytes());
}

std::optional<Bytes> tryHttpGet(const Text& address, HttpWait wait) {
    const CurlLibrary* library = curlReady();
    if (!library)
        return std::nullopt;
    EasyHandle handle(*library);
    CURL* curl = handle.get();
    if (!curl)
        return std::nullopt;

    const std::string url = percentEncode(address, allowedInAddress).bytes();
    Bytes body;
    library->easySetopt(curl, CURLOPT_URL, url.c_str());
    // easySetopt is variadic and converts nothing, so numbers must have the very type curl reads:
    // long here, curl_off_t for the size limit.
    library->easySetopt(curl, CURLOPT_HTTPGET, 1L);
    library->easySetopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    library->easySetopt(curl, CURLOPT_WRITEDATA, &body);
    // A reply that announces more than the bound is refused before its body is read; collectBody stops the others.
    library->easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxReplyBytes));
    // Signals cannot time out a resolve on a worker thread.
    library->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The connect limit is capped by the whole: with the defaults a blocking request gets 4
    // seconds for both, a worker's 10 to connect and 30 in all.
    const long long whole = wait == HttpWait::Blocking ? blockingWholeTimeoutMs.load() : wholeTimeoutMs.load();
    library->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(connectTimeoutMs.load(), whole)));
    library->easySetopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(whole));
    library->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    library->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // The status read below is that of the last reply, after any redirects; a sixth redirect fails
    // the transfer.
    library->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    library->easySetopt(curl, CURLOPT_MAXREDIRS, 5L);
    library->easySetopt(curl, CURLOPT_USERAGENT, "Velmora");

    if (library->easyPerform(curl) != CURLE_OK)
        return std::nullopt;
    long status = 0;
    library->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // An error page arrives as a completed transfer, so the status decides. A 204 counts as
    // success with an empty body.
    if (status < 200 || status >= 300)
        return std::nullopt;
    return body;
}

} // namespace velmora::platform
