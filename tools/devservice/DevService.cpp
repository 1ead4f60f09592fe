/*
 * Serves the pages the client asks for from an in-memory copy of members, products, forum users
 * and projects, over HTTP on the loopback address. A request comes in on a worker thread, is
 * parsed and logged, passes the observer and the failure switches, and only then reaches the page
 * code. Text is UTF-8 inside and is turned into GBK when a reply is built, while the separators
 * and fixed page replies are GBK bytes already. One mutex guards the data, log and switches; the
 * page methods run with it held and must not take it again. Stopping has to wake held requests
 * before the listener is joined.
 */
#include "tools/devservice/DevService.h"

#include "tools/devservice/Gbk.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace velmora::devservice {
namespace {

// Both separators are GBK bytes already, so they are added after the pieces have been converted
// and must not go through utf8ToGbk.
constexpr char kRecordSeparator[] = "\xA8\xA2";
constexpr char kFieldSeparator[] = "\xA8\xA4";

std::string lowered(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // bytes above 0x7F would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Returns -1 for anything but a hex digit, which lets percentDecode tell a real escape from a
// stray "%".
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// As the service's pages read a query: %XX is a byte, "+" a blank.
std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape counts only if both digits are there and valid; otherwise the "%" stays as it
        // is. "%D5" becomes one byte, while "%ZZ" and a "%4" at the end pass through unchanged.
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else if (text[i] == '+') {
            decoded += ' ';
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// Splits at "&" and "=" before decoding, so an encoded "%26" or "%3D" stays part of its value.
// Order and repeated keys are kept, and empty pairs, as in "a=1&&b=2", are skipped.
std::vector<QueryValue> parseQuery(const std::string& target) {
    std::vector<QueryValue> query;
    const std::size_t mark = target.find('?');
    if (mark == std::string::npos)
        return query;
    std::string_view rest = std::string_view(target).substr(mark + 1);
    while (true) {
        const std::size_t end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        if (!pair.empty()) {
            const std::size_t equals = pair.find('=');
            QueryValue value;
            // Without "=", equals is npos and substr takes the whole pair: "x" becomes a key with
            // an empty value.
            value.key = gbkToUtf8(percentDecode(pair.substr(0, equals)));
            if (equals != std::string_view::npos)
                value.rawValue = percentDecode(pair.substr(equals + 1));
            // Both forms are kept: rawValue has the decoded GBK bytes, value the same text in
            // UTF-8.
            value.value = gbkToUtf8(value.rawValue);
            query.push_back(std::move(value));
        }
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return query;
}

// The leading decimal number, as the client reads numbers; 0 when there is none.
double leadingNumber(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// 15 significant digits hide the rounding of doubles and drop trailing zeros: 30.0 gives "30", and
// 0.1 + 0.2 gives "0.3".
std::string numberText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

// Converts piece by piece and puts the separator only between pieces, so n pieces give n - 1
// separators, and an empty piece still keeps its place.
std::string joinGbk(const std::vector<std::string>& utf8Pieces, const char* separator) {
    std::string joined;
    for (std::size_t i = 0; i < utf8Pieces.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += utf8ToGbk(utf8Pieces[i]);
    }
    return joined;
}

// Builds the page in UTF-8 although it declares gb2312; the caller has to pass the whole result
// through utf8ToGbk.
std::string htmlPage(const std::string& title, const std::string& bodyHtml) {
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"><title>" + title +
           "</title></head><body>" + bodyHtml + "</body></html>";
}

// Writes the lowest byte first, whatever the byte order of the machine: 44526 in 4 bytes becomes
// EE AD 00 00.
void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 136 x 109 picture in the product's own colour with a light frame and stripes.
std::string productPicture(int number) {
    constexpr int width = 136;
    constexpr int height = 109;
    // BMP rows are padded to a multiple of 4 bytes. Here 136 * 3 = 408 needs no padding, but the
    // formula keeps the file valid if the width changes.
    constexpr int rowBytes = (width * 3 + 3) & ~3;
    // Unsigned, so the product wraps instead of overflowing. The same number gives the same colour
    // on every run, each part lying between 60 and 187.
    const std::uint32_t seed = static_cast<std::uint32_t>(number) * 2654435761u;
    const int red = 60 + static_cast<int>(seed & 0x7F);
    const int green = 60 + static_cast<int>((seed >> 8) & 0x7F);
    const int blue = 60 + static_cast<int>((seed >> 16) & 0x7F);

    // From here to the pixels the order and width of the fields are the BMP format: a file header
    // of 14 bytes and an info header of 40, which make the 54 used as pixel offset.
    std::string bmp = "BM";
    putLittleEndian(bmp, 54 + rowBytes * height, 4);
    putLittleEndian(bmp, 0, 4);
    putLittleEndian(bmp, 54, 4);
    putLittleEndian(bmp, 40, 4);
    putLittleEndian(bmp, width, 4);
    // A positive height means that the rows are stored from the bottom up, so y = 0 is the lowest
    // row of the picture.
    putLittleEndian(bmp, height, 4);
    putLittleEndian(bmp, 1, 2);
    // 24 bits a pixel, so there is no colour table and the pixels follow the headers directly.
    putLittleEndian(bmp, 24, 2);
    putLittleEndian(bmp, 0, 4);
    putLittleEndian(bmp, rowBytes * height, 4);
    putLittleEndian(bmp, 2835, 4);
    putLittleEndian(bmp, 2835, 4);
    putLittleEndian(bmp, 0, 4);
    putLittleEndian(bmp, 0, 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool frame = x < 4 || y < 4 || x >= width - 4 || y >= height - 4;
            // Diagonal bands 12 pixels wide: x + y = 100 gives 8, even, and keeps the base colour;
            // 110 gives 9, odd, and is 40 lighter.
            const bool stripe = ((x + y) / 12) % 2 == 0;
            const int shade = frame ? 255 : stripe ? 0 : 40;
            // BMP stores blue, green, red. The cap matters for the frame, where 60 + 255 would not
            // fit in a byte; it makes the frame pure white.
            bmp += static_cast<char>(std::min(255, blue + shade));
            bmp += static_cast<char>(std::min(255, green + shade));
            bmp += static_cast<char>(std::min(255, red + shade));
        }
        bmp.append(static_cast<std::size_t>(rowBytes - width * 3), '\0');
    }
    return bmp;
}

// The product list's body, every product a record.
std::string catalogueBody(const std::vector<ServiceData::Product>& products) {
    std::string body;
    for (const ServiceData::Product& product : products) {
        // A price that is empty or does not start with a number reads as 0 and makes the product
        // free.
        const bool free = leadingNumber(product.price) <= 0;
        // Works as a test for the first record because a record is never empty: it has its
        // separators even if the fields are blank.
        if (!body.empty())
            body += kRecordSeparator;
        // The client finds fields by position, so the 22 pieces must keep their order. Counted
        // from 1, the name is 4, the number 5, the category 6, the picture 13, the price 17 and
        // the program 20.
        body += joinGbk({std::to_string(product.id),
                         "Velmora工作室",
                         "1.0",
                         product.name,
                         std::to_string(product.number),
                         product.category,
                         "1.2MB",
                         product.description,
                         "简体中文",
                         "Win98/2000/XP",
                         free ? "免费软件" : "收费软件",
                         "3",
                         product.picture,
                         "http://www.velmora.example/soft/" + std::to_string(product.number) + ".html",
                         std::to_string(product.id * 37),
                         product.time,
                         product.price,
                         "虚拟币",
                         product.download,
                         product.program,
                         product.args,
                         product.time},
                        kFieldSeparator);
    }
    return body;
}

} // namespace

// Cut from the target as it arrived, so the escapes keep their spelling, unlike the parsed values.
std::string LoggedRequest::rawQuery() const {
    const std::size_t mark = target.find('?');
    return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

std::vector<std::string> LoggedRequest::keys() const {
    std::vector<std::string> names;
    for (const QueryValue& value : query)
        names.push_back(value.key);
    return names;
}

// Keys are matched without regard to case, and the first match wins. An absent key and an empty
// value both give an empty string; use has() to tell them apart.
std::string LoggedRequest::value(const std::string& key) const {
    const std::string wanted = lowered(key);
    for (const QueryValue& item : query)
        if (lowered(item.key) == wanted)
            return item.value;
    return {};
}

bool LoggedRequest::has(const std::string& key) const {
    const std::string wanted = lowered(key);
    return std::any_of(query.begin(), query.end(), [&](const QueryValue& item) { return lowered(item.key) == wanted; });
}

// The product list is rendered once here and served unchanged. Members are initialised in the
// order of their declaration, so m_data has to be declared before m_catalogueBody.
DevService::DevService(ServiceData data)
    : m_data(std::move(data))
    , m_catalogueBody(catalogueBody(m_data.products)) {}

DevService::~DevService() {
    stop();
}

// Port 0 lets the system choose a free port. Returns false if the port cannot be bound, with no
// server left behind. Binding is done before the thread starts, so the port is known and the
// address can be used on return.
bool DevService::start(int port) {
    // Makes a second start a restart: the old listener is joined before its server object is
    // replaced.
    stop();
    {
        std::lock_guard lock(m_mutex);
        // stop leaves this flag set; if it stayed so, held requests of the new run would return at
        // once.
        m_stopping = false;
    }
    m_server = std::make_unique<httplib::Server>();
    // Held requests keep a thread each; leave room for the others.
    m_server->new_task_queue = [] { return new httplib::ThreadPool(32); };
    m_server->set_tcp_nodelay(true);
    // No SO_REUSEPORT: a second stand-in on a taken port must fail instead of sharing it.
    m_server->set_socket_options([](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Takes every request before httplib's own routing, so unknown pages are logged too and the
    // failure switches apply to them.
    m_server->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    if (port == 0) {
        m_port = m_server->bind_to_any_port("127.0.0.1");
    } else {
        // A failed bind becomes -1, as bind_to_any_port reports it, so one check below covers both
        // ways.
        m_port = m_server->bind_to_port("127.0.0.1", port) ? port : -1;
    }
    if (m_port <= 0) {
        m_server.reset();
        m_port = 0;
        return false;
    }
    // Shared with the thread because the listener goes on after start has returned and still
    // writes to the flag when it ends. The flag also ends the wait below if listening stops before
    // the server was ever seen running.
    auto listening = std::make_shared<std::atomic<bool>>(true);
    // The thread holds a plain pointer to the server, which is valid because stop joins the thread
    // before it destroys the server.
    m_listener = std::thread([server = m_server.get(), listening] {
        server->listen_after_bind();
        *listening = false;
    });
    // A stop before the server runs would be lost, and the listener would never end.
    while (!m_server->is_running() && *listening)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// Does nothing if the service is not running, so the destructor and start can call it freely.
// m_port is left alone, so the addresses still name the last port afterwards.
void DevService::stop() {
    if (!m_server)
        return;
    {
        // Set under the mutex so that a request just about to wait cannot miss it: it either sees
        // the flag or is already waiting when the notification comes.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // The held requests were woken first because the listener ends only when its workers have
    // finished; a request held for good would block the join below.
    m_server->stop();
    if (m_listener.joinable())
        m_listener.join();
    m_server.reset();
}

std::string DevService::serviceAddress() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

// The forum is a path on the same server, so a client asking for "/vbs/fz.asp" there reaches route
// as "/forum/vbs/fz.asp".
std::string DevService::forumAddress() const {
    return serviceAddress() + "/forum";
}

// Returns a copy, as workers may add to the log while the caller reads it.
std::vector<LoggedRequest> DevService::requests() const {
    std::lock_guard lock(m_mutex);
    return m_log;
}

void DevService::clearRequests() {
    std::lock_guard lock(m_mutex);
    m_log.clear();
}

// The observer is called on the worker thread that serves the request, so it must cope with calls
// from several threads at once.
void DevService::setRequestObserver(std::function<void(const LoggedRequest&)> observer) {
    std::lock_guard lock(m_mutex);
    m_observer = std::move(observer);
}

// The page is matched without regard to case, and an empty page stands for all of them. Setting
// None for one page keeps it working while a general failure is on, because its own entry is found
// first.
void DevService::setFailure(FailureMode mode, const std::string& page) {
    std::lock_guard lock(m_mutex);
    m_failures[lowered(page)] = mode;
}

// Applies to requests that arrive from now on. A negative delay would make a slow page hold until
// the service stops, since holdRequest reads it as no limit.
void DevService::setSlowDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(m_mutex);
    m_slowDelay = delay;
}

void DevService::clearFailures() {
    std::lock_guard lock(m_mutex);
    m_failures.clear();
}

// Empty until a client has asked for a code.
std::string DevService::verificationCode() const {
    std::lock_guard lock(m_mutex);
    return m_verificationCode;
}

ServiceData DevService::data() const {
    std::lock_guard lock(m_mutex);
    return m_data;
}

// Looks for the page's own switch first and then for the general one under the empty key. Takes
// the mutex itself, so it must not be called with it held.
FailureMode DevService::failureFor(const std::string& page) const {
    std::lock_guard lock(m_mutex);
    if (const auto own = m_failures.find(lowered(page)); own != m_failures.end())
        return own->second;
    if (const auto every = m_failures.find(""); every != m_failures.end())
        return every->second;
    return FailureMode::None;
}

// Returns true if the delay passed and the request should be answered, false if the service is
// stopping. The wait gives up the mutex, so other requests are served meanwhile.
bool DevService::holdRequest(std::chrono::milliseconds delay) {
    std::unique_lock lock(m_mutex);
    if (delay.count() < 0) {
        m_wake.wait(lock, [this] { return m_stopping; });
        return false;
    }
    // wait_for returns the value of the condition at its end, so true means stopping and has to be
    // turned round.
    return !m_wake.wait_for(lock, delay, [this] { return m_stopping; });
}

void DevService::handle(const httplib::Request& request, httplib::Response& response) {
    LoggedRequest logged;
    logged.page = request.path;
    logged.target = request.target;
    logged.query = parseQuery(request.target);
    std::function<void(const LoggedRequest&)> observer;
    std::chrono::milliseconds slowDelay;
    {
        std::lock_guard lock(m_mutex);
        // Logged before anything can fail or wait, so requests that are held or get an error are
        // in the log too.
        m_log.push_back(logged);
        observer = m_observer;
        slowDelay = m_slowDelay;
    }
    // Called on a copy and without the mutex, so it may use the service's own methods. It runs
    // before the switches are read: a failure set by the observer already applies to this request.
    if (observer)
        observer(logged);

    Reply reply;
    switch (failureFor(logged.page)) {
    case FailureMode::Never:
        // Comes back only when the service stops; the 503 just gives the handler something to
        // finish with.
        holdRequest(std::chrono::milliseconds(-1));
        reply = {503, {}};
        break;
    case FailureMode::Slow:
        // The page code runs after the wait, so an order or registration takes effect only when
        // the delay is over, and not at all if the service stops first.
        reply = holdRequest(slowDelay) ? route(logged) : Reply{503, {}};
        break;
    case FailureMode::EmptyBody:
        reply = {200, {}};
        break;
    case FailureMode::Malformed:
        // What a broken server script prints, cut off in the middle of a character.
        reply = {200, utf8ToGbk(htmlPage("", "Microsoft VBScript 运行时错误 '800a000d'<br>类型不匹配<br>" +
                                                 logged.page + "，行 27")) +
                          "\xA8"};
        break;
    case FailureMode::ServerError:
        reply = {500, utf8ToGbk(htmlPage("500", "HTTP 500 - 内部服务器错误"))};
        break;
    case FailureMode::None:
        reply = route(logged);
        break;
    }
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType.c_str());
}

// The body is sent as it is, so it must be GBK already. It replaces the page code, so nothing is
// ordered or registered by such a request, and a failure switch for the page still goes first.
void DevService::setPageReply(const std::string& page, std::string gbkBody) {
    std::lock_guard lock(m_mutex);
    m_pageReplies[lowered(page)] = std::move(gbkBody);
}

void DevService::clearPageReplies() {
    std::lock_guard lock(m_mutex);
    m_pageReplies.clear();
}

DevService::Reply DevService::route(const LoggedRequest& request) {
    const auto text = [](const std::string& utf8) { return Reply{200, utf8ToGbk(utf8)}; };
    // Held for the whole page, so checking and changing the data is one step: two orders at once
    // cannot both spend the same coins. It also keeps the member and product pointers used below
    // valid.
    std::lock_guard lock(m_mutex);
    const std::string page = lowered(request.page);
    if (const auto fixed = m_pageReplies.find(page); fixed != m_pageReplies.end())
        return Reply{200, fixed->second};
    if (page == "/vpx/user.asp")
        return loginOrLogout(request);
    if (page == "/vpx/user_info_ec.asp")
        return userInfo(request);
    if (page == "/vpx/list_soft.asp")
        return catalogue();
    if (page == "/vpx/user_soft.asp")
        return userSoftware(request);
    if (page == "/vpx/online_num.asp")
        return text(std::to_string(m_data.onlineCount));
    if (page == "/vpx/list_num.asp")
        return text(std::to_string(m_data.totalCount));
    if (page == "/vpx/check_num.asp")
        return verificationCodePage(request);
    if (page == "/vpx/reg.asp")
        return registration(request);
    if (page == "/vpx/add_soft_dd.asp")
        return order(request);
    if (page == "/forum/vbs/fz.asp")
        return forumPoints(request);
    if (page == "/shop_view.asp")
        return shopPage(request);
    if (page == "/vpx/list_item_info_j.asp")
        return testItemInfo(request);
    if (page == "/vpx/add_test_info.asp")
        return testInfoSubmission(request);
    if (page == "/" || page == "/forum/")
        return text(htmlPage("Velmora", "<h3>Velmora 会员服务</h3>"));
    // Picture paths in the data have no leading slash. The image is drawn for the matching product
    // and not read from disk.
    for (const ServiceData::Product& product : m_data.products)
        if (!product.picture.empty() && page == lowered("/" + product.picture))
            return picture(product);
    return Reply{404, utf8ToGbk(htmlPage("404", "HTTP 404 - 找不到文件"))};
}

// One page for both actions: a "state" key makes it a logout, whatever its value. A logout changes
// no data, as the service keeps no sessions.
DevService::Reply DevService::loginOrLogout(const LoggedRequest& request) {
    const auto text = [](const std::string& utf8) { return Reply{200, utf8ToGbk(utf8)}; };
    if (request.has("state")) {
        const ServiceData::Member* member = memberByAnyName(request.value("UserName"));
        if (member && request.value("state") == "退出")
            return text("退出成功，欢迎您再来！");
        return text("退出失败");
    }
    const ServiceData::Member* member = memberBy(request.value("type"), request.value("UserName"));
    // The request carries the digest already, so it is compared with the stored one as it is.
    if (!member || member->passwordDigest != request.value("Password"))
        return text("用户名或密码错误");
    return text("登陆成功，欢迎您：" + member->name);
}

DevService::Reply DevService::userInfo(const LoggedRequest& request) {
    const ServiceData::Member* member = memberBy(request.value("typelog"), request.value("UserName"));
    if (!member)
        return Reply{200, utf8ToGbk("用户不存在")};
    // The leading "#" gives an empty first field, so the account is the second of four.
    return Reply{200, utf8ToGbk("#" + member->account + "#" + member->type + "#" + member->name)};
}

// Sends the text made by the constructor; a change to the products in m_data would not show here.
DevService::Reply DevService::catalogue() const {
    return Reply{200, m_catalogueBody};
}

// An unknown member and one who owns nothing both get an empty body.
DevService::Reply DevService::userSoftware(const LoggedRequest& request) {
    const ServiceData::Member* member = memberByAnyName(request.value("soft_user"));
    if (!member)
        return Reply{200, {}};
    std::string body;
    int index = 0;
    for (const int number : member->owned) {
        // A number that is not in the product list still gets its record, with an empty name, so
        // the record count equals the number of owned products.
        const ServiceData::Product* product = productByNumber(number);
        if (index > 0)
            body += kRecordSeparator;
        ++index;
        body += joinGbk({std::to_string(index), member->name, std::to_string(number), product ? product->name : "",
                         "2005-06-01", "net"},
                        kFieldSeparator);
    }
    return Reply{200, body};
}

// There is one code for the whole service: step 1 replaces it, and step 2 only compares, so a code
// can be checked again until the next step 1.
DevService::Reply DevService::verificationCodePage(const LoggedRequest& request) {
    const std::string step = request.value("a");
    if (step == "1") {
        std::uniform_int_distribution<int> digit(0, 9);
        m_verificationCode.clear();
        // Built digit by digit as text, so leading zeros stay and the length is always four, as in
        // "0042".
        for (int i = 0; i < 4; ++i)
            m_verificationCode += static_cast<char>('0' + digit(m_random));
        return Reply{200, m_verificationCode};
    }
    // The check for an empty code is needed because an empty "b" would otherwise match before any
    // code was made.
    if (step == "2")
        return Reply{200, !m_verificationCode.empty() && request.value("b") == m_verificationCode ? "ok" : "error"};
    return Reply{200, "error"};
}

// All checks come before the first change, so a refused registration leaves the data as it was.
// The replies start with a fixed phrase, followed by "#" and the reason.
DevService::Reply DevService::registration(const LoggedRequest& request) {
    const auto text = [](const std::string& utf8) { return Reply{200, utf8ToGbk(utf8)}; };
    const std::string name = request.value("username");
    const std::string email = request.value("email");
    const std::string password = request.value("password");
    if (name.empty())
        return text("注册失败#用户名不能为空");
    if (email.find('@') == std::string::npos)
        return text("注册失败#邮箱地址不正确");
    if (password.empty() || password != request.value("password1"))
        return text("注册失败#两次输入的密码不一致");
    // Searches accounts and emails too, so a new name cannot be one that already leads to another
    // member.
    if (memberByAnyName(name))
        return text("注册失败#用户名“" + name + "”已经存在，请换一个用户名");
    // The new account is one above the highest in use, and 10001 if there is none above 10000.
    // atoll gives 0 for text without a number, which then has no influence.
    long long account = 10000;
    for (const ServiceData::Member& member : m_data.members)
        account = std::max(account, std::atoll(member.account.c_str()));
    ServiceData::Member member;
    member.account = std::to_string(account + 1);
    member.name = name;
    member.email = email;
    // Stored as received: the client sends a digest here, and login compares it with what it sends
    // later.
    member.passwordDigest = password;
    member.type = "普通会员";
    m_data.members.push_back(member);
    // Seen at once on the list_num page: a total of 1024 becomes 1025.
    ++m_data.totalCount;
    return text("注册成功#您的Velmora号码是：" + member.account + "#请牢记您的密码和密码钥匙");
}

// Finds the member, then the product, then checks ownership and payment. Coins and owned products
// are changed only after the last check, so a failed order costs nothing.
DevService::Reply DevService::order(const LoggedRequest& request) {
    const auto text = [](const std::string& utf8) { return Reply{200, utf8ToGbk(utf8)}; };
    ServiceData::Member* member = memberByAnyName(request.value("soft_user"));
    if (!member)
        return text("订购失败：用户“" + request.value("soft_user") + "”不存在");
    const ServiceData::Product* product =
        productByNumber(static_cast<int>(leadingNumber(request.value("soft_serial"))));
    // An empty serial reads as 0, so it is refused by itself and cannot pick a product numbered 0.
    if (!product || request.value("soft_serial").empty())
        return text("订购失败：没有编号为“" + request.value("soft_serial") + "”的产品");
    // Prevents a second charge and a second entry in the owned list; the reply is neither the
    // success nor the failure phrase.
    if (std::find(member->owned.begin(), member->owned.end(), product->number) != member->owned.end())
        return text("您已经订购过《" + product->name + "》，无需再次订购");
    const double price = leadingNumber(product->price);
    const std::string payment = request.value("payment");
    if (payment == "net") {
        // Coins equal to the price are enough: 30 for a price of 30 leaves 0, while 5 is refused.
        if (member->coins < price)
            return text("订购失败：您的虚拟币余额不足，《" + product->name + "》需要 " + numberText(price) +
                        " 个虚拟币，您还有 " + numberText(member->coins) + " 个");
        member->coins -= price;
        member->owned.push_back(product->number);
        return text("订购成功！《" + product->name + "》已加入您的软件，扣除 " + numberText(price) + " 个虚拟币");
    }
    // Leaves the coins alone. The points are taken by the forum page in a request of its own, and
    // nothing here connects the two.
    if (payment == "comy") {
        member->owned.push_back(product->number);
        return text("订购成功！《" + product->name + "》已用论坛积分支付");
    }
    return text("订购失败：不支持的付款方式");
}

// Forum users are a list of their own, with their own passwords and points, apart from the
// members.
DevService::Reply DevService::forumPoints(const LoggedRequest& request) {
    const auto page = [](const std::string& utf8) { return Reply{200, utf8ToGbk(htmlPage("论坛积分评定", utf8))}; };
    const std::string name = request.value("UserName");
    auto user = std::find_if(m_data.forumUsers.begin(), m_data.forumUsers.end(),
                             [&](const ServiceData::ForumUser& candidate) { return candidate.name == name; });
    if (user == m_data.forumUsers.end() || user->password != request.value("Password"))
        return page("论坛用户名或密码错误，请重新输入");
    const double amount = leadingNumber(request.value("fz"));
    // Written as "not above 0" so that it also refuses NaN, which strtod can return and which a
    // test for "at most 0" would let through.
    if (!(amount > 0))
        return page("评定分值无效");
    if (user->points < amount)
        return page("分值不够，您现在的积分是 " + numberText(user->points));
    // Kept for later requests: 300 points less 250 leave 50, so a following 100 is refused.
    user->points -= amount;
    return page("用户积分评定成功！扣除积分 " + numberText(amount));
}

// Looks the product up by its id, not by the product number that orders and owned lists use. An
// unknown id gets a normal page with status 200.
DevService::Reply DevService::shopPage(const LoggedRequest& request) {
    const int id = static_cast<int>(leadingNumber(request.value("id")));
    for (const ServiceData::Product& product : m_data.products) {
        if (product.id != id)
            continue;
        return Reply{
            200, utf8ToGbk(htmlPage(product.name + " - Velmora 商店",
                                    "<h3>" + product.name + "</h3><p>" + product.description + "</p><p>价格：" +
                                        product.price + " 虚拟币</p><p><img src=\"/" + product.picture + "\"></p>"))};
    }
    return Reply{200, utf8ToGbk(htmlPage("Velmora 商店", "没有找到该产品"))};
}

DevService::Reply DevService::testItemInfo(const LoggedRequest& request) {
    const int id = static_cast<int>(leadingNumber(request.value("item_id")));
    for (const ServiceData::Project& project : m_data.projects) {
        // An empty item_id would read as 0, so it is excluded here and cannot match a project with
        // id 0.
        if (project.id != id || request.value("item_id").empty())
            continue;
        // Fifteen fields found by position: counted from 1, the user is 2, the project name 3 and
        // the version 15.
        return Reply{200, joinGbk({std::to_string(project.id), project.user, project.name, project.type, "测试中",
                                   "2005-01-01", "2005-12-31", project.user, "010-12345678", "test@velmora.example",
                                   project.summary, "进行中", "3", "2005-06-01", project.version},
                                  kFieldSeparator)};
    }
    return Reply{200, utf8ToGbk("项目资料查询失败")};
}

// Checks the operation and the project but stores nothing; what was submitted can be read only
// from the request log.
DevService::Reply DevService::testInfoSubmission(const LoggedRequest& request) {
    const auto text = [](const std::string& utf8) { return Reply{200, utf8ToGbk(utf8)}; };
    if (request.value("op_type") != "add")
        return text("提交失败：操作类型错误");
    const int id = static_cast<int>(leadingNumber(request.value("item_id")));
    const bool known = std::any_of(m_data.projects.begin(), m_data.projects.end(),
                                   [id](const ServiceData::Project& project) { return project.id == id; });
    if (!known)
        return text("提交失败：项目不存在");
    return text("评测信息提交成功，谢谢您的参与！");
}

DevService::Reply DevService::picture(const ServiceData::Product& product) {
    return Reply{200, productPicture(product.number), "image/bmp"};
}

// Picks the field to compare by the login type; an unknown type finds nobody. The pointer leads
// into m_data.members, so it is good only while the mutex is held and no member is added.
ServiceData::Member* DevService::memberBy(const std::string& loginTypeKey, const std::string& name) {
    std::string ServiceData::Member::*field = nullptr;
    if (loginTypeKey == "vlid")
        field = &ServiceData::Member::account;
    else if (loginTypeKey == "name")
        field = &ServiceData::Member::name;
    else if (loginTypeKey == "email")
        field = &ServiceData::Member::email;
    else
        return nullptr;
    for (ServiceData::Member& member : m_data.members)
        if (!(member.*field).empty() && member.*field == name)
            return &member;
    return nullptr;
}

// The order decides when one text fits several members: a name goes before an account, and an
// account before an email.
ServiceData::Member* DevService::memberByAnyName(const std::string& name) {
    for (const char* key : {"name", "vlid", "email"})
        if (ServiceData::Member* member = memberBy(key, name))
            return member;
    return nullptr;
}

// Returns the first match, or null, which callers must expect because an owned or ordered number
// need not be in the list.
const ServiceData::Product* DevService::productByNumber(int number) const {
    for (const ServiceData::Product& product : m_data.products)
        if (product.number == number)
            return &product;
    return nullptr;
}

} // namespace velmora::devservice
