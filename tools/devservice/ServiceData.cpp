/*
 * Fills the service's data from a JSON text and can append made-up products to it. load reads the
 * whole file and hands it to fromJson, which builds a new ServiceData section by section and
 * returns it only when done. An unreadable file or a text that is no JSON object is a failure;
 * absent or wrongly typed entries merely become empty texts, zeros or empty lists.
 * addGeneratedProducts belongs after loading, because it numbers upwards from the products already
 * there.
 */
#include "tools/devservice/ServiceData.h"

#include "tools/devservice/Gbk.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <iterator>

namespace velmora::devservice {
namespace {

std::string text(const QJsonObject& object, const char* key) {
    return object.value(QLatin1String(key)).toString().toStdString();
}

// Prices and product numbers may be written as numbers or as texts.
std::string numberOrText(const QJsonObject& object, const char* key) {
    // QString::number keeps six significant digits by default: 12.50 becomes "12.5", and a longer
    // account is kept in full only when the JSON holds it as a text.
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isDouble())
        return QString::number(value.toDouble()).toStdString();
    return value.toString().toStdString();
}

} // namespace

void ServiceData::addGeneratedProducts(int count, bool oneCategory) {
    static const char* const kCategories[] = {"学习", "商业", "交流", "娱乐", "新闻", "我的Velmora"};
    static const char* const kPrices[] = {"0", "1.99", "5", "12.5"};
    // Starts above both the ids and the numbers in use, so neither can clash: after products with
    // id 3, number 7 and id 9, number 2, the first new one gets 10 for both. Without products it
    // gets 1.
    int next = 0;
    for (const Product& product : products)
        next = std::max({next, product.id, product.number});
    for (int i = 0; i < count; ++i) {
        ++next;
        const std::string number = std::to_string(next);
        Product product;
        product.id = next;
        product.number = next;
        product.name = "产品" + number;
        // Category and price go by i, which starts at 0 whatever the product's number. For i = 7
        // the category is 7 % 6 = 1, the second, and the price 7 % 4 = 3, "12.5".
        product.category = kCategories[oneCategory ? 0 : i % std::size(kCategories)];
        product.description =
            "第" + number + "号产品：按课本顺序记单词，带发音与测验，适合初学者与复习者使用，每周更新";
        product.price = kPrices[i % std::size(kPrices)];
        product.download = "http://download.velmora.example/soft/" + number + ".zip";
        product.program = "soft\\" + number + ".exe";
        product.args = "/from=velmora";
        product.time = "2005-06-01";
        products.push_back(std::move(product));
    }
}

std::optional<ServiceData> ServiceData::load(const std::string& path, std::string* error) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = "cannot read " + path;
        return std::nullopt;
    }
    return fromJson(file.readAll().toStdString(), error);
}

std::optional<ServiceData> ServiceData::fromJson(const std::string& json, std::string* error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &parseError);
    // A failed parse leaves a null document, so this one test catches broken JSON as well as valid
    // JSON with an array at the top.
    if (!document.isObject()) {
        if (error)
            *error = "not a JSON object: " + parseError.errorString().toStdString();
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    ServiceData data;
    const QJsonObject counts = root.value("counts").toObject();
    data.onlineCount = counts.value("online").toInt();
    data.totalCount = counts.value("total").toInt();

    for (const QJsonValue& entry : root.value("members").toArray()) {
        const QJsonObject object = entry.toObject();
        Member member;
        member.account = numberOrText(object, "account");
        member.name = text(object, "name");
        member.email = text(object, "email");
        member.password = text(object, "password");
        member.passwordDigest = passwordDigest16(member.password);
        member.type = text(object, "type");
        member.coins = object.value("coins").toDouble();
        // An entry that is not a whole number is stored as 0, not dropped.
        for (const QJsonValue& number : object.value("owned").toArray())
            member.owned.push_back(number.toInt());
        data.members.push_back(std::move(member));
    }
    for (const QJsonValue& entry : root.value("forumUsers").toArray()) {
        const QJsonObject object = entry.toObject();
        // The values are matched to ForumUser's fields by position, so swapping name and password
        // in the struct would still compile and mix them up. The projects below depend on field
        // order in the same way.
        data.forumUsers.push_back({text(object, "name"), text(object, "password"), object.value("points").toDouble()});
    }
    for (const QJsonValue& entry : root.value("products").toArray()) {
        const QJsonObject object = entry.toObject();
        Product product;
        product.id = object.value("id").toInt();
        product.number = object.value("number").toInt();
        product.name = text(object, "name");
        product.category = text(object, "category");
        product.description = text(object, "description");
        product.picture = text(object, "picture");
        product.price = numberOrText(object, "price");
        product.download = text(object, "download");
        product.program = text(object, "program");
        product.args = text(object, "args");
        product.time = text(object, "time");
        data.products.push_back(std::move(product));
    }
    for (const QJsonValue& entry : root.value("projects").toArray()) {
        const QJsonObject object = entry.toObject();
        data.projects.push_back({object.value("id").toInt(), text(object, "user"), text(object, "name"),
                                 text(object, "type"), text(object, "version"), text(object, "summary")});
    }
    return data;
}

} // namespace velmora::devservice
